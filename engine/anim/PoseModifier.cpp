/*
 * Registers a modifier with the animation system while it is enabled and undoes its bends on
 * disabling.
 */
#include "engine/anim/PoseModifier.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void PoseModifier::OnEnable() {
    AnimationSystem::Get().Add(*this);
}

void PoseModifier::OnDisable() {
    RestorePose();
    if (Engine::HasCurrent()) AnimationSystem::Get().Remove(*this);
}

}  // namespace engine
