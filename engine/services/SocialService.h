#pragma once
#include <functional>

namespace engine {

/// A social SDK: app activations and the advertiser-tracking switch. While it covers the
/// game with its own screen it says so, so the game can pause.
class SocialService {
public:
    /// Called when initialisation has ended.
    using InitCallback = std::function<void()>;
    /// Called with true when the game is shown again, false when the SDK covers it.
    using VisibilityCallback = std::function<void(bool shown)>;

    virtual ~SocialService() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(InitCallback onInit, VisibilityCallback onVisibility) = 0;
    /// Reports that the app was opened.
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace engine
