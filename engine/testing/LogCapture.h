#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog::sinks {
template <typename Mutex>
class ringbuffer_sink;
}

namespace engine {

/// Records the log lines written while it lives, as "level: message" texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    /// True when some line contains `text`.
    bool Contains(std::string_view text) const;
    /// How many lines contain `text`.
    int Count(std::string_view text) const;

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink<std::mutex>> sink;
};

}  // namespace engine
