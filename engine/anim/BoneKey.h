#pragma once

namespace engine {

/// A bone value at a time (seconds from the start of a clip).
template <class T>
struct BoneKey {
    float time = 0.0f;
    T value{};
};

}  // namespace engine
