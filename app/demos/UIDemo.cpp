// A showcase of the UI toolkit over a small 3D field: a coin counter with the coin
// glyph, a level progress bar and a radial timer, sound / vibration / language
// buttons, pages of 3 x 3 archer cards (some locked) that slide inside a mask by
// arrow buttons or a swipe, a preview of an archer filmed into a render texture, a
// reward window that opens and closes with a fading backdrop and a scaling panel,
// and a world-space name plate with a health bar following a marching figure.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/DemoScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"

namespace {

using engine::Color;
namespace Colors = engine::Colors;
using engine::Ease;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::SpriteId;
using engine::TextAnchor;
using engine::TextLabel;
namespace UiTweens = engine::UiTweens;
using engine::Vector2;
using engine::Vector3;
namespace GameSprite = Kelmor_Game::UI::GameSprite;
namespace Look = Kelmor_Game::UI::Look;
namespace UiKit = engine::UiKit;

constexpr Color Sky{0.55f, 0.75f, 0.93f, 1.0f};
using namespace engine::Anchors;

Color Hex(const char* hex) {
    return Colors::FromHex(hex);
}

/// The demo wears the game's look, with its buttons' captions at one size.
const engine::LabelStyle& Caption = Look::Label;
const engine::ButtonStyle DemoButton = [] {
    engine::ButtonStyle style = Look::CanvasButton;
    style.fontSize = 64.0f;
    style.glossPixelsPerUnit = 1.6f;
    return style;
}();

/// Formats into a fixed buffer, so per-frame label updates allocate nothing.
template <class... Args>
std::string_view Compose(std::array<char, 64>& buffer, fmt::format_string<Args...> format, Args&&... args) {
    // format_to_n stops writing at the end of the buffer but reports the length the whole text
    // would have had, hence the min below: a text of 70 characters gives size 70 and a view of 64.
    // The view has no terminating zero and points into the caller's buffer, so the next Compose on
    // that buffer overwrites it.
    const auto result = fmt::format_to_n(buffer.data(), buffer.size(), format, std::forward<Args>(args)...);
    return {buffer.data(), std::min(result.size, buffer.size())};
}

/// Counts its label up to a target, as a coin counter does after a reward.
class CoinCounter : public engine::Behaviour {
public:
    // Must be set before the first Update, which uses it unchecked.
    TextLabel* label = nullptr;
    float shown = 12000.0f;
    float target = 12450.0f;

protected:
    void Update() override {
        // The step is scaled by the frame time, so the speed is 900 coins a second at any frame
        // rate. The initial gap from 12000 to 12450 closes in half a second.
        shown = engine::math::MoveTowards(shown, target, 900.0f * engine::Time::DeltaTime());
        // The cast drops the fraction, so while counting up the label reads 12449 until the target
        // itself is reached.
        label->SetText(Compose(text, "<sprite=15> {}", static_cast<int>(shown)));
    }

private:
    std::array<char, 64> text{};
};

/// Fills a bar and a radial timer over time.
class ProgressDriver : public engine::Behaviour {
public:
    // The three pointers are wired by BuildProgress straight after the component is added; Update
    // uses them without a check.
    Image* bar = nullptr;
    TextLabel* percent = nullptr;
    Image* timer = nullptr;

protected:
    void Update() override {
        const float t = engine::Time::GameTime();
        // The cosine term swings between 0 and 1, so the fill runs smoothly from 0.35 up to 0.95
        // and back, once in about 10.5 seconds (2 pi / 0.6). It starts at 0.35 when the game time
        // is 0.
        bar->fillAmount = 0.35f + 0.6f * (0.5f - 0.5f * std::cos(t * 0.6f));
        // Adding 0.5 before the cast rounds to the nearest whole per cent instead of always down:
        // a fill of 0.947 shows as 95%, not 94%.
        percent->SetText(Compose(text, "{}%", static_cast<int>(bar->fillAmount * 100.0f + 0.5f)));
        // A sawtooth of ten seconds. At time 0 the dial is three quarters full, it runs down
        // towards empty at 7.5 seconds, then fmod wraps to 0 and the dial jumps back to full.
        timer->fillAmount = 1.0f - std::fmod(t * 0.1f + 0.25f, 1.0f);
    }

private:
    std::array<char, 64> text{};
};

/// A reward window: the backdrop fades in, the panel grows with a little overshoot.
class RewardWindow : public engine::Behaviour {
public:
    // Backdrop and panel have separate groups because they fade at different speeds on opening,
    // and only the panel is scaled. BuildRewardWindow sets all three pointers, which Open and
    // Close use unchecked.
    engine::CanvasGroup* backdrop = nullptr;
    engine::CanvasGroup* panelGroup = nullptr;
    RectTransform* panel = nullptr;
    /// Opens by itself after this many seconds, then every cycle.
    float firstOpen = 0.3f;
    // The window stays open for the first 60 per cent of a cycle: with 6 seconds, 3.6 open and 2.4
    // closed.
    float cycle = 6.0f;

