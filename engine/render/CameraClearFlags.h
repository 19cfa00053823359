#pragma once

namespace engine {

/// What a camera clears before it draws.
enum class CameraClearFlags {
    SolidColor,  // colour and depth: the first camera of a frame
    DepthOnly,   // depth only: a camera drawn over another
    Nothing,     // neither
};

}  // namespace engine
