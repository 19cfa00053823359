#include "game/Kelmor_Game/Gameplay/EnemyEndBonus.h"

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/ArrowSkins.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/BonusText.h"
#include "game/Kelmor_Game/Gameplay/DisplayArrows.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::Gameplay {

using Template::Managers::GameManager;

namespace {

/// Heights over an archer's feet of its two bonus texts.
constexpr float HealthTextHeight = 2.6f;
constexpr float ArrowsTextHeight = 3.4f;

/// The table's text of `key` with its "{0}" replaced by `+gain`.
std::string GainText(std::string_view key, int gain) {
    const std::string* word = Localization::LocalizationManager::Word(key);
    std::string text = word ? *word : std::string("{0}");
    const std::string number = "+" + std::to_string(gain);
    const size_t at = text.find("{0}");
    if (at == std::string::npos) return number + " " + text;
    return text.replace(at, 3, number);
}

void SpawnText(const engine::Vector3& at, const std::string& text) {
    engine::GameObject* spawned = engine::Templates::Spawn(BonusText::TemplateName, at);
    BonusText* bonus = spawned ? spawned->GetComponentInChildren<BonusText>() : nullptr;
    if (engine::TextLabel* label = bonus ? bonus->text.Get() : nullptr) label->SetText(text);
}

/// Rises what the end bonus gave `archer` over its head.
void ShowGain(const ArrowmanData& archer, int health, int arrows) {
    const engine::Vector3 feet = archer.GetGameObject().GetTransform().Position();
    if (health > 0) SpawnText(feet + engine::Vector3(0.0f, HealthTextHeight, 0.0f), GainText("bonus_health", health));
    if (arrows > 0) SpawnText(feet + engine::Vector3(0.0f, ArrowsTextHeight, 0.0f), GainText("bonus_arrows", arrows));
}

}  // namespace

void EnemyEndBonus::Start() {
    BonusAdd();
}

void EnemyEndBonus::BonusAdd() {
    if (!GameManager::HasStore() ||
        !GameManager::Store().GetPref(Template::Scriptable::Prefs::GameCompleted).AsBool())
        return;
    const auto& gameData = GameManager::GameData();
    if (!gameData) return;
    if (auto* enemy = GetGameObject().GetComponent<Enemy_Bastion>())
        enemy->AddToMiss(gameData->afterGameOptions.missPercent, gameData->afterGameOptions.missCount);
    if (auto* crew = GetGameObject().GetComponent<BastionMans>())
        crew->OnFindMans += Template::Tweaks::Event<>::Listener::Bind<&EnemyEndBonus::Add>(*this);
    DressArrows();
}

void EnemyEndBonus::DressArrows() {
    const auto material = ArrowSkins::Find(GameManager::GameData()->afterGameOptions.skin);
    if (!material) return;
    std::vector<DisplayArrows*> displays;
    GetGameObject().GetComponentsInChildren(displays, true);
    std::vector<engine::MeshRenderer*> renderers;
    for (const DisplayArrows* display : displays) {
        for (const auto& arrow : display->arrows) {
            if (arrow) arrow->GetComponentsInChildren(renderers, true);
        }
    }
    for (engine::MeshRenderer* renderer : renderers) renderer->SetSharedMaterial(material);
}

void EnemyEndBonus::Add() {
    // The crew is collected again after set-up changes; the bonus is for the level, once.
    if (added) return;
    added = true;
    const auto& options = GameManager::GameData()->afterGameOptions;
    std::vector<ArrowmanData*> archers;
    // Hidden reinforcements are under the crew too, and arrive as strong as the rest.
    GetGameObject().GetComponentsInChildren(archers, true);
    for (ArrowmanData* archer : archers) {
        const int health = archer->health;
        const int arrows = archer->arrowsCount;
        archer->AddToAll(options.arrowBonus, options.heathBonus);
        if (archer->GetGameObject().ActiveInHierarchy())
            ShowGain(*archer, archer->health - health, archer->arrowsCount - arrows);
    }
}

}  // namespace Kelmor_Game::Gameplay
