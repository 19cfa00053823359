#pragma once
#include "engine/core/Math.h"

/// The anchor and pivot points of a rect named by where they sit, (0, 0) bottom-left to
/// (1, 1) top-right, for building layouts that read like the screen.
namespace engine::Anchors {

inline const Vector2 BottomLeft{0.0f, 0.0f};
inline const Vector2 Bottom{0.5f, 0.0f};
inline const Vector2 BottomRight{1.0f, 0.0f};
inline const Vector2 Left{0.0f, 0.5f};
inline const Vector2 Centre{0.5f, 0.5f};
inline const Vector2 Right{1.0f, 0.5f};
inline const Vector2 TopLeft{0.0f, 1.0f};
inline const Vector2 Top{0.5f, 1.0f};
inline const Vector2 TopRight{1.0f, 1.0f};

}  // namespace engine::Anchors
