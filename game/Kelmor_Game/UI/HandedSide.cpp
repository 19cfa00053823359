#include "game/Kelmor_Game/UI/HandedSide.h"

#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Kelmor_Game/UI/OptionSettings.h"

namespace Kelmor_Game::UI {

using engine::Vector2;

HandedSide& HandedSide::Mark(engine::GameObject& element) {
    return element.AddComponent<HandedSide>();
}

void HandedSide::ApplyAll() {
    std::vector<HandedSide*> marked;
    engine::FindObjectsOfType(marked, true);
    const bool left = OptionSettings::LeftHanded();
    for (HandedSide* side : marked) side->SetMirrored(left);
}

void HandedSide::OnEnable() {
    SetMirrored(OptionSettings::LeftHanded());
}

// Mirroring twice gives the element back, so anything that moved it meanwhile keeps its move.
void HandedSide::SetMirrored(bool value) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (value == mirrored || !rect) return;
    mirrored = value;
    const Vector2 min = rect->AnchorMin(), max = rect->AnchorMax(), pivot = rect->Pivot();
    const Vector2 position = rect->AnchoredPosition();
    rect->SetAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
    rect->SetPivot({1.0f - pivot.x, pivot.y});
    rect->SetAnchoredPosition({-position.x, position.y});
}

}  // namespace Kelmor_Game::UI
