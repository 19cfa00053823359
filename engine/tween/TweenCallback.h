#pragma once
#include "engine/tween/InlineFunction.h"

namespace engine {

/// A tween's notice (start, update, step complete, complete, kill): a callable whose
/// captures fit in 32 bytes, kept inside the tween so setting it never allocates.
using TweenCallback = InlineFunction<void(), 32>;

}  // namespace engine
