#include "game/Scenes/BalloonSettings.h"

#include "engine/platform/DataTable.h"

namespace Scenes {

namespace {

using Blast = Kelmor_Game::Bomb::BombExplosion::ExplosionData;

bool Positive(const float& value) {
    return value > 0.0f;
}

const engine::DataTable<Blast>& ChargeTable() {
    static const engine::DataTable<Blast> table{
        {"destructionRadius", &Blast::destructionRadius, Positive, "expected a radius above 0"},
        {"damageRadius", &Blast::damageRadius, Positive, "expected a radius above 0"},
        {"maxDamage", &Blast::maxDamage, [](const float& damage) { return damage >= 0.0f; },
         "expected a damage of 0 or more"},
    };
    return table;
}

}  // namespace

const engine::DataTable<BalloonSettings>& BalloonSettings::Table() {
    static const engine::DataTable<BalloonSettings> table{
        {"position", &BalloonSettings::position, [](const engine::Vector3& at) { return at.y > 0.0f; },
         "expected a height above the ground"},
        {"destination", &BalloonSettings::destination, [](const engine::Vector3& at) { return at.y > 0.0f; },
         "expected a height above the ground"},
        {"time", &BalloonSettings::time, [](const float& seconds) { return seconds >= 0.0f; },
         "expected 0 or more seconds"},
        {"archer", &BalloonSettings::archer, [](const int& level) { return level >= 1; },
         "expected a unit level of 1 or more"},
        {"charge", &BalloonSettings::charge, ChargeTable()},
    };
    return table;
}

}  // namespace Scenes
