#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Gameplay {
class Arrowman;
}

namespace Kelmor_Game::UI {

/// The strength of both crews side by side: on the merge board it follows every purchase and
/// merge, in battle it counts down as archers die.
class UIPowerCounter : public Template::Managers::InitObject {
public:
    /// Seconds since the last refresh; above the interval, the first frame refreshes at once.
    float time = 5.0f;
    engine::Handle<engine::TextLabel> enemyT;
    engine::Handle<engine::TextLabel> playerT;
    /// What the enemy's number runs towards, and what it shows.
    int lastCalcEnemy = 0;
    float currentCalcEnemy = 0.0f;
    /// The same for the player.
    int lastCalcPlayer = 0;
    float currentCalcPlayer = 0.0f;

    /// Seconds between refreshes of the numbers.
    static constexpr float RefreshSeconds = 0.5f;

    /// Reads both crews: on the merge board the numbers take the new values at once, in
    /// battle they get new targets to run down to.
    void UpdateText();
    /// The power of the living archers of `archers`, with the after-game bonus when `bonus` is
    /// asked and the game has been completed.
    static int Calculate(const std::vector<Gameplay::Arrowman*>& archers, bool bonus);
    void UpdateObject() override;

protected:
    void Awake() override;

private:
    void Show();

    std::vector<Gameplay::Arrowman*> players;
    std::vector<Gameplay::Arrowman*> enemies;
};

}  // namespace Kelmor_Game::UI
