#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::UI::Skins {

/// The skins view's camera rig: a swipe turns the bastion's view, a fling coasts and slows
/// down, and the camera backs off when something stands between it and the bastion.
class SkinsCameraRotate : public Template::Managers::InitObject {
public:
    /// Degrees turned per pixel of swipe and per second.
    float speed = 8.0f;
    /// The coasting turn, in degrees per frame.
    float velocity = 0.0f;
    /// How fast a coast slows down, per second.
    float gravity = 6.0f;
    /// The rig's view: shown while the skins window is open.
    engine::Handle<engine::GameObject> preview;
    engine::Handle<engine::Camera> camera;
    /// The pivot that turns.
    engine::Handle<engine::Transform> center;
    /// The rig's first child, found when it starts.
    engine::Handle<engine::Transform> point;
    /// The pivot's Euler angles.
    engine::Vector3 yRot{0.0f};

    /// The fastest coast, either way.
    static constexpr float MaxVelocity = 10.0f;

    void StartObject() override;
    void UpdateObject() override;

protected:
    void Awake() override;

private:
    void DistanceStep();
    void TurnStep();

    /// The swipe's last motion: a mouse lifts in a frame of its own, after the last move.
    float lastSwipe = 0.0f;
};

}  // namespace Kelmor_Game::UI::Skins
