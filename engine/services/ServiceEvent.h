#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of callbacks an outside service raises, in subscription order. Add returns an id
/// that Remove takes; listeners may add or remove listeners (themselves too) while it runs.
template <class... Args>
class ServiceEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Subscribes `listener`; the id removes it again.
    int Add(Listener listener) {
        entries.push_back({nextId, std::move(listener)});
        return nextId++;
    }
    /// Unsubscribes the listener with this id; unknown ids are ignored.
    void Remove(int id) {
        for (Entry& entry : entries) {
            if (entry.id == id) entry.id = 0;
        }
    }
    void Clear() {
        for (Entry& entry : entries) entry.id = 0;
    }
    /// Calls the listeners subscribed before the call began.
    void Invoke(Args... args) {
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (entries[i].id == 0) continue;
            Listener current = entries[i].listener;  // the list may grow while it runs
            current(args...);
        }
        std::erase_if(entries, [](const Entry& entry) { return entry.id == 0; });
    }
    int Count() const {
        int live = 0;
        for (const Entry& entry : entries) live += entry.id != 0 ? 1 : 0;
        return live;
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> entries;
    int nextId = 1;
};

}  // namespace engine
