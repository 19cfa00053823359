#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Find.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/ArrowsRemovePool.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"

namespace Kelmor_Game::Gameplay {

engine::Handle<ArrowsPool> ArrowsPool::instance;

SelectedBullet* ArrowsPool::Table() {
    if (!bullets) bullets = SelectedBullet::Instance();
    return bullets.Get();
}

void ArrowsPool::StartObject() {
    instance = this;
    SelectedBullet* table = Table();
    if (!table) {
        spdlog::error("ArrowsPool: the scene has no SelectedBullet; the projectile table is needed to shoot");
        return;
    }
    for (int id = 0; id < static_cast<int>(table->GetArray().size()); ++id) {
        for (int type = 0; type < table->TypeCount(id); ++type)
            TopUp(id, type, static_cast<size_t>(std::max(arrowsCount, 0)));
    }
}

Arrow* ArrowsPool::CreateArrow(int id, int type) {
    SelectedBullet* table = Table();
    if (!table) return nullptr;
    engine::GameObject* copy = engine::Templates::Spawn(table->GetBullet(id, type));
    if (!copy) return nullptr;
    Arrow* arrow = copy->GetComponent<Arrow>();
    if (!arrow) {
        spdlog::error("ArrowsPool: template '{}' has no projectile component", copy->Name());
        return nullptr;
    }
    arrow->poolId = id;
    arrow->poolType = type;
    pool[id][type].Reserve(++made[id][type]);
    arrow->KeepAsSpawned();
    copy->GetTransform().SetParent(&GetGameObject().GetTransform(), false);
    copy->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    return arrow;
}

void ArrowsPool::GiveBack(Arrow& arrow) {
    engine::GameObject& object = arrow.GetGameObject();
    // Switched off first, so the reset and the move back under the pool happen while the
    // projectile is inactive.
    object.SetActive(false);
    arrow.Reuse();
    object.GetTransform().SetParent(&GetGameObject().GetTransform(), false);
    object.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    pool[arrow.poolId][arrow.poolType].Push(&arrow);
}

int ArrowsPool::KnownType(int id, int type) {
    const SelectedBullet* table = Table();
    return table && type >= table->TypeCount(id) ? 0 : type;
}

void ArrowsPool::Prepare() {
    std::vector<ArrowmanData*> archers;
    engine::FindObjectsOfType(archers);
    std::map<std::pair<int, int>, size_t> volleys;
    for (const ArrowmanData* archer : archers) {
        const Arrowman* figure = archer->GetMan();
        const int id = figure ? figure->SelectedBullet() : 0;
        volleys[{id, KnownType(id, archer->standardWeapon)}] +=
            static_cast<size_t>(std::max(archer->GetArrows(), 1));
        // A crew may switch to the bomb at any turn: a volley of bombs is ready too.
        if (id != SelectedBullet::BombID && Table() && Table()->TypeCount(SelectedBullet::BombID) > 0)
            volleys[{SelectedBullet::BombID, KnownType(SelectedBullet::BombID, archer->standardWeapon)}] +=
                static_cast<size_t>(std::max(archer->bombsCount, 1));
    }
    const auto kept = static_cast<size_t>(std::max(ArrowsRemovePool::Limit(), 0));
    // Bombs go off and come back; they never lie spent in the scene.
    for (const auto& [kind, volley] : volleys)
        TopUp(kind.first, kind.second, (kind.first == SelectedBullet::BombID ? 0 : kept) + 2 * volley);
}

void ArrowsPool::TopUp(int id, int type, size_t wanted) {
    // Room for all at once, so the spawns below do not grow the list one by one.
    pool[id][type].Reserve(wanted);
    std::vector<Arrow*> spawned;
    while (made[id][type] < wanted) {
        Arrow* arrow = CreateArrow(id, type);
        if (!arrow) break;
        spawned.push_back(arrow);
    }
    if (spawned.empty()) return;
    engine::Physics::SyncTransforms();
    for (Arrow* arrow : spawned) {
        arrow->GetGameObject().SetActive(false);
        pool[id][type].Push(arrow);
    }
}

Arrow* ArrowsPool::GetArrow(int selectedID, int type) {
    type = KnownType(selectedID, type);
    auto& ready = pool[selectedID][type];
    while (!ready.Empty()) {
        if (Arrow* arrow = ready.Pop().Get()) return arrow;
    }
    return CreateArrow(selectedID, type);
}

int ArrowsPool::ReadyCount(int id, int type) const {
    // Uses find because operator[] would add an empty list for each kind merely asked about.
    const auto byId = pool.find(id);
    if (byId == pool.end()) return 0;
    const auto byType = byId->second.find(type);
    return byType == byId->second.end() ? 0 : static_cast<int>(byType->second.Size());
}

}  // namespace Kelmor_Game::Gameplay
