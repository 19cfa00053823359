#include "game/Kelmor_Game/Bomb/BombButton.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiTweens.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::Bomb {

namespace {

constexpr float PulseScale = 1.12f;
constexpr float PulseSeconds = 0.45f;
/// The badge's share of the button's diameter.
constexpr float BadgeShare = 0.42f;
const engine::Color BadgeInk{0.08f, 0.1f, 0.18f, 1.0f};

}  // namespace

BombButton& BombButton::AddTo(engine::Button& button) {
    // The kit's round button is its face picture with the button on it.
    engine::RectTransform& face = button.GetGameObject().GetComponent<engine::Image>()->GetRectTransform();
    engine::Image& charge =
        engine::UiKit::AddImage(engine::UiKit::Stretched(face, "Bomb Charge"), engine::SpriteId::Circle);
    charge.raycastTarget = false;
    charge.type = engine::Image::Type::Filled;
    charge.fillMethod = engine::Image::FillMethod::Radial360;
    charge.fillOrigin = 2;
    charge.fillAmount = 0.0f;
    // Under the icon, which the kit made first.
    charge.GetTransform().SetAsFirstSibling();
    const float diameter = face.SizeDelta().x;
    const engine::Vector2 badge{diameter * BadgeShare};
    engine::Image& mark =
        engine::UiKit::Picture(face, "Selected Mark", engine::SpriteId::Circle, engine::Anchors::TopRight,
                               {-badge.x * 0.2f, -badge.y * 0.2f}, badge, engine::Color(1.0f));
    mark.raycastTarget = false;
    engine::UiKit::Picture(mark.GetRectTransform(), "Check", engine::SpriteId::Check, engine::Anchors::Centre,
                           {0.0f, 0.0f}, badge * 0.66f, BadgeInk)
        .raycastTarget = false;
    mark.GetGameObject().SetActive(false);
    BombButton& logic = face.GetGameObject().AddComponent<BombButton>();
    logic.value = &charge;
    logic.animaion = &face;
    logic.selectedMark = &mark.GetGameObject();
    return logic;
}

void BombButton::Start() {
    if (Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel()) {
        if (Gameplay::Bastion* player = level->Player()) selector = player->GetComponent<BulletSelector>();
    }
    SubscribeFixedUpdateObject();
    Check();
}

void BombButton::FixedUpdateObject() {
    if (IsActiveAndEnabled()) Check();
}

void BombButton::Check() {
    engine::Image* fill = value.Get();
    const BombAdder* bombs = BombAdder::Instance();
    const float charge = bombs ? bombs->GetTime() : 0.0f;
    if (!fill) return;
    fill->fillAmount +=
        (charge - fill->fillAmount) * std::clamp(5.0f * engine::Time::FixedDeltaTime(), 0.0f, 1.0f);
    const BulletSelector* choice = selector.Get();
    const bool isSelected = choice && choice->GetBullet() != 0;
    const engine::Color target = isSelected ? selected : fill->fillAmount > ReadyFill ? notActive : active;
    if (target != shownTarget) {
        shownTarget = target;
        engine::Tweens::Kill(*fill);
        engine::UiTweens::Color(*fill, target, FadeSeconds);
    }
    if (engine::GameObject* mark = selectedMark.Get()) {
        if (mark->ActiveSelf() != isSelected) mark->SetActive(isSelected);
    }
    Pulse(charge >= 1.0f);
}

void BombButton::Pulse(bool on) {
    engine::RectTransform* rect = animaion.Get();
    if (!rect || on == pulse.IsActive()) return;
    if (on) {
        pulse = engine::UiTweens::Scale(*rect, PulseScale, PulseSeconds)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::InOutSine);
        return;
    }
    pulse.Kill();
    rect->GetTransform().SetLocalScale(engine::Vector3(1.0f));
}

}  // namespace Kelmor_Game::Bomb
