#include "game/Template/Managers/UIManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Audio/audioManager.h"
#include "game/Kelmor_Game/UI/OptionsWindow.h"
#include "game/Kelmor_Game/UI/RateUsWindow.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Template::Managers {

using Scriptable::Prefs;

engine::Handle<UIManager> UIManager::instance;

namespace {

constexpr float WinScreenDelay = 2.0f;
constexpr float BadgeGrowSeconds = 0.2f;
constexpr size_t RememberedDraws = 6;

// Objects left unset in a scene are skipped, so a screen is optional.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* found = object.Get();
    return found && found->ActiveSelf();
}

void ShowBalance() {
    if (Kelmor_Game::UI::UIMoneyDisplay* money = Kelmor_Game::UI::UIMoneyDisplay::Instance())
        money->UpdateText();
}

}  // namespace

std::vector<int>& UIManager::lastLevels() {
    return GameContext::Get().flow.lastLevels;
}

void UIManager::Awake() {
    instance = this;
    if (instanceOnly) return;
    SubscribeUpdateObject();
    SetShown(deathUI, false);
    SetShown(winUI, false);
}

void UIManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

void UIManager::StartObject() {
    if (instanceOnly) return;
    if (Tweaks::UIAnimate* hint = tapToPlay.Get()) {
        const bool waiting = GameManager::GameStage() == GameStage::StartWait;
        hint->GetGameObject().SetActive(waiting);
        if (waiting)
            GameManager::TapToPlayUI() +=
                GameManager::UpdateEvent::Listener::Bind<&UIManager::DisableTapHint>(*this);
    }
    UpdateLevelText(Localization::LocalizationManager::CurrentLang());
    if (Localization::LocalizationManager* loc = Localization::LocalizationManager::Instance())
        loc->OnChangeLanguage +=
            Localization::LocalizationManager::LanguageEvent::Listener::Bind<&UIManager::UpdateLevelText>(
                *this);
    const bool devBuild = GameManager::GameData() && GameManager::GameData()->devBuild;
    SetShown(cheatButton, devBuild);
    if (LevelManager* level = GameManager::CurrentLevel()) {
        const bool locked = Analytics::AnalyticsManager::IsUILocked();
        if (Kelmor_Game::Gameplay::Bastion* player = level->Player()) player->SetLocker(locked);
        if (engine::RectTransform* locker = lockerUI.Get()) locker->GetGameObject().SetActive(locked);
    }
}

void UIManager::UpdateObject() {
    // The consent step may end without calling DisableLocker; a full-screen blocker left up
    // would keep the player from every button of the level.
    const engine::RectTransform* locker = lockerUI.Get();
    if (locker && locker->GetGameObject().ActiveSelf() && !Analytics::AnalyticsManager::IsUILocked())
        DisableLocker();
}

void UIManager::DisableTapHint() {
    if (Tweaks::UIAnimate* hint = tapToPlay.Get()) hint->PlayForward();
}

void UIManager::UpdateLevelText(int) {
    engine::TextLabel* label = levelCount.Get();
    if (!label || !GameManager::HasStore()) return;
    const std::string* word = Localization::LocalizationManager::Word("level");
    label->SetText(fmt::format("{} {}", word ? *word : std::string("Level"),
                               GameManager::Store().GetPref(Prefs::CompletedLevels).AsInt()));
}

void UIManager::DisableLocker() {
    LevelManager* level = GameManager::CurrentLevel();
    if (!level) return;
    if (engine::RectTransform* locker = lockerUI.Get()) locker->GetGameObject().SetActive(false);
    if (Kelmor_Game::Gameplay::Bastion* player = level->Player()) player->SetLocker(false);
}

void UIManager::StopFollowing() {
    if (CameraFollow* follow = CameraFollow::Instance()) follow->SetEnabled(false);
}

bool UIManager::ResultShown() const {
    return Shown(winUI) || Shown(deathUI);
}

