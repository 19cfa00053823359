#pragma once
#include <string>
#include <string_view>

#include "engine/services/AdError.h"
#include "engine/services/AdInfo.h"
#include "engine/services/AdReward.h"
#include "engine/services/AdsSdkConfiguration.h"
#include "engine/services/ServiceEvent.h"

namespace engine {

/// An ads mediation service: it initialises, reports the consent state, and loads and shows
/// rewarded videos. Every notice is raised on the main thread, in the order a mediation
/// service reports them: for a showing, displayed (clicked), reward received, hidden.
class AdsService {
public:
    virtual ~AdsService() = default;

    /// Gives the service its key (never logged in full).
    virtual void SetSdkKey(std::string_view key) = 0;
    /// Starts initialising; onSdkInitialized follows.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    /// The player has given (or refused) consent to personalised ads.
    virtual void SetHasUserConsent(bool consent) = 0;
    /// Starts loading a rewarded video for the ad unit; loaded or load failed follows.
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    /// True when a loaded video for the ad unit waits to be shown.
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    /// Shows the loaded video; displayed or display failed follows.
    virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) = 0;
    /// Opens the developer screen that shows the service's state.
    virtual void ShowMediationDebugger() = 0;

    ServiceEvent<const AdsSdkConfiguration&> onSdkInitialized;
    ServiceEvent<const AdInfo&> onRewardedAdLoaded;
    ServiceEvent<const std::string&, const AdError&> onRewardedAdLoadFailed;
    ServiceEvent<const AdInfo&> onRewardedAdDisplayed;
    ServiceEvent<const AdInfo&> onRewardedAdClicked;
    ServiceEvent<const AdReward&, const AdInfo&> onRewardedAdReceivedReward;
    ServiceEvent<const AdInfo&> onRewardedAdHidden;
    ServiceEvent<const AdError&, const AdInfo&> onRewardedAdFailedToDisplay;
};

}  // namespace engine
