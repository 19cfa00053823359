#pragma once
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace Kelmor_Game {

/// A first-in first-out list in one block that grows only when it is full, so that a steady
/// flow through it allocates nothing (a deque takes and frees blocks as it goes).
template <class T>
class RingQueue {
public:
    bool Empty() const { return count == 0; }
    size_t Size() const { return count; }
    /// Makes room for `capacity` entries now.
    void Reserve(size_t capacity) {
        if (capacity > slots.size()) Regrow(capacity);
    }
    void Push(T value) {
        if (count == slots.size()) Regrow(std::max<size_t>(8, slots.size() * 2));
        slots[(head + count) % slots.size()] = std::move(value);
        ++count;
    }
    /// Takes the oldest entry off.
    T Pop() {
        assert(count > 0 && "Pop on an empty RingQueue");
        T value = std::move(slots[head]);
        slots[head] = T{};
        head = (head + 1) % slots.size();
        --count;
        return value;
    }
    /// The entry `index` places after the oldest.
    const T& operator[](size_t index) const { return slots[(head + index) % slots.size()]; }

private:
    void Regrow(size_t capacity) {
        std::rotate(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(head), slots.end());
        head = 0;
        slots.resize(capacity);
    }

    std::vector<T> slots;
    size_t head = 0;
    size_t count = 0;
};

}  // namespace Kelmor_Game
