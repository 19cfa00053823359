#include "app/WebStatus.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace WebStatus {
namespace {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

/// The language in use, in its own name (its column of the text table).
nlohmann::json Language() {
    const Localization::Localizations* table = Localization::LocalizationManager::Table();
    const int lang = Localization::LocalizationManager::CurrentLang();
    if (!table || lang < 0 || lang >= static_cast<int>(table->langs.size())) return nullptr;
    return table->langs[static_cast<size_t>(lang)];
}

nlohmann::json Turn() {
    const LevelManager* level = GameManager::CurrentLevel();
    if (!level) return nullptr;
    return level->turn == LevelManager::Turn::Player ? "player" : "enemy";
}

/// The name a page looks a button up by: a canvas button is the "Panel" inside a holder named
/// after it.
const std::string& NameOf(const engine::Button& button) {
    const engine::GameObject& object = button.GetGameObject();
    const engine::Transform* holder = object.GetTransform().Parent();
    return object.Name() == "Panel" && holder ? holder->GetGameObject().Name() : object.Name();
}

/// Each pressable button's box, keyed by its name (the last of a name wins).
nlohmann::json Buttons() {
    // Layout is brought up to date the way a tap's hit test does it.
    engine::UiSystem::Get().UpdateCanvases();
    std::vector<engine::Button*> buttons;
    engine::FindObjectsOfType(buttons, false);
    const engine::Vector2 origin = engine::Screen::Origin();
    const float windowHeight = engine::Screen::Drawable().y;
    nlohmann::json out = nlohmann::json::object();
    for (const engine::Button* button : buttons) {
        if (!button->IsInteractable()) continue;
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&button->GetTransform());
        if (!rect) continue;
        const engine::Rect local = rect->GetRect();
        const engine::Vector2 a =
            origin + engine::RectTransformUtility::ElementToScreenPoint(*rect, local.Min());
        const engine::Vector2 b =
            origin + engine::RectTransformUtility::ElementToScreenPoint(*rect, local.Max());
        const engine::Vector2 low = glm::min(a, b);
        const engine::Vector2 size = glm::max(a, b) - low;
        if (size.x <= 0.0f || size.y <= 0.0f) continue;
        out[NameOf(*button)] = {low.x, windowHeight - low.y - size.y, size.x, size.y};
    }
    return out;
}

}  // namespace

std::string Describe() {
    if (!engine::Engine::HasCurrent()) return "{}";
    const engine::Engine& engine = engine::Engine::Current();
    nlohmann::json status{
        {"scene", engine.ActiveScene().Name()},
        {"level", GameManager::currentLevelNumber()},
        {"turn", Turn()},
        {"language", Language()},
        {"frame", engine.time.frameCount},
        {"buttons", Buttons()},
    };
    return status.dump();
}

}  // namespace WebStatus
