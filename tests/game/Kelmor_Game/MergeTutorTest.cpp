#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Network.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Templates.h"
#include "engine/services/LocalAdsService.h"
#include "engine/testing/TestApp.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/UI/UIBuyButton.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/Resources.h"
#include "tests/game/ShippedGame.h"

namespace {

using Kelmor_Game::Merger;
using Kelmor_Game::Gameplay::ArrowmanData;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

/// The shipped game, moved on to the second level with an empty army and coins to spend.
class MergeTutorTest : public ::testing::Test {
protected:
    /// Boots the game, then opens the level after `completedLevels - 1` won ones with `army` stored.
    void OpenLevel(int completedLevels, bool tutorEnd, const std::string& army) {
        if (!GameManager::GameData()) {
            ASSERT_TRUE(app.Load("Startup"));
            app.StepSeconds(3.0f);
        }
        auto& store = *GameManager::GameData()->main.saves;
        store.SetPref(Prefs::CompletedLevels, completedLevels);
        store.SetPref(Prefs::Level, completedLevels - 1);
        store.SetPref(Prefs::TutorEnd, tutorEnd);
        store.SetPref(Prefs::Points, 5000);
        store.SetPref(Prefs::Saves, army);
        GameManager::LoadLevel(*GameManager::GameData(), false);
        // The camera glides into the merge view.
        app.StepSeconds(1.5f);
    }

    static bool Shown(const char* name) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->ActiveInHierarchy();
    }
    // The order is that of the board's own list. The pointers are plain ones, so the tests ask
    // again after a merge and do not keep the old list.
    static std::vector<ArrowmanData*> Archers() {
        std::vector<ArrowmanData*> archers;
        for (const auto& unit : Merger::Instance()->unitPoses)
            if (unit) archers.push_back(unit.Get());
        return archers;
    }
    static engine::Vector2 Screen(const engine::Vector3& world) {
        const engine::Vector3 point = GameManager::Camera()->WorldToScreenPoint(world);
        return {point.x, point.y};
    }
    void Buy() {
        const auto* buy = Kelmor_Game::UI::UIBuyButton::Instance();
        ASSERT_NE(buy, nullptr);
        // The click goes through the button's object name, so the purchase takes the same way as a
        // player's tap.
        ASSERT_TRUE(app.ClickButton(buy->GetGameObject().Name()));
        app.StepSeconds(0.6f);
    }
    /// Presses on `unit`'s chest long enough to pick it up, moves the finger to the same height
    /// over the world point `to` (the figure follows the finger) and lets go.
    void DragTo(const ArrowmanData& unit, const engine::Vector3& to) {
        const engine::Vector3 chest{0.0f, 1.0f, 0.0f};
        app.Press(Screen(unit.GetGameObject().GetTransform().Position() + chest));
        app.StepSeconds(0.12f);
        EXPECT_TRUE(Merger::Instance()->selectedUnit) << "the press did not pick the archer up";
        app.Drag(Screen(to + chest), 12);
        app.Release();
        app.StepSeconds(0.6f);
    }
    // Scales the cell by the board's cell size and puts its y on z, measured from the parent of
    // the persons.
    engine::Vector3 CellWorld(glm::ivec2 cell) const {
        const Merger& board = *Merger::Instance();
        const engine::Transform* parent = board.GetPersons()->Parent();
        return parent->TransformPoint({cell.x * board.cellSize, 0.0f, cell.y * board.cellSize});
    }

    // The app is declared before the game, so it is built first and destroyed last.
    engine::TestApp app{11};
    ShippedGame game{engine::ConsentDialogState::DoesNotApply};
};

TEST_F(MergeTutorTest, StartStaysHiddenUntilTwoBoughtArchersAreMerged) {
    OpenLevel(2, false, R"({"units":[]})");
    Merger* board = Merger::Instance();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Shown("Tutor Buy"));
    EXPECT_FALSE(Shown("Tutor Merge"));
    EXPECT_FALSE(Shown("Start Button"));
    EXPECT_FALSE(board->IsActiveAndEnabled()) << "no dragging while the tutorial asks for purchases";

    Buy();
    EXPECT_TRUE(Shown("Tutor Buy")) << "one archer is not enough";
    Buy();
    ASSERT_EQ(Archers().size(), 2u);
    EXPECT_FALSE(Shown("Tutor Buy"));
    EXPECT_TRUE(board->IsActiveAndEnabled());
    app.StepSeconds(0.5f);
    EXPECT_TRUE(Shown("Tutor Merge"));

    // A move to a free cell is undone: the archer goes back, and the tutorial keeps waiting.
    ArrowmanData* moved = Archers()[0];
    const glm::ivec2 home = moved->pos;
    glm::ivec2 free = home;
    for (const glm::ivec2 cell : board->Cells())
        if (cell != Archers()[0]->pos && cell != Archers()[1]->pos) free = cell;
    DragTo(*moved, CellWorld(free));
    EXPECT_EQ(moved->pos, home);
    EXPECT_EQ(Archers().size(), 2u);
    app.StepSeconds(0.2f);
    EXPECT_FALSE(Shown("Start Button"));
    EXPECT_TRUE(Shown("Tutor Merge"));

    DragTo(*Archers()[0], Archers()[1]->GetGameObject().GetTransform().Position());
    ASSERT_EQ(Archers().size(), 1u);
    EXPECT_EQ(Archers()[0]->level, 2);
    app.Step(3);
    EXPECT_FALSE(Shown("Tutor Merge"));
    EXPECT_TRUE(Shown("Start Button"));
    auto& store = *GameManager::GameData()->main.saves;
    EXPECT_TRUE(store.GetPref(Prefs::TutorEnd).AsBool());
    app.Step(3);
    EXPECT_NE(store.GetPref(Prefs::Saves).AsString().find(R"("level":2)"), std::string::npos)
        << store.GetPref(Prefs::Saves).AsString();
}

