#include "game/Analytics/AnalyticsManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/platform/Network.h"
#include "engine/routine/Routines.h"
#include "engine/services/AdNetworkService.h"
#include "engine/services/AdsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/SecretMask.h"
#include "engine/services/Services.h"
#include "engine/services/SocialService.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/UIManager.h"

namespace Analytics {

using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

engine::Handle<AnalyticsManager> AnalyticsManager::instance;

namespace {

// The retry waits 2^attempt seconds, never more than 2^6.
constexpr int MaxRetryExponent = 6;

bool PrivacyAccepted() {
    return Template::Managers::GameManager::Store().GetPref(Prefs::Privacy).AsBool();
}

bool HasConnection() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

const char* PlatformName(ServicesSettings::Platform platform) {
    return platform == ServicesSettings::Platform::IOS ? "ios" : "android";
}

/// Subscribes `listener` to `event` and returns how to undo it.
template <class Event, class Listener>
std::function<void()> Subscribe(Event& event, Listener listener) {
    // The undo function holds the event by reference, so the event must outlive it.
    const int id = event.Add(std::move(listener));
    return [&event, id] { event.Remove(id); };
}

void RunAll(std::vector<std::function<void()>>& unsubscribers) {
    for (const std::function<void()>& unsubscribe : unsubscribers) unsubscribe();
    // Emptied so that running the list again undoes nothing twice.
    unsubscribers.clear();
}

// What both level events carry first, in this order.
void AddLevelParams(AnalyticsManager::Params& params, int levelNumber, std::string_view levelName,
                    int levelCount, bool levelRandom, std::string_view levelType) {
    params["level_number"] = levelNumber;
    params["level_name"] = levelName;
    params["level_count"] = levelCount;
    params["level_random"] = levelRandom;
    params["level_type"] = levelType;
}

}  // namespace

void AnalyticsManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    GetTransform().SetParent(nullptr);
    engine::DontDestroyOnLoad(GetGameObject());
    Localization::LocalizationManager::OnLocFileError() += &AnalyticsManager::ReportLocFileError;
}

void AnalyticsManager::Start() {
    // A duplicate that Awake has marked for destruction must not initialise the SDK a second time.
    if (instance.Get() != this) return;
    const ServicesSettings& settings = ServicesSettings::Get();
    RewardedAdUnitId = settings.RewardedAdUnitId();
    // An id already set on the component wins over the one in the settings.
    if (appstoreAppID.empty()) appstoreAppID = settings.appstoreAppID;
    engine::AdsService& ads = engine::Services::Ads();
    // Subscribed before InitializeSdk, so that the callback cannot be missed even if it comes
    // during that call.
    permanentUnsubscribers.push_back(
        Subscribe(ads.onSdkInitialized,
                  [this](const engine::AdsSdkConfiguration& config) { OnSdkInitialized(config); }));
    ads.SetSdkKey(settings.adsSdkKey);
    ads.InitializeSdk();
}

void AnalyticsManager::OnDestroy() {
    if (instance.Get() == this)
        Localization::LocalizationManager::OnLocFileError() -= &AnalyticsManager::ReportLocFileError;
    RunAll(showingUnsubscribers);
    RunAll(permanentUnsubscribers);
}

void AnalyticsManager::OnSdkInitialized(const engine::AdsSdkConfiguration& configuration) {
    spdlog::info("ads: SDK initialised");
    // These handlers are in place before StartGameplay leads to a load, so its outcome is seen.
    SubscribePermanentHandlers();
    spdlog::info("ads: platform {}, rewarded ad unit {}", PlatformName(ServicesSettings::Get().platform),
                 engine::MaskSecret(RewardedAdUnitId));
    // Desktop builds take the phone path: waiting for nothing would keep play locked for good.
    if (configuration.consentDialogState == engine::ConsentDialogState::DoesNotApply || PrivacyAccepted()) {
        HideGDRPWindow();
        StartGameplay();
    } else {
        DisplayGDPR();
    }
}

