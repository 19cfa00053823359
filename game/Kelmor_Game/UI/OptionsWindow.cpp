#include "game/Kelmor_Game/UI/OptionsWindow.h"

#include <spdlog/spdlog.h>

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

void StoreFlag(bool on, Prefs key, bool storedMeansOff) {
    if (!GameManager::HasStore()) return;
    GameManager::Store().SetPref(key, storedMeansOff ? !on : on);
    SaveStore();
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
    if (engine::Toggle* toggle = sound.Get())
        toggle->onValueChanged.AddListener([toggle] { StoreFlag(toggle->IsOn(), Prefs::IsSoundOff, true); });
    if (engine::Toggle* toggle = vibration.Get())
        toggle->onValueChanged.AddListener(
            [toggle] { StoreFlag(toggle->IsOn(), Prefs::VibrationsIsOff, true); });
    if (engine::Toggle* toggle = leftHanded.Get())
        toggle->onValueChanged.AddListener([toggle] {
            StoreFlag(toggle->IsOn(), Prefs::LeftHanded, false);
            HandedSide::ApplyAll();
        });
    if (engine::Toggle* toggle = reduceShake.Get())
        toggle->onValueChanged.AddListener(
            [toggle] { StoreFlag(toggle->IsOn(), Prefs::ReduceShake, false); });
    // Volumes follow the finger at once; the store is written when the panel closes.
    if (engine::Slider* slider = music.Get())
        slider->onValueChanged.AddListener([this, slider] {
            if (GameManager::HasStore())
                Audio::VolumeLevel::Store(GameManager::Store(), Prefs::MusicVolume, slider->Value());
            if (Audio::audioManager* audio = Audio::audioManager::Instance())
                audio->SetMusicVolume(Audio::VolumeLevel::ToDecibels(slider->Value()));
            volumesChanged = true;
        });
    if (engine::Slider* slider = effects.Get())
        slider->onValueChanged.AddListener([this, slider] {
            if (GameManager::HasStore())
                Audio::VolumeLevel::Store(GameManager::Store(), Prefs::FXVolume, slider->Value());
            if (Audio::audioManager* audio = Audio::audioManager::Instance())
                audio->SetFxVolume(Audio::VolumeLevel::ToDecibels(slider->Value()));
            volumesChanged = true;
        });
    if (OptionChoice* choice = textSize.Get())
        choice->onChanged.AddListener([choice] {
            if (!GameManager::HasStore()) return;
            GameManager::Store().SetPref(Prefs::TextSize, choice->Selected() == 1
                                                              ? OptionSettings::TextLarge
                                                              : OptionSettings::TextNormal);
            SaveStore();
            if (auto* scaler = engine::FindObjectOfType<TextSizeScaler>()) scaler->Apply();
        });
    if (OptionChoice* choice = frameRate.Get())
        choice->onChanged.AddListener([choice] {
            if (!GameManager::HasStore()) return;
            GameManager::Store().SetPref(Prefs::FrameRateCap, choice->Selected() == 1
                                                                  ? OptionSettings::FullFrameRate
                                                                  : OptionSettings::LowFrameRate);
            SaveStore();
            engine::Application::SetTargetFrameRate(OptionSettings::FrameRate());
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
