#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Kelmor_Game/UI/Chests/KeyChest.h"

namespace Kelmor_Game::UI::Chests {

class ChestOpener;

/// The card of one opened chest: its coins, counted into the coin counter, or the skin it
/// gave, shown turning in the middle of the screen until the player applies it or leaves it.
class UIChestItem : public engine::Behaviour {
public:
    /// The look of one reward kind on the card.
    struct RewardIcons {
        /// The icon group of the kind.
        engine::Handle<engine::GameObject> rewardObject;
        /// Coin images that fly to the coin counter.
        std::vector<engine::Handle<engine::RectTransform>> money;
    };

    /// Indexed by RewardType.
    std::vector<RewardIcons> icons;
    /// Target of the skin picture.
    std::shared_ptr<engine::RenderTexture> texture;
    /// Darkens the screen behind a skin and takes its touches.
    engine::Handle<engine::Image> fader;
    /// The glow behind the skin picture.
    engine::Handle<engine::Image> particle;
    /// Shows `texture`.
    engine::Handle<engine::RawImage> rawImage;
    /// The coin amount.
    engine::Handle<engine::TextLabel> text;
    /// The won skin's name.
    engine::Handle<engine::TextLabel> skinName;
    /// The coin multipliers of MoneyX1, MoneyX1_5 and MoneyX2.
    float bonus1 = 1.0f;
    float bonus2 = 1.5f;
    float bonus3 = 2.0f;
    /// The buttons under a skin.
    engine::Handle<engine::RectTransform> applyBtn;
    engine::Handle<engine::RectTransform> laterBtn;
    /// Switched off while a skin is shown, so no chest opens behind it.
    engine::Handle<ChestOpener> opener;
    /// This card's multiplier, -1 for a skin.
    float mult = 1.0f;
    /// The skin this card gave, or -1.
    int skinID = -1;
    /// The skin has been dismissed.
    bool hide = false;

    /// Shows the reward of a chest of `type` and plays its sequence.
    void Init(KeyChest::RewardType type);
    /// Wears the skin, then dismisses the card.
    void ApplySkin();
    /// Dismisses the skin card.
    void SetHide();
    /// Coins this card pays for the current level.
    int Coins() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowIcon(KeyChest::RewardType type);
    void StartCoins();
    void StartSkin();
    engine::Routine CoinSequence();
    engine::Routine SkinHold();
    engine::Routine KeepTurning();

    /// The reward kind the card shows.
    KeyChest::RewardType shown = KeyChest::RewardType::MoneyX1;
};

}  // namespace Kelmor_Game::UI::Chests
