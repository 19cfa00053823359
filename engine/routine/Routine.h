#pragma once
#include "engine/core/Coroutine.h"
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/routine/FramePool.h"

namespace engine {

/// A timed routine written as a C++20 coroutine:
///
///     Routine Loader::Waiter() {
///         co_await WaitForSeconds(0.2f);
///         while (!done) co_await NextFrame();
///     }
///
/// It does nothing until passed to Routines::Start, which runs its first step at once.
class Routine {
public:
    struct promise_type {
        int record = -1;  // the scheduler's record while running
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
        static void operator delete(void* memory, std::size_t size) { FramePool::Release(memory, size); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

}  // namespace engine
