#include "game/Kelmor_Game/Gameplay/ShootTutorUI.h"

#include <spdlog/spdlog.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiTweens.h"
#include "game/Kelmor_Game/Gameplay/ShootTutorial.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game {

namespace {

using engine::Vector2;

/// Where the hand presses and how far back it drags, on the reference canvas.
constexpr Vector2 HandPress{250.0f, -150.0f};
constexpr Vector2 HandDrag{-230.0f, -260.0f};
constexpr float DragSeconds = 1.1f;

engine::GameObject& Hand(engine::RectTransform& root) {
    engine::Image& hand = engine::UiKit::Picture(root, "Shoot Hand", UI::GameSprite::Hand,
                                                 engine::Anchors::Centre, HandPress, {190.0f, 190.0f});
    hand.raycastTarget = false;
    engine::UiTweens::AnchorPos(hand.GetRectTransform(), HandPress + HandDrag, DragSeconds)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetEase(engine::Ease::InOutSine);
    hand.GetGameObject().SetActive(false);
    return hand.GetGameObject();
}

}  // namespace

engine::GameObject* ShootTutorUI::Named(const engine::RectTransform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

engine::RectTransform* ShootTutorUI::CanvasRoot() {
    engine::GameObject* canvas = Template::Managers::GameManager::Canvas();
    return canvas ? dynamic_cast<engine::RectTransform*>(&canvas->GetTransform()) : nullptr;
}

void ShootTutorUI::Build(ShootTutorial& tutorial) {
    engine::RectTransform* root = CanvasRoot();
    if (!root) {
        spdlog::error("the shooting tutorial needs the level canvas; this scene spawned none");
        return;
    }
    tutorial.tutor = &Hand(*root);
    // A captioned button sits on a panel of the same name.
    if (engine::GameObject* fight = Named(*root, "Start Button"))
        tutorial.button = fight->GetComponentInChildren<engine::Button>(true);
    // The battle buttons are hidden through the parent of the one named here.
    tutorial.buttons = Named(*root, "Bullet Buttons/Arrow Button");
    tutorial.sideButtons = Named(*root, "Side Buttons");
}

}  // namespace Kelmor_Game
