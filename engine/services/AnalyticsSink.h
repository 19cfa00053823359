#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Where the game's analytics events go. Parameters keep the order in which they were added.
class AnalyticsSink {
public:
    using Params = nlohmann::ordered_json;

    virtual ~AnalyticsSink() = default;
    /// Records one event with its parameters (a JSON object).
    virtual void LogEvent(std::string_view name, const Params& params) = 0;
    /// Sends or writes whatever is buffered now.
    virtual void Flush() = 0;

    /// The sink in use: the one installed, else the process-wide JSON-lines sink.
    static AnalyticsSink& Current();
    /// Routes events to `sink` (nullptr goes back to the JSON-lines sink). The caller keeps it alive.
    static void Install(AnalyticsSink* sink);
};

}  // namespace engine
