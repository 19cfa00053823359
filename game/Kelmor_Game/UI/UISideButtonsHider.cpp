/*
 * Decides once, on waking, from the number of completed levels whether the side buttons stay in
 * the scene.
 */
#include "game/Kelmor_Game/UI/UISideButtonsHider.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"

namespace Kelmor_Game::UI {

void UISideButtonsHider::Awake() {
    const int completed = detail::StoredInt(Template::Scriptable::Prefs::CompletedLevels);
    if (completed <= minLevel) {
        engine::Destroy(GetGameObject());
        return;
    }
    engine::Animation* highlight = buttonQuestsAnim.Get();
    if (!highlight) return;
    // With minLevel 6, a count of 6 removes the object, 7 plays the highlight and 8 turns the
    // animation off.
    const bool firstShow = completed == minLevel + 1;
    highlight->SetEnabled(firstShow);
    if (firstShow) highlight->Play("MissionButton");
}

}  // namespace Kelmor_Game::UI
