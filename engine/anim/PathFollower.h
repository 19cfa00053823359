#pragma once
#include "engine/anim/Path.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Moves its object along a path at a steady speed each frame, facing the way it goes.
class PathFollower : public Behaviour {
public:
    enum class EndMode { Stop, Loop, PingPong };

    Path path;
    /// Units per second along the path.
    float speed = 1.0f;
    /// Distance travelled from the start.
    float distance = 0.0f;
    EndMode endMode = EndMode::Stop;
    /// Turns the object to face the direction of travel.
    bool rotate = true;

    /// True once a follower that stops at the end has reached it.
    bool Finished() const { return endMode == EndMode::Stop && distance >= path.Length(); }
    /// Places the object at the current distance.
    void Place();

protected:
    void Update() override;

private:
    float direction = 1.0f;
};

}  // namespace engine
