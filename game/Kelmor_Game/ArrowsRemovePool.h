#pragma once
#include <deque>

#include "engine/core/Handle.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {

namespace Gameplay {
class Arrow;
}

/// Bounds the spent projectiles left in the scene: past the game data's limit the oldest
/// shrinks away.
class ArrowsRemovePool : public Template::Managers::InitObject {
public:
    /// The scene's pool, set when it starts.
    static ArrowsRemovePool* Instance() { return instance.Get(); }
    void StartObject() override;
    /// Registers a spent projectile.
    void AddArrow(Gameplay::Arrow& arrow);
    /// The spent projectiles, oldest first.
    const std::deque<engine::Handle<Gameplay::Arrow>>& Arrows() const { return arrows; }

private:
    static int Limit();

    std::deque<engine::Handle<Gameplay::Arrow>> arrows;
    static engine::Handle<ArrowsRemovePool> instance;
};

}  // namespace Kelmor_Game
