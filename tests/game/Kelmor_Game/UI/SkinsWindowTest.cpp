#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/ScriptedAdsService.h"
#include "engine/services/Services.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"
#include "game/Kelmor_Game/UI/Skins/SkinsAd.h"
#include "game/Kelmor_Game/UI/Skins/SkinsViewer.h"
#include "game/Kelmor_Game/UI/Skins/UIChangeSkinButton.h"
#include "game/Kelmor_Game/UI/Skins/UISkinsDawer.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "game/Scenes/SkinSettings.h"
#include "game/Template/Managers/GameManager.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace mergetest {
namespace {

using Kelmor_Game::UI::Skins::BastionSkinsManager;
using Kelmor_Game::UI::Skins::SkinsAd;
using Kelmor_Game::UI::Skins::UIChangeSkinButton;
using Kelmor_Game::UI::Skins::UISkinsDawer;
using Template::Scriptable::Prefs;

bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object && object->ActiveInHierarchy();
}

/// The merge screen with the skins window open, and a ready video from the ads stand-in.
class SkinsWindowTest : public MergeLevel {
protected:
    SkinsWindowTest() {
        Analytics::ServicesSettings settings;
        settings.androidRewardedAdUnitId = "0123456789abcdef";
        Analytics::ServicesSettings::Set(settings);
        engine::Services::InstallAds(&ads);
    }
    ~SkinsWindowTest() override {
        if (engine::GameObject* services = engine::GameObject::Find("Services")) {
            app.GetEngine().Destroy(*services);
            app.Step();
        }
        engine::Services::InstallAds(nullptr);
        Analytics::ServicesSettings::Reload();
    }
    /// Opens the level owning `owned`, with `skins` skins when given.
    void OpenLevel(const char* owned, size_t skins = 0) {
        engine::GameObject::Create("Services").AddComponent<Analytics::AnalyticsManager>();
        app.Step();
        ads.ReportInitialized(engine::ConsentDialogState::DoesNotApply);
        app.StepSeconds(1.1f);
        Store().SetPref(Prefs::OpenedSkins, owned);
        Open();
        if (skins > 0) Skins().skinsList.resize(skins, Skins().skinsList.back());
    }
    void ShowSkins() {
        Window().ShowWindow();
        app.StepSeconds(0.6f);
    }
    void OpenWindow(const char* owned, size_t skins = 0) {
        OpenLevel(owned, skins);
        ShowSkins();
    }
    static BastionSkinsManager& Skins() { return *BastionSkinsManager::Instance(); }
    static engine::GameObject& WindowObject() {
        return engine::GameObject::Find("Level Canvas")->GetTransform().Find("Skins Window")->GetGameObject();
    }
    static Kelmor_Game::UI::WindowAnimations& Window() {
        return *WindowObject().GetComponent<Kelmor_Game::UI::WindowAnimations>();
    }
    static UISkinsDawer& Drawer() { return *WindowObject().GetComponent<UISkinsDawer>(); }
    static std::vector<UIChangeSkinButton*> Buttons() {
        std::vector<UIChangeSkinButton*> found;
        WindowObject().GetComponentsInChildren(found, true);
        return found;
    }
    /// Taps skin `id`'s button as a finger would.
    bool Tap(int id) {
        for (UIChangeSkinButton* button : Buttons())
            if (button->ID == id) button->GetGameObject().SetName("Tapped Skin");
        const bool tapped = app.ClickButton("Tapped Skin");
        for (UIChangeSkinButton* button : Buttons()) button->GetGameObject().SetName("Skin");
        app.Step(2);
        return tapped;
    }
    static bool Interactable(const UIChangeSkinButton& button) { return button.btn->Interactable(); }
    static engine::Button& VideoButton() {
        return *WindowObject().GetComponent<SkinsAd>()->randomSkinButton.Get();
    }

    engine::ScriptedAdsService ads;
};

TEST_F(SkinsWindowTest, OnlyOwnedSkinsCanBeWornAndTheWornOneIsMarked) {
    OpenWindow("[0,2]");
    const int count = static_cast<int>(Skins().skinsList.size());
    for (const UIChangeSkinButton* button : Buttons()) {
        SCOPED_TRACE(button->ID);
        const bool real = button->ID < count;
        const bool owned = Skins().IsOpened(button->ID);
        EXPECT_EQ(Shown(button->comingSoon), !real);
        EXPECT_EQ(Shown(button->lockImage), real && !owned) << "a lock, not a colour, tells the skin is not owned";
        EXPECT_EQ(Interactable(*button), owned);
        EXPECT_EQ(Shown(button->select), button->ID == 0);
    }
    EXPECT_TRUE(Tap(1));
    EXPECT_EQ(Skins().currentSkin(), 0) << "a locked skin is not worn";
    EXPECT_TRUE(Tap(2));
    EXPECT_EQ(Skins().currentSkin(), 2);
    EXPECT_EQ(Stored(Prefs::BastionSkin), 2);
    for (const UIChangeSkinButton* button : Buttons()) EXPECT_EQ(Shown(button->select), button->ID == 2) << button->ID;
}

