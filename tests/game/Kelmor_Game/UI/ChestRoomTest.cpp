#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/ScriptedAdsService.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Kelmor_Game/UI/Chests/ChestOpener.h"
#include "game/Kelmor_Game/UI/Chests/ChestsGenerator.h"
#include "game/Kelmor_Game/UI/Chests/UIChestItem.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Managers/UIManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace mergetest {
namespace {

using Kelmor_Game::UI::Chests::ChestOpener;
using Kelmor_Game::UI::Chests::ChestsGenerator;
using Kelmor_Game::UI::Chests::KeyChest;
using Kelmor_Game::UI::Skins::BastionSkinsManager;
using Template::Scriptable::Prefs;

constexpr int LevelReward = 60;  // Level3's base reward
constexpr float CardShows = 1.3f;

/// A shipped level whose chest window has been opened with a number of keys, and the ads
/// stand-in ready to show a video.
class ChestRoomTest : public MergeLevel {
protected:
    ChestRoomTest() {
        Template::Scriptable::SavesDataObjectJson::SetPath();
        Analytics::ServicesSettings settings;
        settings.androidRewardedAdUnitId = "0123456789abcdef";
        Analytics::ServicesSettings::Set(settings);
        engine::Services::InstallAds(&ads);
    }
    ~ChestRoomTest() override {
        if (engine::GameObject* services = engine::GameObject::Find("Services")) {
            app.GetEngine().Destroy(*services);
            app.Step();
        }
        engine::Services::InstallAds(nullptr);
        Analytics::ServicesSettings::Reload();
    }

    /// Opens the level with `keys` keys and `points` coins, then its chest room.
    void OpenRoom(int keys, int points = 100) {
        OpenLevel(keys, points);
        ShowRoom();
        app.StepSeconds(1.1f);
        room = ChestsGenerator::Instance();
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(room->GetGameObject().ActiveInHierarchy());
    }
    void OpenLevel(int keys, int points) {
        Store().SetPref(Prefs::KeysCount, keys);
        Store().SetPref(Prefs::Points, points);
        engine::GameObject::Create("Services").AddComponent<Analytics::AnalyticsManager>();
        app.Step();
        ads.ReportInitialized(engine::ConsentDialogState::DoesNotApply);
        app.StepSeconds(1.1f);
        Open();
        // The shipped levels get their key balloons elsewhere; the room's key row needs the draw.
        engine::GameObject::Create("Key Generator").AddComponent<Kelmor_Game::Keys::KeyGenerator>();
    }
    static void ShowRoom() { Template::Managers::UIManager::Instance()->chestWindow->SetActive(true); }
    KeyChest& Chest(int i) { return *room->chests[static_cast<size_t>(i)]; }
    /// A finger's tap on chest `i`, through the room's camera.
    void Tap(int i) {
        const engine::Camera& camera = *room->GetGameObject().GetComponent<ChestOpener>()->GetCamera();
        const engine::Vector3 screen = camera.WorldToScreenPoint(Chest(i).GetTransform().Position() +
                                                                 engine::Vector3(0.0f, 0.45f, 0.0f));
        app.Press({screen.x, screen.y});
        app.Release();
    }
    static bool Shown(const char* name) {
        const engine::GameObject* found = engine::GameObject::Find(name);
        return found && found->ActiveInHierarchy();
    }
    void WatchFor(bool rewarded) {
        ads.FinishLoad(true);
        app.Step();
        ASSERT_TRUE(app.ClickButton("Get Keys Button"));
        ads.Display();
        if (rewarded) ads.EarnReward();
        ads.Hide();
        app.Step(2);
    }
    static std::vector<bool> KeySlots() {
        std::vector<bool> held;
        for (const auto& slot : Kelmor_Game::UI::UIKeyCounter::Instance()->keys)
            held.push_back(slot.backward->GetGameObject().ActiveSelf());
        return held;
    }

