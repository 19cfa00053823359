#include "game/Kelmor_Game/ArrowsRemovePool.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game {

engine::Handle<ArrowsRemovePool> ArrowsRemovePool::instance;

int ArrowsRemovePool::Limit() {
    const auto& gameData = Template::Managers::GameManager::GameData;
    return gameData ? gameData->maxArrowsCount : 100;
}

void ArrowsRemovePool::StartObject() {
    instance = this;
}

void ArrowsRemovePool::AddArrow(Gameplay::Arrow& arrow) {
    arrows.emplace_back(&arrow);
    if (static_cast<int>(arrows.size()) <= Limit()) return;
    Gameplay::Arrow* oldest = arrows.front().Get();
    arrows.pop_front();
    if (!oldest) return;
    engine::GameObject& object = oldest->GetGameObject();
    engine::Handle<engine::GameObject> handle(&object);
    engine::TransformTweens::Scale(object.GetTransform(), object.GetTransform().LocalScale() * 0.1f, 1.0f)
        .SetLink(object)
        .OnComplete([handle] {
            if (engine::GameObject* spent = handle.Get()) spent->SetActive(false);
        });
}

}  // namespace Kelmor_Game
