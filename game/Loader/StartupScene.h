#pragma once

namespace Loader {

/// The first scene the application opens: the title, the load bar and its loader, and the
/// service objects that stay for the whole run (ads and analytics, the social SDK).
namespace StartupScene {

/// The scene's name in the scene list.
inline constexpr const char* Name = "Startup";

/// Builds the scene into the scene being loaded.
void Build();

}  // namespace StartupScene

}  // namespace Loader
