/*
 * Hooks a click effect to the button beside it, routed through whichever audio manager the scene
 * has when pressed.
 */
#include "game/Audio/ButtonClickSound.h"

#include "engine/ui/Button.h"
#include "game/Audio/audioManager.h"

namespace Audio {

void ButtonClickSound::OnEnable() {
    if (soundAdded) return;
    // The listener captures nothing, so it does not depend on this component staying alive.
    if (engine::Button* button = GetGameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([] { audioManager::PlayFxAudioStatic(FxType::buttonClick); });
    soundAdded = true;
}

}  // namespace Audio