// Ends the level at once and leaves the screen to WinSequence. Once winStarted is set, a later
// call does nothing, so the reward is not booked a second time.
void UIManager::Win() {
    if (winStarted) return;
    GameManager::OnLevelEnd(true);
    StopFollowing();
    OnEnd.Run();
    winStarted = true;
    engine::Routines::Start(*this, WinSequence());
}

engine::Routine UIManager::WinSequence() {
    co_await engine::WaitForSeconds(WinScreenDelay);
    if (Kelmor_Game::SuperWeapons::UIWeaponEnabler* opener = weaponOpener.Get()) opener->Enable();
    if (CameraFollow* follow = CameraFollow::Instance()) follow->SetParticles();
    if (ResultShown()) co_return;
    Audio::audioManager::PlayFxAudioStatic(Audio::FxType::victory);
    // Decided before the screen shows, so the plain reward is booked before its coin burst
    // counts it in; a roulette books it once the player has chosen.
    if (Kelmor_Game::UI::UIRouletteChance* draw = roulette.Get()) {
        draw->Decide();
    } else {
        BookReward();
    }
    SetShown(winUI, true);
}

void UIManager::Loose() {
    LevelManager* level = GameManager::CurrentLevel();
    // Set before DrawCoins so the badge shows the halved sum, and kept so that Restart books the
    // same amount.
    if (level) level->multiply = 0.5f;
    if (ResultShown()) return;
    StopFollowing();
    DrawCoins(EarnedCoins());
    GameManager::OnLevelEnd(false);
    SetShown(deathUI, true);
    OnEnd.Run();
}

int UIManager::EarnedCoins() const {
    const LevelManager* level = GameManager::CurrentLevel();
    if (!level) return 0;
    // The fraction is cut off: a reward of 25 at 0.5 gives 12.
    return static_cast<int>(level->rewardCoins * level->multiply);
}

void UIManager::DrawCoins() {
    DrawCoins(EarnedCoins());
}

void UIManager::DrawCoins(int earned) {
    engine::GameObject* badge = coinsAdd.Get();
    if (!badge) return;
    engine::Transform& transform = badge->GetTransform();
    transform.SetLocalScale(engine::Vector3(0.0f));
    engine::TransformTweens::Scale(transform, 1.0f, BadgeGrowSeconds).SetLink(*badge);
    if (auto* label = badge->GetComponentInChildren<engine::TextLabel>(true))
        label->SetText(fmt::format("+{}<sprite=15>", earned));
    badge->SetActive(true);
}

