#include "game/Scenes/WeaponUnlockTemplate.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/SuperWeapons/UIWeaponEnabler.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Scenes/SuperWeaponSettings.h"

namespace Scenes {

namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
using engine::Vector3;
using Kelmor_Game::SuperWeapons::UIWeaponEnabler;
namespace UiKit = engine::UiKit;
namespace Look = Kelmor_Game::UI::Look;
namespace UIBuild = Kelmor_Game::UI::UIBuild;
using namespace engine::Anchors;

// The card stands under the win panel, clear of its next button.
constexpr Vector2 CardPosition{0.0f, -650.0f};
constexpr Vector2 CardSize{940.0f, 300.0f};
constexpr Vector2 PictureAt{-300.0f, 0.0f};
constexpr float PictureSize = 230.0f;
const Color Card = engine::Colors::FromHex("#1B2440");
const Color Unfilled{1.0f, 1.0f, 1.0f, 0.28f};
const Color Gold = engine::Colors::FromHex("#FFD54A");

/// A turn about the screen's axis every quarter of `seconds`, so the keys never take the short way back.
void Spin(engine::BoneTrack& track, float seconds, float degrees) {
    track.interpolation = engine::Interpolation::Linear;
    for (int quarter = 0; quarter <= 4; ++quarter)
        track.Rotation(seconds * static_cast<float>(quarter) / 4.0f,
                       Vector3(0.0f, 0.0f, degrees * static_cast<float>(quarter) / 4.0f));
}

/// The rays turn slowly and the picture gives a shake as it starts to fill.
std::shared_ptr<engine::AnimationClip> OpenPanel(float delay) {
    auto clip = std::make_shared<engine::AnimationClip>("OpenPanel", 8.0f, true);
    Spin(clip->Track("Weapon Unlock/Luchi"), 8.0f, -360.0f);
    clip->Track("Weapon Unlock/Picture")
        .Rotation(0.0f, Vector3(0.0f))
        .Rotation(delay, Vector3(0.0f))
        .Rotation(delay + 0.12f, {0.0f, 0.0f, 9.0f})
        .Rotation(delay + 0.24f, {0.0f, 0.0f, -9.0f})
        .Rotation(delay + 0.36f, {0.0f, 0.0f, 5.0f})
        .Rotation(delay + 0.5f, Vector3(0.0f));
    return clip;
}

/// Nothing is left to unlock: the win panel's stars turn a full circle each way instead.
std::shared_ptr<engine::AnimationClip> OpenPanel2() {
    auto clip = std::make_shared<engine::AnimationClip>("OpenPanel2", 1.2f, false);
    Spin(clip->Track("Panel/Star Left"), 1.0f, 360.0f);
    Spin(clip->Track("Panel/Star Right"), 1.0f, -360.0f);
    clip->Track("Panel/Icon")
        .Rotation(0.0f, Vector3(0.0f))
        .Rotation(0.3f, {0.0f, 0.0f, 12.0f})
        .Rotation(0.6f, {0.0f, 0.0f, -12.0f})
        .Rotation(0.9f, {0.0f, 0.0f, 6.0f})
        .Rotation(1.2f, Vector3(0.0f));
    return clip;
}

Image& Rays(RectTransform& card) {
    Image& glow = UiKit::Picture(card, "Luchi", SpriteId::Circle, Centre, PictureAt, {330.0f, 330.0f},
                                 Color(1.0f, 0.84f, 0.3f, 0.28f));
    glow.raycastTarget = false;
    for (float turn : {0.0f, 36.0f}) {
        Image& star = UiKit::Picture(glow.GetRectTransform(), "Ray", Kelmor_Game::UI::GameSprite::Star,
                                     Centre, {0.0f, 0.0f}, {330.0f, 330.0f}, Color(1.0f, 0.9f, 0.45f, 0.45f));
        star.raycastTarget = false;
        star.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, turn});
    }
    return glow;
}

