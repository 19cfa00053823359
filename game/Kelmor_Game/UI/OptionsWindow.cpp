#include "game/Kelmor_Game/UI/OptionsWindow.h"

#include <spdlog/spdlog.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Audio/VolumeLevel.h"
#include "game/Audio/audioManager.h"
#include "game/Kelmor_Game/UI/HandedSide.h"
#include "game/Kelmor_Game/UI/OptionChoice.h"
#include "game/Kelmor_Game/UI/OptionSettings.h"
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"
#include "game/Kelmor_Game/UI/TextSizeScaler.h"
#include "game/Kelmor_Game/UI/UIOnOffOption.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::UI {
namespace {

using Localization::LocalizationManager;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

bool StoredFlag(Prefs key) {
    return GameManager::HasStore() && GameManager::Store().GetPref(key).AsBool();
}

float StoredLevel(Prefs key) {
    return GameManager::HasStore()
               ? Audio::VolumeLevel::ToLevel(Audio::VolumeLevel::Stored(GameManager::Store(), key))
               : 1.0f;
}

void SaveStore() {
    if (GameManager::HasStore()) GameManager::Store().Save();
}

/// Stores the switch's state under `key` (inverted for the keys that mean "off"), then runs `then`.
void BindFlag(engine::Toggle* toggle, Prefs key, bool storedMeansOff, std::function<void()> then = {}) {
    if (!toggle) return;
    toggle->onValueChanged.AddListener([toggle, key, storedMeansOff, then] {
        if (!GameManager::HasStore()) return;
        GameManager::Store().SetPref(key, storedMeansOff ? !toggle->IsOn() : toggle->IsOn());
        SaveStore();
        if (then) then();
    });
}

/// Stores the value of the chosen option under `key`, then applies it.
void BindChoice(OptionChoice* choice, Prefs key, std::array<int, 2> values, std::function<void()> apply) {
    if (!choice) return;
    choice->onChanged.AddListener([choice, key, values, apply] {
        if (!GameManager::HasStore()) return;
        GameManager::Store().SetPref(key, values[static_cast<size_t>(choice->Selected())]);
        SaveStore();
        apply();
    });
}

}  // namespace

void OptionsWindow::Start() {
    ShowStored();
    if (LocalizationManager* manager = LocalizationManager::Instance()) {
        manager->OnChangeLanguage +=
            LocalizationManager::LanguageEvent::Listener::Bind<&OptionsWindow::OnLanguageChanged>(*this);
    }
    OnShow.AddListener([this] { ShowStored(); });
    OnHide.AddListener([this] { SaveVolumes(); });
}

void OptionsWindow::FillLanguages() {
    const Localization::Localizations* table = LocalizationManager::Table();
    engine::ScrollList* list = languages.Get();
    if (!addLanguageRows || !table || !list || list->RowCount() > 0) return;
    addLanguageRows(*this, *table);
    // Rows made after the canvas took its text size take it now.
    if (auto* scaler = engine::FindObjectOfType<TextSizeScaler>()) scaler->Apply();
    // The language in use is in view when the panel opens.
    list->ScrollToRow(LocalizationManager::CurrentLang());
}

void OptionsWindow::ShowStored() {
    FillLanguages();
    if (engine::Toggle* toggle = sound.Get()) toggle->SetIsOnWithoutNotify(!StoredFlag(Prefs::IsSoundOff));
    if (engine::Toggle* toggle = vibration.Get())
        toggle->SetIsOnWithoutNotify(!StoredFlag(Prefs::VibrationsIsOff));
    if (engine::Toggle* toggle = leftHanded.Get()) toggle->SetIsOnWithoutNotify(OptionSettings::LeftHanded());
    if (engine::Toggle* toggle = reduceShake.Get())
        toggle->SetIsOnWithoutNotify(OptionSettings::ReduceShake());
    if (engine::Slider* slider = music.Get()) slider->SetValueWithoutNotify(StoredLevel(Prefs::MusicVolume));
    if (engine::Slider* slider = effects.Get()) slider->SetValueWithoutNotify(StoredLevel(Prefs::FXVolume));
    if (OptionChoice* choice = textSize.Get())
        choice->Select(OptionSettings::TextSize() == OptionSettings::TextLarge ? 1 : 0, false);
    if (OptionChoice* choice = frameRate.Get())
        choice->Select(OptionSettings::FrameRate() == OptionSettings::FullFrameRate ? 1 : 0, false);
    ShowLanguage();
}

