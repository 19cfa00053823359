#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"

namespace Kelmor_Game::Gameplay {
class ArrowmanData;
}

namespace Kelmor_Game::UI {

/// The health a blow took ("-2"), rising and fading over the struck archer, with the
/// head-shot mark under it for a head shot. Built once with its level and reused: showing
/// one formats into the label's own storage and creates nothing.
class DamagePopup : public engine::Behaviour {
public:
    /// How long one shows, in seconds.
    float seconds = 0.9f;
    /// How far it rises over that time, in world units.
    float rise = 1.1f;
    /// The share of the time it stays fully opaque before it fades.
    float holdShare = 0.4f;

    /// Shows the blow `damage` on `unit` rising from `world`, `sideways` canvas units off it;
    /// `headShot` adds the mark.
    void Show(Gameplay::ArrowmanData& unit, const engine::Vector3& world, float sideways, int damage,
              bool headShot);
    /// True while it shows a blow on `unit` that is younger than `seconds`.
    bool FreshOn(const Gameplay::ArrowmanData& unit, float seconds) const;
    /// True while it rises.
    bool Playing() const { return GetGameObject().ActiveSelf(); }
    /// The opacity it is drawn with now.
    float Alpha() const;

    engine::Handle<engine::TextLabel> number;
    engine::Handle<engine::TextLabel> headShotMark;
    /// Fades the number with its rim and the mark together.
    engine::Handle<engine::CanvasGroup> group;

protected:
    void LateUpdate() override;

private:
    void Place();

    engine::Handle<Gameplay::ArrowmanData> source;
    engine::Vector3 from{0.0f};
    float shift = 0.0f;
    float age = 0.0f;
};

}  // namespace Kelmor_Game::UI
