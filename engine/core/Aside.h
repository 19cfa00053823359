#pragma once
#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

namespace engine {

/// Whether RunAside's work really runs beside the frames (false in the browser build, where
/// it runs when its result is first asked for).
#ifdef __EMSCRIPTEN__
inline constexpr bool WorkRunsAside = false;
#else
inline constexpr bool WorkRunsAside = true;
#endif

/// Starts work beside the frames: on a thread of its own where the target has threads, and
/// on the caller's thread where it has none (the browser build), when the result is first
/// asked for. Poll with `Ready` and read with `get` as with any future.
template <class Work, class... Args>
auto RunAside(Work&& work, Args&&... args) {
    constexpr auto policy = WorkRunsAside ? std::launch::async : std::launch::deferred;
    return std::async(policy, std::forward<Work>(work), std::forward<Args>(args)...);
}

/// True when `get` will not wait on another thread: the work is done, or it is deferred
/// and runs inside `get`.
template <class T>
bool Ready(const T& future) {
    return future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace engine