    // Called by Update on its schedule and by the reward button at any moment, so it has to work
    // from any state, including halfway through a close.
    void Open() {
        GetGameObject().SetActive(true);
        // Tweens left over from a Close would go on pulling alpha and scale down against the new
        // ones, so all three targets are cleared first.
        engine::Tweens::Kill(*backdrop);
        engine::Tweens::Kill(*panel);
        engine::Tweens::Kill(*panelGroup);
        UiTweens::Fade(*backdrop, 1.0f, 0.25f);
        UiTweens::Fade(*panelGroup, 1.0f, 0.15f);
        // The scale is put back to 0.6 before growing, since Close ends at 0.7 and an interrupted
        // tween could end anywhere. OutBack runs a little past 1 before it settles.
        panel->SetLocalScale(Vector3(0.6f, 0.6f, 1.0f));
        UiTweens::Scale(*panel, 1.0f, 0.3f).SetEase(Ease::OutBack);
        backdrop->blocksRaycasts = true;
    }

    void Close() {
        // Switched off before the fade, so the backdrop stops catching the pointer at once and not
        // 0.2 seconds later.
        backdrop->blocksRaycasts = false;
        UiTweens::Fade(*backdrop, 0.0f, 0.2f);
        UiTweens::Fade(*panelGroup, 0.0f, 0.2f);
        // InBack first swells the panel slightly and then shrinks it, the mirror of the opening
        // move.
        UiTweens::Scale(*panel, 0.7f, 0.2f).SetEase(Ease::InBack);
    }

protected:
    // Finds the moments to open and close by comparing this frame's time with the last one's, so
    // each fires once, on the frame that crosses the mark. The schedule hangs on the clock alone:
    // a window opened by hand is still closed at the next 3.6 second mark.
    void Update() override {
        const float t = engine::Time::GameTime() - firstOpen;
        const float previous = t - engine::Time::DeltaTime();
        // Start of the current cycle, counted from firstOpen: t = 6.01 gives 6, t = 3.61 gives 0,
        // and before the first opening it is negative.
        const float openAt = std::floor(t / cycle) * cycle;
        // With t = 6.01 and a frame of 0.02 seconds, previous is 5.99 and lies before openAt = 6,
        // so the window opens; on the next frame previous is 6.01 and nothing happens. The test on
        // t keeps negative cycles from opening it early.
        if (t >= 0.0f && previous < openAt) Open();
        // The same edge test at 3.6 seconds into the cycle: t = 3.61 with previous = 3.59 closes,
        // and later frames of the cycle have both values past the mark.
        if (t - openAt >= cycle * 0.6f && previous - openAt < cycle * 0.6f) Close();
    }
};

/// Marches back and forth across the field.
class Marcher : public engine::Behaviour {
protected:
    void Update() override {
        const float t = engine::Time::GameTime();
        // Position comes straight from the clock, so no error builds up: x swings between -3 and 3
        // in about 9 seconds (2 pi / 0.7), at a fixed depth of 8.
        GetTransform().SetPosition({std::sin(t * 0.7f) * 3.0f, 0.0f, 8.0f});
        // The cosine is the slope of the sine above, so its sign tells the direction of travel:
        // positive while x grows, negative while it shrinks. The figure flips round at the turning
        // points, where the sign changes.
        GetTransform().SetEulerAngles({0.0f, std::cos(t * 0.7f) > 0.0f ? 90.0f : -90.0f, 0.0f});
    }
};

/// Turns its object about +Y, for the archer on the preview stage.
class Spinner : public engine::Behaviour {
protected:
    // A full turn takes four seconds whatever the frame rate.
    void Update() override { GetTransform().Rotate({0.0f, 90.0f * engine::Time::DeltaTime(), 0.0f}); }
};

/// Turns a world canvas to face the main camera, so its label stays readable.
class FaceCamera : public engine::Behaviour {
protected:
    // Runs in LateUpdate because Marcher turns the parent figure in Update and the plate would
    // inherit that turn. Copying the camera's rotation, instead of aiming at its position, keeps
    // the plate parallel to the screen. Without a main camera the rotation is left as it is.
    void LateUpdate() override {
        if (const engine::Camera* camera = engine::Camera::Main()) {
            GetTransform().SetRotation(camera->GetTransform().Rotation());
        }
    }
};

void BuildField() {
    engine::RenderSettings::SetAmbientLight({0.5f, 0.52f, 0.6f, 1.0f});
    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>().intensity = 1.05f;

    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0.0f, 4.5f, -7.0f});
    eye.GetTransform().LookAt({0.0f, -0.4f, 5.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.backgroundColor = Sky;

    const auto paint = [](const char* hex) { return std::make_shared<engine::Material>(Hex(hex)); };
    GameObject& ground = GameObject::Create("Ground");
    ground.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Plane({40.0f, 40.0f}, 2)), paint("#7DB35A"));
    for (int i = 0; i < 4; ++i) {
        GameObject& rock = GameObject::Create("Rock");
        rock.GetTransform().SetPosition({-6.0f + 4.0f * static_cast<float>(i), 0.3f, 11.0f + (i % 2) * 2.0f});
        rock.AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(engine::Primitives::Sphere(0.6f, 10, 6)), paint("#A9A196"));
    }

    GameObject& figure = GameObject::Create("Ogre");
    figure.AddComponent<Marcher>();
    GameObject& body = GameObject::Create("Body");
    body.GetTransform().SetParent(&figure.GetTransform(), false);
    body.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    body.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Capsule(0.45f, 1.6f, 14, 4)), paint("#D24C3C"));
    GameObject& head = GameObject::Create("Head");
    head.GetTransform().SetParent(&figure.GetTransform(), false);
    head.GetTransform().SetLocalPosition({0.0f, 1.85f, 0.0f});
    head.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Sphere(0.34f, 14, 10)), paint("#F2C9A0"));

    // The name plate lives in the scene, a child of the figure, so it follows by itself.
    RectTransform& plate = RectTransform::Create("Name Plate", &figure.GetTransform());
    plate.SetLocalPosition({0.0f, 2.6f, 0.0f});
    plate.SetLocalScale(Vector3(0.0085f));
    plate.SetSizeDelta({420.0f, 120.0f});
    auto& canvas = plate.GetGameObject().AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = 0.6f;
    plate.GetGameObject().AddComponent<FaceCamera>();
    UiKit::Label(plate, "Name", "<sprite=10> Ogre <color=#FFD34A>Lv 7</color>", 52.0f, Top, {0.0f, 0.0f},
                 {420.0f, 66.0f}, Caption);
    UiKit::Picture(plate, "Health Back", SpriteId::Bar, Bottom, {0.0f, 22.0f}, {280.0f, 34.0f},
                   Hex("#2A1A1A"));
    Image& health = UiKit::Picture(plate, "Health", SpriteId::Bar, Bottom, {0.0f, 22.0f}, {272.0f, 26.0f},
                                   Hex("#FF4A3D"));
    health.fillAmount = 0.7f;
}

