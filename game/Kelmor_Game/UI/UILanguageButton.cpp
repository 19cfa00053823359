#include "game/Kelmor_Game/UI/UILanguageButton.h"

#include <spdlog/spdlog.h>

#include "engine/ui/TextLabel.h"
#include "game/Localization/LocalizationManager.h"

namespace Kelmor_Game::UI {

using Localization::LocalizationManager;

void UILanguageButton::Start() {
    if (LocalizationManager* manager = LocalizationManager::Instance()) {
        manager->OnChangeLanguage +=
            LocalizationManager::LanguageEvent::Listener::Bind<&UILanguageButton::OnLanguageChanged>(*this);
    }
    UpdateText();
}

// The argument is ignored because UpdateText reads the manager's currentLang.
void UILanguageButton::OnLanguageChanged(int) {
    UpdateText();
}

void UILanguageButton::UpdateText() {
    engine::TextLabel* label = text.Get();
    const Localization::Localizations* table = LocalizationManager::Table();
    if (!label || !table || table->langs.empty()) return;
    const int count = static_cast<int>(table->langs.size());
    const int current = LocalizationManager::CurrentLang();
    label->SetText(table->langs[static_cast<size_t>(current >= 0 && current < count ? current : 0)]);
}

void UILanguageButton::NextLang() {
    LocalizationManager* manager = LocalizationManager::Instance();
    const Localization::Localizations* table = LocalizationManager::Table();
    if (!manager || !table || table->langs.empty()) {
        spdlog::warn("the language button needs a loaded text table and a LocalizationManager in the scene");
        return;
    }
    const int next = (LocalizationManager::CurrentLang() + 1) % static_cast<int>(table->langs.size());
    manager->ChangeLang(next);
    UpdateText();
}

}  // namespace Kelmor_Game::UI
