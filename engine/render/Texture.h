#pragma once
#include <cstdint>

#include "engine/render/GpuSlot.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// Base of what a material can show: pictures made in code or loaded (Texture2D) and
/// pictures drawn by a camera (RenderTexture). Shared through std::shared_ptr.
class Texture {
public:
    virtual ~Texture() = default;
    /// Size in pixels.
    int Width() const { return width; }
    int Height() const { return height; }
    /// Changes whenever the content changes, so back ends know when to upload again.
    std::uint32_t Version() const { return version; }

    /// How the texture is sampled between its pixels.
    FilterMode filterMode = FilterMode::Bilinear;
    /// Repeat outside 0..1 instead of stretching the edge pixels.
    bool repeat = false;
    /// The back end's copy of this texture.
    mutable GpuSlot gpu;

protected:
    Texture(int width, int height);
    void Touch() { ++version; }

private:
    int width;
    int height;
    std::uint32_t version = 1;
};

}  // namespace engine
