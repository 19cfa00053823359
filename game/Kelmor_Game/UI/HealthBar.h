#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelmor_Game::Gameplay {
class ArrowmanData;
}

namespace Kelmor_Game::UI {

/// The health bar over one archer in the battle: on the level canvas, placed each frame at
/// the archer's head as the battle camera sees it. It shows only once the archer is hurt
/// and goes with its death. Each crew's bar has its own colour and its own mark (a helmet
/// on the player's, a skull on the enemy's, at opposite ends), so the teams differ without
/// their colours.
class HealthBar : public engine::Behaviour {
public:
    /// Space between the top of the figure and the bar, in world units.
    static constexpr float Gap = 0.35f;

    /// Follows `unit` from now on, in the look of its crew.
    void Follow(Gameplay::ArrowmanData& unit, bool enemy);
    /// The archer followed, or nullptr.
    Gameplay::ArrowmanData* Unit() const;
    /// The point over the archer's head where the bar sits, in world space.
    engine::Vector3 HeadPoint() const;
    /// True while the bar is on screen.
    bool Shown() const;
    /// The share of health shown: what is left of the most the archer has had.
    float Fill() const;

    /// What is drawn: switched off while the bar is hidden.
    engine::Handle<engine::GameObject> body;
    engine::Handle<engine::Image> fill;
    /// The crew's mark on its disc, moved to the crew's end of the bar.
    engine::Handle<engine::RectTransform> badge;
    engine::Handle<engine::Image> mark;

protected:
    void LateUpdate() override;

private:
    void Hide();

    engine::Handle<Gameplay::ArrowmanData> unit;
    int fullHealth = 0;
    float height = 0.0f;
};

}  // namespace Kelmor_Game::UI
