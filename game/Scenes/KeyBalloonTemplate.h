#pragma once
#include <string_view>

namespace Scenes {

/// The key balloon: a small striped balloon bobbing in the air with a golden key hanging
/// under it; the level's key draw places a copy at one of the level's key points.
namespace KeyBalloonTemplate {

/// The template's name, as keysOptions.keyTemplate gives it.
inline constexpr std::string_view Name = "Key Balloon";

/// Registers the template with Templates.
void Register();

}  // namespace KeyBalloonTemplate

}  // namespace Scenes
