#include "game/Localization/LocalizedText.h"

#include "game/Localization/LocalizationManager.h"

namespace Localization {

// The result says that a look-up was made, not that it succeeded: text can still be unset after
// true.
bool LocalizedText::GetText() {
    if (text) return false;
    text = GetGameObject().GetComponent<engine::TextLabel>();
    return true;
}

void LocalizedText::Awake() {
    GetText();
    // A label laid out empty keeps the key given in code instead of losing it.
    if (text && !text->Text().empty()) key = text->Text();
    LocalizationManager::CreateInstance();
    if (LocalizationManager* manager = LocalizationManager::Instance()) {
        manager->OnChangeLanguage +=
            LocalizationManager::LanguageEvent::Listener::Bind<&LocalizedText::OnChangeLang>(*this);
    }
    OnChangeLang(LocalizationManager::CurrentLang());
}

void LocalizedText::OnChangeLang(int /*lang*/) {
    engine::TextLabel* label = text.Get();
    if (!label) return;
    const std::string* word = LocalizationManager::Word(key);
    if (!word || word->empty()) return;
    label->SetText(*word);
}

}  // namespace Localization
