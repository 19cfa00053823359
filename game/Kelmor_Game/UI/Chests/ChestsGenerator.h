#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Kelmor_Game/UI/Chests/KeyChest.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game::UI::Chests {

/// The chest room's set of nine chests: draws what each pays, picks at most one skin chest
/// as chests are opened, and shows the skin on offer as the best prize.
class ChestsGenerator : public engine::Behaviour {
public:
    /// The room of the current scene.
    static ChestsGenerator* Instance() { return instance.Get(); }

    /// The nine chests.
    std::vector<engine::Handle<KeyChest>> chests;
    /// Chests not yet opened and opened, in order.
    std::vector<engine::Handle<KeyChest>> notOpened;
    std::vector<engine::Handle<KeyChest>> onOpened;
    /// The room's key slots.
    engine::Handle<UIKeyCounter> counter;
    /// Chance in [0, 1] for each closed chest in turn to become the skin chest.
    float spawnChestChance = 0.3f;
    /// Where the prize skin's tower is shown.
    engine::Handle<engine::Transform> towerSpawn;
    /// The prize's caption on the screen, hidden with the prize.
    engine::Handle<engine::GameObject> prizeCaption;
    /// Fired after each opening has been counted.
    Template::Tweaks::Event<KeyChest&> OnOpenChest;
    /// A chest has been made the skin chest, and which one.
    bool haveSkin = false;
    engine::Handle<KeyChest> skinChest;
    /// Openings after which the skin chest is drawn.
    int minimalChestCount = 3;

    /// The skin id offered in this room, or -1 when the player owns every skin.
    int tower() const { return offered; }
    /// Chests opened in this room.
    int opened() const { return openedCount; }
    /// Listener of every chest's OnOpen.
    void Open(KeyChest& chest);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPrize();
    void MakeSkinChest(KeyChest& chest);

    static engine::Handle<ChestsGenerator> instance;
    int offered = -1;
    int openedCount = 0;
};

}  // namespace Kelmor_Game::UI::Chests
