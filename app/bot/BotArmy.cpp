#include "app/bot/BotArmy.h"

#include <algorithm>
#include <map>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/Kelmor_Game/CostList.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/UI/UIBuyButton.h"
#include "game/Kelmor_Game/UI/UIBuyPitButton.h"
#include "game/Template/Managers/GameManager.h"

namespace Bot {

using Kelmor_Game::Merger;
using Kelmor_Game::Gameplay::ArrowmanData;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

namespace {
// The camera glides into the merge view and the buttons follow the board two frames late.
constexpr float SettleSeconds = 1.0f;
// Longer than the board's pick-up time, as a finger that means to drag.
constexpr float HoldSeconds = 0.12f;
constexpr int DragFrames = 12;
// A new archer scales in over half a second; the next move waits for it.
constexpr float LandSeconds = 0.6f;
constexpr float TapSettleSeconds = 0.1f;
constexpr float ReactionSeconds = 0.3f;
// A rewarded video that is still loading may take a few retries.
constexpr float VideoReadySeconds = 12.0f;
// Longer than any tutorial prompt takes to follow the step before it.
constexpr float PromptSeconds = 2.0f;
// A keen player watches one video a level for an archer the coins do not reach.
constexpr int VideoPurchases = 1;
// Above the feet, where an archer's body takes the press.
constexpr engine::Vector3 BodyOffset{0.0f, 1.0f, 0.0f};
// Rounds of buying and merging; each round either acts or ends the screen.
constexpr int MaxRounds = 200;
constexpr int TutorialPurchases = 2;

int Coins() {
    return GameManager::Store().GetPref(Prefs::Points).AsInt();
}

bool ShownObject(const char* name) {
    const engine::GameObject* object = engine::GameObject::Find(name);
    return object && object->ActiveInHierarchy();
}

bool TutorialAsksToBuy() {
    return ShownObject("Tutor Buy");
}

bool Shown(const engine::Button* button) {
    return button && button->IsActiveAndEnabled() && button->GetGameObject().ActiveInHierarchy();
}

engine::Vector3 Feet(const ArrowmanData& unit) {
    return unit.GetGameObject().GetTransform().Position();
}
}  // namespace

std::optional<engine::Vector2> BotArmy::ScreenPoint(const engine::Vector3& world) {
    const engine::Camera* camera = GameManager::Camera();
    if (!camera) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0.0f) return std::nullopt;
    return engine::Vector2(screen.x, screen.y);
}

int BotArmy::HighestLevel() {
    const Merger* board = Merger::Instance();
    if (!board) return 0;
    int highest = 0;
    for (const auto& handle : board->unitPoses) {
        if (const ArrowmanData* unit = handle.Get()) highest = std::max(highest, unit->level);
    }
    return highest;
}

BotArmy::Outcome BotArmy::Prepare() {
    Outcome outcome;
    stuckLevels.clear();
    finger.StepSeconds(SettleSeconds);
    if (!Merger::Instance()) return outcome;
    for (int round = 0; round < MaxRounds; ++round) {
        bool acted = false;
        if (TakeExtension()) {
            outcome.extended = true;
            acted = true;
        }
        const bool tutorial = TutorialAsksToBuy();
        for (int bought = 0; Buy(tutorial || outcome.byVideo < VideoPurchases, outcome); ++bought) {
            ++outcome.bought;
            acted = true;
            if (tutorial && bought + 1 >= TutorialPurchases) break;
        }
        while (MergeWanted(outcome.byVideo < VideoPurchases) && MergeOnePair(outcome)) acted = true;
        outcome.offered = outcome.offered || outcome.extended || Merger::Instance()->buyButtonActive;
        if (!acted && !AwaitPrompt()) return outcome;
    }
    outcome.fault = "the merge screen never settled";
    return outcome;
}

bool BotArmy::AwaitPrompt() {
    const double end = finger.Seconds() + PromptSeconds;
    while (finger.Seconds() < end) {
        if (ShownObject("Start Button")) return false;
        if (ShownObject("Tutor Merge") || TutorialAsksToBuy()) return true;
        finger.Step();
    }
    return false;
}

