#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/Kelmor_Game/SuperWeapons/SuperWeaponObject.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::SuperWeapons {

/// The list of super weapons and the ids the player owns, kept in the store as a JSON array.
class SuperWeaponManager : public Template::Managers::InitObject {
public:
    /// The manager of the current scene once it has started, or nullptr.
    static SuperWeaponManager* Instance() { return instance.Get(); }

    /// Every super weapon; a weapon's id is its index.
    std::vector<SuperWeaponObject> weaponsList;
    /// Owned weapon ids, in the order they were gained.
    std::vector<int> openedWeapons;

    SuperWeaponManager();
    /// Reads the owned ids from the store; a first launch owns weapon 0 and saves it.
    void StartObject() override;
    /// Owns `id`; with `save` the owned list is stored and the store saved.
    void AddWeapons(int id, bool save);
    /// Stores the owned ids as a JSON array and saves the store.
    void Save();
    /// Every super weapon.
    const std::vector<SuperWeaponObject>& GetWeapons() const { return weaponsList; }
    /// True when `id` is owned.
    bool Owns(int id) const;

protected:
    void OnDestroy() override;

private:
    void LoadOwned(std::string_view stored);

    static engine::Handle<SuperWeaponManager> instance;
};

}  // namespace Kelmor_Game::SuperWeapons
