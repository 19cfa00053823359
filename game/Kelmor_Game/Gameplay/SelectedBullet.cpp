/*
 * Looks up projectile templates and cool-downs by bullet id and weapon type. Both getters go
 * through Find for the range check, but GetBullet logs a missing entry while GetCooldown first
 * falls back to type 0.
 */
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"

#include <spdlog/spdlog.h>

namespace Kelmor_Game {

engine::Handle<SelectedBullet> SelectedBullet::instance;

void SelectedBullet::Awake() {
    instance = this;
}

int SelectedBullet::TypeCount(int id) const {
    if (id < 0 || id >= static_cast<int>(bullets.size())) return 0;
    return static_cast<int>(bullets[static_cast<size_t>(id)].bulletTypes.size());
}

const SelectedBullet::Bullet* SelectedBullet::Find(int id, int type) const {
    // TypeCount is 0 for an unknown id, so this one test guards both indexes.
    if (type < 0 || type >= TypeCount(id)) return nullptr;
    return &bullets[static_cast<size_t>(id)].bulletTypes[static_cast<size_t>(type)];
}

const std::string& SelectedBullet::GetBullet(int id, int type) const {
    // Static, because the caller receives a reference that must outlive the call.
    static const std::string none;
    const Bullet* bullet = Find(id, type);
    if (!bullet) {
        spdlog::error(
            "SelectedBullet: no projectile for bullet id {} and weapon type {}; add it to the "
            "projectile table in GameData.json",
            id, type);
        return none;
    }
    return bullet->arrow;
}

float SelectedBullet::GetCooldown(int id, int type) const {
    if (type >= TypeCount(id)) type = 0;
    const Bullet* bullet = Find(id, type);
    return bullet ? bullet->cooldown : 0.0f;
}

}  // namespace Kelmor_Game
