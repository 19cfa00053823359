#pragma once

namespace engine {

/// How a texture is sampled between its pixels.
enum class FilterMode {
    Point,     // nearest pixel: crisp pixel art
    Bilinear,  // blended neighbours
};

}  // namespace engine
