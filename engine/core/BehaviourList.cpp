/*
 * Keeps behaviours sorted for one hook while allowing changes during a traversal. Additions then
 * wait in a pending list and removals blank their entry, so indices do not shift until Settle
 * runs. A behaviour's order and sequence must not change while it is listed, because Locate
 * searches by them.
 */
#include "engine/core/BehaviourList.h"

#include <algorithm>

namespace engine {

namespace {
bool Before(int order, std::uint64_t sequence, int otherOrder, std::uint64_t otherSequence) {
    return order != otherOrder ? order < otherOrder : sequence < otherSequence;
}
}  // namespace

std::vector<BehaviourList::Entry>::iterator BehaviourList::Locate(const Behaviour& b) {
    return std::lower_bound(entries.begin(), entries.end(), b, [](const Entry& e, const Behaviour& key) {
        return Before(e.order, e.sequence, key.order, key.sequence);
    });
}

void BehaviourList::Add(Behaviour& behaviour) {
    if (behaviour.listSlot[slot] >= 0) return;
    // Only the sign matters: this marks membership and is not an index.
    behaviour.listSlot[slot] = 1;
    if (traversing) {
        pending.push_back(&behaviour);
    } else {
        Insert(behaviour);
    }
}

void BehaviourList::Insert(Behaviour& behaviour) {
    auto at = Locate(behaviour);
    // A behaviour removed and added again finds its old entry, which avoids a duplicate key.
    if (at != entries.end() && at->behaviour == nullptr && at->sequence == behaviour.sequence) {
        at->behaviour = &behaviour;  // refill its own hole
        --holes;
        return;
    }
    entries.insert(at, Entry{behaviour.order, behaviour.sequence, &behaviour});
}

void BehaviourList::Remove(Behaviour& behaviour) {
    if (behaviour.listSlot[slot] < 0) return;
    behaviour.listSlot[slot] = -1;
    // One still pending has no live entry, so dropping it from the queue is enough.
    auto queued = std::find(pending.begin(), pending.end(), &behaviour);
    if (queued != pending.end()) {
        pending.erase(queued);
        return;
    }
    auto at = Locate(behaviour);
    if (at != entries.end() && at->behaviour == &behaviour) {
        at->behaviour = nullptr;
        ++holes;
    }
    if (!traversing) Settle();
}

void BehaviourList::Settle() {
    for (Behaviour* b : pending) Insert(*b);
    pending.clear();
    // Close holes once they are a noticeable share, so removal stays cheap on average.
    if (holes > 32 && holes * 4 > entries.size()) {
        std::erase_if(entries, [](const Entry& e) { return e.behaviour == nullptr; });
        holes = 0;
    }
}

}  // namespace engine
