#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Material.h"

/// The looks a held arrow can be given by name, as data files write them.
namespace Kelmor_Game::Gameplay::ArrowSkins {

/// The dark steel arrow of a tougher enemy.
inline constexpr std::string_view DarkSteel = "DarkSteel";

/// True for a name this table knows.
bool Has(std::string_view name);
/// The material of `name`, shared by every arrow that wears it; nullptr for an unknown name.
std::shared_ptr<engine::Material> Find(std::string_view name);

}  // namespace Kelmor_Game::Gameplay::ArrowSkins