int UIManager::DrawRandomLevel(const Scriptable::GameDataObject::GDOMain& data, int current, int played) {
    const int count = static_cast<int>(data.levelList.size());
    const auto inRandomList = [&data](int index) {
        const std::string& name = data.levelList[static_cast<size_t>(index)];
        return std::find(data.randomLevelList.begin(), data.randomLevelList.end(), name) !=
               data.randomLevelList.end();
    };
    const std::vector<int>& drawn = lastLevels();
    const auto recent = [&drawn](int index) {
        return std::find(drawn.begin(), drawn.end(), index) != drawn.end();
    };
    std::vector<int> candidates;
    // Strictest rule first; each later pass drops one condition so the draw ends for any data.
    // Replaying the level just won is the one rule kept to the end.
    for (int pass = 0; pass < 4 && candidates.empty(); ++pass) {
        for (int index = 0; index < count; ++index) {
            if (index == played && count > 1) continue;
            if (pass < 3 && index == current && count > 1) continue;
            if (pass < 2 && !inRandomList(index)) continue;
            if (pass < 1 && recent(index)) continue;
            candidates.push_back(index);
        }
    }
    if (candidates.empty()) return 0;
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void UIManager::OnNextButtonCalculations() {
    if (!GameManager::HasStore()) return;
    Scriptable::AbstractSavesDataObject& store = GameManager::Store();
    LevelManager* level = GameManager::CurrentLevel();
    if (!level) return;
    if (Kelmor_Game::SuperWeapons::UIWeaponEnabler* opener = weaponOpener.Get()) opener->EnableChangeLevel();
    const Scriptable::GameDataObject& gameData = *GameManager::GameData();
    const int listSize = static_cast<int>(gameData.main.levelList.size());
    const int played = store.GetPref(Prefs::Level).AsInt();
    if (played == listSize - 1) store.SetPref(Prefs::GameCompleted, true);
    if (GameManager::isTutorial()) {
        store.AddToPref(Prefs::CompletedLevels, 1);
        GameManager::completedTutors().list.push_back(store.GetPref(Prefs::TutorialLevelName).AsString());
        store.SetPref(Prefs::TutorialLevelName, std::string());
        store.SetPref(Prefs::EndedTutorial, GameManager::completedTutors().ToJson());
    } else {
        store.AddToPref(Prefs::Level, 1);
        store.AddToPref(Prefs::CompletedLevels, 1);
    }
    if (store.GetPref(Prefs::GameCompleted).AsBool()) {
        std::vector<int>& drawn = lastLevels();
        if (drawn.size() >= RememberedDraws) drawn.clear();
        const int index = DrawRandomLevel(gameData.main, store.GetPref(Prefs::Level).AsInt(), played);
        drawn.push_back(index);
        store.SetLevel(index, gameData);
    } else {
        store.SetLevel(store.GetPref(Prefs::Level).AsInt(), gameData);
    }
    store.AddToPref(Prefs::Points, EarnedCoins());
    ShowBalance();
}

void UIManager::BookReward() {
    if (rewardBooked) return;
    rewardBooked = true;
    DrawCoins();
    OnNextButtonCalculations();
    if (GameManager::HasStore()) GameManager::Store().Save();
}

void UIManager::AddToBookedReward(int extra) {
    if (!rewardBooked || extra <= 0 || !GameManager::HasStore()) return;
    GameManager::Store().AddToPref(Prefs::Points, extra);
    GameManager::Store().Save();
    ShowBalance();
}

// When the rating window opens, the level is not left yet: the callback only enables the next
// button again, and the player has to press it once more.
void UIManager::NextAds(engine::Button* btn) {
    if (Kelmor_Game::UI::RateUsWindow* rate = Kelmor_Game::UI::RateUsWindow::Instance()) {
        // A handle is captured instead of this, so the callback does nothing when the button has
        // gone with its scene.
        const engine::Handle<engine::Button> next = nextBtn;
        if (rate->ShowRateUsWindow([next] {
                if (engine::Button* button = next.Get()) button->SetInteractable(true);
            }))
            return;
    }
    NextLevel();
    if (btn) btn->SetInteractable(false);
}

void UIManager::NextLevel() {
    if (!OpenChests()) GameManager::NextLevel();
}

bool UIManager::OpenChests() {
    Kelmor_Game::UI::UIKeyCounter* keys = Kelmor_Game::UI::UIKeyCounter::Instance();
    if (!keys || !GameManager::HasStore()) return false;
    Scriptable::AbstractSavesDataObject& store = GameManager::Store();
    if (keys->isKeyAdded) {
        store.AddToPref(Prefs::KeysCount, 1);
        // Saved at once: a game killed in the chest room keeps the key.
        store.Save();
    }
    if (store.GetPref(Prefs::KeysCount).AsInt() <= 2) return false;
    // Without a chest room in the scene the keys stay stored until one can be opened.
    if (!chestWindow) return false;
    keys->isKeyAdded = false;
    SetShown(chestWindow, true);
    return true;
}

void UIManager::Restart() {
    GameManager::Store().AddToPref(Prefs::Points, EarnedCoins());
    ShowBalance();
    GameManager::Restart();
}

void UIManager::RestartOnly() {
    GameManager::Restart();
}

void UIManager::OpenOptions() {
    if (auto* options = engine::FindObjectOfType<Kelmor_Game::UI::OptionsWindow>(true)) {
        options->ShowWindow();
    } else if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        // A canvas without an options panel still offers the privacy notice, where sound and vibration are.
        analytics->DisplayGDPR();
    }
}

}  // namespace Template::Managers
