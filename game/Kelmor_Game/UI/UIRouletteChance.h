#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/UI/ControlledRandom.h"

namespace Kelmor_Game::UI {

/// Decides, once per win screen, whether it offers the bonus roulette or the plain next
/// button with the plain reward; never the same more than three wins in a row.
class UIRouletteChance : public ControlledRandom {
public:
    /// The name its streak is kept under.
    static constexpr std::string_view ScriptName = "Kelmor_Game::UI::UIRouletteChance";

    /// The roulette panel.
    engine::Handle<engine::GameObject> roulett;
    /// The plain next button shown instead.
    engine::Handle<engine::GameObject> next;
    /// Probability of the roulette.
    float chance = 0.5f;

    /// Draws and shows the outcome; the plain reward is booked at once when there is no roulette,
    /// which is always the case in a game without an ads service.
    void Decide();

protected:
    void OnActive(bool state) override;
};

}  // namespace Kelmor_Game::UI
