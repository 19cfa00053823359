#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace mergetest {
namespace {

using Kelmor_Game::UI::Skins::BastionSkinsManager;
using Template::Scriptable::Prefs;

class BastionSkinsTest : public MergeLevel {
protected:
    static BastionSkinsManager& Skins() { return *BastionSkinsManager::Instance(); }
    static engine::Vector3 ArchersAt() {
        return Kelmor_Game::Merger::Instance()->GetPersons()->Parent()->LocalPosition();
    }
};

TEST_F(BastionSkinsTest, AFirstLaunchOwnsAndWearsSkinZero) {
    Open();
    EXPECT_EQ(Skins().openedSkins, (std::vector<int>{0}));
    EXPECT_EQ(Skins().currentSkin(), 0);
    EXPECT_EQ(Store().GetPref(Prefs::OpenedSkins).AsString(), "[0]");
    EXPECT_GE(Skins().skinsList.size(), 6u);
    EXPECT_GT(Skins().NotUsedSkinID(), 0);
}

TEST_F(BastionSkinsTest, TheStoredSkinsLoadWithoutIdsTheListDoesNotHave) {
    engine::LogCapture log;  // broken stores are reported
    struct Case {
        const char* stored;
        int worn;
        std::vector<int> owned;
        int wearing;
    };
    const Case cases[] = {
        {"[0,99,2]", 2, {0, 2}, 2},
        {"[3,-1]", 42, {3}, 0},
        {"not a list", 0, {0}, 0},
        {"NULL", 0, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store().SetPref(Prefs::OpenedSkins, c.stored);
        Store().SetPref(Prefs::BastionSkin, c.worn);
        Open();
        EXPECT_EQ(Skins().openedSkins, c.owned);
        EXPECT_EQ(Skins().currentSkin(), c.wearing);
    }
}

TEST_F(BastionSkinsTest, WearingASkinReplacesTheTowerAndPodiumsAndShiftsOnlyOnce) {
    Open();
    BastionSkinsManager& skins = Skins();
    const engine::Transform* oldTower = skins.tower.Get();
    const engine::Vector3 before = ArchersAt();
    const auto pit = static_cast<size_t>(board->currentPit);
    skins.skinsList[3].podiums.offcets[pit] = {0.5f, 0.0f, 0.0f};
    skins.skinsList[3].podiums.personsOffcet[pit] = {0.0f, 0.2f, 0.0f};
    skins.SetSkin(3);
    skins.SetSkin(3);
    app.Step();
    EXPECT_NE(skins.tower.Get(), oldTower);
    ASSERT_EQ(skins.mergers.size(), board->pits.size());
    for (size_t i = 0; i < board->pits.size(); ++i) {
        EXPECT_EQ(board->pits[i].activeObject.Get(), &skins.mergers[i]->GetGameObject());
        EXPECT_EQ(board->pits[i].activeObject->ActiveSelf(), i == pit);
    }
    EXPECT_FLOAT_EQ(skins.mergers[pit]->LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(ArchersAt().y, before.y + 0.2f) << "wearing a skin twice shifts the archers once";
    skins.SetSkin(0);
    EXPECT_FLOAT_EQ(ArchersAt().y, before.y);
    EXPECT_EQ(Stored(Prefs::BastionSkin), 0);
}

}  // namespace
}  // namespace mergetest
