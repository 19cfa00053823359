#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"

#include <spdlog/spdlog.h>

#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"
#include "game/Scenes/Templates.h"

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
        for (int type = 0; type < table->TypeCount(id); ++type) {
            auto& ready = pool[id][type];
            for (int i = 0; i < arrowsCount; ++i) {
                if (Arrow* arrow = CreateArrow(id, type)) {
                    arrow->GetGameObject().SetActive(false);
                    ready.Push(arrow);
                }
            }
        }
    }
}

Arrow* ArrowsPool::CreateArrow(int id, int type) {
    SelectedBullet* table = Table();
    if (!table) return nullptr;
    engine::GameObject* copy = Scenes::Templates::Spawn(table->GetBullet(id, type));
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
    object.SetActive(false);
    arrow.Reuse();
    object.GetTransform().SetParent(&GetGameObject().GetTransform(), false);
    object.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    pool[arrow.poolId][arrow.poolType].Push(&arrow);
}

Arrow* ArrowsPool::GetArrow(int selectedID, int type) {
    const SelectedBullet* table = Table();
    if (table && type >= table->TypeCount(selectedID)) type = 0;
    auto& ready = pool[selectedID][type];
    while (!ready.Empty()) {
        if (Arrow* arrow = ready.Pop().Get()) return arrow;
    }
    return CreateArrow(selectedID, type);
}

int ArrowsPool::ReadyCount(int id, int type) const {
    const auto byId = pool.find(id);
    if (byId == pool.end()) return 0;
    const auto byType = byId->second.find(type);
    return byType == byId->second.end() ? 0 : static_cast<int>(byType->second.Size());
}

}  // namespace Kelmor_Game::Gameplay
