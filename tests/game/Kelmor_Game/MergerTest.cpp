#include <gtest/gtest.h>

#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/MergetPit.h"
#include "game/Template/Managers/CameraFollow.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace mergetest {
namespace {

using Cell = glm::ivec2;
using Template::Scriptable::Prefs;

// Cells of the first pit: x from -1 to 1, z from 0 to 1.
const std::vector<Standing> TwoLevelThrees{{{0, 0}, 3}, {{1, 1}, 3}};

TEST_F(MergeLevel, APressLongerThanAFewHundredthsPicksTheArcherUp) {
    struct Case {
        int frames;  // of 0.02 s each
        bool picked;
    };
    // At 0.02 s a frame, holds of 0.02 s and 0.04 s must not pick the archer up, while 0.06 s
    // must.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.frames);
        Open(ArmyText({{{0, 0}, 1}}));
        Hold({0, 0}, c.frames);
        EXPECT_EQ(static_cast<bool>(board->selectedUnit), c.picked);
        app.Release();
        app.StepSeconds(0.3f);
        EXPECT_EQ(drops, c.picked ? 1 : 0) << "only a picked-up archer is dropped";
        EXPECT_EQ(Board(), (std::vector<Standing>{{{0, 0}, 1}}));
    }
}

TEST_F(MergeLevel, DroppingOnTheFreedOwnCellPutsTheArcherBackAndCountsAsADrop) {
    Open(ArmyText({{{0, 0}, 2}, {{1, 0}, 1}}));
    Hold({0, 0}, 4);
    ASSERT_TRUE(board->selectedUnit);
    // The archer leaves its cell on being picked up, so its own cell is as free as the others when
    // it is dropped.
    EXPECT_EQ(At({0, 0}), nullptr) << "the picked-up archer's cell is free while it is carried";
    app.Release();
    app.StepSeconds(0.3f);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(Board(), (std::vector<Standing>{{{0, 0}, 2}, {{1, 0}, 1}}));
    // The local position is measured from the archer's cell, so a length near 0 means that it
    // stands in the middle of it.
    const engine::Vector3 standing = At({0, 0})->GetTransform().LocalPosition();
    EXPECT_NEAR(glm::length(standing), 0.0f, 1e-3f) << "settled back on its cell";
    EXPECT_EQ(SavedArmy(), ArmyText({{{0, 0}, 2}, {{1, 0}, 1}}));
}

