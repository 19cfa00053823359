#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game::UI {
class UIKeyCounter;
}

namespace Kelmor_Game::UI::Chests {

/// One chest of the chest room: a tap with a key opens it, and after its lid is up it tells
/// what it held.
class KeyChest : public engine::Behaviour {
public:
    /// What a chest holds; money kinds pay the level's reward times 1, 1.5 or 2.
    enum class RewardType { Skin = 0, MoneyX1 = 1, MoneyX1_5 = 2, MoneyX2 = 3 };

    /// Plays "ChestRotate" (idle) and "ChestCustomNonRot" (opening).
    engine::Handle<engine::Animator> animator;
    /// What the chest holds.
    RewardType rewardType = RewardType::MoneyX1;
    /// Fired when the opening is done.
    Template::Tweaks::Event<KeyChest&> OnOpen;
    /// A key has been spent on it.
    bool isOpened = false;
    /// Seconds from the tap to OnOpen.
    float waitForAddMoney = 1.2f;
    /// The room's key row, which takes the key a tap spends.
    engine::Handle<UIKeyCounter> counter;

    /// Draws a money kind, one third each.
    void Init();
    /// Makes this the skin chest; with every skin owned it pays MoneyX1 instead.
    void SetSkin();
    /// Opens the chest for one key; false (nothing spent) when no key is held or it is open.
    bool OpenChest();
    /// What the chest holds.
    RewardType GetRewardType() const { return rewardType; }

protected:
    void Start() override;

private:
    engine::Routine OpenLater();
};

}  // namespace Kelmor_Game::UI::Chests
