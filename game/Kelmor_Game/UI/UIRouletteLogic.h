#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Kelmor_Game/UI/CoinExploder.h"

namespace Kelmor_Game::UI {

/// The win screen's bonus roulette: a pointer swings over a dial of sectors, the bonus button
/// shows what the sector under it pays, and a watched video multiplies the level's reward by
/// it. The player chooses once (the bonus or no thanks), and the reward is booked once.
class UIRouletteLogic : public engine::Behaviour {
public:
    /// What a sector of the dial pays.
    enum class SectorType { X2 = 0, X3 = 1, X4 = 2, Chest = 3 };

    /// One sector of a dial, between two angles of the pointer (degrees, 0 to 360).
    struct Sector {
        SectorType sectorType = SectorType::X2;
        float leftAngle = 0.0f;
        float rightAngle = 0.0f;
    };

    /// The pointer rests at angle 0 and swings to this angle and back.
    static constexpr float SwingTo = 180.0f;

    /// The three dial layouts, of four, five and six sectors.
    engine::Handle<engine::GameObject> variant4GM;
    engine::Handle<engine::GameObject> variant5GM;
    engine::Handle<engine::GameObject> variant6GM;
    /// The swinging pointer; its local angle about the view axis is the pointer angle.
    engine::Handle<engine::RectTransform> pointerParent;
    /// The no-thanks button (shown after two seconds) and the win screen's next button.
    engine::Handle<engine::GameObject> noThanksBtn;
    engine::Handle<engine::GameObject> nextBtn;
    /// The win screen's pictures that the dial stands in place of, back once it goes.
    engine::Handle<engine::GameObject> decor;
    /// Plays the video.
    engine::Handle<engine::Button> _getBonusButton;
    /// The plain reward.
    engine::Handle<engine::TextLabel> text;
    /// The bonus of the current sector, on the bonus button.
    engine::Handle<engine::TextLabel> buttonText;
    /// The sectors of each layout.
    std::vector<Sector> variant4sectors;
    std::vector<Sector> variant5sectors;
    std::vector<Sector> variant6sectors;
    /// The swing.
    engine::Tween rotationTween;
    /// The sector under the pointer.
    SectorType currentSectorType = SectorType::X2;
    /// The layout in use: 4, 5 or 6.
    int selectedVariant = 4;
    /// A choice has been made.
    bool _playerPressedSomeButton = false;
    /// The video has paid.
    bool reciveAd = false;
    /// The win screen's coin burst: held while the dial shows, so it counts in the reward
    /// that is booked once the player has chosen.
    engine::Handle<CoinExploder> burst;
    /// The factor the video paid: 1 until then, and when it paid nothing more.
    int paidFactor = 1;

    /// The bonus button (true: plays the video) and the no-thanks button (false); only the
    /// first press counts.
    void GetRewardButtons(bool playAd);
    /// Shows the bonus of `type` on the bonus button and returns it (0 for the chest).
    int ChangeRouletteButton(SectorType type);
    /// What a sector multiplies the reward by when its video pays.
    static int Factor(SectorType type);
    /// The pointer's local angle, 0 to 360.
    float PointerAngle() const;

protected:
    void OnEnable() override;

private:
    static constexpr int SectorTypes = 4;

    void ChooseLayout();
    engine::Routine ShowNoThanks();
    void StartSwing();
    void FollowPointer();
    void UpdateGetBonusButton();
    void HoldBurst();
    void PlayAD();
    void NoAd();
    void OnRewardHidden();
    void Finish();
    const std::vector<Sector>& Sectors() const;
    int Bonus(SectorType type) const;

    int baseReward = 0;
    /// The bonus button's text for each sector type, made once per win screen.
    std::array<std::string, SectorTypes> bonusTexts;
};

}  // namespace Kelmor_Game::UI
