#include "game/Scenes/BonusTextTemplate.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/Gameplay/BonusText.h"
#include "game/Kelmor_Game/UI/Look.h"

namespace Scenes::BonusTextTemplate {

namespace {

/// World units per canvas unit: a 90-unit caption stands about 2.2 units tall, readable over
/// the enemy's bastion from the player's.
constexpr float Scale = 0.025f;
const engine::Vector2 Box{560.0f, 110.0f};

engine::GameObject& BuildText() {
    engine::RectTransform& plate = engine::RectTransform::Create("Bonus Text");
    plate.SetLocalScale(engine::Vector3(Scale));
    plate.SetSizeDelta(Box);
    auto& canvas = plate.GetGameObject().AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = 0.6f;
    // Warm gold on a dark rim reads over sky, grass and stone alike.
    engine::TextLabel& label = engine::UiKit::Label(
        plate, "Text", "", 90.0f, {0.5f, 0.5f}, {0.0f, 0.0f}, Box,
        Kelmor_Game::UI::Look::OneLine.WithColor(engine::Color(1.0f, 0.86f, 0.3f, 1.0f)));
    auto& bonus = plate.GetGameObject().AddComponent<Kelmor_Game::Gameplay::BonusText>();
    bonus.text = &label;
    return plate.GetGameObject();
}

}  // namespace

void Register() {
    engine::Templates::Register(Kelmor_Game::Gameplay::BonusText::TemplateName, BuildText);
}

}  // namespace Scenes::BonusTextTemplate
