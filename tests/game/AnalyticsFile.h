#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/services/JsonLinesAnalyticsSink.h"

/// The events of the analytics file in `dataFolder`, one JSON object per line; none when the
/// file is missing.
inline std::vector<nlohmann::ordered_json> ReadAnalyticsFile(const std::filesystem::path& dataFolder) {
    std::vector<nlohmann::ordered_json> events;
    const std::string text =
        engine::Files::ReadAllText(dataFolder / engine::JsonLinesAnalyticsSink::FileName).value_or("");
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        events.push_back(nlohmann::ordered_json::parse(text.substr(start, end - start)));
        start = end + 1;
    }
    return events;
}
