#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/services/AdsSdkConfiguration.h"
#include "engine/services/AnalyticsSink.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game::UI {
class PrivacyWindowAnimations;
}

namespace Analytics {

/// The game's door to the outside services: it starts the ads service, runs the privacy
/// consent before play is unlocked, shows rewarded videos for every offer of the game,
/// reports analytics events and starts the attribution, second-network and social SDKs.
/// One lives per game, kept across scene loads.
class AnalyticsManager : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using Params = engine::AnalyticsSink::Params;

    /// The live manager, or nullptr.
    static AnalyticsManager* Instance() { return instance.Get(); }

    /// The privacy panel; the scene's panel (PrivacyWindowAnimations::Instance) when empty.
    engine::Handle<Kelmor_Game::UI::PrivacyWindowAnimations> privacyWindow;
    /// Passed to the attribution SDK as its debug switch.
    bool isDebug = false;
    /// The game's numeric App Store id; empty elsewhere.
    std::string appstoreAppID;
    /// The rewarded ad unit of the running platform.
    std::string RewardedAdUnitId;
    /// Consecutive failed loads of a rewarded video.
    int rewardedRetryAttempt = 0;
    /// The "video_ads_watch" event of the current showing was sent.
    bool rewardedEventWasSend = false;
    /// The placement of the current or last showing.
    std::string currentRewardedPlacement;
    /// The caller's callbacks for the current showing.
    Callback onRewardRecieved;
    Callback onRewardHid;
    /// Told when a rewarded video has finished loading; offer buttons hang their refresh here.
    Template::Tweaks::Event<> _onRewardedLoaded;
    /// The parameters of the event being built; emptied after every report.
    static Params& eventParameters();

    /// True until the consent step has let play begin.
    bool _lockUI() const { return lockUI; }
    /// The lock of the live manager; false when there is none (nothing holds play back).
    static bool IsUILocked() { return Instance() && Instance()->lockUI; }

    /// True when the ads service is initialised and a rewarded video is loaded.
    bool RewardedIsReady() const;
    /// Shows a rewarded video for `placement`. `hid` runs exactly once: at once when no video
    /// is ready, else when the video closes or fails to show. `received` runs at most once,
    /// when the reward is earned (before `hid`).
    void ShowRewardedAndInvokeCallbacks(std::string placement, Callback received, Callback hid);
    /// Drops every listener of _onRewardedLoaded (before the next level loads).
    void ResetOnRewardedAction();
    /// Asks the ads service for the next rewarded video.
    void LoadRewardedAd();

    /// Reports "level_start" and sends the buffered events.
    static void OnLevelStart(int levelNumber, std::string_view levelName, int levelCount, bool levelRandom,
                             std::string_view levelType);
    /// Reports "level_finish" and sends the buffered events.
    static void OnLevelFinish(int levelNumber, std::string_view levelName, int levelCount, bool levelRandom,
                              bool result, int time, std::string_view levelType);
    /// Reports "rate_us_pressed" with the stars chosen.
    static void OnRateUsPressed(int stars);
    /// Reports "web_loc_file_error" with what went wrong reading the downloaded table.
    static void OnLocFileError(std::string_view error);

    /// The privacy panel's accept button.
    void AcceptButton();
    /// Shows the privacy panel (now, or as soon as a scene brings one).
    void DisplayGDPR();
    /// Hides the privacy panel and releases the input lock.
    void HideGDRPWindow();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Kelmor_Game::UI::PrivacyWindowAnimations* PrivacyWindow() const;
    void OnSdkInitialized(const engine::AdsSdkConfiguration& configuration);
    void SubscribePermanentHandlers();
    void SubscribeShowingHandlers();
    void DropShowingHandlers();
    void StartGameplay();
    engine::Routine BeginPlay();
    engine::Routine RetryLoad(float seconds);
    void StartPartnerSdks();
    static void ReleaseLevelLock();
    void ReportWatch(std::string_view result);
    void ReportVideo(std::string_view event, std::string_view result);
    static void Report(std::string_view event, bool flush = false);
    static void ReportLocFileError(const std::string& error) { OnLocFileError(error); }
    void InvokeHid();

    static engine::Handle<AnalyticsManager> instance;

    bool lockUI = true;
    bool waitingForConsent = false;
    bool playStarted = false;
    std::vector<std::function<void()>> permanentUnsubscribers;
    std::vector<std::function<void()>> showingUnsubscribers;
    engine::RoutineHandle retry;
};

}  // namespace Analytics
