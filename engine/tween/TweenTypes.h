#pragma once
#include <cstdint>

// Small value types of the tween module: when tweens advance, loop, rotate, follow paths and die.

namespace engine {

/// When a tween advances: once per frame after the routines, or in each physics step.
enum class UpdateType : std::uint8_t {
    Frame,
    Fixed,
};

/// How a looping tween starts each new loop.
enum class LoopType : std::uint8_t {
    Restart,      // from the start value again
    Yoyo,         // back and forth: every second loop plays backwards
    Incremental,  // each loop goes on from where the last one ended
};

/// How a rotation tween reaches Euler angles.
enum class RotateMode : std::uint8_t {
    Fast,           // the shortest way (at most 180 degrees about some axis)
    FastBeyond360,  // the angles themselves: 0 to 720 about y turns twice
};

/// How a path tween joins its points.
enum class PathType : std::uint8_t {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
};

/// What a tween linked to a game object does as the object changes.
enum class LinkBehaviour : std::uint8_t {
    KillOnDestroy,  // dies when the object is destroyed
    KillOnDisable,  // also dies when the object is deactivated
};

}  // namespace engine
