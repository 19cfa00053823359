#include "engine/ui/UiEvent.h"

#include <algorithm>

namespace engine {

int UiEvent::AddListener(Listener listener) {
    // While running, the list must not move: the listener being called lives in it.
    (invoking > 0 ? added : entries).push_back({nextId, std::move(listener), false});
    return nextId++;
}

void UiEvent::RemoveListener(int id) {
    for (std::vector<Entry>* list : {&entries, &added}) {
        for (Entry& entry : *list) {
            if (entry.id == id) entry.removed = true;
        }
    }
    Compact();
}

void UiEvent::RemoveAllListeners() {
    for (Entry& entry : entries) entry.removed = true;
    for (Entry& entry : added) entry.removed = true;
    Compact();
}

void UiEvent::Invoke() {
    ++invoking;
    // Listeners added during the call wait for the next one; removed ones are skipped
    // but kept alive until the call ends, since one may be removing itself.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].removed && entries[i].listener) entries[i].listener();
    }
    --invoking;
    Compact();
}

int UiEvent::ListenerCount() const {
    const auto live = [](const Entry& e) { return !e.removed; };
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), live) +
                            std::count_if(added.begin(), added.end(), live));
}

void UiEvent::Compact() {
    if (invoking > 0) return;
    for (Entry& entry : added) entries.push_back(std::move(entry));
    added.clear();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.removed; }),
                  entries.end());
}

}  // namespace engine
