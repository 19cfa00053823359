#include "engine/core/ObjectRegistry.h"

#include <cassert>
#include <limits>

namespace engine {

namespace {
constexpr std::uint32_t NoFreeSlot = std::numeric_limits<std::uint32_t>::max();
std::uint32_t firstFree = NoFreeSlot;
}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    std::uint32_t index;
    if (firstFree != NoFreeSlot) {
        index = firstFree;
        firstFree = slots[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        // The table grows just when the free list is empty; a fresh slot starts at generation 1.
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    auto& slots = Slots();
    assert(id.slot < slots.size() && slots[id.slot].generation == id.generation);
    Slot& s = slots[id.slot];
    s.object = nullptr;
    // Generation 0 marks an empty id, so skip it on wrap-around.
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    s.nextFree = firstFree;
    firstFree = id.slot;
}

}  // namespace engine
