#pragma once

namespace engine {

class PixelBuffer;
class Texture;

/// What a piece of UI geometry is textured with: a picture the UI painted in memory,
/// or a texture of the renderer (a render texture shown by a raw image).
struct UiTextureRef {
    const PixelBuffer* buffer = nullptr;
    const Texture* texture = nullptr;

    friend bool operator==(const UiTextureRef& a, const UiTextureRef& b) {
        return a.buffer == b.buffer && a.texture == b.texture;
    }
};

}  // namespace engine