TEST_F(SkinsWindowTest, ElevenSkinsMakeTwoPagesWithTheArrowsOnlyWhereTheyLead) {
    OpenWindow("[0]", 11);
    UISkinsDawer& list = Drawer();
    ASSERT_EQ(list.pages.size(), 2u);
    EXPECT_EQ(list.items.size(), 11u);
    EXPECT_LT(list.leftBtn->GetTransform().LocalScale().x, 0.01f);
    EXPECT_GT(list.rightBtn->GetTransform().LocalScale().x, 0.99f);
    list.NextPage();
    app.StepSeconds(0.3f);
    EXPECT_GT(list.leftBtn->GetTransform().LocalScale().x, 0.99f);
    EXPECT_LT(list.rightBtn->GetTransform().LocalScale().x, 0.01f);
}

TEST_F(SkinsWindowTest, AVideoThatPaysOwnsTheLastSkinSavesItAndThenTheOfferCloses) {
    const size_t shipped = Scenes::SkinSettings::Shipped().skins.size();
    std::string allButLast = "[";
    for (size_t id = 0; id + 1 < shipped; ++id) allButLast += (id ? "," : "") + std::to_string(id);
    OpenWindow((allButLast + "]").c_str());
    EXPECT_FALSE(VideoButton().Interactable()) << "no video is loaded yet";
    ads.FinishLoad(true);
    app.Step();
    ASSERT_TRUE(VideoButton().Interactable());
    EXPECT_FALSE(Shown(WindowObject().GetComponent<SkinsAd>()->allOwned));
    ASSERT_TRUE(app.ClickButton("Skin Video Button"));
    ads.Display();
    ads.EarnReward();
    ads.Hide();
    app.Step(2);
    EXPECT_EQ(ads.showRequests.back(), "GET_SKIN");
    EXPECT_EQ(Skins().openedSkins.size(), shipped);
    EXPECT_TRUE(Skins().notOpened.empty());
    EXPECT_EQ(Store().GetPref(Prefs::OpenedSkins).AsString(), allButLast + "," + std::to_string(shipped - 1) + "]")
        << "the prize is saved at once";
    EXPECT_TRUE(Shown(WindowObject().GetComponent<SkinsAd>()->congratsWindow));
    ads.FinishLoad(true);
    app.Step();
    EXPECT_FALSE(VideoButton().Interactable()) << "every skin is owned";
    const SkinsAd& ad = *WindowObject().GetComponent<SkinsAd>();
    EXPECT_FALSE(Shown(ad.offer)) << "a note, not a grey button, tells there is nothing left to win";
    EXPECT_TRUE(Shown(ad.allOwned));
    EXPECT_EQ(Skins().NotUsedSkinID(), -1);
}

TEST_F(SkinsWindowTest, ClosingTheWindowGivesTheLevelItsLookAndCameraBack) {
    OpenLevel("[0]");
    const engine::Color fog = engine::RenderSettings::FogColor();
    const float start = engine::RenderSettings::FogStartDistance();
    const float end = engine::RenderSettings::FogEndDistance();
    ShowSkins();
    Kelmor_Game::UI::Skins::SkinsViewer& studio = *Kelmor_Game::UI::Skins::SkinsViewer::GetInstance();
    const engine::Quaternion turned = studio.holder->LocalRotation();
    app.StepSeconds(1.0f);
    EXPECT_NE(studio.holder->LocalRotation(), turned) << "the studio's stand turns while the window is open";
    engine::Camera* battle = Template::Managers::GameManager::Camera();
    ASSERT_TRUE(battle);
    EXPECT_FALSE(battle->Enabled()) << "the view draws the bastion while the window is open";
    EXPECT_NE(engine::RenderSettings::FogStartDistance(), start) << "the view has a look of its own";
    Window().HideWindow(true);
    app.StepSeconds(0.6f);
    EXPECT_TRUE(battle->Enabled());
    EXPECT_EQ(engine::RenderSettings::FogColor(), fog);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogStartDistance(), start);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogEndDistance(), end);
    EXPECT_FALSE(WindowObject().ActiveSelf());
    const engine::Quaternion still = studio.holder->LocalRotation();
    app.StepSeconds(0.5f);
    EXPECT_EQ(studio.holder->LocalRotation(), still) << "and stands still once it is closed";
}

}  // namespace
}  // namespace mergetest
