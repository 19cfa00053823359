#include "game/Kelmor_Game/Gameplay/Bastion.h"

namespace Kelmor_Game::Gameplay {

void Bastion::Init() {
    IsThrowed = false;
}

}  // namespace Kelmor_Game::Gameplay
