#pragma once
#include <string>
#include <vector>

#include "engine/services/AdsService.h"

namespace engine {

/// An ads service driven by its caller: it records what it is asked and raises each notice
/// when told to, at once. Tests use it to play out exact sequences of notices.
class ScriptedAdsService final : public AdsService {
public:
    void SetSdkKey(std::string_view key) override { sdkKey = key; }
    void InitializeSdk() override { ++initializeCalls; }
    bool IsInitialized() const override { return initialized; }
    void SetHasUserConsent(bool consent) override { userConsent = consent; }
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) override;
    void ShowMediationDebugger() override { ++debuggerOpened; }

    /// Raises the initialised notice with this consent state.
    void ReportInitialized(ConsentDialogState state);
    /// Ends the pending load: loaded (the video becomes ready) or failed.
    void FinishLoad(bool loaded);
    /// Raises the notices of the current showing.
    void Display();
    void Click();
    void EarnReward();
    void Hide();
    void FailToDisplay();

    std::string sdkKey;
    int initializeCalls = 0;
    bool initialized = false;
    bool userConsent = false;
    int debuggerOpened = 0;
    /// Ad units of every LoadRewardedAd call, in order.
    std::vector<std::string> loadRequests;
    /// Placements of every ShowRewardedAd call, in order.
    std::vector<std::string> showRequests;

private:
    AdInfo Current() const;

    std::string adUnit;
    std::string placement;
    bool ready = false;
};

}  // namespace engine
