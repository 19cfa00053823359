#include "game/Kelmor_Game/Keys/KeyGenerator.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/GameDataObject.h"

namespace Kelmor_Game::Keys {

using Template::Managers::GameContext;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

engine::Handle<KeyGenerator> KeyGenerator::instance;

void KeyGenerator::Awake() {
    instance = this;
}

void KeyGenerator::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void KeyGenerator::Start() {
    const auto& gameData = GameManager::GameData();
    if (!gameData || !gameData->enableKeysSpawn) return;
    GameContext& context = GameContext::Get();
    const int level = GameManager::Store().GetPref(Prefs::Level).AsInt();
    if (level != context.level) {
        context.level = level;
        Init(gameData->keysOptions.chance, DrawName);
    } else if (context.isHaveKey) {
        // A restart of the level that showed a key shows one again.
        OnActive(true);
    }
}

void KeyGenerator::OnActive(bool state) {
    if (!state || points.empty()) return;
    if (GameManager::Store().GetPref(Prefs::KeysCount).AsInt() >= MostKeysHeld) return;
    const auto& gameData = GameManager::GameData();
    if (!gameData) return;
    GameContext::Get().isHaveKey = true;
    const engine::Transform* point =
        points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].Get();
    if (!point) return;
    keyObject = engine::Templates::Spawn(gameData->keysOptions.keyTemplate, point->Position());
}

engine::Transform& KeyGenerator::PointsHolder() {
    if (engine::Transform* holder = GetTransform().Find(PointsName)) return *holder;
    engine::Transform& holder = engine::GameObject::Create(std::string(PointsName)).GetTransform();
    holder.SetParent(&GetTransform(), false);
    return holder;
}

void KeyGenerator::AddPoint(engine::Vector3 at) {
    engine::Transform& point =
        engine::GameObject::Create(fmt::format("Point {}", points.size())).GetTransform();
    point.SetParent(&PointsHolder(), false);
    point.SetPosition(at);
    points.emplace_back(&point);
}

std::vector<engine::Vector3> KeyGenerator::SpawnSpawns(int spawnsCount) {
    std::vector<engine::Vector3> placed;
    if (!GameManager::GameData()) {
        for (int i = 0; i < spawnsCount; ++i) spdlog::error("Start play mode and exit");
        return placed;
    }
    for (const auto& old : points) {
        if (engine::Transform* node = old.Get()) engine::Destroy(node->GetGameObject());
    }
    points.clear();
    for (int i = 0; i < spawnsCount; ++i) {
        placed.push_back({engine::Random::Range(PointsMin.x, PointsMax.x),
                          engine::Random::Range(PointsMin.y, PointsMax.y),
                          engine::Random::Range(PointsMin.z, PointsMax.z)});
        AddPoint(placed.back());
    }
    return placed;
}

}  // namespace Kelmor_Game::Keys