void OptionsWindow::Bind() {
    BindFlag(sound.Get(), Prefs::IsSoundOff, true);
    BindFlag(vibration.Get(), Prefs::VibrationsIsOff, true);
    BindFlag(leftHanded.Get(), Prefs::LeftHanded, false, [] { HandedSide::ApplyAll(); });
    BindFlag(reduceShake.Get(), Prefs::ReduceShake, false);
    BindVolume(music.Get(), Prefs::MusicVolume, &Audio::audioManager::SetMusicVolume);
    BindVolume(effects.Get(), Prefs::FXVolume, &Audio::audioManager::SetFxVolume);
    BindChoice(textSize.Get(), Prefs::TextSize, {OptionSettings::TextNormal, OptionSettings::TextLarge}, [] {
        if (auto* scaler = engine::FindObjectOfType<TextSizeScaler>()) scaler->Apply();
    });
    BindChoice(frameRate.Get(), Prefs::FrameRateCap,
               {OptionSettings::LowFrameRate, OptionSettings::FullFrameRate},
               [] { engine::Application::SetTargetFrameRate(OptionSettings::FrameRate()); });
}

// Volumes follow the finger at once; the store is written when the panel closes.
void OptionsWindow::BindVolume(engine::Slider* slider, Prefs key, void (Audio::audioManager::*apply)(float)) {
    if (!slider) return;
    slider->onValueChanged.AddListener([this, slider, key, apply] {
        if (GameManager::HasStore()) Audio::VolumeLevel::Store(GameManager::Store(), key, slider->Value());
        if (Audio::audioManager* audio = Audio::audioManager::Instance())
            (audio->*apply)(Audio::VolumeLevel::ToDecibels(slider->Value()));
        volumesChanged = true;
    });
}

void OptionsWindow::SaveVolumes() {
    if (!volumesChanged) return;
    volumesChanged = false;
    SaveStore();
}

void OptionsWindow::ChooseLanguage(int index) {
    LocalizationManager* manager = LocalizationManager::Instance();
    const Localization::Localizations* table = LocalizationManager::Table();
    if (!manager || !table || index < 0 || index >= static_cast<int>(table->langs.size())) {
        spdlog::warn("the language list needs a loaded text table with language {} and a LocalizationManager",
                     index);
        return;
    }
    manager->ChangeLang(index);
    ShowLanguage();
}

void OptionsWindow::OnLanguageChanged(int) {
    ShowLanguage();
}

void OptionsWindow::ShowLanguage() {
    const int current = LocalizationManager::CurrentLang();
    for (size_t i = 0; i < languageMarks.size(); ++i) {
        if (engine::Image* mark = languageMarks[i].Get())
            mark->GetGameObject().SetActive(static_cast<int>(i) == current);
    }
}

void OptionsWindow::OpenPrivacy() {
    auto* privacy = engine::FindObjectOfType<PrivacyWindowAnimations>(true);
    if (!privacy) {
        spdlog::warn("the options panel's privacy button needs the privacy notice on the canvas");
        return;
    }
    // The notice's own sound and vibration buttons show what was just chosen here.
    std::vector<UIOnOffOption*> options;
    engine::FindObjectsOfType(options, true);
    for (UIOnOffOption* option : options) option->ShowStored();
    // The privacy notice unlocks aiming when it closes, so this panel keeps the lock.
    HideWindow(false);
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->DisplayGDPR();
    } else {
        privacy->ShowWindow();
    }
}

}  // namespace Kelmor_Game::UI
