/*
 * Appends each event as one JSON object per line to a file in the data folder, reopening it when
 * that folder changes.
 */
#include "engine/services/JsonLinesAnalyticsSink.h"

#include <spdlog/spdlog.h>

#include "engine/platform/DataFolder.h"

namespace engine {

void JsonLinesAnalyticsSink::LogEvent(std::string_view name, const Params& params) {
    if (!OpenCurrent()) return;
    // Parameters that are not a JSON object are written as an empty one.
    Params line = {{"event", name}, {"params", params.is_object() ? params : Params::object()}};
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default would
    // throw.
    stream << line.dump(-1, ' ', false, Params::error_handler_t::replace) << '\n';
}

void JsonLinesAnalyticsSink::Flush() {
    if (stream.is_open()) stream.flush();
}

bool JsonLinesAnalyticsSink::OpenCurrent() {
    const std::filesystem::path path = DataFolder::Path() / FileName;
    if (stream.is_open() && path == openPath) return true;
    if (stream.is_open()) stream.close();
    stream.clear();
    stream.open(path, std::ios::app);
    openPath = path;
    if (!stream) {
        spdlog::error("analytics: cannot append to '{}'; check that the data folder is writable",
                      path.string());
        return false;
    }
    return true;
}

}  // namespace engine
