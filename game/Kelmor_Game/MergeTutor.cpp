#include "game/Kelmor_Game/MergeTutor.h"

#include "engine/routine/Routines.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/SaveLoad.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game {

using Template::Scriptable::Prefs;

namespace {

constexpr int TutorialLevel = 2;
constexpr int ArchersToBuy = 2;
constexpr float MergePromptDelay = 0.5f;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

void SetBoardEnabled(bool enabled) {
    if (Merger* board = Merger::Instance()) board->SetEnabled(enabled);
}

int ArchersOnBoard() {
    const Merger* board = Merger::Instance();
    return board ? board->GetUnitsCount() : 0;
}

bool Dragging() {
    const Merger* board = Merger::Instance();
    return board && board->selectedUnit;
}

}  // namespace

void MergeTutor::StartObject() {
    auto* store = Template::Managers::GameManager::Store();
    const bool due = store && store->GetPref(Prefs::CompletedLevels).AsInt() == TutorialLevel &&
                     !store->GetPref(Prefs::TutorEnd).AsBool();
    if (!due) {
        SetEnabled(false);
        SetShown(tutorBuy, false);
        return;
    }
    SetShown(tutorBuy, true);
    engine::Routines::Start(*this, Tutorial());
}

engine::Routine MergeTutor::Tutorial() {
    co_await engine::NextFrame();
    SetShown(startGameB, false);
    SetBoardEnabled(false);
    SetShown(buyB, true);
    while (ArchersOnBoard() < ArchersToBuy) co_await engine::NextFrame();
    SetShown(buyB, false);
    SetShown(tutorBuy, false);
    SetBoardEnabled(true);
    co_await engine::WaitForSeconds(MergePromptDelay);
    SetShown(tutorMerge, true);
    // Moves that do not merge are undone on this level, so one archer means the pair merged.
    while (ArchersOnBoard() != 1 || Dragging()) {
        SetShown(tutorMerge, !Dragging());
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    SetShown(tutorMerge, false);
    SetShown(startGameB, true);
    SetShown(buyB, true);
    if (auto* store = Template::Managers::GameManager::Store()) store->SetPref(Prefs::TutorEnd, true);
    co_await engine::NextFrame();
    if (SaveLoad* army = SaveLoad::Instance()) army->Save();
}

}  // namespace Kelmor_Game
