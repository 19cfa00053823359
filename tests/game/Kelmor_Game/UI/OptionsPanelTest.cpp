#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Application.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/Audio/VolumeLevel.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/HandedSide.h"
#include "game/Kelmor_Game/UI/OptionChoice.h"
#include "game/Kelmor_Game/UI/OptionIcons.h"
#include "game/Kelmor_Game/UI/OptionSettings.h"
#include "game/Kelmor_Game/UI/OptionsWindow.h"
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"
#include "game/Kelmor_Game/UI/UIOnOffOption.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/game/ShippedGame.h"

namespace {

using Kelmor_Game::UI::OptionsWindow;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

/// The shipped game at its first level, a player who has won a few (the side buttons show).
class OptionsPanelTest : public ::testing::Test {
protected:
    void OpenLevel() {
        if (!GameManager::GameData()) {
            ASSERT_TRUE(app.Load("Startup"));
            app.StepSeconds(3.0f);
        }
        auto& store = GameManager::Store();
        store.SetPref(Prefs::CompletedLevels, 8);
        store.SetPref(Prefs::Level, 7);
        store.SetPref(Prefs::TutorEnd, true);
        GameManager::LoadLevel(*GameManager::GameData(), false);
        app.StepSeconds(1.5f);
    }
    /// The panel, shown or not (a closed panel is switched off).
    static OptionsWindow& Window() {
        auto* window = engine::FindObjectOfType<OptionsWindow>(true);
        EXPECT_NE(window, nullptr);
        return *window;
    }
    OptionsWindow& Open() {
        EXPECT_TRUE(app.ClickButton("Options Button"));
        app.StepSeconds(0.6f);
        OptionsWindow& window = Window();
        EXPECT_TRUE(window.isShowed);
        return window;
    }
    void Close() {
        ASSERT_TRUE(app.ClickButton("Options Close"));
        app.StepSeconds(0.6f);
    }
    /// Taps `slider` at `t` (0..1) along it.
    void TapSlider(engine::Slider& slider, float t) {
        const auto& rect = *dynamic_cast<engine::RectTransform*>(&slider.GetTransform());
        const engine::Rect box = rect.GetRect();
        app.Press(engine::RectTransformUtility::ElementToScreenPoint(
            rect, {box.x + box.width * t, box.Center().y}));
        app.Release();
    }
    static float MixerLevel(const char* parameter) {
        float decibels = 1.0f;
        EXPECT_TRUE(engine::AudioSystem::Get().Mixer().GetFloat(parameter, decibels));
        return decibels;
    }

    engine::TestApp app{7};
    ShippedGame game{engine::ConsentDialogState::DoesNotApply};
};

TEST_F(OptionsPanelTest, EveryControlStoresItsValueAndANewSceneShowsAndAppliesIt) {
    OpenLevel();
    OptionsWindow& window = Open();
    const float levelCountSize =
        engine::GameObject::Find("Level Count")->GetComponent<engine::TextLabel>()->fontSize;
    TapSlider(*window.music, 0.25f);
    TapSlider(*window.effects, 0.75f);
    EXPECT_FLOAT_EQ(MixerLevel("MusicVolume"), Audio::VolumeLevel::ToDecibels(window.music->Value()))
        << "the mixer follows the slider at once";
    for (const char* control :
         {"Sound Switch", "Left Handed Switch", "Reduce Shake Switch", "Text 1", "Frame 0"})
        ASSERT_TRUE(app.ClickButton(control)) << control;
    ASSERT_TRUE(app.ClickButton("Language 1"));
    EXPECT_EQ(Localization::LocalizationManager::CurrentLang(), 1);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Level Count")->GetComponent<engine::TextLabel>()->fontSize,
                    levelCountSize * Kelmor_Game::UI::OptionSettings::LargeTextScale);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    Close();

    // What the file holds, read by a fresh store.
    Template::Scriptable::SavesDataObjectJson file;
    const int music = file.GetPref(Prefs::MusicVolume).AsInt();
    const int effects = file.GetPref(Prefs::FXVolume).AsInt();
    EXPECT_NEAR(music, -24, 1) << "a quarter of the way is about -24 dB";
    EXPECT_NEAR(effects, -5, 1);
    EXPECT_TRUE(file.GetPref(Prefs::IsSoundOff).AsBool());
    EXPECT_FALSE(file.GetPref(Prefs::VibrationsIsOff).AsBool());
    EXPECT_TRUE(file.GetPref(Prefs::LeftHanded).AsBool());
    EXPECT_TRUE(file.GetPref(Prefs::ReduceShake).AsBool());
    EXPECT_EQ(file.GetPref(Prefs::TextSize).AsInt(), 1);
    EXPECT_EQ(file.GetPref(Prefs::FrameRateCap).AsInt(), 30);
    EXPECT_EQ(file.GetPref(Prefs::CurrentLanguage).AsInt(), 1);

