#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class TextLabel;
}

namespace Kelmor_Game::UI {

/// The options panel's language button: shows the current language's name and steps to
/// the next language, wrapping after the last.
class UILanguageButton : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> text;

    /// Shows the name of the current language.
    void UpdateText();
    /// Advances to the next language (bound to the button).
    void NextLang();

protected:
    void Start() override;

private:
    void OnLanguageChanged(int language);
};

}  // namespace Kelmor_Game::UI