TEST_F(MergeLevel, TwoEqualArchersMergeIntoOneOfTheNextLevelInTheOccupantsCell) {
    Open(ArmyText(TwoLevelThrees));
    // Only the difference counts, so the counter is read before the move.
    const int merges = Stored(Prefs::MergeCount);
    Move({0, 0}, {1, 1});
    EXPECT_EQ(Board(), (std::vector<Standing>{{{1, 1}, 4}}));
    EXPECT_EQ(Stored(Prefs::MergeCount), merges + 1);
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(board->selectedUnit);
    EXPECT_EQ(SavedArmy(), ArmyText({{{1, 1}, 4}})) << "the two are gone from the saved army too";
    // Move has already let 0.3 s pass; the new archer needs a little longer to reach full size.
    app.StepSeconds(0.3f);
    EXPECT_NEAR(At({1, 1})->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "the new archer grew in";
}

TEST_F(MergeLevel, ADropThatCannotMergeReturnsTheArcherToItsCell) {
    struct Case {
        const char* name;
        int carried;
        int occupant;
    };
    // Level 10 is the last level the game data has a template for.
    for (const Case c : {Case{"different levels", 2, 3}, Case{"highest level", 10, 10}}) {
        SCOPED_TRACE(c.name);
        Open(ArmyText({{{0, 0}, c.carried}, {{1, 1}, c.occupant}}));
        Move({0, 0}, {1, 1});
        EXPECT_EQ(Board(), (std::vector<Standing>{{{0, 0}, c.carried}, {{1, 1}, c.occupant}}));
        EXPECT_EQ(drops, 1);
        EXPECT_NEAR(glm::length(At({0, 0})->GetTransform().LocalPosition()), 0.0f, 1e-3f);
    }
}

TEST_F(MergeLevel, TheHighlightFollowsTheCarriedArcherGreenOverRoomRedOverAnotherLevel) {
    Open(ArmyText({{{0, 0}, 2}, {{1, 1}, 3}, {{-1, 1}, 2}}));
    const auto colour = [this] {
        engine::MaterialPropertyBlock block;
        board->cellSelect->GetPropertyBlock(block);
        return block.GetColor("_BaseColor");
    };
    EXPECT_LT(colour().w, 0.01f) << "no highlight before a drag";
    struct Case {
        Cell over;
        bool red;
    };
    Hold({0, 0}, 4);
    for (const Case c : {Case{{1, 0}, false}, Case{{1, 1}, true}, Case{{-1, 1}, false}}) {
        SCOPED_TRACE(testing::Message() << c.over.x << "," << c.over.y);
        app.Drag(CellOnScreen(c.over), 10);
        app.Step(60);
        const engine::Vector3 mark = board->cellSelect->GetTransform().LocalPosition();
        EXPECT_NEAR(mark.x, static_cast<float>(c.over.x), 0.02f);
        EXPECT_NEAR(mark.z, static_cast<float>(c.over.y), 0.02f);
        EXPECT_GT(colour().w, 0.5f);
        EXPECT_EQ(colour().x > colour().y, c.red);
        EXPECT_EQ(board->blockedMark->ActiveSelf(), c.red) << "red also shows a cross";
        EXPECT_EQ(board->roomMark->ActiveSelf(), !c.red) << "green also shows a ring";
    }
    app.Release();
    app.StepSeconds(2.0f);
    EXPECT_LT(colour().w, 0.05f) << "the highlight fades out after the drop";
    EXPECT_FALSE(board->roomMark->ActiveSelf() || board->blockedMark->ActiveSelf());
    EXPECT_EQ(Board(), (std::vector<Standing>{{{-1, 1}, 3}, {{1, 1}, 3}})) << "the equal pair merged";
}

TEST_F(MergeLevel, PointerPositionsRoundToTheNearestCellHalvesToEvenAndClampIntoThePit) {
    Open();
    // The pit is widened to x from -4 to 4, because the first pit's own cells are too few to show
    // halves such as 2.5 without clamping.
    board->pits[static_cast<size_t>(board->currentPit)].XSize = {-4.0f, 4.0f};
    board->pits[static_cast<size_t>(board->currentPit)].ZSize = {-1.0f, 1.0f};
    struct Case {
        float x, z;
        Cell cell;
    };
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, while 0.5 and -0.5 give 0. The
    // last point, (9, -7), lies outside on both axes and is clamped to (4, -1).
    const Case cases[] = {{1.5f, 0.5f, {2, 0}},   {2.5f, -0.5f, {2, 0}},  {0.5f, 1.4f, {0, 1}},
                          {-1.5f, 0.6f, {-2, 1}}, {-2.5f, 0.0f, {-2, 0}}, {9.0f, -7.0f, {4, -1}}};
    for (const Case& c : cases) {
        board->currentUnitPos = {c.x, 0.0f, c.z};
        EXPECT_EQ(board->GetRoundedPos(), c.cell) << c.x << "," << c.z;
    }
}

TEST_F(MergeLevel, ALevelSixOnTheFirstPitOrALevelEightOnTheSecondOffersTheExtension) {
    struct Case {
        const char* name;
        int maxPit;
        std::vector<Standing> army;
        bool merge;  // the first archer is carried onto the second
        bool offered;
    };
    // The offer depends on the exact level for the pit and not on a minimum: level 7 on pit 0 gets
    // none, although level 6 does. Merging two archers of level 5 gives the 6 that the first case
    // needs.
    const Case cases[] = {
        {"merged level 6 on pit 0", 0, {{{0, 0}, 5}, {{1, 1}, 5}}, true, true},
        {"merged level 8 on pit 1", 1, {{{0, 0}, 7}, {{1, 1}, 7}}, true, true},
        {"restored level 6, MaxPit 0", 0, {{{0, 0}, 6}}, false, true},
        {"restored level 6, MaxPit 1", 1, {{{0, 0}, 6}}, false, false},
        {"restored level 8, MaxPit 1", 1, {{{0, 0}, 8}}, false, true},
        {"restored level 7, MaxPit 0", 0, {{{0, 0}, 7}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored before Open, because the board starts on the pit it finds in the store.
        Store().SetPref(Prefs::MaxPit, c.maxPit);
        Open(ArmyText(c.army));
        EXPECT_EQ(board->currentPit, c.maxPit);
        if (c.merge) {
            // The offer must still be absent here, so that the check at the end proves the merge
            // brought it.
            EXPECT_FALSE(board->buyButtonActive);
            Move(c.army[0].first, c.army[1].first);
        }
        EXPECT_EQ(board->buyButtonActive, c.offered);
    }
}

TEST_F(MergeLevel, TheNextPitShowsItsModelGrowsTheBoardAndIsKept) {
    Open();
    ASSERT_EQ(board->pits.size(), 3u);
    ASSERT_EQ(board->Cells().size(), 6u);
    board->NextPit();
    EXPECT_EQ(board->currentPit, 1);
    EXPECT_EQ(Stored(Prefs::MaxPit), 1);
    // The first pit has 3 by 2 cells; the next one brings the board from 6 to 9.
    EXPECT_EQ(board->Cells().size(), 9u);
    EXPECT_FALSE(board->pits[0].activeObject->ActiveSelf());
    EXPECT_TRUE(board->pits[1].activeObject->ActiveSelf());
    // The store outlives the level, so loading it again must find pit 1 there and not start over
    // at pit 0.
    Open();
    EXPECT_EQ(board->currentPit, 1) << "a new level opens on the stored pit";
}

TEST_F(MergeLevel, TheLevelOpensOnTheMergeViewShiftedForItsPit) {
    Store().SetPref(Prefs::MaxPit, 2);
    // Loads the level directly, since Open would let 0.7 s pass and hide a camera that was still
    // on its way in the first frame.
    ASSERT_TRUE(app.Load("Level3"));
    app.Step();  // the scene's components start
    const Template::CameraFollow& camera = *Template::CameraFollow::Instance();
    const Template::CameraFollow::ModeData& view = camera.cameras.front();
    // The expected place is the sum of the view's own position, its constant offset and the
    // camera's global offset.
    const engine::Vector3 standing = view.pos + view.constantOffcet + camera.globalOffcet;
    const engine::Vector3 first = camera.GetTransform().Position();
    app.StepSeconds(1.0f);
    const engine::Vector3 later = camera.GetTransform().Position();
    EXPECT_NEAR(glm::distance(first, standing), 0.0f, 1e-3f) << "on the view from the first frame";
    EXPECT_NEAR(glm::distance(later, standing), 0.0f, 1e-3f) << "and it stays there";
    const Kelmor_Game::Merger& opened = *Kelmor_Game::Merger::Instance();
    ASSERT_EQ(opened.currentPit, 2);
    // Without a real shift for this pit, the test could pass even if the pit's offset were
    // ignored.
    EXPECT_GT(glm::length(opened.pits[2].cameraOffcet), 0.0f)
        << "data/army.json moves the view for the big pit";
}

TEST_F(MergeLevel, TheMergeTutorialPlacesTheFirstPurchaseInTheCornerAndUndoesPlainMoves) {
    // These two values replace the fixture's defaults and bring the tutorial back.
    Store().SetPref(Prefs::CompletedLevels, 2);
    Store().SetPref(Prefs::TutorEnd, false);
    Open(ArmyText({}));
    // The tutorial keeps the board switched off until archers have been bought, and Move needs it
    // on.
    board->SetEnabled(true);
    board->AddUnit(true);
    app.StepSeconds(0.7f);
    EXPECT_EQ(Board(), (std::vector<Standing>{{{0, 0}, 1}}));
    board->AddUnit(true);
    app.StepSeconds(0.7f);
    ASSERT_EQ(Board().size(), 2u);
    // Only the first purchase has a fixed cell, so the second archer's cell is looked up. The free
    // cell is (1, 0), or (1, 1) if the second archer already stands on (1, 0).
    const Cell other = Board()[0].first == Cell{0, 0} ? Board()[1].first : Board()[0].first;
    const Cell free = other == Cell{1, 0} ? Cell{1, 1} : Cell{1, 0};
    const std::string saved = SavedArmy();
    Move({0, 0}, free);
    EXPECT_EQ(At(free), nullptr) << "the move was undone";
    EXPECT_NE(At({0, 0}), nullptr);
    // A move the tutorial undoes is not a drop, unlike putting an archer back on its own cell in
    // normal play.
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(SavedArmy(), saved);
    Move({0, 0}, other);
    EXPECT_EQ(Board(), (std::vector<Standing>{{other, 2}})) << "merging is what the tutorial asks for";
    EXPECT_EQ(drops, 1);
}

TEST_F(MergeLevel, APurchaseWithoutEnoughCoinsAddsNothingButStillSaves) {
    // One coin short of the price of 50.
    Store().SetPref(Prefs::Points, 49);
    Open();
    SetPrices({50});
    const std::vector<Standing> before = Board();
    // An empty army text makes the level open with its own starting crew, and opening alone writes
    // no save. The text checked at the end therefore comes from the refused purchase.
    ASSERT_EQ(before.size(), 3u) << "Level3's starting crew";
    ASSERT_EQ(SavedArmy(), "");
    board->AddUnit(false);
    app.Step(2);
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(Stored(Prefs::Points), 49);
    EXPECT_EQ(Stored(Prefs::BuyCount), 0);
    EXPECT_EQ(SavedArmy(), ArmyText(before));
}

TEST_F(MergeLevel, PurchasesFillTheBoardAndAFullBoardTakesNoCoins) {
    Store().SetPref(Prefs::Points, 1000);
    Open();
    SetPrices({50, 80, 120});
    int spent = 0;
    // The price moves along the list with each purchase, so the total is 50 + 80 + 120 = 250 and
    // 750 coins remain. The three starting archers and three bought ones fill all 6 cells.
    for (int price : {50, 80, 120}) {
        ASSERT_TRUE(board->IsCanPlaceUnit());
        board->AddUnit(false);
        spent += price;
        EXPECT_EQ(Stored(Prefs::Points), 1000 - spent);
    }
    app.Step(2);
    EXPECT_EQ(Board().size(), 6u);
    EXPECT_FALSE(board->IsCanPlaceUnit());
    // With 750 coins left, money cannot be what stops this purchase; only the full board can, and
    // neither the coins nor the purchase count may change.
    board->AddUnit(false);
    app.Step(2);
    EXPECT_EQ(Board().size(), 6u);
    EXPECT_EQ(Stored(Prefs::Points), 1000 - spent);
    EXPECT_EQ(Stored(Prefs::BuyCount), 3);
}

TEST_F(MergeLevel, TheMergeHintLeavesWithTheBoardWhenTheBattleStarts) {
    Store().SetPref(Prefs::MergeHint, 2);
    Open(ArmyText({{{0, 0}, 1}, {{1, 1}, 1}}));
    const Kelmor_Game::MergerTutorial& hint = board->mergeTutorial;
    ASSERT_TRUE(hint.activeArrow) << "an unmerged pair on level 3 after two starts";
    const engine::Transform* arrow = hint.activeArrow.Get();
    ASSERT_TRUE(app.ClickButton("Start Button"));
    app.StepSeconds(0.6f);
    EXPECT_FALSE(arrow->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(hint.point->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace mergetest
