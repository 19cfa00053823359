#include "engine/testing/LogCapture.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/Misuse.h"

namespace engine {

LogCapture::LogCapture() : sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096)) {
    sink->set_pattern("%l: %v");
    spdlog::default_logger()->sinks().push_back(sink);
    BeginMisuseRecording();
}

LogCapture::~LogCapture() {
    EndMisuseRecording();
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

std::vector<std::string> LogCapture::Lines() const {
    return sink->last_formatted();
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const std::string& line : Lines()) {
        if (line.find(text) != std::string::npos) ++count;
    }
    return count;
}

bool LogCapture::MisuseReported(std::string_view type) const {
    const std::string prefix = "error: misuse of " + std::string(type);
    for (const std::string& line : Lines()) {
        // The type ends where the object's name or the problem starts.
        if (line.starts_with(prefix) && line.size() > prefix.size() &&
            (line[prefix.size()] == ' ' || line[prefix.size()] == ':'))
            return true;
    }
    return false;
}

}  // namespace engine