/// A second camera films an archer far below the field into a texture for the card page.
std::shared_ptr<engine::RenderTexture> BuildPreviewStage() {
    const auto paint = [](const char* hex) { return std::make_shared<engine::Material>(Hex(hex)); };
    GameObject& archer = GameObject::Create("Preview Archer");
    // The stage sits 50 units under the field, where the ground hides it from the main camera and
    // the field stays out of the preview picture.
    archer.GetTransform().SetPosition({0.0f, -50.0f, 0.0f});
    archer.AddComponent<Spinner>();
    GameObject& body = GameObject::Create("Body");
    body.GetTransform().SetParent(&archer.GetTransform(), false);
    body.GetTransform().SetLocalPosition({0.0f, 0.7f, 0.0f});
    body.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Capsule(0.35f, 1.4f, 14, 4)), paint("#3A6FE0"));
    GameObject& bow = GameObject::Create("Bow");
    bow.GetTransform().SetParent(&archer.GetTransform(), false);
    bow.GetTransform().SetLocalPosition({0.42f, 0.8f, 0.0f});
    bow.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    bow.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Ring(0.45f, 0.05f, 16, 5)), paint("#7A4A22"));
    GameObject& head = GameObject::Create("Head");
    head.GetTransform().SetParent(&archer.GetTransform(), false);
    head.GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
    head.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Sphere(0.28f, 14, 10)), paint("#F2C9A0"));

    auto picture = std::make_shared<engine::RenderTexture>(256, 256);
    GameObject& filming = GameObject::Create("Preview Camera");
    filming.GetTransform().SetPosition({0.0f, -48.7f, -2.6f});
    // The figure reaches from -50 to about -48.1, so the aim at -49.1 is near its middle. At this
    // distance a 40 degree view covers about 1.9 units, just enough for the whole archer.
    filming.GetTransform().LookAt({0.0f, -49.1f, 0.0f});
    auto& camera = filming.AddComponent<engine::Camera>();
    camera.fieldOfView = 40.0f;
    camera.backgroundColor = Hex("#9CC3FF");
    // Sends this camera's picture into the texture and not onto the screen. Camera and caller
    // share ownership, so the texture lives as long as either holds it.
    camera.targetTexture = picture;
    return picture;
}

