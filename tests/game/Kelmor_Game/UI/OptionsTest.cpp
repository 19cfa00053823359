#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/OptionIcons.h"
#include "game/Kelmor_Game/UI/UILanguageButton.h"
#include "game/Kelmor_Game/UI/UIOnOffOption.h"
#include "game/Localization/LocalizationContent.h"
#include "game/Localization/LocalizationManager.h"
#include "tests/game/Analytics/ServiceScene.h"

namespace {

using Kelmor_Game::UI::OptionIcons;
using Kelmor_Game::UI::UIOnOffOption;
namespace GameSprite = Kelmor_Game::UI::GameSprite;
using Template::Scriptable::Prefs;

class OptionsTest : public servicetest::ServiceScene {
protected:
    // The name must belong to an object with a UIOnOffOption, as neither lookup is checked. Look
    // the option up again after LoadLevel, since the old reference belongs to the scene that was
    // replaced.
    UIOnOffOption& Option(const char* name) {
        return *engine::GameObject::Find(name)->GetComponent<UIOnOffOption>();
    }
    /// Opens the privacy panel, where the options are.
    void OpenOptions() {
        LoadLevel();
        Privacy()->ShowWindow();
        app.StepSeconds(0.6f);
    }
    /// A stored value as the file has it, read by a fresh store.
    bool StoredFlag(Prefs key) {
        Template::Scriptable::SavesDataObjectJson reread;
        return reread.GetPref(key).AsBool();
    }
};

TEST_F(OptionsTest, TogglesFlipTheirPreferenceSaveItAndShowIt) {
    for (const auto& [button, key, icon] :
         {std::tuple{"Sound", Prefs::IsSoundOff, GameSprite::Sound},
          std::tuple{"Vibration", Prefs::VibrationsIsOff, GameSprite::Vibration}}) {
        SCOPED_TRACE(button);
        OpenOptions();
        UIOnOffOption& option = Option(button);
        EXPECT_EQ(option.icon->sprite.texture, OptionIcons::On(icon).texture) << "on at first";
        ASSERT_TRUE(app.ClickButton(button));
        app.StepSeconds(0.3f);
        EXPECT_TRUE(Store().GetPref(key).AsBool());
        EXPECT_TRUE(StoredFlag(key)) << "saved at once";
        EXPECT_EQ(option.icon->sprite.texture, OptionIcons::Off(icon).texture);
        EXPECT_NEAR(option.icon->color.w, 0.8f, 1e-4f);
        // A new scene shows the stored state from the start.
        OpenOptions();
        EXPECT_EQ(Option(button).icon->sprite.texture, OptionIcons::Off(icon).texture);
        ASSERT_TRUE(app.ClickButton(button));
        app.StepSeconds(0.3f);
        EXPECT_FALSE(StoredFlag(key));
        EXPECT_NEAR(Option(button).icon->color.w, 1.0f, 1e-4f);
    }
}

TEST_F(OptionsTest, TheLanguageButtonStepsThroughTheLanguagesAndWraps) {
    // The level brings a localization manager with the shipped table, as the game's levels do.
    const std::function<void()> level = engine::SceneRegistry::Find("L0")->build;
    engine::SceneRegistry::Register("L0", [level] {
        level();
        auto& manager =
            engine::GameObject::Create("Localization").AddComponent<Localization::LocalizationManager>();
        Localization::LocalizationContent::ApplyTo(manager);
        manager.host.clear();  // no download in a test
    });
    OpenOptions();
    Localization::LocalizationManager& manager = *Localization::LocalizationManager::Instance();
    ASSERT_NE(Localization::LocalizationManager::Table(), nullptr);
    const std::vector<std::string> langs = Localization::LocalizationManager::Table()->langs;
    ASSERT_GE(langs.size(), 2u);
    manager.ChangeLang(0);
    auto* caption = engine::GameObject::Find("Language Caption")->GetComponent<engine::TextLabel>();
    std::vector<std::string> shown;
    for (size_t i = 0; i <= langs.size(); ++i) {
        shown.push_back(caption->Text());
        ASSERT_TRUE(app.ClickButton("Language"));
    }
    std::vector<std::string> expected = langs;
    expected.push_back(langs.front());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Store().GetPref(Prefs::CurrentLanguage).AsInt(), 1);
}

}  // namespace
