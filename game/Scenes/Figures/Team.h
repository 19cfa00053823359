#pragma once

namespace Scenes::Figures {

/// Which side a figure fights for; it sets the cloth colours.
enum class Team { Player, Enemy };

}  // namespace Scenes::Figures
