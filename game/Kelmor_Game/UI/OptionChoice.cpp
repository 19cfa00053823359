#include "game/Kelmor_Game/UI/OptionChoice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Kelmor_Game::UI {

void OptionChoice::Select(int index, bool notify) {
    const bool changed = index != selected;
    selected = index == 1 ? 1 : 0;
    for (size_t i = 0; i < panels.size(); ++i) {
        const bool chosen = static_cast<int>(i) == selected;
        if (engine::Image* panel = panels[i].Get()) panel->color = chosen ? chosenColor : otherColor;
        if (engine::TextLabel* caption = captions[i].Get()) caption->color = chosen ? chosenInk : otherInk;
        if (engine::Image* mark = marks[i].Get()) mark->GetGameObject().SetActive(chosen);
    }
    if (changed && notify) onChanged.Invoke();
}

}  // namespace Kelmor_Game::UI
