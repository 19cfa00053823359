/*
 * Registers the latest generator to wake as the instance; only that one's destruction clears it.
 */
#include "game/Kelmor_Game/Keys/KeyGenerator.h"

namespace Kelmor_Game::Keys {

engine::Handle<KeyGenerator> KeyGenerator::instance;

void KeyGenerator::Awake() {
    instance = this;
}

void KeyGenerator::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace Kelmor_Game::Keys
