#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Kelmor_Game {

/// One size of the merge board: its roof model, the cell ranges and the camera shift it needs.
struct MergetPit {
    /// The visible model of this pit size.
    engine::Handle<engine::GameObject> activeObject;
    /// Range of cell x coordinates (min, max).
    engine::Vector2 XSize{0.0f};
    /// Range of cell z coordinates (min, max).
    engine::Vector2 ZSize{0.0f};
    /// Added to the battle camera's merge view when the level starts with this pit.
    engine::Vector3 cameraOffcet{0.0f};
};

}  // namespace Kelmor_Game
