#pragma once

namespace engine::detail {

/// Up to four floats: the value of any kind of tween.
struct TweenValue {
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine::detail
