#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/services/AdsService.h"
#include "engine/services/LocalAdsSettings.h"

namespace engine {

namespace detail {
class RewardedOverlay;
class MediationDebuggerOverlay;
}  // namespace detail

/// A local stand-in for an ads mediation service, run by the engine: initialisation and
/// loads take the times of its settings, loads fail in the settings' pattern, and a
/// rewarded video plays as a full-screen overlay with a countdown that the player can sit
/// through (reward, then hidden) or close early (hidden without reward). Notices are raised
/// in a later frame than the call that causes them, never inside it.
class LocalAdsService final : public AdsService, public EngineSystem {
public:
    explicit LocalAdsService(Engine& engine);
    ~LocalAdsService() override;
    /// The service of the current engine.
    static LocalAdsService& Get() { return Engine::Current().System<LocalAdsService>(); }

    /// The behaviour of services made from now on, and of this one.
    static void SetDefaultSettings(const LocalAdsSettings& settings);
    void SetSettings(const LocalAdsSettings& value) { settings = value; }
    const LocalAdsSettings& Settings() const { return settings; }

    void SetSdkKey(std::string_view key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized; }
    void SetHasUserConsent(bool consent) override;
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) override;
    void ShowMediationDebugger() override;

    /// True while a video overlay is up.
    bool IsShowing() const;
    /// The player's consent as last told.
    bool HasUserConsent() const { return userConsent; }

    void RunPhase(Phase phase) override;

    /// For the overlay: the player pressed its "learn more" button.
    void OverlayClicked();
    /// For the overlay: the countdown ran out.
    void OverlayRewarded();
    /// For the overlay: it has closed.
    void OverlayClosed();

private:
    enum class LoadState { None, Loading, Ready };
    struct Load {
        LoadState state = LoadState::None;
        double due = 0.0;
    };

    double Now() const;
    void Post(std::function<void()> notice);
    void FinishLoad(const std::string& adUnitId);
    std::string DebuggerText() const;

    Engine& engine;
    LocalAdsSettings settings;
    std::string sdkKey;
    bool initializing = false;
    bool initialized = false;
    bool userConsent = false;
    double initDue = 0.0;
    size_t loadsFinished = 0;
    int loadFailures = 0;
    std::map<std::string, Load, std::less<>> loads;
    std::deque<std::function<void()>> notices;
    AdInfo showing;
    Handle<detail::RewardedOverlay> overlay;
    Handle<detail::MediationDebuggerOverlay> debugger;
};

}  // namespace engine
