#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Kelmor_Game::UI {

/// The burst of coins on the end-of-level window: coins scatter from `center`, fly one by
/// one into the window's coin icon, and the window's counter counts the level's reward in,
/// ending on the exact balance.
class CoinExploder : public engine::Behaviour {
public:
    /// Template of one flying coin, a UI element.
    std::string coinTemplate;
    /// The burst starts at its anchored position (in the exploder's space).
    engine::Handle<engine::RectTransform> center;
    /// The coin icon of the window's counter: the coins fly to it, and it pulses.
    engine::Handle<engine::RectTransform> coin;
    /// Radius, in anchored-position units, of the circle the coins scatter over.
    float spread = 200.0f;
    /// Added to every scatter point.
    engine::Vector2 offcet{0.0f};
    /// The spawned coins, until their flights end.
    std::vector<engine::Handle<engine::RectTransform>> pool;
    /// The window's coin counter.
    engine::Handle<engine::TextLabel> coinsCountT;
    /// Coins one burst spawns.
    int count = 26;
    /// The value `coinsCountT` shows during the count-up.
    int coinsCount = 0;
    /// The window books the reward before the burst, as the win screen does; a window that
    /// books it only when the player leaves (the lose screen) clears this, so its count-up
    /// starts from the balance itself and ends where the booking will take it.
    bool rewardBookedBefore = true;

    /// Starts the burst when the exploder's object is active; nothing otherwise.
    void ExplodeCoins();
    /// The reward being counted in: the current level's reward times its multiplier,
    /// truncated (0 outside a battle level).
    static int GetCoins();
    /// Punches the scale of a coin icon by a third over 0.2 s; skipped while an earlier punch
    /// still grows it (its scale above 1), so pulses do not stack.
    static void PulseCoins(engine::Transform& coin);

protected:
    void Awake() override;

private:
    /// One timed step of the count-up.
    struct Step {
        enum class Kind { Vanish, Arrive, Total };
        float at = 0.0f;
        Kind kind = Kind::Total;
        engine::Handle<engine::RectTransform> flyer;
    };

    engine::Routine Burst();
    engine::Routine CountUp();
    void Spawn();
    void Scatter(engine::RectTransform& flyer);
    void Launch(engine::RectTransform& flyer);
    void Run(const Step& step, int startMoney);
    void ShowCount(int value);
    void Pulse();

    std::vector<Step> steps;
};

}  // namespace Kelmor_Game::UI
