#pragma once
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace Template::Tweaks {

/// An ordered list of listeners, without an argument (`Event<>`) or with one (`Event<T>`).
/// Listeners are plain functions or member functions bound to an object, so the same
/// listener can be removed again. Run calls them in subscription order; listeners added
/// during a run wait for the next one, listeners removed during a run are skipped.
/// A listener bound to an engine object holds it by id: once the object is destroyed the
/// listener is skipped and dropped, so subscribers need not unsubscribe when they go.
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
        /// `Method` of the engine object `object`, heard for as long as the object lives.
        template <auto Method, class T>
        static Listener Bind(T& object) {
            static_assert(std::is_base_of_v<engine::Object, T>,
                          "Bind takes an engine object; a plain object subscribes with BindRaw");
            Listener made;
            made.owner = object.Id();
            made.thunk = [](void* target, Args... args) {
                (static_cast<T*>(static_cast<engine::Object*>(target))->*Method)(args...);
            };
            return made;
        }
        /// `Method` of a plain object, held by address: it must unsubscribe before it goes.
        template <auto Method, class T>
        static Listener BindRaw(T& object) {
            Listener made;
            made.target = &object;
            made.thunk = [](void* target, Args... args) { (static_cast<T*>(target)->*Method)(args...); };
            return made;
        }
        /// Calls the listener; false, calling nothing, when its object is gone.
        bool operator()(Args... args) const {
            if (function) {
                function(args...);
                return true;
            }
            void* object = Target();
            if (object) thunk(object, args...);
            return object != nullptr;
        }
        /// True for a listener that can still be heard: a function, or a method of a live object.
        bool Alive() const { return function || Target(); }
        explicit operator bool() const { return function || thunk; }
        friend bool operator==(const Listener& a, const Listener& b) {
            return a.function == b.function && a.thunk == b.thunk && a.target == b.target &&
                   a.owner == b.owner;
        }

    private:
        void* Target() const { return target ? target : engine::ObjectRegistry::Resolve(owner); }

        void (*function)(Args...) = nullptr;
        void (*thunk)(void*, Args...) = nullptr;
        void* target = nullptr;    // a plain object
        engine::ObjectId owner{};  // an engine object
    };

    /// Adds a listener at the end (a listener may be added more than once).
    Event& operator+=(Listener listener) {
        if (!listener) return *this;
        // Listeners of destroyed objects also leave when the list would have to grow, so an event
        // that seldom runs stays small while the per-frame events' many subscriptions stay cheap.
        if (!running && listeners.size() == listeners.capacity())
            std::erase_if(listeners, [](const Listener& l) { return !l.Alive(); });
        listeners.push_back(listener);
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

    /// Calls every listener in subscription order, dropping those whose object is gone.
    void Run(Args... args) {
        ++running;
        const size_t count = listeners.size();
        for (size_t i = 0; i < count && i < listeners.size(); ++i) {
            const Listener current = listeners[i];  // a listener may subscribe others and move the list
            if (current && !current(args...)) Drop(i);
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
    /// Number of listeners that would be heard.
    size_t Count() const {
        size_t count = 0;
        for (const Listener& listener : listeners) count += listener.Alive() ? 1 : 0;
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
