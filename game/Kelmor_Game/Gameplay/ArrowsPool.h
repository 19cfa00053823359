#pragma once
#include <map>

#include "engine/core/Handle.h"
#include "game/Kelmor_Game/RingQueue.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {
class SelectedBullet;
}

namespace Kelmor_Game::Gameplay {

class Arrow;

/// Projectiles spawned when the level starts, by bullet id and weapon type, so a volley
/// spawns nothing. Spent ones go to ArrowsRemovePool, which gives them back here once it has
/// shrunk them away, so that a long battle stops spawning.
class ArrowsPool : public Template::Managers::InitObject {
public:
    /// The level's pool, set when it starts.
    static ArrowsPool* Instance() { return instance.Get(); }
    /// Spawns `arrowsCount` projectiles of every kind of the table.
    void StartObject() override;
    /// Spawns what the archers now standing can have out at once, of each kind they shoot:
    /// the spent ones kept in the scene and two volleys. The level calls it when the battle
    /// starts, so that no volley spawns anything.
    void Prepare();
    /// A ready projectile of (`selectedID`, `type`); an unknown type uses type 0 and an
    /// exhausted list spawns a new one.
    Arrow* GetArrow(int selectedID, int type);
    /// Spawns a new projectile of (`id`, `type`) under the pool.
    Arrow* CreateArrow(int id, int type);
    /// Takes a spent projectile back once it has left the scene's view, ready to fly again.
    void GiveBack(Arrow& arrow);
    /// Projectiles ready for (`id`, `type`).
    int ReadyCount(int id, int type) const;

    /// The projectile table (the scene's SelectedBullet when not set).
    engine::Handle<SelectedBullet> bullets;
    /// Projectiles spawned in advance per bullet id and weapon type.
    int arrowsCount = 15;

private:
    SelectedBullet* Table();
    /// The type a shot of (`id`, `type`) takes: type 0 where the table has no such type.
    int KnownType(int id, int type);
    /// Spawns projectiles of (`id`, `type`) until `wanted` exist.
    void TopUp(int id, int type, size_t wanted);

    std::map<int, std::map<int, RingQueue<engine::Handle<Arrow>>>> pool;
    /// Projectiles spawned of each kind: its list keeps room for all of them, so giving them
    /// back never grows it in the middle of a battle.
    std::map<int, std::map<int, size_t>> made;
    static engine::Handle<ArrowsPool> instance;
};

}  // namespace Kelmor_Game::Gameplay
