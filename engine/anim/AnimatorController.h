#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameter.h"

namespace engine {

/// An animation controller asset: parameters and layers of state machines. Built once
/// in code, then shared by the animators of every copy of a figure.
class AnimatorController {
public:
    explicit AnimatorController(std::string name);

    const std::string& Name() const { return name; }

    // Parameters.
    AnimatorParameter& AddFloat(std::string_view name, float value = 0.0f);
    AnimatorParameter& AddInt(std::string_view name, int value = 0);
    AnimatorParameter& AddBool(std::string_view name, bool value = false);
    AnimatorParameter& AddTrigger(std::string_view name);
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    /// Index of the parameter with this hash, or -1.
    int FindParameter(int nameHash) const;

    // Layers and states.
    /// Adds a layer; returns its index.
    int AddLayer(std::string_view name, float defaultWeight = 1.0f);
    /// Adds a state playing `clip` on `layer`; returns its index in the layer.
    int AddState(int layer, std::string_view name, std::shared_ptr<const AnimationClip> clip,
                 float speed = 1.0f);
    /// Adds a state blending clips by the float `parameter`; returns its index.
    int AddBlendState(int layer, std::string_view name, std::string_view parameter,
                      std::vector<BlendTree1D::Child> children);
    /// Makes `state` start when the animator starts.
    void SetDefaultState(int layer, int state);
    /// The state for changes after it was added (speed parameter and the like).
    AnimatorState& State(int layer, int state);
    /// Adds a transition between two states of a layer (`from` may be AnimatorTransition::AnyState).
    AnimatorTransition& AddTransition(int layer, int from, int to, float duration = 0.1f);
    const std::vector<AnimatorLayer>& Layers() const { return layers; }
    /// Index of the state with this hash on `layer`, or -1.
    int FindState(int layer, int nameHash) const;

private:
    AnimatorParameter& AddParameter(std::string_view name, AnimatorParameter::Type type);
    AnimatorState& NewState(int layer, std::string_view name);

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

}  // namespace engine
