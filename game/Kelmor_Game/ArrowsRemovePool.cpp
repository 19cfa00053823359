#include "game/Kelmor_Game/ArrowsRemovePool.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game {

engine::Handle<ArrowsRemovePool> ArrowsRemovePool::instance;

namespace {
engine::Transform& MakeHolder() {
    return engine::GameObject::Create(std::string(Gameplay::Arrow::HolderName)).GetTransform();
}
}  // namespace

int ArrowsRemovePool::Limit() {
    const auto& gameData = Template::Managers::GameManager::GameData();
    return gameData ? gameData->maxArrowsCount : 100;
}

int ArrowsRemovePool::WorstCaseHolders() {
    std::vector<Gameplay::ArrowmanData*> archers;
    engine::FindObjectsOfType(archers, true);
    int volley = 0;
    // An archer counts for at least one projectile. With a limit of 100 and archers carrying 1, 3
    // and 0 arrows, the volley is 5 and the result 105.
    for (const Gameplay::ArrowmanData* archer : archers) volley += std::max(archer->arrowsCount, 1);
    return Limit() + volley;
}

void ArrowsRemovePool::StartObject() {
    instance = this;
    arrows.Reserve(static_cast<size_t>(Limit()) + 1);
    Prepare();
}

void ArrowsRemovePool::Prepare() {
    AddHolders(WorstCaseHolders() - holdersMade);
    std::vector<engine::Collider*> targets;
    engine::FindObjectsOfType(targets, true);
    for (engine::Collider* target : targets) {
        if (!target->IsTrigger()) target->GetGameObject().GetTransform().ReserveChildren(StuckPerTarget);
    }
}

void ArrowsRemovePool::AddArrow(Gameplay::Arrow& arrow) {
    arrows.Push(&arrow);
    while (static_cast<int>(arrows.Size()) > Limit()) {
        Gameplay::Arrow* pushedOut = arrows.Pop().Get();
        // A projectile destroyed while queued still takes up a place; its empty handle is dropped
        // and the loop checks the size again.
        if (!pushedOut) continue;
        engine::GameObject& object = pushedOut->GetGameObject();
        // The callback runs a second later, when the projectile may be gone, so it captures a
        // handle and not the pointer.
        engine::Handle<Gameplay::Arrow> handle(pushedOut);
        engine::TransformTweens::Scale(object.GetTransform(), object.GetTransform().LocalScale() * 0.1f, 1.0f)
            .SetLink(object)
            .OnComplete([handle] {
                Gameplay::Arrow* shrunk = handle.Get();
                if (!shrunk) return;
                shrunk->GetGameObject().SetActive(false);
                if (ArrowsRemovePool* pool = instance.Get()) pool->Recycle(*shrunk);
            });
    }
}

std::vector<engine::Handle<Gameplay::Arrow>> ArrowsRemovePool::Arrows() const {
    std::vector<engine::Handle<Gameplay::Arrow>> inOrder;
    for (size_t i = 0; i < arrows.Size(); ++i) inOrder.push_back(arrows[i]);
    return inOrder;
}

engine::Transform& ArrowsRemovePool::TakeHolder(engine::Transform& parent) {
    if (ArrowsRemovePool* pool = instance.Get()) return pool->NextHolder(parent);
    engine::Transform& holder = MakeHolder();
    holder.SetParent(&parent, false);
    return holder;
}

void ArrowsRemovePool::AddHolders(int wanted) {
    for (int i = 0; i < wanted; ++i) {
        engine::Transform& holder = MakeHolder();
        holder.SetParent(&GetTransform(), false);
        holder.GetGameObject().SetActive(false);
        freeHolders.emplace_back(&holder);
    }
    holdersMade += std::max(wanted, 0);
    freeHolders.reserve(static_cast<size_t>(holdersMade));
}

engine::Transform& ArrowsRemovePool::NextHolder(engine::Transform& parent) {
    engine::Transform* holder = nullptr;
    while (!holder && !freeHolders.empty()) {
        // Handles of destroyed holders come back null and are discarded until a live one turns up.
        holder = freeHolders.back().Get();
        freeHolders.pop_back();
    }
    if (!holder) {
        // Growing allocates in the frame: the level's worst case was set too low.
        const int more = std::max(holdersMade / 2, 8);
        spdlog::info("ArrowsRemovePool: all {} hit holders are in use; adding {} more", holdersMade, more);
        AddHolders(more);
        holder = freeHolders.back().Get();
        freeHolders.pop_back();
    }
    holder->SetParent(&parent, false);
    // A reused holder still has the pose of its last use, so the local pose is reset after the
    // change of parent.
    holder->SetLocalPosition(engine::Vector3(0.0f));
    holder->SetLocalRotation(engine::math::Identity());
    holder->SetLocalScale(engine::Vector3(1.0f));
    holder->GetGameObject().SetActive(true);
    return *holder;
}

void ArrowsRemovePool::Recycle(Gameplay::Arrow& arrow) {
    engine::Transform& node = arrow.GetGameObject().GetTransform();
    engine::Transform* holder = node.Parent();
    if (Gameplay::ArrowsPool* projectiles = Gameplay::ArrowsPool::Instance()) {
        projectiles->GiveBack(arrow);
    } else {
        node.SetParent(&GetTransform());
    }
    GiveBackHolder(holder);
}

void ArrowsRemovePool::GiveBackHolder(engine::Transform* holder) {
    if (!holder || holder->GetGameObject().Name() != Gameplay::Arrow::HolderName || holder->ChildCount() > 0)
        return;
    holder->SetParent(&GetTransform(), false);
    holder->GetGameObject().SetActive(false);
    freeHolders.emplace_back(holder);
}

}  // namespace Kelmor_Game
