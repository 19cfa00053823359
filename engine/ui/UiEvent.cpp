#include "engine/ui/UiEvent.h"

#include <algorithm>

namespace engine {

int UiEvent::AddListener(Listener listener) {
    entries.push_back({nextId, std::move(listener)});
    return nextId++;
}

void UiEvent::RemoveListener(int id) {
    for (Entry& entry : entries) {
        if (entry.id == id) entry.listener = nullptr;
    }
    Compact();
}

void UiEvent::RemoveAllListeners() {
    for (Entry& entry : entries) entry.listener = nullptr;
    Compact();
}

void UiEvent::Invoke() {
    ++invoking;
    // Listeners added during the call wait for the next one; removed ones are skipped.
    const size_t count = entries.size();
    for (size_t i = 0; i < count && i < entries.size(); ++i) {
        if (entries[i].listener) entries[i].listener();
    }
    --invoking;
    Compact();
}

int UiEvent::ListenerCount() const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.listener; }));
}

void UiEvent::Compact() {
    if (invoking > 0) return;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.listener; }),
                  entries.end());
}

}  // namespace engine
