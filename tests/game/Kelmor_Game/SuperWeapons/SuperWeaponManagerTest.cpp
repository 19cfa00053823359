#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/SuperWeapons/SuperWeaponManager.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

namespace {

using Kelmor_Game::SuperWeapons::SuperWeaponManager;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

TEST(SuperWeaponManager, OwnsWhatTheStoreListsAndWeaponZeroOnAFirstLaunch) {
    struct Case {
        const char* what;
        const char* stored;
        std::vector<int> owned;
        const char* storedAfter;
        bool warned;
    };
    const Case cases[] = {
        {"a first launch", "", {0}, "[0]", false},
        {"white space is nothing stored", "  \n", {0}, "[0]", false},
        {"the stored ids, once each, unsaved", "[0,3,3]", {0, 3}, "[0,3,3]", false},
        {"a broken value is kept for mending", "[0,", {0}, "[0,", true},
        {"an id that is no number is skipped", "[2,\"x\",-1]", {2}, "[2,\"x\",-1]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TestApp app;
        engine::LogCapture log;
        auto data = std::make_shared<Template::Scriptable::GameDataObject>();
        data->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
        GameManager::GameData() = data;
        GameManager::Store().SetPref(Prefs::OpenedWeapons, std::string(c.stored));
        auto& manager = engine::GameObject::Create("Weapons").AddComponent<SuperWeaponManager>();
        manager.StartObject();
        EXPECT_EQ(SuperWeaponManager::Instance(), &manager);
        EXPECT_EQ(manager.openedWeapons, c.owned);
        EXPECT_EQ(GameManager::Store().GetPref(Prefs::OpenedWeapons).AsString(), c.storedAfter);
        EXPECT_EQ(log.Contains("OpenedWeapons"), c.warned);
    }
}

}  // namespace
