#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Audio/ButtonClickSound.h"
#include "game/Audio/audioManager.h"

using Audio::FxType;

namespace {

TEST(ButtonClickSoundTest, ClicksOncePerPressHoweverOftenTheButtonIsEnabled) {
    engine::TestApp app;
    auto sounds = std::make_shared<Audio::soundSO>();
    sounds->buttonClick = {
        {engine::AudioClip::Create("click", 48000, 1, 48000), 1.0f}};  // 1 s: clicks pile up
    sounds->buttonClickMaxCount = 10;
    engine::GameObject& audioObject = engine::GameObject::Create("Audio");
    audioObject.SetActive(false);
    auto& audio = audioObject.AddComponent<Audio::audioManager>();
    audio.audioSourceCount = 10;
    audio.soundSettings = sounds;
    audioObject.SetActive(true);

    engine::RectTransform& canvas = engine::RectTransform::Create("Canvas");
    canvas.GetGameObject().AddComponent<engine::Canvas>();
    canvas.GetGameObject().AddComponent<engine::CanvasScaler>();
    engine::RectTransform& rect = engine::RectTransform::Create("Options", &canvas);
    rect.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f});
    engine::GameObject& button = rect.GetGameObject();
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>();
    button.AddComponent<Audio::ButtonClickSound>();

    const auto clicks = [&audio] { return audio.fxCurCount[static_cast<size_t>(FxType::buttonClick)]; };
    ASSERT_TRUE(app.ClickButton("Options"));
    EXPECT_EQ(clicks(), 1);
    button.SetActive(false);
    button.SetActive(true);
    ASSERT_TRUE(app.ClickButton("Options"));
    EXPECT_EQ(clicks(), 2) << "enabling again adds no second listener";
}

}  // namespace
