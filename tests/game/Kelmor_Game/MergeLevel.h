#pragma once
// A shipped battle level opened on its merge screen with a chosen store, and the finger moves a
// player makes on the board.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Template/Scriptable/AbstractSavesDataObject.h"

namespace mergetest {

/// One archer of the board: its cell and level.
using Standing = std::pair<glm::ivec2, int>;

class MergeLevel : public ::testing::Test {
protected:
    MergeLevel();

    Template::Scriptable::AbstractSavesDataObject& Store();
    int Stored(Template::Scriptable::Prefs key);
    std::string SavedArmy();
    /// Sets the stored army text and opens `level` on its merge screen, the restore done and the
    /// new archers grown to full size.
    void Open(const std::string& savedArmy = "", const char* level = "Level3");

    /// Sets the scene's price list (the shipped one is tuning that changes) and refreshes the
    /// purchase button.
    void SetPrices(std::vector<int> prices);
    /// The archers on the board, sorted by cell.
    std::vector<Standing> Board() const;
    Kelmor_Game::Gameplay::ArrowmanData* At(glm::ivec2 cell) const;
    engine::Vector2 OnScreen(engine::Vector3 world) const;
    /// Where the finger goes to hold the carried archer's chest over `cell`.
    engine::Vector2 CellOnScreen(glm::ivec2 cell) const;
    /// Puts the finger on the archer in `cell` and holds it for `frames` frames in all.
    void Hold(glm::ivec2 cell, int frames);
    /// Picks up the archer in `from`, carries it over `to` and lets the drag settle there.
    void Carry(glm::ivec2 from, glm::ivec2 to);
    /// Carry, then lifts the finger and lets the drop play out.
    void Move(glm::ivec2 from, glm::ivec2 to);

    engine::TestApp app;
    Kelmor_Game::Merger* board = nullptr;
    /// Height above its feet at which the carried archer was taken.
    float grabHeight = 0.0f;
    /// Drops completed since the level opened.
    static int drops;
};

/// An army text of the given archers, in order.
std::string ArmyText(const std::vector<Standing>& units);

}  // namespace mergetest
