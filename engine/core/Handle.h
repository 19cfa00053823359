#pragma once
#include <type_traits>

#include "engine/core/ObjectRegistry.h"

namespace engine {

/// A weak reference to an engine object. It reads as empty once the object is
/// destroyed (or its scene unloaded), so it can be kept anywhere without dangling.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// Refers to `object`; a null pointer gives an empty handle.
    Handle(T* object) : id(object ? object->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : id(other.RawId()) {}

    /// The object, or nullptr when it is gone.
    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when the handle refers to nothing alive.
    bool Empty() const { return Get() == nullptr; }
    void Reset() { id = {}; }

    ObjectId RawId() const { return id; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    ObjectId id{};
};

}  // namespace engine
