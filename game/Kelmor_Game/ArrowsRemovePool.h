#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "game/Kelmor_Game/RingQueue.h"
#include "game/Template/Managers/InitObject.h"

namespace engine {
class Transform;
}

namespace Kelmor_Game {

namespace Gameplay {
class Arrow;
}

/// Bounds the spent projectiles left in the scene: past the game data's limit the oldest
/// shrinks away. It also keeps the nodes that hold stuck projectiles, made when the level
/// starts, so that a hit creates nothing; a shrunk projectile gives its node back.
class ArrowsRemovePool : public Template::Managers::InitObject {
public:
    /// The scene's pool, set when it starts.
    static ArrowsRemovePool* Instance() { return instance.Get(); }
    /// Makes room for the spent-projectile limit and the holders of the level's worst case.
    void StartObject() override;
    /// Tops the holders up to the worst case of the crews now standing and makes room under
    /// every solid collider for projectiles to stick, so hits in battle allocate nothing.
    /// The level calls it again when the battle starts, once the crews are complete.
    void Prepare();
    /// Registers a spent projectile.
    void AddArrow(Gameplay::Arrow& arrow);
    /// The spent projectiles, oldest first.
    std::vector<engine::Handle<Gameplay::Arrow>> Arrows() const;
    /// An empty, active node named Arrow::HolderName under `parent` with an identity local
    /// pose: from the scene's pool when there is one, else made anew.
    static engine::Transform& TakeHolder(engine::Transform& parent);
    /// Takes `holder` back once nothing sticks in it; anything but an empty holder is left alone.
    void GiveBackHolder(engine::Transform* holder);
    /// Holders waiting in the pool.
    int FreeHolders() const { return static_cast<int>(freeHolders.size()); }

    /// Spent projectiles kept in the scene before the oldest shrinks away (the game data's).
    static int Limit();

private:
    /// Stuck projectiles that can exist at once: the spent limit, plus one volley of every
    /// archer of the level still shrinking away.
    static int WorstCaseHolders();
    /// Projectiles a collider holds before its list of children has to grow.
    static constexpr int StuckPerTarget = 16;
    void AddHolders(int count);
    engine::Transform& NextHolder(engine::Transform& parent);
    /// The shrunk projectile leaves its holder, and the holder comes back to the pool.
    void Recycle(Gameplay::Arrow& arrow);

    RingQueue<engine::Handle<Gameplay::Arrow>> arrows;
    std::vector<engine::Handle<engine::Transform>> freeHolders;
    int holdersMade = 0;
    static engine::Handle<ArrowsRemovePool> instance;
};

}  // namespace Kelmor_Game
