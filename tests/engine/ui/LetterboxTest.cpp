// A wide window keeps the portrait picture between bars; pointers map into it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/input/SdlInput.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiKit.h"

namespace {

using engine::Screen;
using engine::Vector2;

TEST(Letterbox, TheWindowsPictureStaysPortraitAndCentred) {
    engine::TestApp app;
    struct Case {
        int width, height;
        Vector2 picture, origin;
    };
    const Case cases[] = {
        {540, 960, {540.0f, 960.0f}, {0.0f, 0.0f}},     // the portrait window itself
        {400, 960, {400.0f, 960.0f}, {0.0f, 0.0f}},     // narrower phones keep their width
        {1280, 720, {405.0f, 720.0f}, {437.0f, 0.0f}},  // landscape
        {1000, 1000, {563.0f, 1000.0f}, {218.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Screen::SetWindowSize(c.width, c.height);
        SCOPED_TRACE(c.width);
        EXPECT_EQ(Vector2(Screen::Width(), Screen::Height()), c.picture);
        EXPECT_EQ(Screen::Origin(), c.origin);
        EXPECT_EQ(Screen::Drawable(), Vector2(c.width, c.height));
    }
}

/// Sends a left-button press or release at window point `at` (SDL's top-left pixels).
void Mouse(Uint32 type, Vector2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
    engine::SdlInput::Translate(event, Screen::Drawable(), 1.0f, Screen::Origin());
}

TEST(Letterbox, ALandscapeCanvasIsPortraitAndAButtonTakesATapAtItsCentre) {
    engine::TestApp app;
    Screen::SetWindowSize(1280, 720);
    engine::RectTransform& root = engine::RectTransform::Create("Canvas");
    root.GetGameObject().AddComponent<engine::Canvas>();
    root.GetGameObject().AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
    engine::Button& button = engine::UiKit::TextButton(root, "Start", "START", engine::Color(0.2f, 0.7f, 0.3f, 1.0f),
                                                       {0.5f, 0.0f}, {0.0f, 330.0f}, {560.0f, 190.0f});
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    app.Step();

    std::array<engine::Vector3, 4> corners;
    root.GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x - corners[0].x, 405.0f, 0.5f) << "the canvas covers the picture only";
    EXPECT_NEAR(corners[2].y - corners[0].y, 720.0f, 0.5f);
    const Vector2 centre = engine::RectTransformUtility::ElementToScreenPoint(
        static_cast<const engine::RectTransform&>(button.GetTransform()));
    EXPECT_NEAR(centre.x, 405.0f * 0.5f, 1.0f) << "centred in the picture";

    // The player's pointer lands at the button's centre as the window counts it.
    const Vector2 window(centre.x + Screen::Origin().x, 720.0f - centre.y);
    Mouse(SDL_MOUSEBUTTONDOWN, window);
    app.Step();
    Mouse(SDL_MOUSEBUTTONUP, window);
    app.Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
