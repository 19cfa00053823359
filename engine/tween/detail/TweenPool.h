#pragma once
// The store of tweens and the rules by which they play.
//
//   records   chunks of TweenRecord and TweenExtras that never move, a free list
//   lists     one per UpdateType: the top-level tweens the system advances
//   playing   Advance (a tween to a time: start, loops, value, notices), sequences
//   ending    Kill, Complete, Restart; records are recycled only once no list names them
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/detail/TweenExtras.h"
#include "engine/tween/detail/TweenRecord.h"

namespace engine {
class Object;
}

namespace engine::detail {

class TweenPool {
public:
    TweenPool();
    ~TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    /// Makes room for `count` tweens, so that creating that many allocates nothing.
    void Reserve(int count);
    /// Tweens held without growing.
    int Capacity() const { return static_cast<int>(chunks.size()) * ChunkSize; }
    /// Top-level tweens alive (sequences count once, their children not at all).
    int Count() const { return alive; }

    /// A new playing tween of `kind` in the frame list; `target` is checked before each write.
    int Create(ValueKind kind, float duration, const Object* target, Ease ease);
    /// The two halves of record `index`.
    TweenRecord& Hot(int index) { return chunks[ChunkOf(index)]->hot[SlotOf(index)]; }
    TweenExtras& Cold(int index) { return chunks[ChunkOf(index)]->cold[SlotOf(index)]; }
    /// The record of a live tween with this generation, or nullptr.
    TweenRecord* Find(int index, std::uint32_t generation);

    /// Moves a top-level tween to the list of `update`.
    void SetUpdate(int index, UpdateType update);
    /// Advances every playing tween of `update`'s list by the scaled or unscaled step.
    void Run(UpdateType update, float scaledDelta, float unscaledDelta);

    /// Ends a tween now (OnKill runs when `notify`); its handle reads as dead.
    void Kill(int index, bool notify = true);
    /// Jumps to the end (notices fire in order) and kills it.
    void Complete(int index);
    /// Rewinds to the start values and plays again from the beginning (the delay too).
    void Restart(int index);
    /// Kills (or completes) every top-level tween whose target is `object` or a component of it.
    int KillTarget(const Object& object, bool complete);
    /// Kills (or completes) every top-level tween.
    void KillAll(bool complete);

    /// Puts `child` into `sequence` at `time`; false (with a message) when it cannot be nested.
    bool AddChild(int sequence, int child, float time);
    /// Shifts the children of `sequence` later by `seconds`.
    void ShiftChildren(int sequence, float seconds);

private:
    static constexpr int ChunkShift = 10;
    static constexpr int ChunkSize = 1 << ChunkShift;
    struct Chunk {
        std::array<TweenRecord, ChunkSize> hot;
        std::array<TweenExtras, ChunkSize> cold;
    };
    static size_t ChunkOf(int index) { return static_cast<size_t>(index >> ChunkShift); }
    static size_t SlotOf(int index) { return static_cast<size_t>(index & (ChunkSize - 1)); }

    // Keeps records from being recycled while notices run; the outermost one recycles.
    class Guard {
    public:
        explicit Guard(TweenPool& pool) : pool(pool) { ++pool.depth; }
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        TweenPool& pool;
    };

    void Grow();
    void Release(int index);
    void Unlist(int index, UpdateType update);
    void Recycle(int index);
    bool LinkHolds(int index);

    bool Advance(int index, double position);
    bool AdvanceSequence(int index, double position);
    bool DriveChildren(int index, double time, bool backwards);
    void ResetChildren(int index);
    bool Finish(int index, std::uint32_t generation);
    bool Start(int index);
    bool Apply(int index, int loop, float t);
    float Eased(int index, float t);
    bool Notify(int index, std::uint32_t generation, TweenCallback TweenExtras::*callback);
    void KillTree(int index);
    template <class Match>
    int EndWhere(bool complete, Match match);

    std::vector<std::unique_ptr<Chunk>> chunks;
    std::vector<int> freeList;
    std::array<std::vector<int>, 2> lists;
    std::vector<int> pendingRecycle;
    int alive = 0;
    int depth = 0;
};

}  // namespace engine::detail