void BuildTopBar(RectTransform& root) {
    RectTransform& bar = UiKit::Element(root, "Top Bar", Top, {0.0f, 0.0f}, {0.0f, 190.0f});
    bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar.SetPivot({0.5f, 1.0f});
    UiKit::AddImage(bar, SpriteId::White, Color(0.07f, 0.1f, 0.2f, 0.35f)).raycastTarget = false;

    Image& pill = UiKit::Picture(bar, "Coins", SpriteId::Bar, {0.0f, 0.5f}, {60.0f, 0.0f}, {430.0f, 110.0f},
                                 Color(0.08f, 0.1f, 0.2f, 0.75f));
    pill.GetRectTransform().SetPivot({0.0f, 0.5f});
    TextLabel& coins =
        UiKit::Label(pill.GetRectTransform(), "Amount", "<sprite=15> 12000", 70.0f, {0.0f, 0.5f},
                     {20.0f, 0.0f}, {400.0f, 100.0f}, Caption.WithAlignment(TextAnchor::MiddleLeft));
    coins.GetRectTransform().SetPivot({0.0f, 0.5f});
    pill.GetGameObject().AddComponent<CoinCounter>().label = &coins;

    const SpriteId icons[3] = {GameSprite::Sound, GameSprite::Vibration, GameSprite::Language};
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{-80.0f - 150.0f * static_cast<float>(i), 0.0f};
        Image& back = UiKit::Picture(bar, "Setting", SpriteId::Circle, {1.0f, 0.5f}, at, {124.0f, 124.0f},
                                     Hex("#2F4C8F"));
        back.GetGameObject().AddComponent<engine::Button>();
        UiKit::Picture(back.GetRectTransform(), "Icon", icons[i], Centre, {0.0f, 0.0f}, {92.0f, 92.0f})
            .raycastTarget = false;
    }
}

