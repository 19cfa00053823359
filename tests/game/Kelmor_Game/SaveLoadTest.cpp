#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/testing/LogCapture.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/SaveLoad.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace mergetest {
namespace {

using Kelmor_Game::SaveLoad;
using Template::Scriptable::Prefs;

// Saved text is compared with this character by character, so spacing and key order are part of
// what is tested.
constexpr const char* TwoRecruits =
    R"({"units":[{"pos":{"x":0,"y":0},"level":1},{"pos":{"x":1,"y":2},"level":1}]})";

int FiguresOnTheRoof() {
    std::vector<Kelmor_Game::Gameplay::Arrowman*> found;
    SaveLoad::Instance()->GetGameObject().GetComponentsInChildren(found);
    return static_cast<int>(found.size());
}

TEST_F(MergeLevel, TheArmyIsStoredAsCompactJsonAndComesBackWithAHintCount) {
    Store().SetPref(Prefs::MergeHint, 0);
    Open(TwoRecruits);
    EXPECT_EQ(Board(), (std::vector<Standing>{{{0, 0}, 1}, {{1, 2}, 1}}));
    EXPECT_EQ(Stored(Prefs::MergeHint), 1) << "the restored army holds an equal pair";
    // The marker differs from any army text, so the checks below can tell whether a write has
    // happened.
    Store().SetPref(Prefs::Saves, std::string("NULL"));
    SaveLoad::Instance()->Save();
    EXPECT_EQ(SavedArmy(), "NULL") << "the save waits for the next frame";
    app.Step(2);
    EXPECT_EQ(SavedArmy(), TwoRecruits);

    Open(R"({"units":[{"pos":{"x":0,"y":0},"level":1},{"pos":{"x":1,"y":1},"level":2}]})");
    EXPECT_EQ(Stored(Prefs::MergeHint), 1) << "no equal pair, no count";
}

TEST_F(MergeLevel, GoingToTheBackgroundWritesTheArmyAtOnce) {
    Open(TwoRecruits);
    Store().SetPref(Prefs::Saves, std::string("NULL"));
    app.GetEngine().ApplicationPause(true);
    EXPECT_EQ(SavedArmy(), TwoRecruits) << "no frame may follow a pause";
    app.GetEngine().ApplicationPause(false);
}

// A phone call after the player's archers fell used to store an empty army for good.
TEST_F(MergeLevel, AnArmyWrittenAfterDeathsInBattleIsTheArmyThePlayerBuilt) {
    Open(TwoRecruits);
    std::vector<Kelmor_Game::Gameplay::ArrowmanData*> crew;
    SaveLoad::Instance()->GetGameObject().GetComponentsInChildren(crew);
    ASSERT_EQ(crew.size(), 2u);
    for (Kelmor_Game::Gameplay::ArrowmanData* archer : crew) EXPECT_TRUE(archer->TakeDamage(1000));
    app.StepSeconds(2.0f);
    app.GetEngine().ApplicationPause(true);
    EXPECT_EQ(SavedArmy(), TwoRecruits);
    app.GetEngine().ApplicationPause(false);
}

TEST_F(MergeLevel, AStoredEmptyArmyReplacesTheStartingCrew) {
    Open();
    EXPECT_EQ(FiguresOnTheRoof(), 3) << "Level3's starting crew without a saved army";
    // An empty list is a valid army and must not be treated like a missing one, which brings the
    // crew of three.
    Open(R"({"units":[]})");
    EXPECT_EQ(FiguresOnTheRoof(), 0);
    EXPECT_EQ(board->GetUnitsCount(), 0);
}

TEST_F(MergeLevel, AnUnreadableArmyKeepsTheStartingCrewAndIsNotLost) {
    // Respectively: no JSON, a number given as a string, an object in place of the list, and a
    // position without y.
    const char* broken[] = {
        "not json at all",
        R"({"units":[{"pos":{"x":"0","y":0},"level":1}]})",
        R"({"units":{"pos":{"x":0,"y":0},"level":1}})",
        R"({"units":[{"pos":{"x":0},"level":1}]})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        Open(text);
        EXPECT_EQ(FiguresOnTheRoof(), 3) << "the level's own crew plays";
        EXPECT_TRUE(log.Contains("Saves")) << "the message names the store key";
        const std::filesystem::path copy = engine::DataFolder::Path() / SaveLoad::BrokenSavesFile;
        EXPECT_TRUE(log.Contains(copy.string())) << "and says where the copy is";
        // The copy has the same path on each turn, so a new broken text must replace the previous
        // copy.
        EXPECT_EQ(engine::Files::ReadAllText(copy).value_or(""), text);

        SaveLoad::Instance()->Save();
        app.Step(2);
        EXPECT_EQ(SavedArmy(), text) << "saves that the player did not ask for leave it alone";
        board->AddUnit(true);
        app.Step(2);
        EXPECT_EQ(SavedArmy(), ArmyText(Board())) << "a change of the army replaces it";
    }
}

}  // namespace
}  // namespace mergetest
