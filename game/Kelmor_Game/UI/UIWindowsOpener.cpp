/*
 * Activates the object of each listed window when the level starts, skipping handles that resolve
 * to nothing.
 */
#include "game/Kelmor_Game/UI/UIWindowsOpener.h"

#include "engine/core/GameObject.h"

namespace Kelmor_Game::UI {

void UIWindowsOpener::StartObject() {
    for (const engine::Handle<WindowAnimations>& window : animations) {
        if (WindowAnimations* found = window.Get()) found->GetGameObject().SetActive(true);
    }
}

}  // namespace Kelmor_Game::UI
