/*
 * Plays an ads mediation service on the engine's unscaled clock. Calls such as InitializeSdk and
 * LoadRewardedAd only set a state and a due time; RunPhase later compares those times with the
 * clock and moves the states on. Listeners are called from one place, the queue that Post fills
 * and RunPhase drains, so they hear of things in the order they happened. An ad unit goes from
 * None to Loading to Ready and back to None when it is shown or its load fails. During a video the
 * overlay reports back through the Overlay methods, which attach the ad kept in showing.
 */
#include "engine/services/LocalAdsService.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/services/SecretMask.h"
#include "engine/services/detail/MediationDebuggerOverlay.h"
#include "engine/services/detail/RewardedOverlay.h"

namespace engine {
namespace {

// One copy for the process, built on the first call, so it exists however early it is asked for.
LocalAdsSettings& DefaultSettings() {
    static LocalAdsSettings settings;
    return settings;
}

const char* ConsentName(ConsentDialogState state) {
    switch (state) {
        case ConsentDialogState::Applies:
            return "Applies";
        case ConsentDialogState::DoesNotApply:
            return "DoesNotApply";
        // Unknown shares the final return with any value outside the enum.
        case ConsentDialogState::Unknown:
            break;
    }
    return "Unknown";
}

constexpr const char* NetworkName = "local";
constexpr int NoFillCode = 204;
constexpr int NotReadyCode = -5201;

}  // namespace

// Takes a copy of the defaults, so a later change to them reaches this service only through
// SetSettings.
LocalAdsService::LocalAdsService(Engine& engine) : engine(engine), settings(DefaultSettings()) {
    engine.RunInPhase(Phase::FrameRoutines, *this);
}

LocalAdsService::~LocalAdsService() = default;

void LocalAdsService::SetDefaultSettings(const LocalAdsSettings& value) {
    DefaultSettings() = value;
    // The defaults may be set before an engine or its ads service exists; then only services made
    // later see them.
    if (Engine::HasCurrent()) {
        if (LocalAdsService* current = Engine::Current().FindSystem<LocalAdsService>())
            current->SetSettings(value);
    }
}

// Unscaled time keeps initialisation and loads running while the game's time scale is zero.
double LocalAdsService::Now() const {
    return engine.time.unscaledTime;
}

void LocalAdsService::Post(std::function<void()> notice) {
    notices.push_back(std::move(notice));
}

void LocalAdsService::SetSdkKey(std::string_view key) {
    sdkKey = key;
    spdlog::info("ads: SDK key {}", MaskSecret(key));
}

void LocalAdsService::InitializeSdk() {
    // A second call neither restarts the wait nor raises a second notice.
    if (initialized || initializing) return;
    if (sdkKey.empty()) spdlog::warn("ads: initialising without an SDK key; set ads.sdkKey in settings.json");
    initializing = true;
    initDue = Now() + settings.initSeconds;
}

void LocalAdsService::SetHasUserConsent(bool consent) {
    userConsent = consent;
    spdlog::info("ads: user consent {}", consent);
}

void LocalAdsService::LoadRewardedAd(std::string_view adUnitId) {
    Load& load = loads[std::string(adUnitId)];
    // A request for a unit that is already loading or ready is dropped without a notice.
    if (load.state != LoadState::None) return;
    load.state = LoadState::Loading;
    // The wait counts from the request even before initialisation. With loadSeconds 1, a load
    // asked for at 2.0 is due at 3.0; if initialisation ends at 4.0, it finishes in that same
    // RunPhase.
    load.due = Now() + settings.loadSeconds;
}

bool LocalAdsService::IsRewardedAdReady(std::string_view adUnitId) const {
    // The map's std::less<> lets find take the string_view without building a string.
    const auto found = loads.find(adUnitId);
    return initialized && found != loads.end() && found->second.state == LoadState::Ready;
}

void LocalAdsService::ShowRewardedAd(std::string_view adUnitId, std::string_view placement) {
    AdInfo info{std::string(adUnitId), std::string(placement), NetworkName};
    if (!IsRewardedAdReady(adUnitId) || overlay) {
        // The refusal is queued as well, so the caller is not called back from inside its own
        // call. The notice holds its own copy of info because the views passed in may be gone when
        // it runs.
        Post([this, info] {
            onRewardedAdFailedToDisplay.Invoke(AdError{NotReadyCode, "no rewarded video is ready to show"},
                                               info);
        });
        return;
    }
    // The ad is used up as soon as it is shown, so the next one can be loaded while the video
    // plays.
    loads[info.adUnitId].state = LoadState::None;
    showing = info;
    overlay = &detail::RewardedOverlay::Create(*this, settings.videoSeconds);
    Post([this, info] { onRewardedAdDisplayed.Invoke(info); });
}

void LocalAdsService::ShowMediationDebugger() {
    if (debugger) return;
    // The text is put together once, here, and shows the state at the moment of opening.
    debugger = &detail::MediationDebuggerOverlay::Create(DebuggerText());
}

bool LocalAdsService::IsShowing() const {
    return static_cast<bool>(overlay);
}

void LocalAdsService::OverlayClicked() {
    // Copies showing now, so a later video cannot change which ad this notice names.
    Post([this, info = showing] { onRewardedAdClicked.Invoke(info); });
}

void LocalAdsService::OverlayRewarded() {
    Post([this, info = showing] { onRewardedAdReceivedReward.Invoke(AdReward{}, info); });
}

void LocalAdsService::OverlayClosed() {
    Post([this, info = showing] { onRewardedAdHidden.Invoke(info); });
}

void LocalAdsService::RunPhase(Phase) {
    if (initializing && Now() >= initDue) {
        initializing = false;
        initialized = true;
        // Posted before the queue is drained below, so listeners get it in this same run.
        Post([this] { onSdkInitialized.Invoke(AdsSdkConfiguration{settings.consentDialogState}); });
    }
    if (initialized) {
        for (auto& [adUnitId, load] : loads) {
            // FinishLoad only looks up a key that is already in the map, so it does not disturb
            // this iteration.
            if (load.state == LoadState::Loading && Now() >= load.due) FinishLoad(adUnitId);
        }
    }
    // Notices posted by listeners wait for the next frame, as an outside service's would.
    for (size_t count = notices.size(); count > 0 && !notices.empty(); --count) {
        // Taken out of the queue before it runs, because the notice may itself post more. With
        // three waiting, a fourth posted by the first stays for the next run.
        std::function<void()> notice = std::move(notices.front());
        notices.pop_front();
        notice();
    }
}

void LocalAdsService::FinishLoad(const std::string& adUnitId) {
    const std::vector<LocalAdsSettings::LoadOutcome>& outcomes = settings.loadOutcomes;
    // Outcomes are taken in turn by one counter shared by all ad units: with {Loaded, Failed},
    // finished loads 0, 1 and 2 give Loaded, Failed, Loaded. The empty test comes first, as the
    // remainder by zero is undefined.
    const bool fails = !outcomes.empty() &&
                       outcomes[loadsFinished % outcomes.size()] == LocalAdsSettings::LoadOutcome::Failed;
    ++loadsFinished;
    AdInfo info{adUnitId, "", NetworkName};
    if (fails) {
        ++loadFailures;
        // Back to None, so the unit can be requested again; nothing here retries by itself.
        loads[adUnitId].state = LoadState::None;
        Post([this, adUnitId] { onRewardedAdLoadFailed.Invoke(adUnitId, AdError{NoFillCode, "no fill"}); });
        return;
    }
    loads[adUnitId].state = LoadState::Ready;
    Post([this, info] { onRewardedAdLoaded.Invoke(info); });
}

std::string LocalAdsService::DebuggerText() const {
    std::string text = fmt::format(
        "SDK key: {}\nInitialised: {}\nConsent dialog: {}\nUser consent: {}\n"
        "Loads finished: {} ({} failed)\n\nRewarded ad units:\n",
        MaskSecret(sdkKey), initialized ? "yes" : "no", ConsentName(settings.consentDialogState),
        userConsent ? "given" : "not given", loadsFinished, loadFailures);
    for (const auto& [adUnitId, load] : loads) {
        const char* state = load.state == LoadState::Ready     ? "<color=#2E9E55>ready</color>"
                            : load.state == LoadState::Loading ? "loading"
                                                               : "empty";
        text += fmt::format("  {}  {}\n", MaskSecret(adUnitId), state);
    }
    return text;
}

}  // namespace engine