bool BotArmy::MergeWanted(bool video) {
    if (ShownObject("Tutor Merge")) return true;
    // Two archers outshoot the one they merge into: merge only to free a cell for one more.
    Merger* board = Merger::Instance();
    const Kelmor_Game::CostList* prices = Kelmor_Game::CostList::Instance();
    return board && prices && !board->IsCanPlaceUnit() && (video || Coins() >= prices->GetCost());
}

bool BotArmy::Buy(bool video, Outcome& outcome) {
    Merger* board = Merger::Instance();
    const auto* buy = Kelmor_Game::UI::UIBuyButton::Instance();
    const Kelmor_Game::CostList* prices = Kelmor_Game::CostList::Instance();
    if (!board || !buy || !prices || !board->IsCanPlaceUnit()) return false;
    const engine::Button* button = buy->_button.Get();
    const bool withCoins = Coins() >= prices->GetCost();
    if (!withCoins && !video) return false;
    if (!withCoins) {
        const double end = finger.Seconds() + VideoReadySeconds;
        while (!(Shown(button) && button->Interactable()) && finger.Seconds() < end) {
            finger.Step();
            button = buy->_button.Get();
        }
    }
    if (!Shown(button) || !button->Interactable()) return false;
    const int before = board->GetUnitsCount();
    if (!finger.Tap(buy->GetGameObject().Name())) return false;
    finger.SitThroughVideo();
    finger.StepSeconds(TapSettleSeconds);
    const bool added = board->GetUnitsCount() > before;
    if (added && !withCoins) ++outcome.byVideo;
    return added;
}

bool BotArmy::MergeOnePair(Outcome& outcome) {
    Merger* board = Merger::Instance();
    if (!board || !board->IsActiveAndEnabled()) return false;
    std::map<int, const ArrowmanData*> firstOfLevel;
    for (const auto& handle : board->unitPoses) {
        const ArrowmanData* unit = handle.Get();
        if (!unit || unit->isDead || stuckLevels.contains(unit->level)) continue;
        auto [entry, fresh] = firstOfLevel.emplace(unit->level, unit);
        if (fresh) continue;
        const int before = board->GetUnitsCount();
        DragOnto(*unit, *entry->second);
        if (board->GetUnitsCount() < before) {
            ++outcome.merges;
            return true;
        }
        // The top level merges no further, or the drag missed: do not try that level again.
        stuckLevels.insert(unit->level);
        return !board->unitPoses.empty();
    }
    return false;
}

void BotArmy::DragOnto(const ArrowmanData& from, const ArrowmanData& to) {
    const auto press = ScreenPoint(Feet(from) + BodyOffset);
    // The figure keeps its place under the finger: the finger goes to the same spot on the other.
    const auto drop = ScreenPoint(Feet(to) + BodyOffset);
    if (!press || !drop) return;
    finger.Press(*press);
    finger.StepSeconds(HoldSeconds);
    finger.Drag(*drop, DragFrames);
    finger.Release();
    finger.StepSeconds(LandSeconds);
}

bool BotArmy::TakeExtension() {
    auto* pit = engine::FindObjectOfType<Kelmor_Game::UI::UIBuyPitButton>();
    Merger* board = Merger::Instance();
    const engine::GameObject* shown = pit ? pit->button.Get() : nullptr;
    if (!board || !shown || !shown->ActiveInHierarchy()) return false;
    // A player looks at a button that has just popped up before tapping it.
    finger.StepSeconds(ReactionSeconds);
    const engine::Button* button = pit->sizeUpButton.Get();
    const double end = finger.Seconds() + VideoReadySeconds;
    while (!(Shown(button) && button->Interactable()) && finger.Seconds() < end) {
        finger.Step();
        button = pit->sizeUpButton.Get();
    }
    const int before = board->currentPit;
    if (!Shown(button) || !button->Interactable() || !finger.Tap(shown->Name())) return false;
    finger.SitThroughVideo();
    finger.StepSeconds(LandSeconds);
    return board->currentPit > before;
}

}  // namespace Bot