void BuildProgress(RectTransform& root) {
    RectTransform& area = UiKit::Element(root, "Progress", Top, {0.0f, -230.0f}, {1100.0f, 170.0f});
    UiKit::Label(area, "Level", "Level 7", 58.0f, {0.0f, 1.0f}, {30.0f, 0.0f}, {400.0f, 70.0f},
                 Caption.WithAlignment(TextAnchor::MiddleLeft));
    TextLabel& percent = UiKit::Label(area, "Percent", "65%", 54.0f, {1.0f, 1.0f}, {-180.0f, 0.0f},
                                      {200.0f, 70.0f}, Caption.WithAlignment(TextAnchor::MiddleRight));
    UiKit::Picture(area, "Bar Back", SpriteId::Bar, {0.0f, 0.0f}, {20.0f, 20.0f}, {880.0f, 64.0f},
                   Color(0.1f, 0.12f, 0.22f, 0.8f));
    Image& fill = UiKit::Picture(area, "Bar Fill", SpriteId::Bar, {0.0f, 0.0f}, {27.0f, 27.0f},
                                 {866.0f, 50.0f}, Hex("#FFC93C"));
    for (int i = 1; i <= 3; ++i) {
        UiKit::Picture(area, "Milestone", GameSprite::Star, {0.0f, 0.0f},
                       {20.0f + 880.0f * static_cast<float>(i) / 3.0f - 40.0f, 17.0f}, {70.0f, 70.0f});
    }
    // A radial timer beside the bar: a clock face that empties clockwise from the top.
    Image& dial = UiKit::Picture(area, "Timer Back", SpriteId::Circle, {1.0f, 0.0f}, {-40.0f, 10.0f},
                                 {130.0f, 130.0f}, Color(0.1f, 0.12f, 0.22f, 0.8f));
    Image& timer = UiKit::Picture(dial.GetRectTransform(), "Timer", SpriteId::Circle, Centre, {0.0f, 0.0f},
                                  {100.0f, 100.0f}, Hex("#5CD6FF"));
    timer.type = Image::Type::Filled;
    timer.fillMethod = Image::FillMethod::Radial360;
    timer.fillOrigin = 2;
    auto& driver = area.GetGameObject().AddComponent<ProgressDriver>();
    driver.bar = &fill;
    driver.percent = &percent;
    driver.timer = &timer;
}

/// One card of a page: a tinted panel button with an icon and its price, or a lock.
void Card(RectTransform& grid, int number, SpriteId icon, const Color& color, bool locked) {
    RectTransform& card = RectTransform::Create(fmt::format("Card {}", number), &grid);
    Image& back = UiKit::AddImage(card, SpriteId::Panel, locked ? Hex("#9AA3B0") : color);
    auto& button = card.GetGameObject().AddComponent<engine::Button>();
    button.SetInteractable(!locked);
    button.targetGraphic = &back;
    UiKit::Picture(card, "Inner", SpriteId::Panel, Top, {0.0f, -12.0f}, {226.0f, 160.0f},
                   Color(1.0f, 1.0f, 1.0f, 0.35f))
        .raycastTarget = false;
    UiKit::Picture(card, "Icon", icon, Top, {0.0f, -18.0f}, {150.0f, 150.0f}).raycastTarget = false;
    const std::string price = locked ? "Level 12" : fmt::format("<sprite=15> {}", 250 * number);
    UiKit::Label(card, "Price", price, 44.0f, Bottom, {0.0f, 40.0f}, {240.0f, 60.0f}, Caption);
    if (!locked) return;
    UiKit::Picture(card, "Shade", SpriteId::Panel, Centre, {0.0f, 0.0f}, {250.0f, 250.0f},
                   Color(0.1f, 0.12f, 0.2f, 0.45f))
        .raycastTarget = false;
    UiKit::Picture(card, "Lock", GameSprite::Lock, Centre, {0.0f, 24.0f}, {130.0f, 130.0f}).raycastTarget =
        false;
}

