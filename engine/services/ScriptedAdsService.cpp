/*
 * Raises ads notices the moment its caller asks, with no queue or clock. Requests only fill in the
 * ad unit, placement and lists; methods such as FinishLoad and Hide then build their notice from
 * those latest values, without checking that the order makes sense.
 */
#include "engine/services/ScriptedAdsService.h"

namespace engine {

void ScriptedAdsService::LoadRewardedAd(std::string_view adUnitId) {
    adUnit = adUnitId;
    loadRequests.emplace_back(adUnitId);
}

bool ScriptedAdsService::IsRewardedAdReady(std::string_view adUnitId) const {
    // Only the ad unit named last can be ready, since one flag serves them all.
    return initialized && ready && adUnit == adUnitId;
}

void ScriptedAdsService::ShowRewardedAd(std::string_view adUnitId, std::string_view shownPlacement) {
    adUnit = adUnitId;
    placement = shownPlacement;
    ready = false;
    showRequests.emplace_back(shownPlacement);
}

void ScriptedAdsService::ReportInitialized(ConsentDialogState state) {
    initialized = true;
    onSdkInitialized.Invoke(AdsSdkConfiguration{state});
}

void ScriptedAdsService::FinishLoad(bool loaded) {
    // Set before the notice, so a listener that asks IsRewardedAdReady gets the new answer.
    ready = loaded;
    if (loaded) {
        onRewardedAdLoaded.Invoke(Current());
    } else {
        onRewardedAdLoadFailed.Invoke(adUnit, AdError{204, "no fill"});
    }
}

// The placement stays from the last show, so a later load notice still carries it.
AdInfo ScriptedAdsService::Current() const {
    return AdInfo{adUnit, placement, "scripted"};
}

void ScriptedAdsService::Display() {
    onRewardedAdDisplayed.Invoke(Current());
}

void ScriptedAdsService::Click() {
    onRewardedAdClicked.Invoke(Current());
}

void ScriptedAdsService::EarnReward() {
    onRewardedAdReceivedReward.Invoke(AdReward{}, Current());
}

void ScriptedAdsService::Hide() {
    onRewardedAdHidden.Invoke(Current());
}

void ScriptedAdsService::FailToDisplay() {
    onRewardedAdFailedToDisplay.Invoke(AdError{-23, "failed to display"}, Current());
}

}  // namespace engine