    engine::ScriptedAdsService ads;
    ChestsGenerator* room = nullptr;
};

TEST_F(ChestRoomTest, EnteringTheRoomSwapsTheBattleForItBehindABlackFade) {
    OpenLevel(3, 0);
    engine::Camera* battle = Template::Managers::GameManager::Camera();
    ASSERT_NE(battle, nullptr);
    ShowRoom();
    app.StepSeconds(0.3f);
    EXPECT_EQ(ChestsGenerator::Instance(), nullptr) << "the room waits behind the black";
    EXPECT_TRUE(battle->Enabled());
    EXPECT_TRUE(Shown("Level Count"));
    EXPECT_TRUE(Template::Managers::GameManager::CurrentLevel()->Player()->Locker());
    app.StepSeconds(0.4f);
    EXPECT_NE(ChestsGenerator::Instance(), nullptr);
    EXPECT_FALSE(battle->Enabled());
    EXPECT_FALSE(Shown("Level Count")) << "the room's title takes the level label's place";
    EXPECT_TRUE(Shown("Chest Keys"));
    EXPECT_EQ(KeySlots(), (std::vector<bool>{true, true, true}));
}

TEST_F(ChestRoomTest, ATapSpendsOneKeyAndTheCardCreditsAndSavesItsCoinsAsItShowsThem) {
    OpenRoom(3);
    Tap(4);
    EXPECT_TRUE(Chest(4).isOpened);
    EXPECT_EQ(Stored(Prefs::KeysCount), 2);
    Tap(4);
    EXPECT_EQ(Stored(Prefs::KeysCount), 2) << "an open chest spends nothing";
    EXPECT_EQ(Stored(Prefs::Points), 100) << "nothing is paid before the lid is up";
    app.StepSeconds(CardShows);
    const KeyChest::RewardType paid = Chest(4).GetRewardType();
    const int multiplied = paid == KeyChest::RewardType::MoneyX1     ? 2
                           : paid == KeyChest::RewardType::MoneyX1_5 ? 3
                                                                     : 4;
    const int coins = LevelReward * multiplied / 2;
    EXPECT_EQ(Stored(Prefs::Points), 100 + coins);
    Template::Scriptable::SavesDataObjectJson reread;
    reread.Init();
    EXPECT_EQ(reread.GetPref(Prefs::Points).AsInt(), 100 + coins) << "saved while the card shows them";
    EXPECT_EQ(reread.GetPref(Prefs::KeysCount).AsInt(), 2);
    EXPECT_EQ(room->opened(), 1);
}

TEST_F(ChestRoomTest, OutOfKeysATapSpendsNothingAndTheWayOutWaitsThreeSeconds) {
    OpenRoom(1);
    Tap(0);
    Tap(1);
    EXPECT_FALSE(Chest(1).isOpened);
    EXPECT_EQ(Stored(Prefs::KeysCount), 0);
    app.StepSeconds(CardShows);
    EXPECT_TRUE(Shown("Get Keys Button"));
    EXPECT_FALSE(Shown("Chest Keys"));
    app.StepSeconds(2.6f);
    EXPECT_FALSE(Shown("No Thanks Button")) << "2.6 s after the keys ran out";
    app.StepSeconds(0.6f);
    EXPECT_TRUE(Shown("No Thanks Button"));
    ASSERT_TRUE(app.ClickButton("No Thanks Button"));
    EXPECT_EQ(Stored(Prefs::KeysCount), 0);
}

TEST_F(ChestRoomTest, TheVideoGivesTwoKeysInTheFirstSlotsAndClosingItEarlyOffersTheWayOutAtOnce) {
    OpenRoom(1);
    Tap(0);
    app.StepSeconds(CardShows);
    WatchFor(false);
    EXPECT_EQ(Stored(Prefs::KeysCount), 0);
    EXPECT_TRUE(Shown("No Thanks Button")) << "without waiting out the delay";
    EXPECT_TRUE(Shown("Get Keys Button")) << "still no keys: the offer stays";
    WatchFor(true);
    EXPECT_EQ(Stored(Prefs::KeysCount), 2);
    EXPECT_EQ(KeySlots(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(Shown("No Thanks Button"));
    EXPECT_FALSE(Shown("Get Keys Button"));
    EXPECT_EQ(ads.showRequests.back(), "GET_KEYS");
    app.StepSeconds(3.5f);
    EXPECT_FALSE(Shown("No Thanks Button")) << "the earlier delay was cancelled";
}

TEST_F(ChestRoomTest, ASkinCardGivesTheSkinAndHoldsChestTapsUntilItIsApplied) {
    OpenRoom(3);
    const int prize = room->tower();
    ASSERT_GT(prize, 0);
    Chest(0).SetSkin();
    Tap(0);
    app.StepSeconds(CardShows);
    BastionSkinsManager& skins = *BastionSkinsManager::Instance();
    EXPECT_TRUE(skins.IsOpened(prize));
    EXPECT_NE(Store().GetPref(Prefs::OpenedSkins).AsString().find(std::to_string(prize)), std::string::npos)
        << "owned and saved as soon as it shows";
    Tap(1);
    EXPECT_FALSE(Chest(1).isOpened) << "the card holds the room";
    EXPECT_EQ(Stored(Prefs::KeysCount), 2);
    app.StepSeconds(1.0f);
    ASSERT_TRUE(app.ClickButton("Skin Apply Button"));
    EXPECT_EQ(skins.currentSkin(), prize);
    EXPECT_EQ(Stored(Prefs::BastionSkin), prize);
    const auto current = static_cast<size_t>(board->currentPit);
    EXPECT_EQ(board->pits[current].activeObject.Get(), &skins.mergers[current]->GetGameObject())
        << "the pit stands on the new skin's podium";
    app.StepSeconds(0.6f);
    Tap(1);
    EXPECT_TRUE(Chest(1).isOpened);
}

TEST_F(ChestRoomTest, WithEverySkinOwnedThePrizeIsHiddenAndTheSkinChestPaysCoins) {
    Store().SetPref(Prefs::OpenedSkins, "[0,1,2,3,4,5,6]");
    OpenRoom(3);
    EXPECT_EQ(room->tower(), -1);
    EXPECT_FALSE(Shown("Best Reward"));
    EXPECT_FALSE(Shown("Best Prize"));
    Chest(0).SetSkin();
    EXPECT_EQ(Chest(0).GetRewardType(), KeyChest::RewardType::MoneyX1);
}

TEST_F(ChestRoomTest, AtMostOneChestHoldsTheSkinAndTheLastClosedOneDoesWhenNoneWasDrawn) {
    OpenRoom(3);
    room->spawnChestChance = 0.0f;
    for (int i = 0; i < 8; ++i) room->Open(Chest(i));
    EXPECT_EQ(room->skinChest.Get(), &Chest(8));
    EXPECT_EQ(Chest(8).GetRewardType(), KeyChest::RewardType::Skin);
    int skins = 0;
    for (int i = 0; i < 9; ++i) skins += Chest(i).GetRewardType() == KeyChest::RewardType::Skin ? 1 : 0;
    EXPECT_EQ(skins, 1);
}

TEST_F(ChestRoomTest, OnceEveryChestIsOpenOnlyTheNextButtonIsLeft) {
    OpenRoom(9);
    for (int i = 0; i < 9; ++i) {
        Tap(i);
        app.StepSeconds(CardShows);
        // A dismissed skin card is still fading out with its buttons shrunk away.
        const engine::GameObject* later = engine::GameObject::Find("Skin Later Button");
        if (later && later->ActiveInHierarchy() && later->GetTransform().LocalScale().x > 0.5f) {
            ASSERT_TRUE(app.ClickButton("Skin Later Button"));
            app.StepSeconds(0.6f);
        }
        ASSERT_TRUE(Chest(i).isOpened) << i;
    }
    EXPECT_EQ(room->opened(), 9);
    EXPECT_TRUE(Shown("Chest Next Button"));
    for (const char* gone : {"No Thanks Button", "Get Keys Button", "Chest Keys"})
        EXPECT_FALSE(Shown(gone)) << gone;
    app.StepSeconds(3.5f);
    EXPECT_FALSE(Shown("No Thanks Button"));
}

}  // namespace
}  // namespace mergetest