/// Slides a strip of pages inside its mask, by the arrow buttons or by a swipe, and
/// keeps the arrows and dots in step.
class PageFlipper : public engine::Behaviour, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    RectTransform* strip = nullptr;
    RectTransform* left = nullptr;
    RectTransform* right = nullptr;
    // One dot per page: the size of this list is also the page count that Open works with.
    std::vector<Image*> dots;
    float pageWidth = 0.0f;
    int current = 0;

    // Takes any page number, also one before the first or past the last, so callers need not
    // check. At least one dot must exist, since std::clamp requires the lower bound not to exceed
    // the upper.
    void Open(int page) {
        current = std::clamp(page, 0, static_cast<int>(dots.size()) - 1);
        engine::Tweens::Kill(*strip);
        // Page 1 at a width of 880 puts the strip at -880. Opening the page already shown is
        // useful too: it brings a dragged strip back into place.
        UiTweens::AnchorPos(*strip, {-pageWidth * static_cast<float>(current), 0.0f}, 0.25f);
        // An arrow that leads nowhere shrinks away.
        UiTweens::Scale(*left, current == 0 ? 0.001f : 1.0f, 0.1f);
        UiTweens::Scale(*right, current + 1 == static_cast<int>(dots.size()) ? 0.001f : 1.0f, 0.1f);
        for (size_t i = 0; i < dots.size(); ++i) {
            UiTweens::Color(*dots[i], static_cast<int>(i) == current ? Hex("#3C7BE0") : Hex("#C5CCD6"),
                            0.15f);
        }
    }

    void OnDrag(const engine::PointerEventData& data) override {
        // Stops a slide still running, which would otherwise fight the finger for the strip's
        // position.
        engine::Tweens::Kill(*strip);
        const float scale = engine::Canvas::Of(*strip)->ScaleFactor();
        // Pointer movement is in screen pixels and the strip in canvas units, hence the division:
        // at a scale factor of 0.5, 30 pixels move it by 60 units. There is no limit here, so the
        // strip can be pulled past its ends until Open returns it on release.
        strip->SetAnchoredPosition(strip->AnchoredPosition() + Vector2(data.delta.x / scale, 0.0f));
    }

    void OnEndDrag(const engine::PointerEventData& data) override {
        // A swipe of a fifth of a page turns it; a shorter one springs back.
        const float swiped =
            (data.position.x - data.pressPosition.x) / engine::Canvas::Of(*strip)->ScaleFactor();
        // With a page of 880 the threshold is 176. A swipe of -200, to the left, gives step 1 and
        // the next page; +200 gives -1; -100 gives 0. The distance is taken from the press, not
        // from the last movement.
        const int step = swiped < -pageWidth * 0.2f ? 1 : swiped > pageWidth * 0.2f ? -1 : 0;
        // Open clamps the sum, so a swipe beyond the first or last page just slides back.
        Open(current + step);
    }
};

engine::Button& ArrowButton(RectTransform& parent, const char* name, Vector2 anchor, float degrees) {
    // Centred on the page's edge, half outside it.
    Image& back = UiKit::Picture(parent, name, SpriteId::Circle, anchor, {0.0f, 0.0f}, {110.0f, 110.0f},
                                 Hex("#3C7BE0"));
    back.GetRectTransform().SetPivot(Centre);
    Image& arrow = UiKit::Picture(back.GetRectTransform(), "Arrow", GameSprite::Arrow, Centre, {0.0f, 0.0f},
                                  {84.0f, 84.0f});
    arrow.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    arrow.raycastTarget = false;
    return back.GetGameObject().AddComponent<engine::Button>();
}

