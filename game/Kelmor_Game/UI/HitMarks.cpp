#include "game/Kelmor_Game/UI/HitMarks.h"

#include <spdlog/spdlog.h>

#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/UI/DamagePopup.h"
#include "game/Kelmor_Game/UI/HealthBar.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::UI {

using Template::Managers::LevelManager;

namespace {
constexpr float PopupLift = 0.6f;
/// Sideways step, in canvas units, between the numbers of blows that land on one archer
/// within `PileSeconds`, so a volley's blows do not pile up: centre, right, left, ...
constexpr float PopupSpread = 110.0f;
constexpr float PileSeconds = 0.5f;

float SpreadFor(int earlier) {
    const int step = (earlier + 1) / 2;
    return static_cast<float>(earlier % 2 == 1 ? step : -step) * PopupSpread;
}
}  // namespace

void HitMarks::LateUpdate() {
    LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    if (!level || level->gameStage != LevelManager::GameStage::Game) return;
    if (Gameplay::Bastion* own = level->Player(); own && own->GetMans()) Join(*own->GetMans(), false);
    if (Gameplay::Bastion* foe = level->Enemy(); foe && foe->GetMans()) Join(*foe->GetMans(), true);
}

void HitMarks::Join(BastionMans& crew, bool enemy) {
    size_t& seen = enemy ? enemySeen : playerSeen;
    // Deaths only shrink a crew; the frame's check is one comparison until someone arrives.
    if (crew.arrowmans().size() <= seen) {
        seen = crew.arrowmans().size();
        return;
    }
    seen = crew.arrowmans().size();
    for (const auto& handle : crew.arrowmans()) {
        Gameplay::ArrowmanData* unit = handle ? handle->GetData() : nullptr;
        if (!unit || BarOf(*unit)) continue;
        unit->OnHurt +=
            Template::Tweaks::Event<const Gameplay::Hurt&>::Listener::Bind<&HitMarks::OnHurt>(*this);
        if (nextBar >= bars.size()) {
            spdlog::warn(
                "HitMarks: {} health bars are not enough for the battle's archers; the rest show none",
                bars.size());
            continue;
        }
        if (HealthBar* bar = bars[nextBar++].Get()) bar->Follow(*unit, enemy);
    }
}

HealthBar* HitMarks::BarOf(const Gameplay::ArrowmanData& unit) const {
    for (size_t i = 0; i < nextBar; ++i) {
        HealthBar* bar = bars[i].Get();
        if (bar && bar->Unit() == &unit) return bar;
    }
    return nullptr;
}

void HitMarks::OnHurt(const Gameplay::Hurt& hurt) {
    if (popups.empty() || !hurt.unit) return;
    DamagePopup* popup = popups[nextPopup].Get();
    nextPopup = (nextPopup + 1) % popups.size();
    if (!popup) return;
    int earlier = 0;
    for (const auto& shown : popups) {
        if (shown && shown.Get() != popup && shown->FreshOn(*hurt.unit, PileSeconds)) ++earlier;
    }
    const HealthBar* bar = BarOf(*hurt.unit);
    const engine::Vector3 at = bar ? bar->HeadPoint() : hurt.unit->GetTransform().Position();
    // Starts clear of the bar, which it would hide.
    popup->Show(*hurt.unit, at + engine::Vector3(0.0f, PopupLift, 0.0f), SpreadFor(earlier), hurt.damage,
                hurt.headShot);
}

}  // namespace Kelmor_Game::UI
