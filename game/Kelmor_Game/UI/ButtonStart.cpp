/*
 * Replays the button's pop-in from scale zero on each enable, using the rest scale remembered from
 * the first one.
 */
#include "game/Kelmor_Game/UI/ButtonStart.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Kelmor_Game::UI {

void ButtonStart::OnEnable() {
    engine::Transform& transform = GetTransform();
    // A show during the entrance would otherwise remember the half-grown scale.
    if (!scaleKnown) {
        restScale = transform.LocalScale();
        scaleKnown = true;
    }
    transform.SetLocalScale(engine::Vector3(0.0f));
    // Ends an entrance still running from the last show.
    engine::Tweens::Kill(transform);
    // Waits until 0.5 s, reaches the rest scale at 0.7 s and finishes the bounce at 1.7 s.
    engine::Tweens::CreateSequence()
        .AppendInterval(0.5f)
        .Append(engine::TransformTweens::Scale(transform, restScale, 0.2f))
        .Append(engine::TransformTweens::PunchScale(transform, engine::Vector3(0.2f), 1.0f, 5, 1.0f))
        .SetLink(GetGameObject());
}

}  // namespace Kelmor_Game::UI