// Keeps a rewarded video in stock: a closed or failed showing asks for the next one, a failed load
// is retried after a growing wait, and a successful load resets that wait. These subscriptions
// last until OnDestroy.
void AnalyticsManager::SubscribePermanentHandlers() {
    engine::AdsService& ads = engine::Services::Ads();
    permanentUnsubscribers.push_back(Subscribe(ads.onRewardedAdLoaded, [this](const engine::AdInfo&) {
        spdlog::info("Rewarded loaded");
        rewardedRetryAttempt = 0;
        _onRewardedLoaded.Run();
    }));
    permanentUnsubscribers.push_back(
        Subscribe(ads.onRewardedAdLoadFailed, [this](const std::string&, const engine::AdError& error) {
            ++rewardedRetryAttempt;
            // The counter has just been raised, so the first failure waits 2 s, the second 4 s and
            // the fifth 32 s; the sixth and later ones wait 64 s.
            const float seconds = static_cast<float>(1 << std::min(MaxRetryExponent, rewardedRetryAttempt));
            spdlog::info("ads: rewarded load failed ({}); retrying in {} s", error.message, seconds);
            // The earlier retry is stopped first, so at most one is waiting at a time.
            engine::Routines::Stop(retry);
            retry = engine::Routines::Start(*this, RetryLoad(seconds));
        }));
    permanentUnsubscribers.push_back(
        Subscribe(ads.onRewardedAdDisplayed, [this](const engine::AdInfo&) { ReportWatch("watched"); }));
    permanentUnsubscribers.push_back(
        Subscribe(ads.onRewardedAdClicked, [this](const engine::AdInfo&) { ReportWatch("clicked"); }));
    permanentUnsubscribers.push_back(
        Subscribe(ads.onRewardedAdHidden, [this](const engine::AdInfo&) { LoadRewardedAd(); }));
    permanentUnsubscribers.push_back(
        Subscribe(ads.onRewardedAdFailedToDisplay,
                  [this](const engine::AdError&, const engine::AdInfo&) { LoadRewardedAd(); }));
}

engine::Routine AnalyticsManager::RetryLoad(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    LoadRewardedAd();
}

void AnalyticsManager::LoadRewardedAd() {
    engine::Services::Ads().LoadRewardedAd(RewardedAdUnitId);
}

bool AnalyticsManager::RewardedIsReady() const {
    const engine::AdsService& ads = engine::Services::Ads();
    return ads.IsInitialized() && ads.IsRewardedAdReady(RewardedAdUnitId);
}

void AnalyticsManager::ShowRewardedAndInvokeCallbacks(std::string placement, Callback received,
                                                      Callback hid) {
    // Callbacks and placement are stored before the readiness check, because the early return
    // below already uses them: ReportVideo sends the placement and InvokeHid runs the stored
    // callback.
    onRewardRecieved = std::move(received);
    onRewardHid = std::move(hid);
    currentRewardedPlacement = std::move(placement);
    if (!RewardedIsReady()) {
        ReportVideo("video_ads_available", "not_available");
        InvokeHid();
        return;
    }
    ReportVideo("video_ads_started", "start");
    engine::Services::Ads().ShowRewardedAd(RewardedAdUnitId, currentRewardedPlacement);
    rewardedEventWasSend = false;
    ReportVideo("video_ads_available", "success");
    SubscribeShowingHandlers();
}

void AnalyticsManager::SubscribeShowingHandlers() {
    // Clears what an earlier showing left behind, so that its handlers do not answer for this one.
    DropShowingHandlers();
    engine::AdsService& ads = engine::Services::Ads();
    // Each handler ends only its own subscription: a reward is followed by the close.
    auto once = [this](auto& event, auto body) {
        // The id is known only after Add returns, yet the handler needs it to remove itself. Both
        // the handler and the undo function therefore share this slot, which is filled in
        // afterwards.
        auto slot = std::make_shared<int>(0);
        *slot = event.Add([&event, slot, body](const auto&... args) {
            event.Remove(*slot);
            body(args...);
        });
        showingUnsubscribers.push_back([&event, slot] { event.Remove(*slot); });
    };
    once(ads.onRewardedAdReceivedReward, [this](const engine::AdReward&, const engine::AdInfo&) {
        ReportWatch("reward_received");
        // The member is emptied before the call, so the reward is given once, and a callback that
        // starts another showing can store new callbacks without losing them.
        if (Callback received = std::exchange(onRewardRecieved, nullptr)) received();
    });
    once(ads.onRewardedAdHidden, [this](const engine::AdInfo&) {
        ReportWatch("canceled");
        InvokeHid();
    });
    once(ads.onRewardedAdFailedToDisplay, [this](const engine::AdError&, const engine::AdInfo&) {
        ReportWatch("failed_to_display");
        InvokeHid();
    });
}

void AnalyticsManager::DropShowingHandlers() {
    RunAll(showingUnsubscribers);
}

void AnalyticsManager::InvokeHid() {
    // The close and the failed-to-display handlers both end here. Whichever comes first takes the
    // callback, and the other finds it empty.
    if (Callback hid = std::exchange(onRewardHid, nullptr)) hid();
}

void AnalyticsManager::ResetOnRewardedAction() {
    _onRewardedLoaded.Clear();
}

void AnalyticsManager::ReportWatch(std::string_view result) {
    // The first result of a showing wins and later ones are dropped, until
    // ShowRewardedAndInvokeCallbacks lowers the flag for the next showing.
    if (rewardedEventWasSend) return;
    rewardedEventWasSend = true;
    ReportVideo("video_ads_watch", result);
}

AnalyticsManager::Params& AnalyticsManager::eventParameters() {
    return Template::Managers::GameContext::Get().eventParameters;
}

void AnalyticsManager::ReportVideo(std::string_view event, std::string_view result) {
    Params& params = eventParameters();
    params["ad_type"] = "rewarded";
    params["placement"] = currentRewardedPlacement;
    params["result"] = result;
    params["connection"] = HasConnection();
    Report(event);
}

