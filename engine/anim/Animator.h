#pragma once
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/detail/PoseChannels.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Plays an animation controller on the bones below its object. Each frame, in the
/// animation phase, every layer advances its state machine (transitions on parameter
/// conditions, with cross-fades), the layers are mixed by weight over the rest pose,
/// the bones are written, root motion moves this object, and clip events reach the
/// behaviours on this object that implement AnimationEventReceiver.
/// A cross-fade runs to its end before the layer looks at transitions again; triggers
/// set meanwhile wait. Switching the behaviour off freezes the figure where it is.
class Animator : public Behaviour {
public:
    /// The id of a parameter, state or layer name, for the lookups that take an id.
    static int StringToHash(std::string_view name) { return detail::NameHash(name); }

    /// Sets the controller; parameters and layers restart from its defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller.get(); }

    // Parameters, by name or by id. An unknown name is reported and ignored.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    /// Sets a trigger; it stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool GetTrigger(int id) const;

    // Layers.
    int LayerCount() const { return static_cast<int>(layers.size()); }
    /// Index of the layer with this name, or -1.
    int GetLayerIndex(std::string_view name) const;
    /// A layer's weight (the first layer always counts fully).
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // States.
    /// Jumps to a state at a normalised time, cancelling any cross-fade. `layer` -1 takes
    /// the first layer that has the state. An unknown state is reported and ignored.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f) {
        Play(StringToHash(state), layer, normalizedTime);
    }
    void Play(int stateId, int layer = -1, float normalizedTime = 0.0f);
    /// Cross-fades into a state over `seconds`, starting it from the beginning.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1);
    bool HasState(int layer, int stateId) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state a layer is fading into (empty when it is not in a transition).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    /// Advances by `deltaSeconds` (times `speed`) and poses the bones now. The animation
    /// phase calls it each frame; call it with 0 to show a state just set with Play.
    void Evaluate(float deltaSeconds);
    /// Forgets the bones found so far and takes their current placement as the rest pose.
    void Rebind();

    /// Root motion of the last evaluation, in this object's parent space.
    const Vector3& DeltaPosition() const { return deltaPosition; }
    const Quaternion& DeltaRotation() const { return deltaRotation; }

    /// Playback rate of every layer.
    float speed = 1.0f;
    /// Moves this object by the root motion of the first layer's clips.
    bool applyRootMotion = false;
    /// Follows unscaled time (for menus shown while the game is paused).
    bool unscaledTime = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        float time = 0.0f;      // normalised
        float previous = 0.0f;  // normalised time before this frame's advance
        bool fresh = true;      // started since the last evaluation
    };
    struct Layer {
        Playing current;
        Playing next;
        float fade = 0.0f;
        float fadeDuration = 0.0f;
        float weight = 1.0f;
    };
    struct Binding {
        std::vector<std::vector<int>> clipChannels;  // one list per clip of the state
    };

    int Parameter(int id, AnimatorParameter::Type type, const char* action) const;
    /// True the first time a misused id is seen, so a mistake repeated every frame logs once.
    bool FirstComplaint(int id) const;
    const AnimatorState& StateOf(int layer, int state) const;
    const Binding& BindingOf(int layer, int state) const;
    void Bind();
    void ResetRuntime();
    void Advance(int layer, float dt);
    void Step(const AnimatorState& state, Playing& playing, float dt) const;
    bool TryTransitions(int layer);
    bool Passes(const AnimatorTransition& transition, const Layer& run, bool loops) const;
    void Begin(Layer& run, const AnimatorTransition& transition);
    void EnterState(Layer& run, int state, float normalizedTime, float fadeSeconds);
    void MixLayer(int layer);
    void AddState(int layer, const Playing& playing, float weight);
    void AddRootMotion(const AnimatorState& state, const Playing& playing, float weight);
    void ApplyRootMotion();
    void CollectStateEvents(int layer, const Playing& playing);
    void DeliverEvents();
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Value> values;
    std::vector<Layer> layers;
    std::vector<int> stateOffsets;  // first binding of each layer
    std::vector<Binding> bindings;
    detail::PoseChannels channels;
    bool bound = false;
    std::vector<float> blendWeights;
    std::vector<const AnimationEvent*> pendingEvents;
    mutable std::array<int, 8> complaints{};
    mutable size_t complaintCount = 0;
    Vector3 rootPosition{0.0f};
    glm::vec4 rootRotation{0.0f};
    float rootWeight = 0.0f;
    Vector3 deltaPosition{0.0f};
    Quaternion deltaRotation = math::Identity();
};

}  // namespace engine
