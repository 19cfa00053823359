#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/ScriptedAdsService.h"
#include "engine/services/Services.h"
#include "engine/ui/TextLabel.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/CostList.h"
#include "game/Kelmor_Game/UI/UIBuyButton.h"
#include "game/Template/Managers/CameraFollow.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace mergetest {
namespace {

using Kelmor_Game::UI::UIBuyButton;
using Template::CameraFollow;
using Template::Scriptable::Prefs;

/// The merge screen with the ads service stand-in ready to show a video.
class PurchaseButtons : public MergeLevel {
protected:
    // Settings and service go in here, before OpenWithAds creates the manager that uses them.
    // `ads` is a member, so it already exists when the constructor body hands out its address.
    PurchaseButtons() {
        Analytics::ServicesSettings settings;
        settings.androidRewardedAdUnitId = "0123456789abcdef";
        Analytics::ServicesSettings::Set(settings);
        engine::Services::InstallAds(&ads);
    }
    ~PurchaseButtons() override {
        // The ads manager unsubscribes from the stand-in as it goes, so it goes while `ads` lives.
        if (engine::GameObject* services = engine::GameObject::Find("Services")) {
            app.GetEngine().Destroy(*services);
            // The step lets the destruction take effect while the service is still installed.
            app.Step();
        }
        engine::Services::InstallAds(nullptr);
        Analytics::ServicesSettings::Reload();
    }
    /// The ads manager lives across scenes, as when the game starts; then the level opens.
    void OpenWithAds(const std::string& army = "") {
        // The first step gives the manager a frame to start before the script reports that the
        // service is initialized.
        engine::GameObject::Create("Services").AddComponent<Analytics::AnalyticsManager>();
        app.Step();
        ads.ReportInitialized(engine::ConsentDialogState::DoesNotApply);
        app.StepSeconds(1.1f);
        Open(army);
    }
    UIBuyButton& Buy() { return *UIBuyButton::Instance(); }
    std::string BuyLabel() { return Buy().text->Text(); }
    /// Taps `button`, then watches the video through (with or without the reward).
    void WatchFor(const char* button, bool rewarded) {
        // Call it only after FinishLoad(true) and a step, or the button takes no tap. A failed
        // ASSERT here leaves just this helper, and the test body goes on.
        ASSERT_TRUE(app.ClickButton(button));
        ads.Display();
        // The reward has to come between Display and Hide. Without it the same sequence stands for
        // a video closed early.
        if (rewarded) ads.EarnReward();
        ads.Hide();
        app.Step(2);
    }
    // A null from Find counts as hidden, and so does a button that is itself active below an
    // inactive parent.
    bool ExtensionShown() {
        engine::GameObject* shown = engine::GameObject::Find("Buy Pit Button");
        return shown && shown->ActiveInHierarchy();
    }

