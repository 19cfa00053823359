/*
 * Checks the row of three key slots and how it works with the stored key count. Each test opens
 * the level with some keys stored and reads the slots through the counter's instance. A key picked
 * up during the level is held in `isKeyAdded` and reaches the store only through OpenChests, which
 * also reports whether the chest window opens.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/game/Kelmor_Game/UI/CoinScene.h"

using Kelmor_Game::UI::UIKeyCounter;
using Template::Scriptable::Prefs;

namespace {

class UIKeyCounterTest : public cointest::CoinScene {
protected:
    // Needs a level with a key generator; without one there is no instance to dereference.
    static UIKeyCounter& Keys() { return *UIKeyCounter::Instance(); }
    /// Which slots show a key, left to right.
    static std::vector<bool> Held() {
        std::vector<bool> held;
        for (const UIKeyCounter::KeyUI& slot : Keys().keys)
            held.push_back(slot.backward && slot.backward->GetGameObject().ActiveSelf());
        return held;
    }
};

}  // namespace

TEST_F(UIKeyCounterTest, TheSlotsShowTheKeysHeldWhenTheLevelStarts) {
    const std::vector<std::vector<bool>> expected = {
        {false, false, false}, {true, false, false}, {true, true, false}, {true, true, true}};
    for (int keys = 0; keys <= 3; ++keys) {
        SCOPED_TRACE(keys);
        // Each pass opens the level anew, because the slots are compared with the count stored at
        // its start.
        Open(0, keys);
        ASSERT_NE(UIKeyCounter::Instance(), nullptr);
        EXPECT_EQ(Held(), expected[static_cast<size_t>(keys)]);
    }
}

TEST_F(UIKeyCounterTest, WithoutAKeyGeneratorTheRowIsHiddenAndNoKeyIsCounted) {
    Open(0, 1, false);
    EXPECT_EQ(UIKeyCounter::Instance(), nullptr);
    EXPECT_FALSE(Shown("Key Counter"));
    EXPECT_FALSE(Ui().OpenChests());
    EXPECT_EQ(Stored(Prefs::KeysCount), 1);
}

TEST_F(UIKeyCounterTest, RemovingOneOfTwoKeysHidesTheSecondSlotAndSavesOneKey) {
    // Set before the level opens: the save made by RemoveKey and the fresh store below have to
    // meet in the same file.
    Template::Scriptable::SavesDataObjectJson::SetPath();
    Open(0, 2);
    Keys().RemoveKey();
    EXPECT_EQ(Stored(Prefs::KeysCount), 1);
    // The stored count drops at once, but the slot stays active until its shrinking has ended,
    // within 0.25 s.
    EXPECT_EQ(Held(), (std::vector<bool>{true, true, false})) << "the second key shrinks first";
    app.StepSeconds(0.25f);
    EXPECT_EQ(Held(), (std::vector<bool>{true, false, false}));
    Template::Scriptable::SavesDataObjectJson reread;
    reread.Init();
    EXPECT_EQ(reread.GetPref(Prefs::KeysCount).AsInt(), 1) << "saved";
}

TEST_F(UIKeyCounterTest, APickedUpKeyFillsTheNextSlotAndCountsWhenTheLevelIsLeft) {
    struct Case {
        int held;
        bool pickedUp;
        int stored;
        bool chests;
    };
    // The chests open at three keys: 2 held and 1 picked up make 3, while 1 + 1 = 2 is stored
    // without opening them.
    const Case cases[] = {
        {1, true, 2, false}, {2, true, 3, true}, {2, false, 2, false}, {0, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " held, picked up " << c.pickedUp);
        Open(0, c.held);
        engine::GameObject& chests = engine::GameObject::Create("Chest Window");
        chests.SetActive(false);
        Ui().chestWindow = &chests;
        // The target is the next free slot, whose index equals the number of keys held: with 2
        // held it is slot 2, the last one. A row with 3 held would index past the row.
        const engine::Vector3 target = Keys().GetLastPoint();
        EXPECT_EQ(target, Keys().keys[static_cast<size_t>(c.held)].forward->GetTransform().Position());
        if (c.pickedUp) {
            Keys().AddKey();
            app.StepSeconds(0.5f);
            EXPECT_TRUE(Held()[static_cast<size_t>(c.held)]);
            EXPECT_NEAR(Keys().keys[static_cast<size_t>(c.held)].backward->GetTransform().LocalScale().x,
                        1.0f, 1e-4f);
            EXPECT_EQ(Stored(Prefs::KeysCount), c.held) << "a key counts only when the level is left";
        }
        EXPECT_EQ(Keys().isKeyAdded, c.pickedUp);
        // This call adds the picked-up key to the store, so the checks below only hold after it.
        EXPECT_EQ(Ui().OpenChests(), c.chests);
        EXPECT_EQ(Stored(Prefs::KeysCount), c.stored);
        EXPECT_EQ(chests.ActiveSelf(), c.chests);
        if (c.chests) {
            EXPECT_FALSE(Keys().isKeyAdded) << "the chest room takes the level's key";
        }
    }
}
