#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "game/Template/Scriptable/Prefs.h"

namespace engine {
class Image;
class ScrollList;
class Slider;
class Toggle;
}  // namespace engine

namespace Audio {
class audioManager;
}

namespace Localization {
class Localizations;
}

namespace Kelmor_Game::UI {

class OptionChoice;

/// The options panel: sound and vibration, music and effects volumes, language, left-handed
/// buttons, text size, frame-rate cap and weaker camera shakes. Each control shows the stored
/// value when the panel opens; a change is stored and takes effect at once.
class OptionsWindow : public WindowAnimations {
public:
    /// The panel's controls, handed over by OptionsPanel::Build; on means sound, vibration,
    /// left-handed buttons and weaker shakes; the sliders hold levels 0..1.
    engine::Handle<engine::Toggle> sound;
    engine::Handle<engine::Toggle> vibration;
    engine::Handle<engine::Slider> music;
    engine::Handle<engine::Slider> effects;
    engine::Handle<engine::Toggle> leftHanded;
    engine::Handle<engine::Toggle> reduceShake;
    /// Normal (0) or large (1) text.
    engine::Handle<OptionChoice> textSize;
    /// 30 (0) or 60 (1) frames a second.
    engine::Handle<OptionChoice> frameRate;
    /// One row per language of the text table, and each row's check mark.
    engine::Handle<engine::ScrollList> languages;
    std::vector<engine::Handle<engine::Image>> languageMarks;
    /// Fills `languages` from the text table; run once a table is loaded, when the panel starts or opens.
    std::function<void(OptionsWindow&, const Localization::Localizations&)> addLanguageRows;

    /// Sets every control to the stored value without storing anything.
    void ShowStored();
    /// Binds the controls to the store; called once the controls are in place.
    void Bind();
    /// Picks language `index` of the text table.
    void ChooseLanguage(int index);
    /// Closes this panel and opens the privacy notice in its place.
    void OpenPrivacy();

protected:
    void Start() override;

private:
    void BindVolume(engine::Slider* slider, Template::Scriptable::Prefs key,
                    void (Audio::audioManager::*apply)(float));
    void ShowLanguage();
    void FillLanguages();
    void OnLanguageChanged(int language);
    void SaveVolumes();

    bool volumesChanged = false;
};

}  // namespace Kelmor_Game::UI