    engine::ScriptedAdsService ads;
};

TEST_F(PurchaseButtons, ThePriceFollowsTheListByPurchasesMadeAndEndsOnItsLastEntry) {
    Open();
    Kelmor_Game::CostList& prices = *Kelmor_Game::CostList::Instance();
    prices.cost = {50, 80, 120};
    struct Case {
        int bought, price;
    };
    // The purchase count is the index into the list, held at the last entry: 1 bought gives 80,
    // while 2 and 7 bought both give 120.
    for (const Case c : {Case{0, 50}, Case{1, 80}, Case{2, 120}, Case{7, 120}}) {
        Store().SetPref(Prefs::BuyCount, c.bought);
        EXPECT_EQ(prices.GetCost(), c.price) << c.bought << " bought";
    }
    // With no entries there is nothing to index, and the price falls back to 100, although
    // BuyCount is still 7 here.
    prices.cost.clear();
    EXPECT_EQ(prices.GetCost(), 100);
}

TEST_F(PurchaseButtons, CoinsBuyAtTheListedPriceAndAFullBoardShowsThePriceWithoutTakingTaps) {
    Store().SetPref(Prefs::Points, 500);
    OpenWithAds();
    SetPrices({50, 80, 120, 160});
    EXPECT_EQ(BuyLabel(), "Buy 50<sprite=15>");
    EXPECT_TRUE(Buy()._button->Interactable());
    ASSERT_TRUE(app.ClickButton("Buy Button"));
    app.Step(2);
    // The board starts with three units, so the purchase makes four, and 500 - 50 leaves 450
    // coins.
    EXPECT_EQ(Board().size(), 4u);
    EXPECT_EQ(Stored(Prefs::Points), 450);
    EXPECT_EQ(BuyLabel(), "Buy 80<sprite=15>") << "the label follows the purchase";
    // These two fill the board at six units. They count as purchases too: the label moves on from
    // 80 to the fourth price, 160.
    board->AddUnit(true);
    board->AddUnit(true);
    app.Step(2);
    ASSERT_FALSE(board->IsCanPlaceUnit());
    Buy().UpdateButton();
    EXPECT_EQ(BuyLabel(), "Buy 160<sprite=15>");
    EXPECT_FALSE(Buy()._button->Interactable());
}

// With 20 coins against a price of 50 the label offers a video in place of a price. The granted
// unit leaves the 20 coins alone but still adds to BuyCount, so the next price is 80.
TEST_F(PurchaseButtons, ShortOfCoinsAVideoGrantsTheArcherAndRaisesTheNextPrice) {
    Store().SetPref(Prefs::Points, 20);
    OpenWithAds();
    SetPrices({50, 80, 120, 160});
    EXPECT_EQ(BuyLabel(), "Buy <sprite=14>");
    EXPECT_FALSE(Buy()._button->Interactable()) << "no video loaded yet";
    ads.FinishLoad(true);
    app.Step();
    EXPECT_TRUE(Buy()._button->Interactable()) << "a loaded video wakes the button";
    WatchFor("Buy Button", false);
    EXPECT_EQ(Board().size(), 3u) << "a video closed early grants nothing";
    // The first showing used up its video, so another has to load before the button can be tapped
    // again.
    ads.FinishLoad(true);
    app.Step();
    WatchFor("Buy Button", true);
    EXPECT_EQ(Board().size(), 4u);
    EXPECT_EQ(Stored(Prefs::Points), 20);
    EXPECT_EQ(Stored(Prefs::BuyCount), 1);
    EXPECT_EQ(Kelmor_Game::CostList::Instance()->GetCost(), 80);
    EXPECT_EQ(ads.showRequests.back(), "BUY_UNIT");
}

TEST_F(PurchaseButtons, TheExtensionShowsOnlyInTheMergeViewWhileOfferedAndAVideoOpensTheNextPit) {
    OpenWithAds(ArmyText({{{0, 0}, 6}}));
    ASSERT_TRUE(board->buyButtonActive) << "a level-6 archer on the first pit";
    EXPECT_TRUE(ExtensionShown());
    CameraFollow& camera = *CameraFollow::Instance();
    // The offer itself stays open during this switch; only the button's visibility follows the
    // camera mode.
    camera.SetMode(CameraFollow::CameraMode::Player);
    EXPECT_FALSE(ExtensionShown());
    camera.SetMode(CameraFollow::CameraMode::Merge);
    EXPECT_TRUE(ExtensionShown());
    ads.FinishLoad(true);
    app.Step();
    WatchFor("Buy Pit Button", true);
    EXPECT_EQ(board->currentPit, 1);
    EXPECT_EQ(Stored(Prefs::MaxPit), 1);
    // Opening the pit ends the offer, so the button is gone even though the camera is still in the
    // merge view.
    EXPECT_FALSE(board->buyButtonActive);
    EXPECT_FALSE(ExtensionShown());
    EXPECT_EQ(ads.showRequests.back(), "BUY_EXTENSION");
}

TEST_F(PurchaseButtons, AButtonHiddenByTheTutorialHearsTheVideoAndShowsItsOfferWhenItReturns) {
    Store().SetPref(Prefs::CompletedLevels, 2);
    Store().SetPref(Prefs::TutorEnd, false);
    Store().SetPref(Prefs::Points, 16);
    OpenWithAds(ArmyText({{{0, 0}, 1}, {{1, 0}, 1}}));
    Kelmor_Game::CostList::Instance()->cost = {50};
    const engine::GameObject& shown = Buy().GetGameObject();
    ASSERT_FALSE(shown.ActiveInHierarchy()) << "the tutorial asks for the merge first";
    ads.FinishLoad(true);
    app.Step();
    Move({0, 0}, {1, 0});
    app.Step(3);
    ASSERT_TRUE(shown.ActiveInHierarchy()) << "the merge ends the tutorial";
    EXPECT_EQ(BuyLabel(), "Buy <sprite=14>") << "short of coins, the button offers the video";
    EXPECT_TRUE(Buy()._button->Interactable()) << "the video loaded while the button was hidden";
}

}  // namespace
}  // namespace mergetest
