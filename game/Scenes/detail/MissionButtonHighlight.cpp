/*
 * Builds a looping wiggle clip in code, attaches it to the button in a disabled Animation and
 * passes that component to the hider.
 */
#include "game/Scenes/detail/MissionButtonHighlight.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/UI/UISideButtonsHider.h"

namespace Scenes::detail {

void AddMissionButtonHighlight(engine::GameObject& button, Kelmor_Game::UI::UISideButtonsHider& hider) {
    auto clip = std::make_shared<engine::AnimationClip>("MissionButton", 1.4f, true);
    // The track needs a child called "Icon", as CanvasWidgets::IconButton creates. The last key is
    // at 0.48 s, so the icon rests for 0.92 s of the 1.4 s.
    clip->Track("Icon")
        .Rotation(0.0f, engine::Vector3(0.0f))
        .Rotation(0.12f, {0.0f, 0.0f, 14.0f})
        .Rotation(0.24f, {0.0f, 0.0f, -14.0f})
        .Rotation(0.36f, {0.0f, 0.0f, 10.0f})
        .Rotation(0.48f, engine::Vector3(0.0f));
    auto& animation = button.AddComponent<engine::Animation>();
    animation.AddClip(std::move(clip));
    animation.SetEnabled(false);
    hider.buttonQuestsAnim = &animation;
}

}  // namespace Scenes::detail
