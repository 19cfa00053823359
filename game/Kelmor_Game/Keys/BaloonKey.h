#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"

namespace Kelmor_Game::Keys {

/// The key balloon: a small balloon with a key hanging under it, bobbing in the air. The
/// player's arrow releases the key, which flies into the next free slot of the key row.
class BaloonKey : public engine::Behaviour {
public:
    /// Height the emptied balloon rises, and the seconds it takes to rise and shrink.
    static constexpr float RiseHeight = 10.0f;
    static constexpr float RiseSeconds = 2.0f;
    /// The key's size in front of the camera once it has grown.
    static constexpr float FlightScale = 1.2f;
    /// Distance to its slot at which the key counts as arrived.
    static constexpr float ArriveDistance = 0.2f;
    /// The bob in the air: its height and the seconds of one way.
    static constexpr float BobHeight = 0.25f;
    static constexpr float BobSeconds = 1.2f;

    /// Releases the key (called by the player's arrow).
    void Execute();

    /// The node that bobs until the release.
    engine::Handle<engine::Transform> animator;
    /// The hit trigger.
    engine::Handle<engine::Collider> collider;
    /// The key.
    engine::Handle<engine::Transform> key;
    /// The balloon.
    engine::Handle<engine::Transform> baloon;
    /// The release effect.
    engine::Handle<engine::GameObject> particles;
    /// The key has been released.
    bool executed = false;

protected:
    void Start() override;

private:
    void GrowInFrontOfCamera(engine::Transform& keyNode, engine::Transform& camera);
    engine::Routine Flight();
};

}  // namespace Kelmor_Game::Keys
