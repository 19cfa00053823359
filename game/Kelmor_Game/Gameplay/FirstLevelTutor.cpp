#include "game/Kelmor_Game/Gameplay/FirstLevelTutor.h"

#include "game/Kelmor_Game/Gameplay/ShootTutorUI.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"

namespace Kelmor_Game {

using Template::Scriptable::Prefs;

void FirstLevelTutor::Start() {
    if (!buttons) {
        engine::RectTransform* root = ShootTutorUI::CanvasRoot();
        engine::GameObject* side = root ? ShootTutorUI::Named(*root, "Side Buttons") : nullptr;
        buttons = side ? dynamic_cast<engine::RectTransform*>(&side->GetTransform()) : nullptr;
    }
    engine::RectTransform* side = buttons.Get();
    if (!side || detail::StoredInt(Prefs::CompletedLevels) > 1 || detail::StoredBool(Prefs::TutorEnd)) return;
    side->SetAnchoredPosition({OutOfSight, side->AnchoredPosition().y});
}

}  // namespace Kelmor_Game
