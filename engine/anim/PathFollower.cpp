/*
 * Each frame moves a distance along the path by speed and frame time, settles it according to the
 * end mode, and has Place turn it into a position and, if wanted, a rotation.
 */
#include "engine/anim/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void PathFollower::Update() {
    const float length = path.Length();
    if (length <= 0.0f) return;
    distance += direction * speed * Time::DeltaTime();
    switch (endMode) {
        case EndMode::Stop:
            distance = std::clamp(distance, 0.0f, length);
            break;
        case EndMode::Loop:
            distance = std::fmod(distance, length);
            if (distance < 0.0f) distance += length;
            break;
        case EndMode::PingPong:
            if (distance > length || distance < 0.0f) {
                direction = -direction;
                // The overshoot is dropped, not reflected: at length 10, a distance of 10.3
                // becomes 10 and the next frame heads back.
                distance = std::clamp(distance, 0.0f, length);
            }
            break;
    }
    Place();
}

void PathFollower::Place() {
    Transform& t = GetTransform();
    if (!rotate) {
        t.SetPosition(path.PointAtDistance(distance));
        return;
    }
    // The path's direction points from start to end, so it is flipped on the way back.
    const Vector3 facing = path.DirectionAtDistance(distance) * direction;
    t.SetPositionAndRotation(path.PointAtDistance(distance), math::LookRotation(facing, math::Up));
}

}  // namespace engine
