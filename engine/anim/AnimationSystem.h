#pragma once
#include "engine/anim/detail/Registry.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;
class Animator;
class Animation;
class PoseModifier;

/// Runs the animation phase: pose modifiers undo last frame's bends, animators and
/// animation players advance and pose their figures (delivering clip events), then the
/// modifiers bend the new pose. Components join while they are active and enabled.
class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine);
    /// The system of the current engine.
    static AnimationSystem& Get();

    void RunPhase(Phase phase) override;

    void Add(Animator& animator) { animators.Add(animator); }
    void Remove(Animator& animator) { animators.Remove(animator); }
    void Add(Animation& player) { players.Add(player); }
    void Remove(Animation& player) { players.Remove(player); }
    void Add(PoseModifier& modifier);
    void Remove(PoseModifier& modifier) { modifiers.Remove(modifier); }

private:
    Engine& engine;
    detail::Registry<Animator> animators;
    detail::Registry<Animation> players;
    detail::Registry<PoseModifier> modifiers;
};

}  // namespace engine