void BuildCardPage(RectTransform& root) {
    Image& page = UiKit::Picture(root, "Archer Page", SpriteId::PanelOutlined, Bottom, {0.0f, 270.0f},
                                 {940.0f, 980.0f}, Hex("#F4EFE4"));
    RectTransform& pageRect = page.GetRectTransform();
    pageRect.SetPivot({0.5f, 0.0f});
    UiKit::Picture(pageRect, "Ribbon", SpriteId::Panel, Top, {0.0f, 40.0f}, {560.0f, 110.0f}, Hex("#3C7BE0"));
    UiKit::Label(pageRect, "Title", "Archers", 72.0f, Top, {0.0f, 40.0f}, {540.0f, 100.0f}, Caption);

    // Pages of nine sit side by side on a strip that slides inside a clipping window.
    constexpr float Width = 880.0f;
    RectTransform& window = UiKit::Element(pageRect, "Pages", Centre, {0.0f, -10.0f}, {Width, 830.0f});
    window.GetGameObject().AddComponent<engine::RectMask2D>();
    RectTransform& strip =
        UiKit::Element(window, "Strip", {0.0f, 0.5f}, {0.0f, 0.0f}, {2.0f * Width, 800.0f});
    const SpriteId icons[18] = {
        GameSprite::Helmet, GameSprite::Arrow, GameSprite::Bomb,     GameSprite::Crosshair, GameSprite::Key,
        GameSprite::Star,   GameSprite::Chest, GameSprite::Skull,    GameSprite::Hand,      GameSprite::Coin,
        SpriteId::Video,    GameSprite::Sound, GameSprite::Language, GameSprite::Vibration, GameSprite::Lock,
        SpriteId::Close,    SpriteId::Circle,  SpriteId::Panel};
    const char* colors[9] = {"#5AA9FF", "#7ED957", "#FF9F43", "#FF6B81", "#FFD34A",
                             "#B98AFF", "#4FD1C5", "#A0AEC0", "#F78FB3"};
    for (int p = 0; p < 2; ++p) {
        RectTransform& grid = UiKit::Element(strip, "Page", {0.0f, 0.5f},
                                             {Width * static_cast<float>(p), 0.0f}, {Width, 800.0f});
        auto& layout = grid.GetGameObject().AddComponent<engine::GridLayoutGroup>();
        layout.cellSize = {250.0f, 250.0f};
        layout.spacing = {30.0f, 30.0f};
        layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout.constraintCount = 3;
        layout.childAlignment = TextAnchor::MiddleCenter;
        for (int i = 0; i < 9; ++i) {
            const int n = p * 9 + i;
            Card(grid, n + 1, icons[n], Hex(colors[i]), n == 7 || n >= 13);
        }
    }

    // The chosen archer turns on its stage, seen through a render texture.
    Image& frame = UiKit::Picture(pageRect, "Preview Frame", SpriteId::Panel, {0.0f, 1.0f}, {10.0f, 70.0f},
                                  {170.0f, 170.0f}, Hex("#3C7BE0"));
    frame.pixelsPerUnitMultiplier = 1.5f;
    RectTransform& preview =
        UiKit::Element(frame.GetRectTransform(), "Preview", Centre, {0.0f, 0.0f}, {146.0f, 146.0f});
    preview.GetGameObject().AddComponent<engine::RawImage>().texture = BuildPreviewStage();

    auto& flipper = pageRect.GetGameObject().AddComponent<PageFlipper>();
    flipper.strip = &strip;
    flipper.pageWidth = Width;
    RectTransform& dots = UiKit::Element(pageRect, "Dots", Bottom, {0.0f, 36.0f}, {200.0f, 30.0f});
    for (int i = 0; i < 2; ++i) {
        flipper.dots.push_back(&UiKit::Picture(dots, "Dot", SpriteId::Circle, Centre,
                                               {-30.0f + 60.0f * static_cast<float>(i), 0.0f}, {30.0f, 30.0f},
                                               i == 0 ? Hex("#3C7BE0") : Hex("#C5CCD6")));
    }
    engine::Button& left = ArrowButton(pageRect, "Previous Page", {0.0f, 0.5f}, 135.0f);
    engine::Button& right = ArrowButton(pageRect, "Next Page", {1.0f, 0.5f}, -45.0f);
    left.GetTransform().SetLocalScale(Vector3(0.001f, 0.001f, 1.0f));
    flipper.left = &static_cast<RectTransform&>(left.GetTransform());
    flipper.right = &static_cast<RectTransform&>(right.GetTransform());
    left.onClick.AddListener([&flipper] { flipper.Open(flipper.current - 1); });
    right.onClick.AddListener([&flipper] { flipper.Open(flipper.current + 1); });
}

void BuildBottomButtons(RectTransform& root, RewardWindow& window) {
    UiKit::TextButton(root, "Video Button", "<sprite=14> FREE", Hex("#9B6BFF"), Bottom, {-300.0f, 120.0f},
                      {480.0f, 150.0f}, DemoButton);
    engine::Button& open = UiKit::TextButton(root, "Reward Button", "<sprite=5> Reward", Hex("#38C172"),
                                             Bottom, {300.0f, 120.0f}, {480.0f, 150.0f}, DemoButton);
    open.onClick.AddListener([&window] { window.Open(); });
}

