#include "app/bot/BombAim.h"

#include <vector>

#include "engine/core/Find.h"
#include "engine/physics/Rigidbody.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"

namespace Bot::BombAim {

namespace {

using Kelmor_Game::Destroyable;
using Kelmor_Game::Gameplay::Arrowman;

/// Archers this close to another count as one group.
constexpr float GroupRadius = 2.5f;

bool Alive(const Arrowman* man) {
    return man && man->data && !man->data->isDead && man->data->Health() > 0;
}

std::optional<engine::Vector3> StructureTarget() {
    std::vector<Destroyable*> structures;
    engine::FindObjectsOfType(structures);
    for (const Destroyable* structure : structures) {
        if (structure->layer >= static_cast<int>(structure->layers.size())) continue;
        engine::Vector3 sum(0.0f);
        int count = 0;
        for (const auto& body : structure->layers[static_cast<size_t>(structure->layer)].rigidbodies) {
            if (!body) continue;
            sum += body->GetGameObject().GetTransform().Position();
            ++count;
        }
        if (count > 0) return sum / static_cast<float>(count);
    }
    return std::nullopt;
}

std::optional<engine::Vector3> DensestGroup(const Kelmor_Game::BastionMans& enemies) {
    std::optional<engine::Vector3> best;
    int bestNear = 0;
    for (const auto& handle : enemies.Arrowmans) {
        const Arrowman* man = handle.Get();
        if (!Alive(man)) continue;
        const engine::Vector3 at = man->GetGameObject().GetTransform().Position();
        int near = 0;
        for (const auto& other : enemies.Arrowmans) {
            const Arrowman* neighbour = other.Get();
            if (Alive(neighbour) && glm::distance(neighbour->GetGameObject().GetTransform().Position(), at) <= GroupRadius)
                ++near;
        }
        if (near > bestNear) {
            bestNear = near;
            best = at;
        }
    }
    return best;
}

}  // namespace

std::optional<engine::Vector3> Target(const Kelmor_Game::BastionMans& enemies) {
    if (std::optional<engine::Vector3> structure = StructureTarget()) return structure;
    return DensestGroup(enemies);
}

Structures Count() {
    std::vector<Destroyable*> structures;
    engine::FindObjectsOfType(structures, true);
    Structures found;
    for (const Destroyable* structure : structures) {
        const auto layers = static_cast<int>(structure->layers.size());
        for (int i = 0; i < structure->layer && i < layers; ++i)
            found.loosened += static_cast<int>(structure->layers[static_cast<size_t>(i)].rigidbodies.size());
        if (layers > 0 && structure->layer >= layers) ++found.downed;
    }
    return found;
}

}  // namespace Bot::BombAim
