#pragma once
#include <cstddef>
#include <type_traits>
#include <vector>

namespace Template::Tweaks {

/// An ordered list of listeners, without an argument (`Event<>`) or with one (`Event<T>`).
/// Listeners are plain functions or member functions bound to an object, so the same
/// listener can be removed again. Run calls them in subscription order; listeners added
/// during a run wait for the next one, listeners removed during a run are skipped.
template <class... Args>
class Event {
    static_assert(sizeof...(Args) <= 1, "an event carries at most one argument");

public:
    /// One subscriber: a function, or a member function of an object.
    class Listener {
    public:
        Listener() = default;
        /// A plain function, or a lambda without captures.
        template <class F, class = std::enable_if_t<std::is_convertible_v<F, void (*)(Args...)>>>
        Listener(F function) : function(static_cast<void (*)(Args...)>(function)) {}
        /// `Method` of `object`, which must outlive its subscription.
        template <auto Method, class T>
        static Listener Bind(T& object) {
            Listener made;
            made.target = &object;
            made.thunk = [](void* target, Args... args) { (static_cast<T*>(target)->*Method)(args...); };
            return made;
        }
        void operator()(Args... args) const { function ? function(args...) : thunk(target, args...); }
        explicit operator bool() const { return function || thunk; }
        friend bool operator==(const Listener& a, const Listener& b) {
            return a.function == b.function && a.thunk == b.thunk && a.target == b.target;
        }

    private:
        void (*function)(Args...) = nullptr;
        void (*thunk)(void*, Args...) = nullptr;
        void* target = nullptr;
    };

    /// Adds a listener at the end (a listener may be added more than once).
    Event& operator+=(Listener listener) {
        if (listener) listeners.push_back(listener);
        return *this;
    }
    /// Removes the last subscription of this listener, if any.
    Event& operator-=(const Listener& listener) {
        for (size_t i = listeners.size(); i-- > 0;) {
            if (listeners[i] == listener) {
                Drop(i);
                break;
            }
        }
        return *this;
    }
    Event& operator+(Listener listener) { return *this += listener; }
    Event& operator-(const Listener& listener) { return *this -= listener; }

    /// Calls every listener in subscription order.
    void Run(Args... args) {
        ++running;
        const size_t count = listeners.size();
        for (size_t i = 0; i < count && i < listeners.size(); ++i) {
            const Listener current = listeners[i];  // a listener may subscribe others and move the list
            if (current) current(args...);
        }
        if (--running == 0 && holes) Compact();
    }
    /// Drops every listener.
    void Clear() {
        if (running) {
            for (Listener& listener : listeners) listener = {};
            holes = true;
        } else {
            listeners.clear();
        }
    }
    /// Number of listeners subscribed.
    size_t Count() const {
        size_t count = 0;
        for (const Listener& listener : listeners) count += listener ? 1 : 0;
        return count;
    }

private:
    void Drop(size_t index) {
        if (running) {
            listeners[index] = {};
            holes = true;
        } else {
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    void Compact() {
        std::erase_if(listeners, [](const Listener& listener) { return !listener; });
        holes = false;
    }

    std::vector<Listener> listeners;
    int running = 0;
    bool holes = false;
};

}  // namespace Template::Tweaks
