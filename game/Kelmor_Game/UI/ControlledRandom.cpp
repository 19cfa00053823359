#include "game/Kelmor_Game/UI/ControlledRandom.h"

#include <string>

#include "engine/core/Random.h"
#include "game/Template/Managers/GameContext.h"

namespace Kelmor_Game::UI {

void ControlledRandom::Init(float chance, std::string_view scriptName) {
    auto& streaks = Template::Managers::GameContext::Get().randomStreaks;
    const auto found = streaks.find(scriptName);
    if (found != streaks.end()) {
        activeCount = found->second[0];
        notActiveCount = found->second[1];
    }
    const bool drawn = engine::Random::Value() <= chance;
    if (drawn) {
        ++activeCount;
        notActiveCount = 0;
    } else {
        ++notActiveCount;
        activeCount = 0;
    }
    bool outcome = drawn;
    // A flipped outcome starts the other streak at one: counted from zero, a forced no
    // followed by three drawn ones would make four in a row.
    if (activeCount > randomClamp) {
        outcome = false;
        activeCount = 0;
        notActiveCount = 1;
    } else if (notActiveCount > randomClamp) {
        outcome = true;
        notActiveCount = 0;
        activeCount = 1;
    }
    streaks.insert_or_assign(std::string(scriptName), std::array<int, 2>{activeCount, notActiveCount});
    OnActive(outcome);
}

void ControlledRandom::OnActive(bool) {}

}  // namespace Kelmor_Game::UI
