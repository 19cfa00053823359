#include "app/bot/BalloonAim.h"

#include <vector>

#include "engine/core/Find.h"
#include "game/Kelmor_Game/Baloon.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Keys/BaloonKey.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Template/Managers/LevelManager.h"

namespace Bot::BalloonAim {

namespace {

using Kelmor_Game::Baloon;
using Kelmor_Game::Keys::BaloonKey;

/// The key balloon's middle, between the envelope and the key, from its root.
constexpr engine::Vector3 KeyMiddle{0.0f, -1.0f, 0.0f};
/// Higher than this an arc of the player's is past its reach.
constexpr float HighestReach = 20.0f;
/// Closer than this to the player's bastion a shot would have to go straight up.
constexpr float NearestReach = 5.0f;

/// Whether a volley from the player's bastion can pass through `at` on its way to the enemy.
bool InReach(const Template::Managers::LevelManager& level, const engine::Vector3& at) {
    const Kelmor_Game::Gameplay::Bastion* player = level.Player();
    const Kelmor_Game::Gameplay::Bastion* enemy = level.enemy.Get();
    if (!player || !enemy) return false;
    const float from = player->GetTransform().Position().x + NearestReach;
    const float to = enemy->GetTransform().Position().x;
    return at.x >= from && at.x <= to && at.y <= HighestReach;
}

/// The key balloon while its key can still be taken.
const BaloonKey* OpenKey() {
    const Kelmor_Game::Keys::KeyGenerator* generator = Kelmor_Game::Keys::KeyGenerator::Instance();
    const engine::GameObject* key = generator ? generator->Key() : nullptr;
    const BaloonKey* balloon = key ? key->GetComponent<BaloonKey>() : nullptr;
    const Kelmor_Game::UI::UIKeyCounter* counter = Kelmor_Game::UI::UIKeyCounter::Instance();
    if (!balloon || balloon->executed || !counter || counter->isKeyAdded) return nullptr;
    return balloon;
}

/// A floating enemy balloon whose archer still fights.
bool Floating(const Baloon& balloon) {
    const Kelmor_Game::Gameplay::Arrowman* archer = balloon.man.Get();
    return !balloon.inited && archer && !archer->IsDeath();
}

}  // namespace

std::optional<engine::Vector3> Target(const Template::Managers::LevelManager& level) {
    if (const BaloonKey* key = OpenKey()) {
        const engine::Vector3 at = key->GetTransform().Position() + KeyMiddle;
        if (InReach(level, at)) return at;
    }
    std::vector<Baloon*> balloons;
    engine::FindObjectsOfType(balloons);
    for (const Baloon* balloon : balloons) {
        const engine::Vector3 at = balloon->GetTransform().Position();
        if (Floating(*balloon) && InReach(level, at)) return at;
    }
    return std::nullopt;
}

Tally Count() {
    Tally tally;
    std::vector<Baloon*> balloons;
    engine::FindObjectsOfType(balloons, true);
    for (const Baloon* balloon : balloons) tally.balloons += balloon->inited ? 1 : 0;
    const Kelmor_Game::UI::UIKeyCounter* counter = Kelmor_Game::UI::UIKeyCounter::Instance();
    tally.key = counter && counter->isKeyAdded;
    return tally;
}

}  // namespace Bot::BalloonAim