    // The next scene starts from the stored values, whatever the mixer and frame rate were.
    engine::AudioSystem::Get().Mixer().SetFloat("MusicVolume", 0.0f);
    engine::AudioSystem::Get().Mixer().SetFloat("FxVolume", 0.0f);
    engine::Application::SetTargetFrameRate(60);
    OpenLevel();
    EXPECT_FLOAT_EQ(MixerLevel("MusicVolume"), static_cast<float>(music));
    EXPECT_FLOAT_EQ(MixerLevel("FxVolume"), static_cast<float>(effects));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Level Count")->GetComponent<engine::TextLabel>()->fontSize,
                    levelCountSize * Kelmor_Game::UI::OptionSettings::LargeTextScale);
    OptionsWindow& reopened = Open();
    EXPECT_NEAR(reopened.music->Value(), 0.25f, 0.01f);
    EXPECT_NEAR(reopened.effects->Value(), 0.75f, 0.01f);
    EXPECT_FALSE(reopened.sound->IsOn());
    EXPECT_TRUE(reopened.vibration->IsOn());
    EXPECT_TRUE(reopened.leftHanded->IsOn());
    EXPECT_TRUE(reopened.reduceShake->IsOn());
    EXPECT_EQ(reopened.textSize->Selected(), 1);
    EXPECT_EQ(reopened.frameRate->Selected(), 0);
}

TEST_F(OptionsPanelTest, TheBackdropClosesThePanelAndTheButtonOpensItAgain) {
    OpenLevel();
    Open();
    app.Press({5.0f, 5.0f});
    app.Release();
    app.StepSeconds(0.6f);
    EXPECT_FALSE(Window().isShowed);
    Open();
    Close();
    EXPECT_FALSE(Window().isShowed);
}

TEST_F(OptionsPanelTest, ThePrivacyButtonLeadsToTheNoticeShowingTheSoundJustChosen) {
    OpenLevel();
    Open();
    ASSERT_TRUE(app.ClickButton("Sound Switch"));
    ASSERT_TRUE(app.ClickButton("Options Privacy"));
    app.StepSeconds(0.6f);
    EXPECT_FALSE(Window().isShowed);
    auto* privacy = engine::FindObjectOfType<Kelmor_Game::UI::PrivacyWindowAnimations>(true);
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(privacy->isShowed);
    // The notice's button, not the options' row of the same meaning.
    const auto* sound = engine::GameObject::Find("Sound")->GetComponent<Kelmor_Game::UI::UIOnOffOption>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->icon->sprite.texture,
              Kelmor_Game::UI::OptionIcons::Off(Kelmor_Game::UI::GameSprite::Sound).texture);
}

TEST_F(OptionsPanelTest, LeftHandedMirrorsTheSideAmmoAndBuyButtonsAndBack) {
    OpenLevel();
    struct Placement {
        engine::Vector2 anchorMin, anchorMax, pivot, position;
    };
    // Every marked element, shown or not (the ammo buttons wait for the battle).
    std::vector<Kelmor_Game::UI::HandedSide*> marked;
    engine::FindObjectsOfType(marked, true);
    auto rectOf = [](const Kelmor_Game::UI::HandedSide* side) -> engine::RectTransform& {
        return *dynamic_cast<engine::RectTransform*>(&side->GetTransform());
    };
    // Headless frames draw nothing, so the layout is brought up to date before it is read.
    auto screenX = [&](const Kelmor_Game::UI::HandedSide* side) {
        engine::UiSystem::Get().UpdateCanvases();
        return engine::RectTransformUtility::ElementToScreenPoint(rectOf(side)).x;
    };
    auto place = [&](const Kelmor_Game::UI::HandedSide* side) {
        const engine::RectTransform& rect = rectOf(side);
        return Placement{rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition()};
    };
    std::set<std::string> names;
    std::vector<Placement> before;
    for (const auto* side : marked) {
        names.insert(side->GetGameObject().Name());
        before.push_back(place(side));
    }
    EXPECT_EQ(names,
              (std::set<std::string>{"Side Buttons", "Bullet Buttons", "Buy Button", "Buy Pit Button"}));
    const auto side = std::find_if(marked.begin(), marked.end(),
                                   [](const auto* m) { return m->GetGameObject().Name() == "Side Buttons"; });
    ASSERT_NE(side, marked.end());
    const float sideX = screenX(*side);

    Open();
    ASSERT_TRUE(app.ClickButton("Left Handed Switch"));
    for (size_t i = 0; i < marked.size(); ++i) {
        SCOPED_TRACE(marked[i]->GetGameObject().Name());
        EXPECT_TRUE(marked[i]->Mirrored());
        const Placement now = place(marked[i]);
        EXPECT_FLOAT_EQ(now.anchorMin.x, 1.0f - before[i].anchorMax.x);
        EXPECT_FLOAT_EQ(now.anchorMax.x, 1.0f - before[i].anchorMin.x);
        EXPECT_FLOAT_EQ(now.pivot.x, 1.0f - before[i].pivot.x);
        EXPECT_FLOAT_EQ(now.position.x, -before[i].position.x);
        EXPECT_FLOAT_EQ(now.position.y, before[i].position.y);
    }
    Close();
    EXPECT_NEAR(screenX(*side), static_cast<float>(engine::Screen::Width()) - sideX, 1.0f)
        << "the side buttons now stand as far from the right edge as they stood from the left";

    Open();
    ASSERT_TRUE(app.ClickButton("Left Handed Switch"));
    for (size_t i = 0; i < marked.size(); ++i) {
        SCOPED_TRACE(marked[i]->GetGameObject().Name());
        EXPECT_EQ(place(marked[i]).anchorMin, before[i].anchorMin);
        EXPECT_EQ(place(marked[i]).pivot, before[i].pivot);
        EXPECT_EQ(place(marked[i]).position, before[i].position);
    }
}

}  // namespace
