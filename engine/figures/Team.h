#pragma once

namespace engine::figures {

/// Which side a figure fights for; it sets the cloth colours.
enum class Team { Player, Enemy };

}  // namespace engine::figures
