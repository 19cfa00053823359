#pragma once
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/services/AnalyticsSink.h"

namespace engine {

/// Stand-in for an event-analytics service: appends one JSON line per event,
/// {"event":NAME,"params":{...}}, to analytics.jsonl in the data folder.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    /// The file name inside the data folder.
    static constexpr std::string_view FileName = "analytics.jsonl";

    void LogEvent(std::string_view name, const Params& params) override;
    void Flush() override;

private:
    /// Opens the file of the current data folder, which may have changed since the last event.
    bool OpenCurrent();

    std::filesystem::path openPath;
    std::ofstream stream;
};

}  // namespace engine