RewardWindow& BuildRewardWindow(RectTransform& root) {
    RectTransform& shell = UiKit::Stretched(root, "Reward Window");
    auto& window = shell.GetGameObject().AddComponent<RewardWindow>();

    RectTransform& dim = UiKit::Stretched(shell, "Backdrop");
    UiKit::AddImage(dim, SpriteId::White, Color(0.02f, 0.03f, 0.08f, 0.62f));
    auto& dimGroup = dim.GetGameObject().AddComponent<engine::CanvasGroup>();
    dimGroup.alpha = 0.0f;

    // The panel is an empty frame that scales; its shadow must draw before its body.
    RectTransform& panel = UiKit::Element(shell, "Panel", Centre, {0.0f, 160.0f}, {960.0f, 1060.0f});
    auto& panelGroup = panel.GetGameObject().AddComponent<engine::CanvasGroup>();
    panelGroup.alpha = 0.0f;
    Image& shadow = UiKit::Picture(panel, "Shadow", SpriteId::Shadow, Centre, {0.0f, -30.0f},
                                   {1120.0f, 1220.0f}, Color(1.0f, 1.0f, 1.0f, 0.7f));
    shadow.raycastTarget = false;
    shadow.pixelsPerUnitMultiplier = 0.5f;
    UiKit::AddImage(UiKit::Stretched(panel, "Body"), SpriteId::PanelOutlined, Hex("#FFF8EC"));
    UiKit::Picture(panel, "Header", SpriteId::Panel, Top, {0.0f, 40.0f}, {700.0f, 140.0f}, Hex("#FF8A3D"));
    UiKit::Label(panel, "Title", "Daily Reward", 80.0f, Top, {0.0f, 40.0f}, {680.0f, 130.0f}, Caption);
    UiKit::Picture(panel, "Glow", SpriteId::Circle, Centre, {0.0f, 170.0f}, {440.0f, 440.0f},
                   Color(1.0f, 0.86f, 0.4f, 0.35f))
        .raycastTarget = false;
    UiKit::Picture(panel, "Chest", GameSprite::Chest, Centre, {0.0f, 170.0f}, {380.0f, 380.0f})
        .raycastTarget = false;
    TextLabel& amount = UiKit::Label(panel, "Amount", "+250 <sprite=15>", 96.0f, Centre, {0.0f, -90.0f},
                                     {800.0f, 120.0f}, Caption);
    amount.color = Hex("#FFD34A");
    TextLabel& note =
        UiKit::Label(panel, "Note", "Watch a video to get <color=#FF8A3D><b>three times</b></color> as much!",
                     46.0f, Centre, {0.0f, -210.0f}, {760.0f, 120.0f}, Caption);
    note.outlineWidth = 0.0f;
    note.shadowColor.w = 0.0f;
    note.bold = false;
    note.color = Hex("#5A4A3A");

    engine::Button& claim = UiKit::TextButton(panel, "Claim", "Claim", Hex("#38C172"), Bottom,
                                              {-220.0f, 110.0f}, {380.0f, 140.0f}, DemoButton);
    engine::Button& triple = UiKit::TextButton(panel, "Claim x3", "<sprite=14> x3", Hex("#9B6BFF"), Bottom,
                                               {220.0f, 110.0f}, {380.0f, 140.0f}, DemoButton);
    Image& close =
        UiKit::Picture(panel, "Close", SpriteId::Close, {1.0f, 1.0f}, {-10.0f, -10.0f}, {130.0f, 130.0f});
    auto& closeButton = close.GetGameObject().AddComponent<engine::Button>();
    for (engine::Button* button : {&claim, &triple, &closeButton})
        button->onClick.AddListener([&window] { window.Close(); });

    window.backdrop = &dimGroup;
    window.panelGroup = &panelGroup;
    window.panel = &panel;
    return window;
}

void BuildUi() {
    RectTransform& root = RectTransform::Create("Canvas");
    auto& canvas = root.GetGameObject().AddComponent<engine::Canvas>();
    canvas.sortingOrder = 0;
    auto& scaler = root.GetGameObject().AddComponent<engine::CanvasScaler>();
    // Halfway between matching the screen's width and its height, so neither alone decides the
    // scale.
    scaler.matchWidthOrHeight = 0.5f;
    BuildTopBar(root);
    BuildProgress(root);
    BuildCardPage(root);
    // Built before the bottom buttons because the reward button's listener needs a reference to
    // it. That leaves the window behind those buttons in the sibling order, which is put right
    // below.
    RewardWindow& window = BuildRewardWindow(root);
    BuildBottomButtons(root, window);
    // The window draws over everything else on the canvas.
    window.GetTransform().SetAsLastSibling();
}

// The constant exists for its initialiser, which registers the demo while the program's static
// objects are set up. The scene itself is built only when the lambda is called.
const bool registered = DemoScenes::Add("UIDemo", [] {
    BuildField();
    BuildUi();
});

}  // namespace
