#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/game/Kelmor_Game/UI/CoinScene.h"

namespace {

using Template::Scriptable::Prefs;

class ChestKeySaveTest : public cointest::CoinScene {};

TEST_F(ChestKeySaveTest, TheLevelsKeyIsOnDiskBeforeTheChestRoomOpens) {
    Template::Scriptable::SavesDataObjectJson::SetPath();
    Open(0, 2);
    engine::GameObject& chests = engine::GameObject::Create("Chest Window");
    chests.SetActive(false);
    Ui().chestWindow = &chests;
    Kelmor_Game::UI::UIKeyCounter::Instance()->AddKey();
    ASSERT_TRUE(Ui().OpenChests());
    // A game killed in the chest room starts again from what is on disk.
    Template::Scriptable::SavesDataObjectJson reread;
    reread.Init();
    EXPECT_EQ(reread.GetPref(Prefs::KeysCount).AsInt(), 3);
}

}  // namespace
