#include "engine/anim/Animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/detail/ClipEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Misuse.h"

// Sections: parameters · layers and states · evaluation (state machines, mixing, root motion, events).

namespace engine {

namespace {
// Sizes the `blendWeights` scratch buffer that AddState fills without a bounds check; Bind asserts
// that no blend state exceeds it.
constexpr size_t MaxBlendChildren = 8;
// Indexed by the numeric value of AnimatorParameter::Type, so the order must follow that enum.
constexpr const char* TypeNames[] = {"a float", "an int", "a bool", "a trigger"};

// Plain numbers can be scaled and summed, which AddRootMotion needs for weighted rotations.
glm::vec4 AsVec(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
}  // namespace

// --- parameters -------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    // The new controller must be in place before ResetRuntime reads it. The old bindings no longer
    // fit, so the next Evaluate rebuilds them.
    controller = std::move(value);
    ResetRuntime();
    bound = false;
}

void Animator::ResetRuntime() {
    values.clear();
    layers.clear();
    if (!controller) return;
    // Pushed in the controller's own order, so an index from FindParameter is also valid in
    // `values`.
    for (const AnimatorParameter& p : controller->Parameters())
        values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorLayer& def : controller->Layers()) {
        Layer run;
        run.weight = def.defaultWeight;
        // A default index beyond the states, such as 0 on an empty layer, becomes -1, and the
        // layer then plays nothing.
        run.current.state = def.defaultState < static_cast<int>(def.states.size()) ? def.defaultState : -1;
        layers.push_back(run);
    }
}

// Remembers which ids were already reported, so a wrong call made every frame logs once. When the
// list is full, further new ids are reported every time.
bool Animator::FirstComplaint(int id) const {
    const auto end = complaints.begin() + static_cast<std::ptrdiff_t>(complaintCount);
    if (std::find(complaints.begin(), end, id) != end) return false;
    if (complaintCount < complaints.size()) complaints[complaintCount++] = id;
    return true;
}

int Animator::Parameter(int id, AnimatorParameter::Type type, const char* action) const {
    const int index = controller ? controller->FindParameter(id) : -1;
    if (index < 0) {
        if (!FirstComplaint(id)) return -1;
        ReportMisuse({"Animator", Name()}, "add it to the controller or fix the name",
                     "cannot {} a parameter with id {}: controller '{}' has no such parameter", action, id,
                     controller ? controller->Name() : "(none)");
        return -1;
    }
    const AnimatorParameter::Type actual = controller->Parameters()[static_cast<size_t>(index)].type;
    if (actual != type) {
        if (!FirstComplaint(id)) return -1;
        ReportMisuse({"Animator", Name()}, "use the matching setter", "parameter '{}' is {}, not {}",
                     controller->Parameters()[static_cast<size_t>(index)].name,
                     TypeNames[static_cast<int>(actual)], TypeNames[static_cast<int>(type)]);
        return -1;
    }
    return index;
}

void Animator::SetFloat(int id, float value) {
    const int i = Parameter(id, AnimatorParameter::Type::Float, "set");
    if (i >= 0) values[static_cast<size_t>(i)].f = value;
}

float Animator::GetFloat(int id) const {
    const int i = Parameter(id, AnimatorParameter::Type::Float, "read");
    return i >= 0 ? values[static_cast<size_t>(i)].f : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    const int i = Parameter(id, AnimatorParameter::Type::Int, "set");
    if (i >= 0) values[static_cast<size_t>(i)].i = value;
}

int Animator::GetInteger(int id) const {
    const int i = Parameter(id, AnimatorParameter::Type::Int, "read");
    return i >= 0 ? values[static_cast<size_t>(i)].i : 0;
}

void Animator::SetBool(int id, bool value) {
    const int i = Parameter(id, AnimatorParameter::Type::Bool, "set");
    if (i >= 0) values[static_cast<size_t>(i)].b = value;
}

bool Animator::GetBool(int id) const {
    const int i = Parameter(id, AnimatorParameter::Type::Bool, "read");
    return i >= 0 && values[static_cast<size_t>(i)].b;
}

