#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"
#include "game/Template/Scriptable/Prefs.h"

namespace engine {
class Image;
}

namespace Kelmor_Game::UI {

/// An on/off toggle of the options panel for a boolean preference that is true when the
/// feature is switched off (sound, vibration). The icon shows which way it is.
class UIOnOffOption : public engine::Behaviour {
public:
    engine::Sprite onSprite;
    engine::Sprite offSprite;
    engine::Handle<engine::Image> icon;
    /// The preference; true means switched off.
    Template::Scriptable::Prefs pref = Template::Scriptable::Prefs::IsSoundOff;

    /// Flips the option, stores it and saves the store (bound to the option's button).
    void ChangeVibro();
    /// Shows the stored state at once (another panel may have changed it).
    void ShowStored();

protected:
    void Start() override;
};

}  // namespace Kelmor_Game::UI
