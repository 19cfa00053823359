#pragma once
#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

namespace engine {

/// Starts work beside the frames: on a thread of its own where the target has threads, and
/// on the caller's thread where it has none (the browser build), when the result is first
/// asked for. Poll with `Ready` and read with `get` as with any future.
template <class Work, class... Args>
auto RunAside(Work&& work, Args&&... args) {
#ifdef __EMSCRIPTEN__
    constexpr auto policy = std::launch::deferred;
#else
    constexpr auto policy = std::launch::async;
#endif
    return std::async(policy, std::forward<Work>(work), std::forward<Args>(args)...);
}

/// True when `get` will not wait on another thread: the work is done, or it is deferred
/// and runs inside `get`.
template <class T>
bool Ready(const T& future) {
    return future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace engine
