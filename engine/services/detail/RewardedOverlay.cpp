#include "engine/services/detail/RewardedOverlay.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Colors.h"
#include "engine/services/LocalAdsService.h"
#include "engine/services/detail/OverlayUi.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"

namespace engine::detail {
namespace {
// The overlay stays up a moment after the reward so the player sees it was earned.
constexpr float ShowRewardSeconds = 1.2f;
constexpr int OverlayOrder = 1000;
using namespace engine::Anchors;

/// The game's text of `key`, else the English one.
std::string_view Text(std::string_view key, std::string_view english) {
    return UiSystem::Get().Text(key, english);
}
}  // namespace

RewardedOverlay& RewardedOverlay::Create(LocalAdsService& service, float seconds) {
    RectTransform& root = OverlayUi::Canvas("Rewarded Video", OverlayOrder);
    auto& overlay = root.GetGameObject().AddComponent<RewardedOverlay>();
    overlay.service = &service;
    // A negative length counts as zero, which earns the reward on the first Update.
    overlay.seconds = std::max(0.0f, seconds);
    overlay.remaining = overlay.seconds;
    // Build has to run before the first Update, which uses the glyph, progress and countdown
    // pointers without testing them.
    overlay.Build(root);
    return overlay;
}

void RewardedOverlay::Build(RectTransform& root) {
    // The backdrop catches every touch, so the game underneath cannot be played meanwhile.
    UiKit::Fill(root, "Ad Backdrop", Colors::FromHex("#0B0E1A"));
    RectTransform& screen = UiKit::Picture(root, "Ad Screen", SpriteId::Panel, Centre, {0.0f, 120.0f},
                                           {1100.0f, 1300.0f}, Colors::FromHex("#2D3A6B"))
                                .GetRectTransform();
    UiKit::Picture(screen, "Ad Glow", SpriteId::Circle, Centre, {0.0f, 120.0f}, {760.0f, 760.0f},
                   Color(0.55f, 0.65f, 1.0f, 0.25f))
        .raycastTarget = false;
    glyph = &UiKit::Picture(screen, "Ad Glyph", SpriteId::Video, Centre, {0.0f, 120.0f}, {440.0f, 440.0f},
                            Color(1.0f));
    glyph->raycastTarget = false;
    UiKit::Label(screen, "Ad Title", Text("ad_title", "Sponsored video"), 84.0f, {0.5f, 1.0f},
                 {0.0f, -110.0f}, {1000.0f, 120.0f}, OverlayUi::LabelLook);
    status = &UiKit::Label(screen, "Ad Status", Text("ad_watch", "Watch to the end for your reward"), 52.0f,
                           Centre, {0.0f, -270.0f}, {1000.0f, 140.0f}, OverlayUi::LabelLook);
    UiKit::Picture(screen, "Ad Bar Back", SpriteId::Bar, {0.5f, 0.0f}, {0.0f, 120.0f}, {900.0f, 56.0f},
                   Color(0.05f, 0.07f, 0.15f, 0.8f));
    progress = &UiKit::Picture(screen, "Ad Bar", SpriteId::Bar, {0.5f, 0.0f}, {0.0f, 123.0f}, {888.0f, 44.0f},
                               Colors::FromHex("#FFC93C"));
    progress->fillAmount = 0.0f;

    Image& timer = UiKit::Picture(root, "Ad Timer", SpriteId::Circle, {0.0f, 1.0f}, {130.0f, -150.0f},
                                  {150.0f, 150.0f}, Color(0.0f, 0.0f, 0.0f, 0.55f));
    countdown = &UiKit::Label(timer.GetRectTransform(), "Ad Countdown", "", 70.0f, Centre, {0.0f, 0.0f},
                              {150.0f, 150.0f}, OverlayUi::LabelLook);
    Image& close = UiKit::Picture(root, "Ad Close", SpriteId::Close, {1.0f, 1.0f}, {-130.0f, -150.0f},
                                  {160.0f, 160.0f}, Color(1.0f));
    close.GetGameObject().AddComponent<Button>().onClick.AddListener([this] { Close(); });
    UiKit::TextButton(root, "Ad Learn More", Text("ad_learn_more", "Learn more"), Colors::FromHex("#38C172"),
                      {0.5f, 0.0f}, {0.0f, 220.0f}, {620.0f, 150.0f}, OverlayUi::ButtonLook)
        .onClick.AddListener([this] {
            if (service && !closed) service->OverlayClicked();
        });
}

void RewardedOverlay::Update() {
    if (closed) return;
    // Unscaled, so the video goes on while the game is paused by its time scale.
    const float dt = Time::UnscaledDeltaTime();
    // After the reward only this pause is left to run; returning here also keeps Reward from being
    // called twice.
    if (rewarded) {
        afterReward += dt;
        if (afterReward >= ShowRewardSeconds) Close();
        return;
    }
    remaining = std::max(0.0f, remaining - dt);
    // With 5 seconds in all and 2.3 left, the bar stands at 0.54 and the countdown below shows 3.
    // A zero length goes straight to full, avoiding a division by zero.
    progress->fillAmount = seconds > 0.0f ? 1.0f - remaining / seconds : 1.0f;
    // Rounding up keeps 1 on screen until the time has really run out.
    countdown->SetText(fmt::format("{}", static_cast<int>(std::ceil(remaining))));
    // Swings the scale between 0.94 and 1.06, about once every 1.26 seconds.
    const float pulse = 1.0f + 0.06f * std::sin(Time::UnscaledTime() * 5.0f);
    glyph->GetRectTransform().SetLocalScale(Vector3(pulse, pulse, 1.0f));
    if (remaining <= 0.0f) Reward();
}

void RewardedOverlay::Reward() {
    rewarded = true;
    countdown->SetText("<sprite=7>");
    status->color = Colors::FromHex("#FFD34A");
    status->SetText(Text("ad_rewarded", "Reward earned!"));
    if (service) service->OverlayRewarded();
}

void RewardedOverlay::Close() {
    // Both the close button and the timed end come here; the flag lets only the first of them
    // report and destroy.
    if (closed) return;
    closed = true;
    if (service) service->OverlayClosed();
    // Removes the canvas root that carries this component, and the screen with it.
    engine::Destroy(GetGameObject());
}

}  // namespace engine::detail
