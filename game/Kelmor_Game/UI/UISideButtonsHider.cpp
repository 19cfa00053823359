#include "game/Kelmor_Game/UI/UISideButtonsHider.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::UI {

namespace {
constexpr float RemoveDelay = 0.1f;
}  // namespace

void UISideButtonsHider::Awake() {
    const auto& data = Template::Managers::GameManager::GameData;
    const int completed =
        data && data->main.saves
            ? data->main.saves->GetPref(Template::Scriptable::Prefs::CompletedLevels).AsInt()
            : 0;
    if (completed <= minLevel) {
        // Hidden now, removed once its buttons have left the engine's start queue: the engine
        // cannot yet destroy a behaviour that is still waiting for its Start.
        GetGameObject().SetActive(false);
        engine::Destroy(GetGameObject(), RemoveDelay);
        return;
    }
    engine::Animation* highlight = buttonQuestsAnim.Get();
    if (!highlight) return;
    const bool firstShow = completed == minLevel + 1;
    highlight->SetEnabled(firstShow);
    if (firstShow) highlight->Play("MissionButton");
}

}  // namespace Kelmor_Game::UI
