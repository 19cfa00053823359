#pragma once
#include <string_view>

namespace Scenes {

/// The projectile and preview-dot templates of a battle: the arrow, the axe and the dot.
class ProjectileTemplates {
public:
    static constexpr std::string_view ArrowName = "Arrow";
    static constexpr std::string_view AxeName = "Axe";
    static constexpr std::string_view BeeArrowName = "BeeArrow";
    static constexpr std::string_view DotName = "TrajectoryDot";

    /// Registers the templates with Templates.
    static void Register();
};

}  // namespace Scenes
