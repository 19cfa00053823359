#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Kelmor_Game/UI/Skins/SkinObject.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {
class Merger;
}

namespace Kelmor_Game::UI::Skins {

/// The skins of the player's bastion: which ones the player owns, which one is worn, and the
/// worn skin's tower and podiums in the level. Owned ids live in `Prefs.OpenedSkins` as a
/// JSON array, the worn one in `Prefs.BastionSkin`.
class BastionSkinsManager : public Template::Managers::InitObject {
public:
    /// The player bastion's manager in the current scene.
    static BastionSkinsManager* Instance() { return instance.Get(); }

    /// Every skin; a skin's id is its place.
    std::vector<SkinObject> skinsList;
    /// The merge board whose pits stand on the worn skin's podiums.
    engine::Handle<Merger> merger;
    /// The podiums spawned for the worn skin, in pit order.
    std::vector<engine::Handle<engine::Transform>> mergers;
    /// The tower spawned for the worn skin.
    engine::Handle<engine::Transform> tower;
    /// Owned skin ids, in the order they were gained.
    std::vector<int> openedSkins;
    /// Skin ids not owned, ascending.
    std::vector<int> notOpened;

    /// Loads the owned skins and wears the stored one.
    void StartObject() override;
    /// Rebuilds the owned and not-owned lists from the store; a first launch owns skin 0.
    void LoadSkins();
    /// Wears `skin`: replaces the tower and podiums and lets the board re-place its pits.
    /// An id outside the list wears skin 0.
    void SetSkin(int skin);
    /// A uniformly random skin id the player does not own, or -1 when every skin is owned.
    int NotUsedSkinID() const;
    /// Owns `skinID` (once); with `save`, stores the owned list and saves.
    void AddSkin(int skinID, bool save);
    /// Stores the owned list in `Prefs.OpenedSkins` and saves the store.
    void Save();
    /// Destroys the worn skin's podiums and tower.
    void ClearOldSkin();
    /// Spawns the worn skin's tower and podiums.
    void CreateNewSkin();
    /// True when the player owns `skinID`.
    bool IsOpened(int skinID) const;
    /// The skin worn.
    int currentSkin() const { return current; }
    /// The worn skin's record; nullptr without skins.
    const SkinObject* CurrentSkinObject() const;

    /// Awake publishes the manager, so the scene's other parts find it before it starts.
    void Awake() override;

protected:
    void OnDestroy() override;

private:
    bool Valid(int skinID) const;

    static engine::Handle<BastionSkinsManager> instance;
    int current = 0;
};

}  // namespace Kelmor_Game::UI::Skins
