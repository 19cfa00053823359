#pragma once
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

/// The easing functions, and their names as level data spells them ("OutQuad", "InOutBack").
namespace Easing {

/// The eased value of progress `t` (0..1); Back and Elastic leave 0..1 on the way.
/// Ease::Curve has no formula of its own and reads as Linear here.
float Evaluate(Ease ease, float t);
/// The ease named `name` (in any letter case); logs and returns `fallback` for an unknown name.
Ease FromName(std::string_view name, Ease fallback);
/// The name of an ease, as FromName reads it.
std::string_view Name(Ease ease);

}  // namespace Easing

}  // namespace engine
