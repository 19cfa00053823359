#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

/// Clips everything below its element to the element's rectangle, as seen on screen
/// (the box around its corners): drawing is cut there and the pointer cannot reach
/// the parts outside. Masks inside masks clip to their overlap. Used for page strips
/// that slide inside a window.
class RectMask2D : public Behaviour {};

}  // namespace engine