// Three level-1 archers (one bought on the first level) used to lock the level for good: the
// tutorial waited for exactly one archer on the board.
TEST_F(MergeTutorTest, TheTutorialCanBeFinishedWhateverArmyTheBoardHolds) {
    struct Case {
        const char* army;
        int purchases;
    };
    const Case cases[] = {
        {R"({"units":[{"pos":{"x":0,"y":0},"level":1},{"pos":{"x":1,"y":0},"level":1},)"
         R"({"pos":{"x":0,"y":1},"level":1}]})",
         0},
        {R"({"units":[{"pos":{"x":1,"y":1},"level":1}]})", 1},
        {R"({"units":[{"pos":{"x":1,"y":1},"level":2}]})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.army);
        OpenLevel(2, false, c.army);
        for (int bought = 0; bought < c.purchases; ++bought) {
            EXPECT_TRUE(Shown("Tutor Buy"));
            Buy();
        }
        EXPECT_FALSE(Shown("Tutor Buy"));
        app.StepSeconds(0.5f);
        ASSERT_TRUE(Shown("Tutor Merge"));
        const size_t before = Archers().size();
        ArrowmanData* first = nullptr;
        ArrowmanData* second = nullptr;
        for (ArrowmanData* a : Archers())
            for (ArrowmanData* b : Archers())
                if (!first && a != b && a->level == b->level) first = a, second = b;
        ASSERT_NE(first, nullptr);
        DragTo(*first, second->GetGameObject().GetTransform().Position());
        EXPECT_EQ(Archers().size(), before - 1);
        app.Step(3);
        EXPECT_FALSE(Shown("Tutor Merge"));
        EXPECT_TRUE(Shown("Start Button"));
    }
}

TEST_F(MergeTutorTest, TheFirstLevelsBoardOffersNoPurchase) {
    OpenLevel(1, false, R"({"units":[]})");
    Merger* board = Merger::Instance();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->OffersPurchases());
    app.Step(3);
    // The battle of this level starts by itself, which takes the board's buttons away too.
    const engine::GameObject* holder = engine::GameObject::Find("Buy Button");
    const engine::Transform* face = holder ? holder->GetTransform().Find("Panel") : nullptr;
    EXPECT_FALSE(face && face->GetGameObject().ActiveInHierarchy())
        << "no buy button shows where nothing is sold";
    board->AddUnit(false);
    board->AddUnit(true);
    app.Step(2);
    EXPECT_TRUE(Archers().empty());
    EXPECT_EQ(GameManager::GameData()->main.saves->GetPref(Prefs::Points).AsInt(), 5000);
}

TEST_F(MergeTutorTest, OtherLevelsAndAFinishedTutorialShowNoPrompt) {
    struct Case {
        int completedLevels;
        bool tutorEnd;
    };
    // Each case changes one condition of the tutorial: the first has the right level but a
    // finished tutorial, the second an unfinished one on a later level.
    for (const Case c : {Case{2, true}, Case{3, false}}) {
        OpenLevel(c.completedLevels, c.tutorEnd, R"({"units":[{"pos":{"x":0,"y":0},"level":1}]})");
        EXPECT_FALSE(Shown("Tutor Buy")) << "level " << c.completedLevels;
        EXPECT_TRUE(Shown("Start Button")) << "level " << c.completedLevels;
    }
}

}  // namespace

namespace {

// No active arrow means no hint, and an arrow also has to be active in the scene to count.
bool HintShown() {
    const engine::Transform* arrow = Merger::Instance()->mergeTutorial.activeArrow.Get();
    return arrow && arrow->GetGameObject().ActiveInHierarchy();
}

TEST_F(MergeTutorTest, HintShowsAtTheSecondStartWithAPairAndAMergeClearsIt) {
    const char* pair = R"({"units":[{"pos":{"x":0,"y":0},"level":1},{"pos":{"x":1,"y":1},"level":1}]})";
    OpenLevel(4, true, pair);
    auto& store = *GameManager::GameData()->main.saves;
    store.SetPref(Prefs::MergeHint, 0);
    OpenLevel(4, true, pair);
    EXPECT_EQ(store.GetPref(Prefs::MergeHint).AsInt(), 1);
    EXPECT_FALSE(HintShown()) << "one start with the pair is not enough";

    OpenLevel(4, true, pair);
    EXPECT_EQ(store.GetPref(Prefs::MergeHint).AsInt(), 2);
    ASSERT_TRUE(HintShown());
    EXPECT_TRUE(Merger::Instance()->mergeTutorial.activeArrow ==
                Merger::Instance()->mergeTutorial.arrow1.Get())
        << "a diagonal neighbour is a short way";

    DragTo(*Archers()[0], Archers()[1]->GetGameObject().GetTransform().Position());
    ASSERT_EQ(Archers().size(), 1u);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(store.GetPref(Prefs::MergeHint).AsInt(), 0);
}

}  // namespace
