#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Template/Managers/InitObject.h"
#include "game/Template/Tweaks/Event.h"

namespace Template {

/// The battle camera: it eases towards one of four views every physics step (the merge board,
/// the player's aim, the player's volley, the enemy's volley) and stays inside the level's limits.
class CameraFollow : public Managers::InitObject {
public:
    /// The views, by their number in `cameras`.
    enum class CameraMode : int { Merge = 0, Player = 1, Arrow = 2, EnemyArrow = 3 };

    /// One view as set in the scene.
    struct ModeData {
        /// Label of the view.
        std::string name;
        /// Camera position of the view when no target is followed.
        engine::Vector3 pos{0.0f};
        /// Camera Euler angles of the view, degrees (all views but Arrow).
        engine::Vector3 rot{0.0f};
        /// Offset from the followed target.
        engine::Vector3 offcet{0.0f};
        /// Extra offset added to `pos`.
        engine::Vector3 constantOffcet{0.0f};
        /// Offset of the look-at point in the Arrow view.
        engine::Vector3 lookOffcet{0.0f};
        /// Multiplier of the position easing speed.
        float speedAdd = 1.0f;
        /// Multiplier of the orientation easing speed.
        float lookAdd = 1.0f;
    };

    /// The battle camera of the scene, or nullptr.
    static CameraFollow* Instance() { return instance.Get(); }

    /// Celebration particles, hidden at start.
    engine::Handle<engine::GameObject> particles;
    /// The camera whose field of view is driven.
    engine::Handle<engine::Camera> camera;
    /// Followed in the arrow views (set by the crews).
    engine::Handle<engine::Transform> target;
    /// Base field of view, degrees.
    float startFOV = 100.0f;
    /// Field-of-view gain per unit of draw force in the player view.
    float addFOV = 10.0f;
    /// Degrees the player view tilts up at full draw, so a strong shot's arc stays in the picture.
    float addLookUp = 0.0f;
    /// Field-of-view easing speed.
    float addFovSpeed = 1.0f;
    /// Level-wide offset, copied from the level manager.
    engine::Vector3 globalOffcet{0.0f};
    /// Called whenever `cameraMode` is set.
    Tweaks::Event<> CameraModeChanged;
    /// The four views, by mode number.
    std::vector<ModeData> cameras;
    /// Horizontal limits.
    float minX = -20.0f;
    float maxX = 20.0f;
    /// The player's bastion.
    engine::Handle<Kelmor_Game::Gameplay::Player_Bastion> player;
    /// While true the camera does nothing.
    bool cameraLock = false;
    /// Last position aimed at while following a target.
    engine::Vector3 lastTargetPos{0.0f};
    /// Moving lower limits of the height and of the depth.
    float minAddY = 9.0f;
    float minAddZ = -8.0f;
    /// Position easing speed towards a view.
    float speed = 0.5f;
    /// Position easing speed towards a target.
    float targetspeed = 2.0f;

    /// The portrait shape the views are laid out for: 9 wide to 16 high.
    static constexpr float DesignAspect = 9.0f / 16.0f;
    /// The vertical field of view that shows, on a screen narrower than the design shape, as much
    /// across as `fov` shows on the design shape (on a wider screen, `fov` itself).
    static float WidthKeepingFov(float fov, float aspect);

    /// Requests a view; leaving the player's volley holds the picture before the enemy's view.
    void SetMode(CameraMode value);
    CameraMode GetMode() const { return cameraMode; }
    /// While true the position is held.
    bool CanSet() const { return canSet; }
    /// Shows the celebration particles.
    void SetParticles();
    /// 1.5 s later hands the camera back to following.
    void WaitToEnableStart();
    void StartObject() override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    const ModeData& View() const;
    float Force() const;
    float FovGoal() const;
    void EasePosition(float dt);
    void EaseRotation(float dt);
    void KeepInLimits(float dt);
    void SetCameraMode(CameraMode value);
    engine::Routine Hold();
    engine::Routine HandBack();

    static engine::Handle<CameraFollow> instance;
    bool canSet = false;
    CameraMode cameraMode = CameraMode::Merge;
    engine::Tween lookTween;
};

}  // namespace Template
