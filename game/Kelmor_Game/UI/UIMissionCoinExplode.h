#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"

namespace Kelmor_Game::UI {

/// The coins a paid mission or the mission chest bursts into: they scatter from `center`,
/// then fly one by one into the coin counter, which pulses as each arrives.
class UIMissionCoinExplode : public engine::Behaviour {
public:
    /// Template of one flying coin, a UI element.
    std::string coinTemplate;
    /// Where the burst starts.
    engine::Handle<engine::RectTransform> center;
    /// The coin icon the coins fly to.
    engine::Handle<engine::RectTransform> coin;
    /// Scatter radius as a share of the screen's width.
    float spread = 0.1f;
    /// Added to every scatter point, in screen pixels.
    engine::Vector2 offcet{0.0f};
    /// The coins of the latest burst.
    std::vector<engine::Handle<engine::RectTransform>> pool;
    /// Coins one burst spawns.
    int count = 5;
    /// The icon that pulses as a coin arrives.
    engine::Handle<engine::Transform> coinsCounter;

    /// Once the exploder stands at full size, spawns the coins beside its parent and sends them
    /// on their way; their flights go on when the exploder's own row is gone.
    void ExplodeCoins();

private:
    engine::Routine Burst();
    void Launch(engine::RectTransform& flyer, engine::Vector3 from);
};

}  // namespace Kelmor_Game::UI
