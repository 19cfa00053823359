#include "game/Kelmor_Game/UI/UISideButtonsHider.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"

namespace Kelmor_Game::UI {

int UISideButtonsHider::QuestsFrom() const {
    return questsButton ? std::min(questsMinLevel, minLevel) : minLevel;
}

void UISideButtonsHider::Awake() {
    const int completed = detail::StoredInt(Template::Scriptable::Prefs::CompletedLevels);
    if (completed <= QuestsFrom()) {
        engine::Destroy(GetGameObject());
        return;
    }
    if (completed <= minLevel) {
        // Only the missions button has come yet.
        const engine::GameObject* kept = questsButton.Get();
        for (engine::Transform* child : GetTransform().Children())
            if (&child->GetGameObject() != kept) child->GetGameObject().SetActive(false);
    }
    engine::Animation* highlight = buttonQuestsAnim.Get();
    if (!highlight) return;
    const bool firstShow = completed == QuestsFrom() + 1;
    highlight->SetEnabled(firstShow);
    if (firstShow) highlight->Play("MissionButton");
}

}  // namespace Kelmor_Game::UI
