#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

/// The behaviours that receive one hook (Update, FixedUpdate or LateUpdate), kept
/// sorted by execution order and creation. Adding during a traversal waits until it
/// ends; removing leaves a hole that is closed later, so traversals stay valid.
class BehaviourList {
public:
    explicit BehaviourList(int slot) : slot(slot) {}

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);

    /// Calls `hook` on every listed behaviour that has started.
    template <class Fn>
    void ForEach(Fn&& hook) {
        traversing = true;
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (Behaviour* b = entries[i].behaviour; b && b->started) hook(*b);
        }
        traversing = false;
        Settle();
    }

    size_t Size() const { return entries.size() - holes + pending.size(); }

private:
    struct Entry {
        int order;
        std::uint64_t sequence;
        Behaviour* behaviour;
    };
    void Insert(Behaviour& behaviour);
    void Settle();
    std::vector<Entry>::iterator Locate(const Behaviour& behaviour);

    int slot;
    bool traversing = false;
    size_t holes = 0;
    std::vector<Entry> entries;
    std::vector<Behaviour*> pending;
};

}  // namespace engine
