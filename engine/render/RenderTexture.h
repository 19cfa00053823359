#pragma once
#include "engine/render/Texture.h"

namespace engine {

/// A picture that a camera draws into (Camera::targetTexture) and a material can show.
/// It lives on the graphics card only; with the null back end it stays empty.
class RenderTexture final : public Texture {
public:
    /// A colour target of this size with a depth buffer for the camera.
    RenderTexture(int width, int height) : Texture(width, height) {}
};

}  // namespace engine
