#include "game/Kelmor_Game/Gameplay/EnemyEndBonus.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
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

/// Heights over the crew's feet of the two bonus texts.
constexpr float HealthTextHeight = 3.0f;
constexpr float ArrowsTextHeight = 5.5f;

/// The table's text of `key` with its "{0}" replaced by `+gain`.
std::string GainText(std::string_view key, int gain) {
    return Localization::LocalizationManager::WordWith(key, fmt::format("+{}", gain));
}

void SpawnText(const engine::Vector3& at, const std::string& text) {
    engine::GameObject* spawned = engine::Templates::Spawn(BonusText::TemplateName, at);
    BonusText* bonus = spawned ? spawned->GetComponentInChildren<BonusText>() : nullptr;
    if (engine::TextLabel* label = bonus ? bonus->text.Get() : nullptr) label->SetText(text);
}

/// What the bonus gave the crew in sight, told once over its middle: texts over each archer
/// would pile up at the distance the enemy is seen from.
struct Gain {
    void Add(const ArrowmanData& archer, int addedHealth, int addedArrows) {
        centre += archer.GetGameObject().GetTransform().Position();
        ++archers;
        health = std::max(health, addedHealth);
        arrows = std::max(arrows, addedArrows);
    }
    void Show() const {
        if (archers == 0) return;
        const engine::Vector3 middle = centre / static_cast<float>(archers);
        if (health > 0)
            SpawnText(middle + engine::Vector3(0.0f, HealthTextHeight, 0.0f),
                      GainText("bonus_health", health));
        if (arrows > 0)
            SpawnText(middle + engine::Vector3(0.0f, ArrowsTextHeight, 0.0f),
                      GainText("bonus_arrows", arrows));
    }
    engine::Vector3 centre{0.0f};
    int archers = 0;
    int health = 0;
    int arrows = 0;
};

/// Seconds the battle camera takes to turn from the merge board to the enemy.
constexpr float CameraTurnSeconds = 1.5f;

/// Tells `gain` once the player looks at the enemy, so the texts are not spent fading unseen.
engine::Routine ShowWhenInView(Gain gain) {
    co_await engine::WaitForSeconds(CameraTurnSeconds);
    gain.Show();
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
    Gain gain;
    for (ArrowmanData* archer : archers) {
        const int health = archer->health;
        const int arrows = archer->arrowsCount;
        archer->AddToAll(options.arrowBonus, options.heathBonus);
        if (!archer->GetGameObject().ActiveInHierarchy()) continue;
        gain.Add(*archer, archer->health - health, archer->arrowsCount - arrows);
    }
    engine::Routines::Start(*this, ShowWhenInView(gain));
}

}  // namespace Kelmor_Game::Gameplay
