/*
 * Recycles memory blocks through free lists, one per 64-byte size class, so repeated allocations
 * of like size skip the heap; the lists take no lock, so calls from several threads need ordering
 * from outside.
 */
#include "engine/routine/FramePool.h"

#include <array>
#include <new>

namespace engine {

namespace {
constexpr std::size_t Granule = 64;
constexpr std::size_t Classes = 64;  // blocks up to 4 KiB are pooled

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, Classes>& FreeLists() {
    static std::array<FreeBlock*, Classes> lists{};
    return lists;
}

// Rounds up: 100 bytes give class 2, a block of 128.
std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule; }
}  // namespace

void* FramePool::Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= Classes) return ::operator new(size);
    FreeBlock*& head = FreeLists()[c];
    if (!head) return ::operator new(c * Granule);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

// `size` must match the one allocated with, since it alone picks the list.
void FramePool::Release(void* memory, std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= Classes) {
        ::operator delete(memory);
        return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = FreeLists()[c];
    FreeLists()[c] = block;
}

void FramePool::Warm(std::size_t size, int count) {
    for (int i = 0; i < count; ++i) Release(::operator new(ClassOf(size) * Granule), size);
}

}  // namespace engine
