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

/// Records the log lines written while it lives, as "level: message" texts. While one lives,
/// misuse reports are only recorded, not asserted on, so a test can misuse on purpose.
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
    /// True when a misuse of `type` (as ReportMisuse names it) was reported.
    bool MisuseReported(std::string_view type) const;

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink<std::mutex>> sink;
};

}  // namespace engine
