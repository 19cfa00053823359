#include "game/Kelmor_Game/UI/UIRouletteChance.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/UI/detail/ShowObject.h"
#include "game/Template/Managers/UIManager.h"

namespace Kelmor_Game::UI {

using detail::SetShown;

void UIRouletteChance::Decide() {
    // Without an ads service no video can pay the bonus, so the dial would only be a wait.
    if (!Analytics::AnalyticsManager::Instance()) {
        OnActive(false);
        return;
    }
    Init(chance, ScriptName);
}

void UIRouletteChance::OnActive(bool state) {
    SetShown(roulett, state);
    SetShown(next, !state);
    if (state) return;
    if (Template::Managers::UIManager* ui = Template::Managers::UIManager::Instance()) ui->BookReward();
}

}  // namespace Kelmor_Game::UI
