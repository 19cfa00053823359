#include "game/Kelmor_Game/MergeTutor.h"

#include "engine/routine/Routines.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/SaveLoad.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game {

using Template::Scriptable::Prefs;

namespace {

constexpr int tutorialLevel = 2;
constexpr int archersToBuy = 2;
constexpr float mergePromptDelay = 0.5f;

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
    auto& store = Template::Managers::GameManager::Store();
    const bool due = Template::Managers::GameManager::HasStore() &&
                     store.GetPref(Prefs::CompletedLevels).AsInt() == tutorialLevel &&
                     !store.GetPref(Prefs::TutorEnd).AsBool();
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
    while (ArchersOnBoard() < archersToBuy) co_await engine::NextFrame();
    SetShown(buyB, false);
    SetShown(tutorBuy, false);
    SetBoardEnabled(true);
    co_await engine::WaitForSeconds(mergePromptDelay);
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
    Template::Managers::GameManager::Store().SetPref(Prefs::TutorEnd, true);
    co_await engine::NextFrame();
    if (SaveLoad* army = SaveLoad::Instance()) army->Save();
}

}  // namespace Kelmor_Game
