/*
 * Builds transition conditions for each test mode, keeping a hash in place of the parameter's name
 * so that a condition holds only plain numbers.
 */
#include "engine/anim/AnimatorCondition.h"

#include "engine/anim/detail/NameHash.h"

namespace engine {

namespace {
AnimatorCondition Make(std::string_view parameter, AnimatorCondition::Mode mode, float threshold) {
    return AnimatorCondition{detail::NameHash(parameter), mode, threshold};
}
}  // namespace

AnimatorCondition AnimatorCondition::If(std::string_view parameter) {
    return Make(parameter, Mode::If, 0.0f);
}
AnimatorCondition AnimatorCondition::IfNot(std::string_view parameter) {
    return Make(parameter, Mode::IfNot, 0.0f);
}
AnimatorCondition AnimatorCondition::Greater(std::string_view parameter, float threshold) {
    return Make(parameter, Mode::Greater, threshold);
}
AnimatorCondition AnimatorCondition::Less(std::string_view parameter, float threshold) {
    return Make(parameter, Mode::Less, threshold);
}
// The integer is kept in the float threshold, which holds whole numbers exactly up to 16777216;
// 16777217 would be stored as 16777216.
AnimatorCondition AnimatorCondition::Equals(std::string_view parameter, int value) {
    return Make(parameter, Mode::Equals, static_cast<float>(value));
}
AnimatorCondition AnimatorCondition::NotEqual(std::string_view parameter, int value) {
    return Make(parameter, Mode::NotEqual, static_cast<float>(value));
}

}  // namespace engine
