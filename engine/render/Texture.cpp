/*
 * Sets up the size shared by all textures, raising sides below 1: 0 x 5 becomes 1 x 5.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height) : width(std::max(width, 1)), height(std::max(height, 1)) {}

}  // namespace engine