void Animator::SetTrigger(int id) {
    const int i = Parameter(id, AnimatorParameter::Type::Trigger, "set");
    // A trigger shares the bool slot and stays set until a transition that tests it begins, or
    // ResetTrigger clears it.
    if (i >= 0) values[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(int id) {
    const int i = Parameter(id, AnimatorParameter::Type::Trigger, "reset");
    if (i >= 0) values[static_cast<size_t>(i)].b = false;
}

bool Animator::GetTrigger(int id) const {
    const int i = Parameter(id, AnimatorParameter::Type::Trigger, "read");
    return i >= 0 && values[static_cast<size_t>(i)].b;
}

// --- layers and states ------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!controller) return -1;
    const auto& defs = controller->Layers();
    for (size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0.0f;
    // Layer 0 counts as full weight whatever was stored for it, as in MixLayer.
    return layer == 0 ? 1.0f : layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) {
        ReportMisuse({"Animator", Name()}, "check the layer index", "no layer {} (the controller has {})",
                     layer, LayerCount());
        return;
    }
    layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::HasState(int layer, int stateId) const {
    return controller && layer >= 0 && layer < LayerCount() && controller->FindState(layer, stateId) >= 0;
}

void Animator::Play(int stateId, int layer, float normalizedTime) {
    for (int l = 0; l < LayerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int state = controller->FindState(l, stateId);
        if (state < 0) continue;
        EnterState(layers[static_cast<size_t>(l)], state, normalizedTime, 0.0f);
        return;
    }
    ReportMisuse({"Animator", Name()}, "check the state name",
                 "no state with id {} on layer {} of controller '{}'", stateId, layer,
                 controller ? controller->Name() : "(none)");
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer) {
    const int id = StringToHash(stateName);
    for (int l = 0; l < LayerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int state = controller->FindState(l, id);
        if (state < 0) continue;
        EnterState(layers[static_cast<size_t>(l)], state, 0.0f, seconds);
        return;
    }
    ReportMisuse({"Animator", Name()}, "check the state name", "no state '{}' on layer {}", stateName, layer);
}

void Animator::EnterState(Layer& run, int state, float normalizedTime, float fadeSeconds) {
    Playing& target = fadeSeconds > 0.0f && run.current.state >= 0 ? run.next : run.current;
    if (&target == &run.current) run.next = Playing{};
    target = Playing{state, normalizedTime, normalizedTime, true};
    run.fade = 0.0f;
    run.fadeDuration = fadeSeconds;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const {
    if (playing.state < 0) return {};
    const AnimatorState& state = StateOf(layer, playing.state);
    return AnimatorStateInfo{state.nameHash, playing.time, state.Length(), state.Loops()};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return InfoOf(layer, layers[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return InfoOf(layer, layers[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers[static_cast<size_t>(layer)].next.state >= 0;
}

const AnimatorState& Animator::StateOf(int layer, int state) const {
    return controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

const Animator::Binding& Animator::BindingOf(int layer, int state) const {
    // The bindings of all layers lie in one flat list. With layers of 3 and 2 states the offsets
    // are 0 and 3, so state 1 of layer 1 is binding 4.
    return bindings[static_cast<size_t>(stateOffsets[static_cast<size_t>(layer)] + state)];
}

// --- evaluation -------------------------------------------------------------------------

void Animator::Awake() {
    pendingEvents.reserve(16);
    // Must have its full size before the first Evaluate, since the weights are written through a
    // raw pointer.
    blendWeights.resize(MaxBlendChildren);
}

void Animator::OnEnable() {
    AnimationSystem::Get().Add(*this);
}

void Animator::OnDisable() {
    if (Engine::HasCurrent()) AnimationSystem::Get().Remove(*this);
}

void Animator::Rebind() {
    // Only marks the bindings as stale; the next Evaluate looks the bones up again.
    bound = false;
}

void Animator::Bind() {
    bound = true;
    channels.Reset(GetTransform());
    bindings.clear();
    stateOffsets.clear();
    if (!controller) return;
    for (const AnimatorLayer& def : controller->Layers()) {
        stateOffsets.push_back(static_cast<int>(bindings.size()));
        for (const AnimatorState& state : def.states) {
            Binding binding;
            const auto bindClip = [&](const AnimationClip* clip) {
                // A missing clip still gets an empty slot, so slot numbers stay equal to the child
                // numbers AddState uses.
                binding.clipChannels.emplace_back();
                if (clip) channels.BindClip(*clip, binding.clipChannels.back());
            };
            if (state.IsBlend()) {
                assert(state.blend.children.size() <= MaxBlendChildren &&
                       "a blend state has at most 8 clips");
                for (const BlendTree1D::Child& child : state.blend.children) bindClip(child.clip.get());
            } else {
                bindClip(state.clip.get());
            }
            bindings.push_back(std::move(binding));
        }
    }
}

void Animator::Evaluate(float deltaSeconds) {
    if (!controller) return;
    if (!bound) Bind();
    // The collected events point into clips held by this controller, so it has to outlive
    // DeliverEvents.
    const std::shared_ptr<const AnimatorController> keep = controller;  // a receiver may swap it
    // A negative speed freezes the animator instead of playing backwards, so fades cannot run in
    // reverse.
    const float dt = std::max(0.0f, deltaSeconds * speed);
    pendingEvents.clear();
    rootPosition = Vector3(0.0f);
    rootRotation = glm::vec4(0.0f);
    rootWeight = 0.0f;
    // All layers advance before any is mixed, so a transition begun in this frame already shows in
    // this frame's pose.
    for (int l = 0; l < LayerCount(); ++l) Advance(l, dt);
    channels.BeginPose();
    for (int l = 0; l < LayerCount(); ++l) MixLayer(l);
    channels.Write();
    ApplyRootMotion();
    DeliverEvents();
}

void Animator::Step(const AnimatorState& state, Playing& playing, float dt) const {
    playing.previous = playing.time;
    float rate = state.speed;
    if (state.speedParameterHash != 0) {
        const int p = controller->FindParameter(state.speedParameterHash);
        if (p >= 0) rate *= values[static_cast<size_t>(p)].f;
    }
    const float length = state.Length();
    if (length > 0.0f) {
        // Seconds become passes: 0.1 s at rate 1.5 in a 2 s state adds 0.075.
        playing.time += dt * rate / length;
    } else {
        // A state without length counts as finished at once, so exit times up to 1 are reached on
        // its first step.
        playing.time = 1.0f;
    }
}

void Animator::Advance(int layer, float dt) {
    Layer& run = layers[static_cast<size_t>(layer)];
    if (run.current.state < 0) return;
    Step(StateOf(layer, run.current.state), run.current, dt);
    if (run.next.state >= 0) {
        Step(StateOf(layer, run.next.state), run.next, dt);
        run.fade += dt;
        // With a duration of 0.25 and steps of 0.1, the fade ends on the third step, at 0.3. The
        // target keeps the time it has already played.
        if (run.fade >= run.fadeDuration) {
            // The cross-fade is over: the source stops, its remaining events do not fire.
            run.current = run.next;
            run.next = Playing{};
        }
    }
    // No transition is tried during a cross-fade, but one that ended just above lets the new state
    // leave in the same frame.
    if (run.next.state < 0) TryTransitions(layer);
}

// The exit time and every condition must hold together; a transition with neither passes at once.
bool Animator::Passes(const AnimatorTransition& transition, const Layer& run, bool loops) const {
    if (transition.hasExitTime) {
        const Playing& p = run.current;
        if (p.time < transition.exitTime) return false;
        if (loops) {
            // A looping source leaves on a frame that crosses the exit point of a pass, not on every later
            // frame.
            const float f = transition.exitTime - std::floor(transition.exitTime);
            // With an exit time of 0.75, going from 1.7 to 1.8 passes, since the floors of 0.95
            // and 1.05 differ; going on to 1.9 does not. If a condition fails on the crossing
            // frame, the exit waits for the next pass.
            if (std::floor(p.time - f) <= std::floor(p.previous - f)) return false;
        }
    }
    for (const AnimatorCondition& c : transition.conditions) {
        const int index = controller->FindParameter(c.parameterHash);
        // A missing parameter blocks the transition, which also lets Begin use the index without
        // checking it.
        if (index < 0) return false;
        const Value& v = values[static_cast<size_t>(index)];
        const AnimatorParameter::Type type = controller->Parameters()[static_cast<size_t>(index)].type;
        // Int values are compared as floats, because the threshold is one.
        const float number = type == AnimatorParameter::Type::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                ok = v.b;
                break;
            case AnimatorCondition::Mode::IfNot:
                ok = !v.b;
                break;
            case AnimatorCondition::Mode::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                ok = number < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                ok = number == c.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                ok = number != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TryTransitions(int layer) {
    Layer& run = layers[static_cast<size_t>(layer)];
    const AnimatorLayer& def = controller->Layers()[static_cast<size_t>(layer)];
    const bool loops = StateOf(layer, run.current.state).Loops();
    // Transitions from any state are looked at first, then those of the current state, in order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : def.transitions) {
            const bool fromAny = t.from == AnimatorTransition::AnyState;
            // The first pass takes the transitions from any state, the second all others.
            if (fromAny != (pass == 0)) continue;
            if (!fromAny && t.from != run.current.state) continue;
            // Without this, a transition from any state whose condition stays true would restart
            // its own target again and again.
            if (fromAny && t.to == run.current.state && !t.canTransitionToSelf) continue;
            if (!Passes(t, run, loops)) continue;
            Begin(run, t);
            return true;
        }
    }
    return false;
}

void Animator::Begin(Layer& run, const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions) {
        const int index = controller->FindParameter(c.parameterHash);
        if (controller->Parameters()[static_cast<size_t>(index)].type == AnimatorParameter::Type::Trigger) {
            values[static_cast<size_t>(index)].b = false;
        }
    }
    EnterState(run, transition.to, transition.offset, transition.duration);
}

void Animator::MixLayer(int layer) {
    const Layer& run = layers[static_cast<size_t>(layer)];
    if (run.current.state < 0) return;
    const float weight = layer == 0 ? 1.0f : run.weight;
    // A silent layer changes no bone and speaks no event; its states still advance.
    if (weight <= 0.0f) return;
    const float fade =
        run.next.state >= 0 && run.fadeDuration > 0.0f ? std::min(run.fade / run.fadeDuration, 1.0f) : 0.0f;
    // Events are read right after each state is mixed, while its blend weights are current.
    channels.BeginLayer();
    AddState(layer, run.current, 1.0f - fade);
    CollectStateEvents(layer, run.current);
    if (run.next.state >= 0) {
        AddState(layer, run.next, fade);
        CollectStateEvents(layer, run.next);
    }
    channels.EndLayer(weight);
}

void Animator::AddState(int layer, const Playing& playing, float weight) {
    const AnimatorState& state = StateOf(layer, playing.state);
    const Binding& binding = BindingOf(layer, playing.state);
    if (!state.IsBlend()) {
        if (state.clip)
            channels.Accumulate(*state.clip, binding.clipChannels[0],
                                detail::ClipTime(*state.clip, playing.time), weight);
    } else {
        const int p = controller->FindParameter(state.blend.parameterHash);
        // A missing parameter blends as 0. The weights land in a buffer shared by all states, so
        // AddRootMotion and CollectStateEvents must read them before the next blend state is
        // added.
        state.blend.Weights(p >= 0 ? values[static_cast<size_t>(p)].f : 0.0f, blendWeights.data());
        for (size_t i = 0; i < state.blend.children.size(); ++i) {
            const AnimationClip* clip = state.blend.children[i].clip.get();
            // All children are sampled at the same fraction of their own length, so walks of
            // different durations stay in step.
            if (clip)
                channels.Accumulate(*clip, binding.clipChannels[i], detail::ClipTime(*clip, playing.time),
                                    weight * blendWeights[i]);
        }
    }
    // Root motion comes from the base layer alone; other layers affect only the pose.
    if (layer == 0 && applyRootMotion) AddRootMotion(state, playing, weight);
}

// Adds the state's movement over this frame to the weighted sums that ApplyRootMotion turns into
// one step.
void Animator::AddRootMotion(const AnimatorState& state, const Playing& playing, float weight) {
    const auto add = [&](const AnimationClip& clip, float w) {
        if (w <= 0.0f || !clip.HasRootMotion()) return;
        const float length = clip.Length();
        float from = playing.previous;
        float to = playing.time;
        // A clip that does not loop stops moving the object at its end, even though the state's
        // time runs on.
        if (!clip.Loop()) {
            from = std::clamp(from, 0.0f, 1.0f);
            to = std::clamp(to, 0.0f, 1.0f);
        }
        Vector3 moved(0.0f);
        Quaternion turned = math::Identity();
        // Whole passes between the two times, each ending where the clip ends.
        float at = from;
        // For a 2 s clip going from 0.8 to 1.3, the first round covers 1.6 s to 2.0 s and the
        // second 0 s to 0.6 s.
        while (at < to) {
            const float passEnd = std::floor(at) + 1.0f;
            const float stop = std::min(passEnd, to);
            const float a = (at - std::floor(at)) * length;
            const float b = (stop - std::floor(at)) * length;
            // Each piece is relative to the facing at its own start, so it is rotated by the turn
            // so far; `turned` must therefore be updated after `moved`.
            moved += turned * clip.RootPositionDelta(a, b);
            turned = turned * clip.RootRotationDelta(a, b);
            at = stop;
        }
        rootPosition += w * moved;
        // q and -q are the same rotation but would cancel in a sum, so each is flipped to the side
        // of the identity.
        const float side = glm::dot(AsVec(turned), glm::vec4(0, 0, 0, 1)) < 0.0f ? -1.0f : 1.0f;
        rootRotation += w * side * AsVec(turned);
        rootWeight += w;
    };
    if (!state.IsBlend()) {
        if (state.clip) add(*state.clip, weight);
        return;
    }
    for (size_t i = 0; i < state.blend.children.size(); ++i) {
        if (state.blend.children[i].clip) add(*state.blend.children[i].clip, weight * blendWeights[i]);
    }
}

void Animator::ApplyRootMotion() {
    // Cleared even when no root motion applies, so the deltas do not keep last frame's values.
    deltaPosition = Vector3(0.0f);
    deltaRotation = math::Identity();
    // This runs after the events are collected but before they are delivered, so a state started
    // by a receiver keeps its `fresh` mark for the next frame.
    for (Layer& run : layers) {
        run.current.fresh = false;
        run.next.fresh = false;
    }
    if (!applyRootMotion || rootWeight <= 0.0f) return;
    Transform& t = GetTransform();
    // A total weight below 1 is not scaled up: a clip moving 0.4 at weight 0.25, faded with one
    // without root motion, moves the object 0.1.
    const Vector3 local = rootPosition / std::max(rootWeight, 1.0f);
    // The weight missing up to 1 counts as no turn, in line with the position.
    const glm::vec4 r = rootRotation + std::max(0.0f, 1.0f - rootWeight) * glm::vec4(0, 0, 0, 1);
    // Normalising a sum near zero would give NaN, so the identity is used instead.
    const glm::vec4 n = glm::dot(r, r) > 1e-12f ? glm::normalize(r) : glm::vec4(0, 0, 0, 1);
    // The constructor takes w first, while the vector holds it last.
    deltaRotation = Quaternion(n.w, n.x, n.y, n.z);
    // Scaled and rotated into the parent's space with the rotation from before this frame's turn,
    // so the position has to be set before the rotation.
    deltaPosition = t.LocalRotation() * (t.LocalScale() * local);
    t.SetLocalPosition(t.LocalPosition() + deltaPosition);
    // Normalised every time, so rounding errors do not build up over many frames.
    t.SetLocalRotation(glm::normalize(t.LocalRotation() * deltaRotation));
}

void Animator::CollectStateEvents(int layer, const Playing& playing) {
    const AnimatorState& state = StateOf(layer, playing.state);
    const AnimationClip* clip = state.clip.get();
    if (state.IsBlend()) {
        // Only the strongest child speaks, so a mix of two walks does not step twice.
        size_t strongest = 0;
        for (size_t i = 1; i < state.blend.children.size(); ++i) {
            // On a tie the earlier child wins: weights of 0.5 and 0.5 pick child 0.
            if (blendWeights[i] > blendWeights[strongest]) strongest = i;
        }
        clip = state.blend.children[strongest].clip.get();
    }
    if (clip) detail::CollectEvents(*clip, playing.previous, playing.time, playing.fresh, pendingEvents);
}

void Animator::DeliverEvents() {
    for (const AnimationEvent* event : pendingEvents) {
        // A receiver may disable this animator or its object; the remaining events are then
        // dropped.
        if (!IsActiveAndEnabled()) break;
        detail::DeliverEvent(GetGameObject(), *event);
    }
    // Leaves no pointers into clips that may go away once Evaluate releases the controller.
    pendingEvents.clear();
}

}  // namespace engine
