#pragma once
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity>
class InlineFunction;

/// A callable kept inside the object itself, never on the heap: a lambda whose captures fit
/// in `Capacity` bytes is stored in place; a larger one is refused when compiling. Capture a
/// pointer to bigger state instead. Movable, not copyable.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    template <class F, class Fn = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<Fn, InlineFunction> &&
                                       std::is_invocable_r_v<R, Fn&, Args...>>>
    InlineFunction(F&& f) {
        static_assert(
            sizeof(Fn) <= Capacity,
            "the captures of this callable are too large to store inline: capture a pointer instead");
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "the callable is over-aligned");
        ::new (static_cast<void*>(storage)) Fn(std::forward<F>(f));
        invoke = [](void* self, Args... args) -> R {
            return (*static_cast<Fn*>(self))(std::forward<Args>(args)...);
        };
        if constexpr (!std::is_trivially_copyable_v<Fn>) manage = &Manage<Fn>;
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    /// Drops the stored callable.
    void Reset() {
        if (manage) manage(storage, nullptr);
        invoke = nullptr;
        manage = nullptr;
    }

    explicit operator bool() const { return invoke != nullptr; }
    /// Calls the stored callable (which must exist).
    R operator()(Args... args) const { return invoke(storage, std::forward<Args>(args)...); }

private:
    // Moves from `from` into `to`, or destroys `from` when `to` is null.
    template <class Fn>
    static void Manage(void* from, void* to) {
        Fn* source = static_cast<Fn*>(from);
        if (to) ::new (to) Fn(std::move(*source));
        source->~Fn();
    }

    void TakeFrom(InlineFunction& other) {
        if (!other.invoke) return;
        if (other.manage) {
            other.manage(other.storage, storage);
        } else {
            std::memcpy(storage, other.storage, Capacity);
        }
        invoke = other.invoke;
        manage = other.manage;
        other.invoke = nullptr;
        other.manage = nullptr;
    }

    alignas(std::max_align_t) mutable unsigned char storage[Capacity];
    R (*invoke)(void*, Args...) = nullptr;
    void (*manage)(void*, void*) = nullptr;
};

}  // namespace engine
