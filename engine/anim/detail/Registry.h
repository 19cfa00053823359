#pragma once
#include <algorithm>
#include <vector>

namespace engine::detail {

/// A list of live components that may lose members while it is walked: removal blanks
/// the slot, and the list closes up after the walk.
template <class T>
class Registry {
public:
    void Add(T& item) {
        if (std::find(items.begin(), items.end(), &item) == items.end()) items.push_back(&item);
    }
    void Remove(T& item) {
        const auto at = std::find(items.begin(), items.end(), &item);
        if (at == items.end()) return;
        if (walking > 0) {
            *at = nullptr;
            blanks = true;
        } else {
            items.erase(at);
        }
    }
    /// Calls `f` on each member still listed; members added during the walk wait for the next.
    template <class F>
    void ForEach(F&& f) {
        ++walking;
        const size_t count = items.size();
        for (size_t i = 0; i < count; ++i) {
            if (items[i]) f(*items[i]);
        }
        if (--walking == 0 && blanks) {
            items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
            blanks = false;
        }
    }
    /// Puts members in `less` order, keeping ties as they were (not during a walk).
    template <class Less>
    void Sort(Less less) {
        std::stable_sort(items.begin(), items.end(),
                         [&less](const T* a, const T* b) { return less(*a, *b); });
    }
    size_t Size() const { return items.size(); }
    void Reserve(size_t n) { items.reserve(n); }

private:
    std::vector<T*> items;
    int walking = 0;
    bool blanks = false;
};

}  // namespace engine::detail
