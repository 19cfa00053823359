#include "game/Kelmor_Game/MergeTutor.h"

#include <algorithm>
#include <vector>

#include "engine/routine/Routines.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/SaveLoad.h"
#include "game/Kelmor_Game/UI/detail/ShowObject.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game {

using Template::Scriptable::Prefs;

namespace {

using Kelmor_Game::UI::detail::SetShown;

constexpr int TutorialLevel = 2;
constexpr float MergePromptDelay = 0.5f;

void SetBoardEnabled(bool enabled) {
    if (Merger* board = Merger::Instance()) board->SetEnabled(enabled);
}

int ArchersOnBoard() {
    const Merger* board = Merger::Instance();
    return board ? board->GetUnitsCount() : 0;
}

bool HasEqualPair() {
    const Merger* board = Merger::Instance();
    if (!board) return false;
    std::vector<int> levels;
    for (const auto& unit : board->unitPoses)
        if (const Gameplay::ArrowmanData* archer = unit.Get()) levels.push_back(archer->level);
    std::sort(levels.begin(), levels.end());
    return std::adjacent_find(levels.begin(), levels.end()) != levels.end();
}

bool BoardFull() {
    Merger* board = Merger::Instance();
    return !board || !board->IsCanPlaceUnit();
}

// PickUp takes the held archer off the board's list, so with two archers the count reads 1 during
// a drag. Without this check the tutorial would end before any merge.
bool Dragging() {
    const Merger* board = Merger::Instance();
    return board && board->selectedUnit;
}

}  // namespace

void MergeTutor::StartObject() {
    auto& store = Template::Managers::GameManager::Store();
    const bool due = Template::Managers::GameManager::HasStore() &&
                     store.GetPref(Prefs::CompletedLevels).AsInt() == TutorialLevel &&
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
    // Whatever army the player brings, purchases go on until two archers can merge; a full
    // board without a pair has nothing to teach, and the tutorial ends rather than lock the level.
    while (!HasEqualPair() && !BoardFull()) co_await engine::NextFrame();
    SetShown(buyB, false);
    SetShown(tutorBuy, false);
    SetBoardEnabled(true);
    if (HasEqualPair()) {
        co_await engine::WaitForSeconds(MergePromptDelay);
        SetShown(tutorMerge, true);
        // Purchases are hidden and moves that do not merge are undone, so one archer fewer means a merge.
        const int before = ArchersOnBoard();
        while (ArchersOnBoard() >= before || Dragging()) {
            SetShown(tutorMerge, !Dragging());
            co_await engine::NextFrame();
            co_await engine::NextFrame();
        }
        SetShown(tutorMerge, false);
    }
    SetShown(startGameB, true);
    SetShown(buyB, true);
    Template::Managers::GameManager::Store().SetPref(Prefs::TutorEnd, true);
    co_await engine::NextFrame();
    if (SaveLoad* army = SaveLoad::Instance()) army->Save();
}

}  // namespace Kelmor_Game
