/*
 * Updates all registered animation components once per animation phase, with the engine's frame
 * times. Last frame's bends are undone first, because a bone that no clip drives would otherwise
 * gather another bend every frame.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PoseModifier.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine(engine) {
    animators.Reserve(256);
    players.Reserve(64);
    modifiers.Reserve(64);
    engine.RunInPhase(Phase::Animation, *this);
}

AnimationSystem& AnimationSystem::Get() {
    return Engine::Current().System<AnimationSystem>();
}

void AnimationSystem::Add(PoseModifier& modifier) {
    modifiers.Add(modifier);
    // The list is sorted when a modifier joins, not per frame, so a changed ModifierOrder has no
    // effect until the next Add.
    modifiers.Sort(
        [](const PoseModifier& a, const PoseModifier& b) { return a.ModifierOrder() < b.ModifierOrder(); });
}

void AnimationSystem::RunPhase(Phase phase) {
    if (phase != Phase::Animation) return;
    const float scaled = engine.time.deltaTime;
    const float unscaled = engine.time.unscaledDeltaTime;
    modifiers.ForEach([](PoseModifier& m) { m.RestorePose(); });
    // Animators can choose unscaled time, and so keep moving while the game's time is slowed or
    // paused; players and modifiers get scaled time.
    animators.ForEach([&](Animator& a) { a.Evaluate(a.unscaledTime ? unscaled : scaled); });
    players.ForEach([&](Animation& p) { p.Advance(scaled); });
    modifiers.ForEach([&](PoseModifier& m) { m.ModifyPose(scaled); });
}

}  // namespace engine
