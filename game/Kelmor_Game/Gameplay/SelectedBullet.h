#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Kelmor_Game {

/// The scene's table of projectile kinds: for each bullet id (0 the standard projectile, 1 the
/// bomb) one template and cool-down per weapon type.
class SelectedBullet : public engine::Behaviour {
public:
    /// One projectile kind for one weapon type.
    struct Bullet {
        /// Name of the projectile template.
        std::string arrow;
        /// Seconds an archer waits after shooting it before its next shot.
        float cooldown = 0.1f;
    };
    /// The kinds of one bullet id, indexed by weapon type.
    struct BulletTypes {
        std::vector<Bullet> bulletTypes;
    };

    /// The bullet id of the bomb.
    static constexpr int BombID = 1;

    /// The scene's table, set when it wakes.
    static SelectedBullet* Instance() { return instance.Get(); }

    /// The template of (`id`, `type`); the caller has mapped an unknown type to 0. Empty for an
    /// id or type the table does not have.
    const std::string& GetBullet(int id, int type) const;
    /// The cool-down of (`id`, `type`), with type 0 for a type the id does not have.
    float GetCooldown(int id, int type) const;
    /// Number of weapon types of `id` (0 for an unknown id).
    int TypeCount(int id) const;
    const std::vector<BulletTypes>& GetArray() const { return bullets; }
    void ChangeSelect(int value) { selected = value; }
    int GetSelected() const { return selected; }

    /// Kinds by bullet id.
    std::vector<BulletTypes> bullets;

protected:
    void Awake() override;

private:
    const Bullet* Find(int id, int type) const;

    int selected = 0;
    static engine::Handle<SelectedBullet> instance;
};

}  // namespace Kelmor_Game
