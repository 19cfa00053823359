#include "app/bot/BombAim.h"

#include <algorithm>
#include <limits>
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
/// A layer whose pieces' middles reach this close below an archer's feet still covers him.
constexpr float CoverHeight = 0.5f;

bool Alive(const Arrowman* man) {
    return man && man->data && !man->data->isDead && man->data->Health() > 0;
}

/// The middle of a structure's outer intact layer, and the top of that layer.
struct Layer {
    engine::Vector3 middle{0.0f};
    float top = 0.0f;
};

std::optional<Layer> StructureTarget() {
    std::vector<Destroyable*> structures;
    engine::FindObjectsOfType(structures);
    for (const Destroyable* structure : structures) {
        if (structure->layer >= static_cast<int>(structure->layers.size())) continue;
        Layer found;
        found.top = -std::numeric_limits<float>::infinity();
        int count = 0;
        for (const auto& body : structure->layers[static_cast<size_t>(structure->layer)].rigidbodies) {
            if (!body) continue;
            const engine::Vector3 at = body->GetGameObject().GetTransform().Position();
            found.middle += at;
            found.top = std::max(found.top, at.y);
            ++count;
        }
        if (count == 0) continue;
        found.middle /= static_cast<float>(count);
        return found;
    }
    return std::nullopt;
}

/// The feet of the lowest living enemy archer.
float LowestFeet(const Kelmor_Game::BastionMans& enemies) {
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& handle : enemies.Arrowmans) {
        const Arrowman* man = handle.Get();
        if (Alive(man)) lowest = std::min(lowest, man->GetGameObject().GetTransform().Position().y);
    }
    return lowest;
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
            if (Alive(neighbour) &&
                glm::distance(neighbour->GetGameObject().GetTransform().Position(), at) <= GroupRadius)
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
    // A wall lower than every archer's feet hides nobody: the bombs go where they kill.
    const std::optional<Layer> structure = StructureTarget();
    if (structure && structure->top + CoverHeight >= LowestFeet(enemies)) return structure->middle;
    if (std::optional<engine::Vector3> group = DensestGroup(enemies)) return group;
    if (structure) return structure->middle;
    return std::nullopt;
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
