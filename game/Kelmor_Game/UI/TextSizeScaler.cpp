#include "game/Kelmor_Game/UI/TextSizeScaler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/Kelmor_Game/UI/OptionSettings.h"

namespace Kelmor_Game::UI {

void TextSizeScaler::Start() {
    Apply();
}

void TextSizeScaler::Apply() {
    TakeNewLabels();
    scale = OptionSettings::TextScale();
    for (const Base& base : bases) Resize(base, scale);
}

void TextSizeScaler::TakeNewLabels() {
    found.clear();
    GetGameObject().GetComponentsInChildren(found, true);
    for (engine::TextLabel* label : found) {
        const bool known = std::any_of(bases.begin(), bases.end(),
                                       [label](const Base& base) { return base.label.Get() == label; });
        if (!known) bases.push_back({label, label->fontSize, label->fontSizeMin, label->enableAutoSizing});
    }
}

void TextSizeScaler::Resize(const Base& base, float scale) {
    engine::TextLabel* label = base.label.Get();
    if (!label) return;
    label->fontSize = base.fontSize * scale;
    // At normal size a caption is as it was built; larger, it may shrink as far as it could before.
    label->enableAutoSizing = base.autoSizing || scale > 1.0f;
    label->fontSizeMin = base.autoSizing ? base.fontSizeMin : base.fontSize;
}

}  // namespace Kelmor_Game::UI
