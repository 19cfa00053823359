#pragma once
#include <functional>
#include <vector>

namespace engine {

/// A list of callbacks run in the order they were added (a button's onClick).
/// Listeners may be added or removed while the event runs.
class UiEvent {
public:
    using Listener = std::function<void()>;

    /// Adds a listener; the number returned removes it again.
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void RemoveAllListeners();
    /// Runs every listener.
    void Invoke();
    int ListenerCount() const;

private:
    struct Entry {
        int id;
        Listener listener;
        bool removed = false;
    };
    void Compact();

    std::vector<Entry> entries;
    std::vector<Entry> added;  // listeners added while the event runs
    int nextId = 1;
    int invoking = 0;
};

}  // namespace engine
