#pragma once
#include <string>
#include <vector>

#include "engine/services/SocialService.h"

namespace engine {

/// Stand-in for a social SDK: initialises at once, records and logs what it is told.
/// CoverGame plays the part of the SDK opening its own screen over the game.
class LocalSocialService final : public SocialService {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(InitCallback onInit, VisibilityCallback onVisibility) override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;

    /// Covers the game (true) or uncovers it (false), as the SDK's own screens do.
    void CoverGame(bool covered);
    /// The calls so far ("Init", "ActivateApp", "SetAdvertiserTrackingEnabled true").
    const std::vector<std::string>& Calls() const { return calls; }
    /// Makes the next Init report failure (the SDK stays uninitialised).
    bool failInit = false;

private:
    void Record(std::string call);

    bool initialized = false;
    VisibilityCallback visibility;
    std::vector<std::string> calls;
};

}  // namespace engine
