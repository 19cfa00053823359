#pragma once
#include <functional>

#include "game/Kelmor_Game/Gameplay/Bastion.h"

namespace Kelmor_Game::Gameplay {

/// The player's bastion: a press on the battlefield, a drag back like a sling and a release
/// shoot the crew's volley; the drag sets the force and the preview follows it.
class Player_Bastion : public Bastion {
public:
    /// Reference screen size in pixels for drag lengths.
    static constexpr float sceen = 1242.0f;
    /// The shorter side, in pixels, of the smallest phone screens: on these and larger screens a
    /// drag counts in the screen's own pixels.
    static constexpr float PhoneShortSide = 1080.0f;
    /// Above this force the bow-drawing sound plays.
    static constexpr float BowSoundForce = 10.0f;

    /// Hangs the input logic on the game manager's per-frame event.
    void StartObject() override;
    /// Start of the player's turn: the ghost of the last shot, and a held pointer must lift first.
    void Init() override;
    /// The per-frame input: press, hold and release.
    void UpdateObject() override;
    /// Requests the loss when the crew is gone.
    void CheckFinal() override;
    /// Adds the mean position of the crew to the preview's start.
    void MoveTrajectoryToCenter() override;
    /// Lays out `traj` from the preview's start with the aimed force.
    void UpdateTrajectory(Trajectory& traj);
    /// Forgets the ghost preview.
    void RemoveLastTrajectory() { lastTrajectory = nullptr; }
    /// The force for the current pointer position.
    engine::Vector2 GetCurrentForce() const { return ForceAt(PointerPosition()); }
    /// The force for a pointer at `pointer` (screen pixels) after a press at startPoint.
    engine::Vector2 ForceAt(engine::Vector2 pointer) const;
    /// Phone pixels one pixel of a `width` x `height` screen counts as in a drag: 1 on a phone's
    /// screen; a smaller window counts as if stretched to a phone's, so full power is the same
    /// share of the screen.
    static float DragScale(int width, int height);
    /// The drag, in pixels of the current screen, that gives full power.
    float FullDragPixels() const;
    /// The drag length in percent of the reference screen.
    float GetDist() const { return DistAt(PointerPosition()); }
    float DistAt(engine::Vector2 pointer) const;
    /// The power 0..1.
    float GetForce() const { return PowerAt(PointerPosition()); }
    float PowerAt(engine::Vector2 pointer) const;
    /// The aim angle in degrees: -90 aims straight up, 0 flat, +90 straight down.
    float GetAngle() const { return AngleAt(PointerPosition()); }
    float AngleAt(engine::Vector2 pointer) const;
    /// True when the pointer is on the battlefield, not over the UI.
    bool IsOverUI() const;
    /// Starts or stops the bow-drawing sound by the size of `nextForce`.
    void PlayBowSound(engine::Vector2 nextForce);
    /// Drops the aim in progress without shooting; a finger still down must lift before the next aim.
    void CancelAim();
    void SetWait() { waitForUntap = true; }
    bool GetWait() const { return waitForUntap; }

    float XOrt = 1.0f;
    float YOrt = 1.0f;
    /// The ghost of the previous shot, may be absent.
    engine::Handle<Trajectory> lastTrajectory;
    /// When non-zero, the previews use it as the horizontal force.
    float trajectoryXOffcet = 0.0f;
    /// The game canvas's hit test: true when something of the UI is under the point.
    std::function<bool(engine::Vector2)> raycaster;
    /// Where the current drag began, in screen pixels.
    engine::Vector2 startPoint{0.0f};
    engine::Vector2 maxForce{20.0f, 40.0f};
    engine::Vector2 minForce{0.0f, -5.0f};
    /// Drag length (in GetDist units) that gives full power.
    float forceSence = 30.0f;
    bool isTapped = false;
    bool cliked = true;
    bool waitForUntap = false;
    /// Power below which the crew's shot is scattered.
    float minimalAimForce = 0.96f;
    /// Elevation in degrees below which the crew's shot is scattered.
    float minimumAngle = 20.0f;
    bool soundIsPlayed = false;
    /// Gives the game canvas's hit test to every player bastion at its turn.
    static std::function<bool(engine::Vector2)>& canvasRaycaster();

private:
    static engine::Vector2 PointerPosition();
    engine::Vector2 DragDirection(engine::Vector2 pointer) const;
    void ActivateBowLoad(bool on);
    void Press();
    void Hold();
    void Release();
    /// After a bomb was thrown: it is used up, and the arrow comes back when none is left.
    void UseBomb();
};

}  // namespace Kelmor_Game::Gameplay
