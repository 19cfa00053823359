#include "game/Kelmor_Game/Gameplay/ArrowSkins.h"

#include "engine/render/Colors.h"

namespace Kelmor_Game::Gameplay::ArrowSkins {

bool Has(std::string_view name) {
    return name == DarkSteel;
}

std::shared_ptr<engine::Material> Find(std::string_view name) {
    // Dark blue-black steel: far from the plain wood, so a player sees the enemy is tougher.
    static const auto darkSteel = std::make_shared<engine::Material>(engine::Colors::FromHex("#2B3340"));
    return name == DarkSteel ? darkSteel : nullptr;
}

}  // namespace Kelmor_Game::Gameplay::ArrowSkins
