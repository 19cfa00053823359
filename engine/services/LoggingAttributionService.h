#pragma once
#include <string>
#include <vector>

#include "engine/services/AttributionService.h"

namespace engine {

/// Stand-in for an attribution service: records and logs what it is given (keys masked).
class LoggingAttributionService final : public AttributionService {
public:
    void SetIsDebug(bool debug) override;
    void InitSdk(std::string_view devKey, std::string_view appId) override;
    void StartSdk() override;

    /// The calls so far, as "InitSdk devKey=abcd… (22 chars) appId=" texts.
    const std::vector<std::string>& Calls() const { return calls; }
    bool Started() const { return started; }

private:
    void Record(std::string call);

    std::vector<std::string> calls;
    bool started = false;
};

}  // namespace engine
