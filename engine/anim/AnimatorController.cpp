/*
 * Assembles a controller as nested vectors: parameters, and layers that hold their states and
 * transitions. Names are hashed on entry, and the rest of the code refers to items by hash or by
 * index. A layer must be added before its states, and both states before a transition between
 * them. The references handed out point into these vectors, so a later addition to the same vector
 * can leave them dangling; indices stay good because nothing is removed.
 */
#include "engine/anim/AnimatorController.h"

#include <cassert>

#include "engine/anim/detail/NameHash.h"

namespace engine {

AnimatorController::AnimatorController(std::string name) : name(std::move(name)) {}

AnimatorParameter& AnimatorController::AddParameter(std::string_view parameter,
                                                    AnimatorParameter::Type type) {
    const int hash = detail::NameHash(parameter);
    // The check compares hashes, so two different names with the same hash trip it too. It
    // vanishes when NDEBUG is defined, and then lookups find only the first of the duplicates.
    assert(FindParameter(hash) < 0 && "a controller's parameter names must be distinct");
    // All three defaults start at zero or false; the typed Add methods then fill in the one that
    // matches the type.
    parameters.push_back(AnimatorParameter{std::string(parameter), hash, type, 0.0f, 0, false});
    return parameters.back();
}

AnimatorParameter& AnimatorController::AddFloat(std::string_view parameter, float value) {
    AnimatorParameter& p = AddParameter(parameter, AnimatorParameter::Type::Float);
    p.defaultFloat = value;
    return p;
}

AnimatorParameter& AnimatorController::AddInt(std::string_view parameter, int value) {
    AnimatorParameter& p = AddParameter(parameter, AnimatorParameter::Type::Int);
    p.defaultInt = value;
    return p;
}

AnimatorParameter& AnimatorController::AddBool(std::string_view parameter, bool value) {
    AnimatorParameter& p = AddParameter(parameter, AnimatorParameter::Type::Bool);
    p.defaultBool = value;
    return p;
}

AnimatorParameter& AnimatorController::AddTrigger(std::string_view parameter) {
    return AddParameter(parameter, AnimatorParameter::Type::Trigger);
}

// Searches in order of addition, so the index returned is also the position in Parameters().
int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::AddLayer(std::string_view layerName, float defaultWeight) {
    // The trailing 0 is the default state, so the first state added to the layer is the one it
    // starts in unless SetDefaultState changes it.
    layers.push_back(AnimatorLayer{std::string(layerName), defaultWeight, {}, {}, 0});
    return static_cast<int>(layers.size()) - 1;
}

// Adds a state with only its name and hash set; the callers supply the clip or the blend children.
// The same state name may be used again on another layer.
AnimatorState& AnimatorController::NewState(int layer, std::string_view stateName) {
    assert(layer >= 0 && layer < static_cast<int>(layers.size()));
    std::vector<AnimatorState>& states = layers[static_cast<size_t>(layer)].states;
    assert(FindState(layer, detail::NameHash(stateName)) < 0 &&
           "state names must be distinct within a layer");
    states.emplace_back();
    AnimatorState& state = states.back();
    state.name = std::string(stateName);
    state.nameHash = detail::NameHash(stateName);
    return state;
}

int AnimatorController::AddState(int layer, std::string_view stateName,
                                 std::shared_ptr<const AnimationClip> clip, float speed) {
    AnimatorState& state = NewState(layer, stateName);
    state.clip = std::move(clip);
    state.speed = speed;
    // NewState appends at the end, so the new state's index is the size less one.
    return static_cast<int>(layers[static_cast<size_t>(layer)].states.size()) - 1;
}

int AnimatorController::AddBlendState(int layer, std::string_view stateName, std::string_view parameter,
                                      std::vector<BlendTree1D::Child> children) {
    AnimatorState& state = NewState(layer, stateName);
    // Only the hash is stored and nothing is looked up here, so the parameter may be added to the
    // controller later.
    state.blend.parameterHash = detail::NameHash(parameter);
    // An empty list makes IsBlend() false, and the state then counts as a clip state without a
    // clip, of length 0.
    state.blend.children = std::move(children);
    return static_cast<int>(layers[static_cast<size_t>(layer)].states.size()) - 1;
}

void AnimatorController::SetDefaultState(int layer, int state) {
    // A bad layer throws from at(), but the state index is stored unchecked. This lets -1 through
    // for a layer that starts with nothing playing, and lets the default be set before its state
    // is added.
    layers.at(static_cast<size_t>(layer)).defaultState = state;
}

AnimatorState& AnimatorController::State(int layer, int state) {
    return layers.at(static_cast<size_t>(layer)).states.at(static_cast<size_t>(state));
}

AnimatorTransition& AnimatorController::AddTransition(int layer, int from, int to, float duration) {
    AnimatorLayer& target = layers.at(static_cast<size_t>(layer));
    assert(to >= 0 && to < static_cast<int>(target.states.size()));
    assert(from == AnimatorTransition::AnyState ||
           (from >= 0 && from < static_cast<int>(target.states.size())));
    // Fields not set here keep their defaults: no exit time, no offset and no conditions. The
    // caller adds those through the returned reference.
    AnimatorTransition transition;
    transition.from = from;
    transition.to = to;
    transition.duration = duration;
    target.transitions.push_back(std::move(transition));
    return target.transitions.back();
}

int AnimatorController::FindState(int layer, int nameHash) const {
    // A negative layer turns into a huge size_t, so at() throws for it just as for one past the
    // end.
    const std::vector<AnimatorState>& states = layers.at(static_cast<size_t>(layer)).states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
