#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Object;

/// Identifies a live engine object: a slot and the generation the slot had when the
/// object took it. A destroyed object's slot moves to the next generation, so old ids
/// stop resolving instead of dangling.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

/// Process-wide table from ids to live objects.
class ObjectRegistry {
public:
    /// Takes a slot for a new object.
    static ObjectId Register(Object* object);
    /// Frees the slot; every id of it stops resolving.
    static void Unregister(ObjectId id);
    /// The object, or nullptr when the id is stale or empty.
    static Object* Resolve(ObjectId id) {
        auto& slots = Slots();
        if (id.slot >= slots.size()) return nullptr;
        const Slot& s = slots[id.slot];
        return s.generation == id.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
    };
    // In the header so that resolving a handle, done all over every frame, costs no call.
    static std::vector<Slot>& Slots() {
        static std::vector<Slot> slots;
        return slots;
    }
};

}  // namespace engine
