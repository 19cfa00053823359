#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Template/Managers/InitObject.h"

namespace engine {
class Button;
}

namespace Kelmor_Game {
class BulletSelector;
}

namespace Kelmor_Game::Bomb {

/// The bomb button of the battle: its face fills around like a clock as the bomb charges,
/// pulses while the bomb is ready and wears a check badge while the bomb is selected, so the
/// state reads without its colours.
class BombButton : public Template::Managers::InitObject {
public:
    /// Seconds a change of colour takes.
    static constexpr float FadeSeconds = 0.5f;
    /// Above this fill the bomb counts as ready.
    static constexpr float ReadyFill = 0.99f;

    /// Dresses `button` as the bomb button: the charge fill under its icon, the selected
    /// badge and this component.
    static BombButton& AddTo(engine::Button& button);

    /// Follows the charge, picks the colour of the state and pulses while ready.
    void Check();
    void FixedUpdateObject() override;

    /// The charge, a radial fill of the face.
    engine::Handle<engine::Image> value;
    /// What pulses while the bomb is ready.
    engine::Handle<engine::RectTransform> animaion;
    /// The badge shown while the bomb is selected.
    engine::Handle<engine::GameObject> selectedMark;
    /// Colours of the ready, charging and selected bomb.
    engine::Color notActive{1.0f, 0.8078431f, 0.0f, 1.0f};
    engine::Color active{0.3254902f, 0.5019608f, 1.0f, 1.0f};
    engine::Color selected{0.3254902f, 0.5019608f, 1.0f, 1.0f};
    /// The player's projectile choice, taken when it starts.
    engine::Handle<BulletSelector> selector;

protected:
    void Start() override;

private:
    void Pulse(bool on);

    engine::Color shownTarget{0.0f};
    engine::Tween pulse;
};

}  // namespace Kelmor_Game::Bomb
