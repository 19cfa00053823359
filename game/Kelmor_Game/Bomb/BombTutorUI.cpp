#include "game/Kelmor_Game/Bomb/BombTutorUI.h"

#include <spdlog/spdlog.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiTweens.h"
#include "game/Kelmor_Game/Bomb/BombLevelTutor.h"
#include "game/Kelmor_Game/Gameplay/ShootTutorUI.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuild.h"

namespace Kelmor_Game::Bomb::BombTutorUI {

namespace {

using engine::RectTransform;
using engine::Vector2;
namespace Anchors = engine::Anchors;
namespace UiKit = engine::UiKit;

/// The hint's hand, from the canvas's bottom-right corner: under the bomb button, pointing up at it.
constexpr Vector2 HandBelow{-135.0f, 170.0f};

using ShootTutorUI::Named;

engine::Button* ButtonNamed(const engine::RectTransform& root, const char* path) {
    engine::GameObject* object = Named(root, path);
    // A captioned button sits on a panel of the same name.
    return object ? object->GetComponentInChildren<engine::Button>(true) : nullptr;
}

engine::Image& Fader(engine::RectTransform& root) {
    engine::Image& fader = UiKit::Fill(root, "Bomb Tutorial Fader", engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    fader.raycastTarget = false;
    // Under the ammunition buttons, so that the bomb button stays bright and tappable.
    if (engine::GameObject* ammo = Named(root, "Bullet Buttons"))
        fader.GetTransform().SetSiblingIndex(ammo->GetTransform().GetSiblingIndex());
    return fader;
}

engine::GameObject& Hint(engine::RectTransform& root) {
    RectTransform& hint =
        UiKit::Element(root, "Bomb Tutorial Hint", Anchors::BottomRight, {0.0f, 0.0f}, {1242.0f, 1100.0f});
    engine::Image& panel = UiKit::Picture(hint, "Panel", engine::SpriteId::Panel, Anchors::BottomRight,
                                          {-100.0f, 760.0f}, {900.0f, 230.0f}, UI::Look::Panel);
    panel.raycastTarget = false;
    engine::TextLabel& text = UiKit::Label(panel.GetRectTransform(), "Text", "", 60.0f, Anchors::Centre,
                                           {0.0f, 0.0f}, {820.0f, 200.0f}, UI::Look::BodyText);
    text.color = UI::Look::PanelInk;
    UI::UIBuild::Localize(text, "bomb_tutorial");
    // The hand points up at the bomb button from just below it.
    engine::Image& hand =
        UiKit::Picture(hint, "Hand", UI::GameSprite::Hand, Anchors::BottomRight, HandBelow, {170.0f, 170.0f});
    hand.raycastTarget = false;
    engine::UiTweens::AnchorPos(hand.GetRectTransform(), HandBelow + Vector2(0.0f, 30.0f), 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
    hint.GetGameObject().SetActive(false);
    return hint.GetGameObject();
}

}  // namespace

void Build(BombLevelTutor& tutor) {
    engine::RectTransform* root = ShootTutorUI::CanvasRoot();
    if (!root) {
        spdlog::error("the bomb tutorial needs the level canvas; this scene spawned none");
        return;
    }
    tutor.bombButton = Named(*root, "Bullet Buttons/Bomb Button");
    tutor.arrowButton = Named(*root, "Bullet Buttons/Arrow Button");
    tutor.startButton = ButtonNamed(*root, "Start Button");
    tutor.bombBtn = ButtonNamed(*root, "Bullet Buttons/Bomb Button");
    tutor.fader = &Fader(*root);
    tutor.tutor = &Hint(*root);
}

}  // namespace Kelmor_Game::Bomb::BombTutorUI
