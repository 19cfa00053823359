#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Kelmor_Game/UI/Chests/KeyChest.h"

namespace Kelmor_Game::UI::Chests {

class ChestOpener;
class ChestsGenerator;

/// The chest room's screen: a reward card over each opened chest, the key row, the offer of
/// two keys for a video when the keys run out, and the ways out.
class UIChestsOpener : public engine::Behaviour {
public:
    /// The room's chests and the taps that open them.
    engine::Handle<ChestsGenerator> generator;
    engine::Handle<ChestOpener> opener;
    /// Template of the reward card, spawned under `cards`.
    std::string chestItem;
    engine::Handle<engine::RectTransform> cards;
    /// The offer of more keys for a video, and its button.
    engine::Handle<engine::GameObject> buyKeys;
    engine::Handle<engine::Button> getKeysButton;
    /// The ways out: without the keys' offer, and once every chest is open.
    engine::Handle<engine::GameObject> noThanks;
    engine::Handle<engine::GameObject> next;
    /// The key row.
    engine::Handle<engine::GameObject> counter;
    /// The current video has paid its reward.
    bool reciveAd = false;
    /// Seconds after the keys run out before the no-thanks button shows.
    float noThanksDelay = 3.0f;

    /// Listener of the generator's OnOpenChest: shows the chest's card.
    void OnOpen(KeyChest& chest);
    /// Shows the key row, the keys' offer or the way out, as the keys and chests left ask.
    void OpenBuyBtn();
    /// Shows a video for two keys.
    void GetKeys();
    /// Leaves the room, giving up the keys held.
    void NoThanks();
    /// Leaves the room once every chest is open.
    void Next();
    /// The keys' button is pressable exactly when a video is ready.
    void UpdateGetKeysButton();

protected:
    void Start() override;

private:
    void OnRewardHidden();
    void Leave(engine::GameObject* button);
    void CancelNoThanks();
    engine::Routine ShowNoThanksLater();

    engine::RoutineHandle noThanksLater;
};

}  // namespace Kelmor_Game::UI::Chests