void AnalyticsManager::Report(std::string_view event, bool flush) {
    Params& params = eventParameters();
    engine::AnalyticsSink& sink = engine::AnalyticsSink::Current();
    sink.LogEvent(event, params);
    if (flush) sink.Flush();
    params = Params::object();
}

void AnalyticsManager::OnLevelStart(int levelNumber, std::string_view levelName, int levelCount,
                                    bool levelRandom, std::string_view levelType) {
    AddLevelParams(eventParameters(), levelNumber, levelName, levelCount, levelRandom, levelType);
    Report("level_start", true);
}

void AnalyticsManager::OnLevelFinish(int levelNumber, std::string_view levelName, int levelCount,
                                     bool levelRandom, bool result, int time, std::string_view levelType) {
    Params& params = eventParameters();
    AddLevelParams(params, levelNumber, levelName, levelCount, levelRandom, levelType);
    params["result"] = result ? "win" : "lose";
    params["time"] = time;
    Report("level_finish", true);
}

void AnalyticsManager::OnRateUsPressed(int stars) {
    Params& params = eventParameters();
    params["levels_completed"] = GameManager::currentLevelNumber();
    params["stars"] = stars;
    Report("rate_us_pressed");
}

void AnalyticsManager::OnLocFileError(std::string_view error) {
    eventParameters()["exception"] = error;
    Report("web_loc_file_error");
}

// The panel assigned to the component comes first; when its handle gives null, the current scene's
// panel is used. The result can still be null, so callers check it.
Kelmor_Game::UI::PrivacyWindowAnimations* AnalyticsManager::PrivacyWindow() const {
    if (Kelmor_Game::UI::PrivacyWindowAnimations* window = privacyWindow.Get()) return window;
    return Kelmor_Game::UI::PrivacyWindowAnimations::Instance();
}

void AnalyticsManager::DisplayGDPR() {
    // Set even when no panel exists yet; Update then shows one as soon as it turns up.
    waitingForConsent = !PrivacyAccepted();
    if (Kelmor_Game::UI::PrivacyWindowAnimations* window = PrivacyWindow()) window->ShowWindow();
}

void AnalyticsManager::Update() {
    // The panel belongs to the level scene: each new scene shows its own until consent is given.
    if (!waitingForConsent) return;
    Kelmor_Game::UI::PrivacyWindowAnimations* window = PrivacyWindow();
    // The `isShowed` test keeps ShowWindow from being called again on each frame.
    if (window && !window->isShowed) window->ShowWindow();
}

void AnalyticsManager::HideGDRPWindow() {
    if (Kelmor_Game::UI::PrivacyWindowAnimations* window = PrivacyWindow()) window->HideWindow(true);
}

void AnalyticsManager::AcceptButton() {
    if (PrivacyAccepted()) {
        HideGDRPWindow();
        lockUI = false;
        ReleaseLevelLock();
        return;
    }
    if (Template::Managers::GameManager::HasStore()) {
        Template::Managers::GameManager::Store().SetPref(Prefs::Privacy, true);
    } else {
        spdlog::error("Dorvik: Saves Not Found");
    }
    waitingForConsent = false;
    engine::Services::Ads().SetHasUserConsent(true);
    HideGDRPWindow();
    StartGameplay();
}

void AnalyticsManager::StartGameplay() {
    // Both the SDK callback and the accept button can lead here; the flag keeps BeginPlay from
    // running twice.
    if (playStarted) return;
    playStarted = true;
    engine::Routines::Start(*this, BeginPlay());
}

engine::Routine AnalyticsManager::BeginPlay() {
    // `lockUI` is still true during this wait, so IsUILocked holds play back for one more second.
    co_await engine::WaitForSecondsRealtime(1.0f);
    lockUI = false;
    ReleaseLevelLock();
    StartPartnerSdks();
    // This load starts the cycle that the permanent handlers keep going.
    LoadRewardedAd();
}

void AnalyticsManager::StartPartnerSdks() {
    // A standard exception here is logged and goes no further, so attribution and the ad load in
    // BeginPlay still follow. If Initialize throws, the tracking call after it is skipped.
    try {
        engine::Services::AdNetwork().Initialize();
        engine::Services::Social().SetAdvertiserTrackingEnabled(true);
    } catch (const std::exception& error) {
        spdlog::error("ads: starting the partner SDKs failed: {}", error.what());
    }
    const ServicesSettings& settings = ServicesSettings::Get();
    engine::AttributionService& attribution = engine::Services::Attribution();
    attribution.SetIsDebug(isDebug);
    attribution.InitSdk(settings.attributionDevKey, appstoreAppID);
    attribution.StartSdk();
}

void AnalyticsManager::ReleaseLevelLock() {
    // This lock belongs to the UIManager and is separate from `lockUI`, so callers clear both.
    // Without a UIManager nothing happens.
    if (Template::Managers::UIManager* ui = Template::Managers::UIManager::Instance()) ui->DisableLocker();
}

}  // namespace Analytics