void Picture(RectTransform& card, UIWeaponEnabler& enabler) {
    RectTransform& picture = UiKit::Element(card, "Picture", Centre, PictureAt, {PictureSize, PictureSize});
    Image& back = UiKit::Picture(picture, "Back", SpriteId::White, Centre, {0.0f, 0.0f},
                                 {PictureSize, PictureSize}, Unfilled);
    // The fill rises from the bottom, a shape that tells the progress without its colour.
    Image& forward =
        UiKit::Picture(picture, "Forward", SpriteId::White, Centre, {0.0f, 0.0f}, {PictureSize, PictureSize});
    forward.type = Image::Type::Filled;
    forward.fillMethod = Image::FillMethod::Vertical;
    forward.fillOrigin = 0;
    for (Image* image : {&back, &forward}) image->raycastTarget = false;
    enabler.back = &back;
    enabler.forward = &forward;
}

void Captions(RectTransform& card, UIWeaponEnabler& enabler) {
    constexpr float TextX = 130.0f;
    constexpr Vector2 Box{600.0f, 80.0f};
    UIBuild::Localize(UiKit::Label(card, "Title", "", 46.0f, Centre, {TextX, 85.0f}, Box,
                                   Look::OneLine.WithColor(Color(1.0f))),
                      "weapon_new");
    engine::TextLabel& name = UIBuild::Localize(UiKit::Label(card, "Name", "", 76.0f, Centre, {TextX, 0.0f},
                                                             {600.0f, 100.0f}, Look::OneLine.WithColor(Gold)),
                                                "weapon_bomb");
    enabler.weaponName = name.GetGameObject().GetComponent<Localization::LocalizedText>();
    enabler.progress = &UiKit::Label(card, "Progress", "", 46.0f, Centre, {TextX, -85.0f}, Box,
                                     Look::OneLine.WithColor(Color(1.0f)));
}

void Buttons(RectTransform& canvas, UIWeaponEnabler& enabler, const SuperWeaponSettings& settings) {
    for (const SuperWeaponSettings::Unlock& unlock : settings.unlocks) {
        UIWeaponEnabler::WeaponEnabler& entry = enabler.enabler.emplace_back();
        entry.sprite = unlock.sprite;
        entry.openLevel = unlock.openLevel;
        entry.tutorialName = unlock.tutorialName;
        entry.caption = unlock.caption;
        if (unlock.button.empty()) continue;
        if (engine::Transform* button = canvas.Find(unlock.button)) {
            entry.button = &button->GetGameObject();
        } else {
            spdlog::error("{}: the unlock of \"{}\" names the button \"{}\", which the level canvas lacks",
                          SuperWeaponSettings::File, unlock.caption, unlock.button);
        }
    }
}

}  // namespace

UIWeaponEnabler& WeaponUnlockTemplate::AddTo(RectTransform& winScreen, RectTransform& canvas,
                                             const SuperWeaponSettings& settings) {
    Image& card =
        UiKit::Picture(winScreen, "Weapon Unlock", SpriteId::Panel, Centre, CardPosition, CardSize, Card);
    card.raycastTarget = false;
    RectTransform& rect = card.GetRectTransform();
    // The canvas is always active, so the enabler starts and hears the turns while the win
    // screen is still hidden.
    auto& enabler = canvas.GetGameObject().AddComponent<UIWeaponEnabler>();
    enabler.holder = &card.GetGameObject();
    enabler.luchi = &Rays(rect).GetGameObject();
    Picture(rect, enabler);
    Captions(rect, enabler);
    Buttons(canvas, enabler, settings);
    enabler.delay = settings.delay;
    auto& animation = winScreen.GetGameObject().AddComponent<engine::Animation>();
    enabler.animationClips = {OpenPanel(settings.delay), OpenPanel2()};
    for (const auto& clip : enabler.animationClips) animation.AddClip(clip);
    enabler.animation = &animation;
    return enabler;
}

}  // namespace Scenes
