#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/Template/Managers/InitObject.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game {

namespace Bomb {
class BombExplosion;
}
namespace Gameplay {
class Arrow;
class Arrowman;
}  // namespace Gameplay

/// An enemy balloon carrying an archer and a charge. An arrow makes it rise a moment,
/// deflate and sink; where it lands the charge goes off like a bomb and its archer dies.
class Baloon : public Template::Managers::InitObject {
public:
    /// Upward speed added when it is hit, for a short rise before it sinks.
    static constexpr float RiseSpeed = 2.0f;
    /// Seconds from landing to removal.
    static constexpr float RemoveSeconds = 1.5f;
    /// Room for the projectiles stuck in it, taken when it wakes.
    static constexpr size_t MostStuck = 256;
    /// Room for its own colliders.
    static constexpr size_t MostParts = 8;

    /// It was hit: it starts to sink (only the first hit counts).
    void Init();
    /// Switches the key balloon's trigger (on only while its key is still there).
    static void KeyCollider(bool state);
    /// The end of the timed removal, 1.5 s after the landing: raises OnDestr and takes the
    /// balloon out of the scene.
    void DestroyWait();
    /// Deflates while it sinks.
    void UpdateObject() override;

    /// The balloon's body, kinematic until hit.
    engine::Handle<engine::Rigidbody> body;
    /// The envelope; its first blend shape is the deflated shape.
    engine::Handle<engine::MeshRenderer> baloon;
    /// The charge set off when it lands.
    engine::Handle<Bomb::BombExplosion> explosion;
    /// The landing effect.
    engine::Handle<engine::GameObject> particles;
    /// The archer it carries.
    engine::Handle<Gameplay::Arrowman> man;
    /// It has been hit and is sinking.
    bool inited = false;
    /// Raised when it is hit.
    Template::Tweaks::Event<> OnInit;
    /// Raised just before it is removed.
    Template::Tweaks::Event<> OnDestr;
    /// Seconds since it was hit.
    float blend = 0.0f;
    /// It has landed.
    bool isDestroyed = false;

protected:
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    /// Whether touching `other` sets it off: a solid that is neither a projectile nor its own.
    bool Lands(const engine::Collider& other) const;
    void Land(const engine::GameObject& hit);
    void ShrinkStuck();
    /// Takes the landed balloon out of the collisions.
    void Settle();

    std::vector<Gameplay::Arrow*> stuck;
    std::vector<engine::Collider*> parts;
};

}  // namespace Kelmor_Game
