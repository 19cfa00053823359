#include "engine/tween/detail/TweenPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Misuse.h"
#include "engine/tween/detail/EaseFormulas.h"
#include "engine/tween/detail/OscillationPath.h"
#include "engine/tween/detail/PathCurve.h"
#include "engine/tween/detail/ValueTraits.h"

namespace engine::detail {

using enum TweenRecord::Flag;

namespace {

// `listed` holds one such bit per update list, telling which lists still contain the record's
// index.
constexpr std::uint8_t ListBit(UpdateType update) {
    return static_cast<std::uint8_t>(1U << static_cast<int>(update));
}

// A playing, started tween with none of the other flags of the mask takes the short way
// through an update. (Kept out of the loop: the browser build's compiler fails on it there.)
constexpr std::uint16_t QuickMask = TweenRecord::FlagPlaying | TweenRecord::FlagStarted | TweenRecord::FlagOnUpdate |
                                    TweenRecord::FlagLinked | TweenRecord::FlagSlow | TweenRecord::FlagTargeted;
constexpr std::uint16_t QuickFlags = TweenRecord::FlagPlaying | TweenRecord::FlagStarted;

// Frame times add up in floats; a whisker of slack lets ten 0.02 s frames finish 0.2 s.
constexpr double Slack = 1e-5;

// Progress 0..1 within loop `loop` of a position given in loops, the slack taken back off.
float LoopProgress(const TweenRecord& r, double loops, int loop) {
    // Just after a loop boundary reached only through the slack, the difference would be slightly
    // negative, hence the floor at 0.
    return std::max(0.0f, static_cast<float>(loops - loop) - static_cast<float>(Slack) * r.inverseDuration);
}

// Where a tween stands `local` seconds after its delay: the loop, the progress in it, the end.
void Progress(const TweenRecord& r, double local, int& loop, float& t, bool& done) {
    local += Slack;
    if (r.duration <= 0.0f) {
        loop = std::max(r.loops, 1) - 1;
        t = 1.0f;
        done = true;
        return;
    }
    // With a duration of 0.5 s and 3 loops, 1.2 s gives 2.4: loop 2 at progress 0.4. From 1.5 s
    // on, the tween is done and rests at progress 1 of loop 2.
    const double loops = local * r.inverseDuration;
    if (!r.Infinite() && loops >= r.loops) {
        loop = r.loops - 1;
        t = 1.0f;
        done = true;
        return;
    }
    loop = static_cast<int>(loops);
    t = LoopProgress(r, loops, loop);
    done = false;
}

// The value of a float or vector tween at eased progress `eased` of loop `loop`.
void LinearValue(const TweenRecord& r, int loop, float eased, TweenValue& out) {
    // Incremental loops continue from where the last one ended: from 10 with a change of 4, loop 2
    // at eased 0.25 gives 10 + 4 * 2.25 = 19.
    const float k = r.loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
    for (int i = 0; i < 4; ++i) out.v[i] = r.from.v[i] + r.change.v[i] * k;
}

Quaternion AsQuaternion(const TweenValue& v) {
    return ValueTraits<Quaternion>::From(v);
}
Vector3 AsVector3(const TweenValue& v) {
    return ValueTraits<Vector3>::From(v);
}

bool Backwards(const TweenRecord& r, int loop) {
    return r.loopType == LoopType::Yoyo && (loop & 1) != 0;
}

// Most running tweens are value tweens in the middle of a loop with nothing to notify;
// Run sends them this short way. Anything else returns false and goes through Advance.
inline bool QuickStep(TweenRecord& r, float step) {
    // Nothing is stored until the step is known to fit, so after a refusal Advance can still start
    // from the old position. The value is computed as a Linear one with a formula ease, without
    // checking the kind.
    const float loopTime = r.loopTime + step;
    // Loop ends, the delay after a restart and the last loop's end go the long way.
    if (!(loopTime >= 0.0f && loopTime + static_cast<float>(Slack) < r.duration)) return false;
    r.loopTime = loopTime;
    r.position += step;
    const int loop = r.completedLoops;
    const float t = loopTime * r.inverseDuration;
    TweenValue out;
    LinearValue(r, loop, EaseValue(r.ease, Backwards(r, loop) ? 1.0f - t : t), out);
    r.setter(out);
    return true;
}

bool TargetGone(const TweenRecord& r, const TweenExtras& c) {
    return r.Has(FlagTargeted) && !ObjectRegistry::Resolve(c.target);
}

}  // namespace

TweenPool::Guard::~Guard() {
    // Guards nest, as when Kill runs inside Run. Only the last one to leave recycles, because
    // outer calls may still use the records.
    if (--pool.depth > 0) return;
    for (size_t i = 0; i < pool.pendingRecycle.size(); ++i) pool.Recycle(pool.pendingRecycle[i]);
    pool.pendingRecycle.clear();
}

TweenPool::TweenPool() {
    Reserve(ChunkSize);
}

TweenPool::~TweenPool() = default;

// ---- records ---------------------------------------------------------------

void TweenPool::Reserve(int count) {
    while (Capacity() < count) Grow();
}

// Chunks are held by pointer, so references from Hot and Cold stay valid while the chunk vector
// itself grows.
void TweenPool::Grow() {
    const int base = Capacity();
    chunks.push_back(std::make_unique<Chunk>());
    // The free list, the recycle queue and the update lists all get room for every record here, so
    // that ordinary pushes later need no allocation.
    const auto capacity = static_cast<size_t>(Capacity());
    freeList.reserve(capacity);
    pendingRecycle.reserve(capacity);
    for (auto& list : lists) list.reserve(capacity);
    // Lowest indices first, so tweens made together sit together in memory.
    for (int i = base + ChunkSize - 1; i >= base; --i) freeList.push_back(i);
}

int TweenPool::Create(ValueKind kind, float duration, const Object* target, Ease ease) {
    if (freeList.empty()) Grow();
    const int index = freeList.back();
    freeList.pop_back();
    // A reused record still carries its old values, so they are overwritten here. The generation
    // is left alone: Kill raised it, and that is how Find tells an old handle from the new tween.
    TweenRecord& r = Hot(index);
    r.position = 0.0;
    r.delay = 0.0f;
    r.loops = 1;
    r.completedLoops = 0;
    r.from = {};
    r.change = {};
    r.flags = FlagPlaying;
    r.kind = kind;
    r.ease = ease;
    r.loopType = LoopType::Restart;
    r.state = TweenRecord::State::Alive;
    r.update = UpdateType::Frame;
    r.SetDuration(duration);
    TweenExtras& c = Cold(index);
    c.end = {};
    c.link = {};
    c.target = target ? target->Id() : ObjectId{};
    r.Set(FlagTargeted, target != nullptr);
    // The cast yields null for a null target as well. For a component, the id of its game object
    // is kept too, so KillTarget can match on either.
    const auto* component = dynamic_cast<const Component*>(target);
    c.targetOwner = component ? component->GetGameObject().Id() : ObjectId{};
    c.linkBehaviour = LinkBehaviour::KillOnDestroy;
    c.oscillation = {};
    c.parent = c.firstChild = c.lastChild = c.nextSibling = c.previousSibling = -1;
    c.startInParent = 0.0f;
    c.lastInsertTime = 0.0f;
    lists[0].push_back(index);
    r.listed = ListBit(UpdateType::Frame);
    ++alive;
    return index;
}

TweenRecord* TweenPool::Find(int index, std::uint32_t generation) {
    if (index < 0 || index >= Capacity()) return nullptr;
    TweenRecord& r = Hot(index);
    return r.state == TweenRecord::State::Alive && r.generation == generation ? &r : nullptr;
}

void TweenPool::Release(int index) {
    // While a guard is active, a caller may hold a reference to this record or be running a
    // callback stored in it, so it is only queued.
    if (depth > 0) {
        pendingRecycle.push_back(index);
    } else {
        Recycle(index);
    }
}

void TweenPool::Recycle(int index) {
    TweenRecord& r = Hot(index);
    TweenExtras& c = Cold(index);
    // Create does not clear the callbacks, so they must be emptied before the index returns to the
    // free list.
    r.setter.Reset();
    c.getter.Reset();
    c.onStart.Reset();
    c.onUpdate.Reset();
    c.onStepComplete.Reset();
    c.onComplete.Reset();
    c.onKill.Reset();
    r.state = TweenRecord::State::Free;
    freeList.push_back(index);
}

void TweenPool::Unlist(int index, UpdateType update) {
    TweenRecord& r = Hot(index);
    // A dead record becomes free only when the last list has dropped it; otherwise a stale index
    // could point at a new tween. A live one merely loses its bit.
    r.listed = static_cast<std::uint8_t>(r.listed & ~ListBit(update));
    if (r.state == TweenRecord::State::Dead && r.listed == 0) Release(index);
}

void TweenPool::SetUpdate(int index, UpdateType update) {
    TweenRecord& r = Hot(index);
    // The entry in the old list stays until that list's next Run sees the mismatch and drops it.
    // If the tween moves back before then, its bit is still set and no second entry is added.
    r.update = update;
    if (r.listed & ListBit(update)) return;
    lists[static_cast<size_t>(update)].push_back(index);
    r.listed = static_cast<std::uint8_t>(r.listed | ListBit(update));
}

// ---- the update pass ---------------------------------------------------------

bool TweenPool::LinkHolds(int index) {
    const TweenExtras& c = Cold(index);
    // A link that no longer resolves, or whose object is about to be destroyed, ends the tween
    // whatever the link behaviour; KillOnDisable also requires the object to be active.
    const auto* object = static_cast<const GameObject*>(ObjectRegistry::Resolve(c.link));
    if (!object || object->IsDestroyPending()) return false;
    return c.linkBehaviour != LinkBehaviour::KillOnDisable || object->ActiveInHierarchy();
}

void TweenPool::Run(UpdateType update, float scaledDelta, float unscaledDelta) {
    Guard guard(*this);
    std::vector<int>& list = lists[static_cast<size_t>(update)];
    // Tweens made during the pass are appended and wait for the next one.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t k = 0; k < count; ++k) {
        const int index = list[k];
        TweenRecord& r = Hot(index);
        if (r.state != TweenRecord::State::Alive || r.update != update || r.Has(FlagNested)) {
            Unlist(index, update);
            continue;
        }
        list[kept++] = index;
        const bool quick = (r.flags & QuickMask) == QuickFlags;
        if (!quick) {
            if (!r.Has(FlagPlaying)) continue;
            if (r.Has(FlagLinked) && !LinkHolds(index)) {
                Kill(index);
                continue;
            }
        }
        const float step = r.Has(FlagUnscaled) ? unscaledDelta : scaledDelta;
        if (quick && QuickStep(r, step)) continue;
        if (Advance(index, r.position + step) && r.Has(FlagCompleted)) Kill(index);
    }
    for (size_t k = count; k < list.size(); ++k) list[kept++] = list[k];
    list.resize(kept);
}

// ---- playing -------------------------------------------------------------------

bool TweenPool::Notify(int index, std::uint32_t generation, TweenCallback TweenExtras::*callback) {
    const TweenCallback& notice = Cold(index).*callback;
    if (notice) notice();
    // Kill raises the generation, so a mismatch means the callback ended this tween and the caller
    // must stop working on it.
    return Hot(index).generation == generation;
}

bool TweenPool::Advance(int index, double position) {
    TweenRecord& r = Hot(index);
    if (r.kind == ValueKind::Sequence) return AdvanceSequence(index, position);
    // `position` counts seconds from the beginning, delay included; the old one is needed to tell
    // which way playback moves.
    const double previous = r.position;
    r.position = position;
    if (position + Slack < r.delay) {
        // Only a sequence playing backwards rewinds a started tween into its delay.
        return previous > position && r.Has(FlagStarted) ? Apply(index, 0, 0.0f) : true;
    }
    const std::uint32_t generation = r.generation;
    if (!r.Has(FlagStarted) && !Start(index)) return false;
    // An endless tween of no length would finish a loop without time passing, so it is treated as
    // a single loop.
    if (r.duration <= 0.0f && r.Infinite()) r.loops = 1;
    int loop;
    float t;
    bool done;
    Progress(r, position - r.delay, loop, t, done);
    // Leaves QuickStep its starting point. With a delay of 1 s and a duration of 2 s, position 5.5
    // is loop 2 at 0.5 s.
    r.loopTime = static_cast<float>(position - r.delay - static_cast<double>(loop) * r.duration);
    // One long step may cross several loops, and each gets its own notice. The final loop's notice
    // comes from Finish.
    while (r.completedLoops < loop) {
        ++r.completedLoops;
        if (!Notify(index, generation, &TweenExtras::onStepComplete)) return false;
    }
    if (!Apply(index, loop, t)) return false;
    if (r.Has(FlagOnUpdate) && !Notify(index, generation, &TweenExtras::onUpdate)) return false;
    // The flag keeps a finished child from completing again when its sequence moves it backwards
    // and forwards.
    if (done && !r.Has(FlagCompleted)) return Finish(index, generation);
    return true;
}

bool TweenPool::Finish(int index, std::uint32_t generation) {
    TweenRecord& r = Hot(index);
    r.completedLoops = std::max(r.loops, 1);
    // Set before the notices, so a callback that calls Complete on this tween does not enter
    // Finish a second time. If the step notice kills the tween, onComplete is skipped.
    r.Set(FlagCompleted, true);
    return Notify(index, generation, &TweenExtras::onStepComplete) &&
           Notify(index, generation, &TweenExtras::onComplete);
}

bool TweenPool::AdvanceSequence(int index, double position) {
    TweenRecord& r = Hot(index);
    const double previous = r.position;
    r.position = position;
    const std::uint32_t generation = r.generation;
    if (position + Slack < r.delay) {
        return previous > position && r.Has(FlagStarted) ? DriveChildren(index, 0.0, true) : true;
    }
    if (!r.Has(FlagStarted)) {
        r.Set(FlagStarted, true);
        if (!Notify(index, generation, &TweenExtras::onStart)) return false;
    }
    if (r.duration <= 0.0f && r.Infinite()) r.loops = 1;
    int loop;
    float t;
    bool done;
    Progress(r, position - r.delay, loop, t, done);
    // Only Yoyo changes direction; a sequence with another loop type plays each loop forwards.
    const bool yoyo = r.loopType == LoopType::Yoyo;
    while (r.completedLoops < loop) {
        // Finish the loop in progress so its children end and their notices fire.
        const bool backwards = yoyo && r.completedLoops % 2 == 1;
        if (!DriveChildren(index, backwards ? 0.0 : r.duration, backwards)) return false;
        ++r.completedLoops;
        if (!Notify(index, generation, &TweenExtras::onStepComplete)) return false;
        // Children replay (and their notices fire again) whenever playback turns forwards.
        if (!yoyo || backwards) ResetChildren(index);
    }
    const bool backwards = yoyo && loop % 2 == 1;
    // In a backwards loop of a 4 s sequence, progress 0.25 puts the children at 3 s.
    const double local = static_cast<double>(backwards ? 1.0f - t : t) * r.duration;
    if (!DriveChildren(index, local, backwards)) return false;
    if (r.Has(FlagOnUpdate) && !Notify(index, generation, &TweenExtras::onUpdate)) return false;
    if (done && !r.Has(FlagCompleted)) return Finish(index, generation);
    return true;
}

bool TweenPool::DriveChildren(int index, double time, bool backwards) {
    // Backwards, later children go first, so the earliest one leaves its start value last.
    const std::uint32_t generation = Hot(index).generation;
    const TweenExtras& s = Cold(index);
    for (int c = backwards ? s.lastChild : s.firstChild; c >= 0;) {
        const TweenExtras& child = Cold(c);
        const int next = backwards ? child.previousSibling : child.nextSibling;
        TweenRecord& r = Hot(c);
        const double local = time - child.startInParent;
        // A child placed at 2 s and lasting 1 s is moved to 0.5 at time 2.5 and held at 1 from
        // time 3 on.
        const double target = std::clamp(local, 0.0, r.FullDuration());
        // Untouched children wait; finished ones keep their end value without rewriting it.
        const bool idle =
            local < 0.0 ? r.position <= 0.0 : r.Has(FlagStarted) && target == r.position && target > 0.0;
        // A child passed backwards is moved to 0 once, restoring its start value, and is idle
        // after that. At exactly its start time it is still advanced, since it may not have
        // started.
        if (!idle) {
            Advance(c, target);
            // Only the sequence's own end stops the walk; the result of a child's Advance is not
            // used.
            if (Hot(index).generation != generation) return false;
        }
        c = next;
    }
    return true;
}

void TweenPool::ResetChildren(int index) {
    // Goes from last to first, so when several children write the same property, the earliest
    // one's start value is written last and remains.
    for (int c = Cold(index).lastChild; c >= 0; c = Cold(c).previousSibling) {
        TweenRecord& r = Hot(c);
        if (r.kind == ValueKind::Sequence) {
            ResetChildren(c);
        } else if (r.Has(FlagStarted)) {
            // Children that have not started have not read a start value yet, so there is nothing
            // to restore.
            Apply(c, 0, 0.0f);
        }
        r.position = 0.0;
        r.completedLoops = 0;
        // FlagStarted stays set: a replay reuses the start values read the first time and does not
        // fire onStart again.
        r.Set(FlagCompleted, false);
    }
}

bool TweenPool::Start(int index) {
    TweenRecord& r = Hot(index);
    TweenExtras& c = Cold(index);
    const std::uint32_t generation = r.generation;
    r.Set(FlagStarted, true);
    if (TargetGone(r, c)) {
        // A nested tween without its target stays in place, so the sequence keeps its timing; a
        // top-level one is killed.
        if (r.Has(FlagNested)) return true;
        Kill(index);
        return false;
    }
    if (c.getter) r.from = c.getter();
    if (r.kind == ValueKind::Linear) {
        // From 4 to an end of 10 the change is 6. A relative tween takes 10 as the change itself
        // and ends at 14.
        for (int i = 0; i < 4; ++i)
            r.change.v[i] = r.Has(FlagRelative) ? c.end.v[i] : c.end.v[i] - r.from.v[i];
    } else if (r.kind == ValueKind::Rotation) {
        const Quaternion start = AsQuaternion(r.from);
        const Quaternion end = AsQuaternion(c.end);
        // For rotations `change` holds the final orientation, which Apply feeds to slerp, not a
        // difference. A relative one turns within the start's own frame.
        r.change = ValueTraits<Quaternion>::To(r.Has(FlagRelative) ? start * end : end);
    }
    return Notify(index, generation, &TweenExtras::onStart);
}

float TweenPool::Eased(int index, float t) {
    const TweenRecord& r = Hot(index);
    return r.ease == Ease::Curve ? Cold(index).curve.EvaluateNormalized(t) : EaseValue(r.ease, t);
}

bool TweenPool::Apply(int index, int loop, float t) {
    TweenRecord& r = Hot(index);
    if (r.kind == ValueKind::None || r.kind == ValueKind::Sequence) return true;
    // `loop` picks the direction for each kind, but only LinearValue also accumulates over
    // Incremental loops.
    const float eased = Eased(index, Backwards(r, loop) ? 1.0f - t : t);
    TweenValue out;
    switch (r.kind) {
        case ValueKind::Linear:
            LinearValue(r, loop, eased, out);
            break;
        case ValueKind::Rotation:
            out =
                ValueTraits<Quaternion>::To(glm::slerp(AsQuaternion(r.from), AsQuaternion(r.change), eased));
            break;
        case ValueKind::Path: {
            const TweenExtras& c = Cold(index);
            out = ValueTraits<Vector3>::To(PathCurve::Evaluate(c.path, c.pathType, eased));
            break;
        }
        default: {
            // For punches and shakes `change` serves as the strength, and the offset is added to
            // the start value.
            const Vector3 offset =
                OscillationPath::Offset(r.kind, Cold(index).oscillation, AsVector3(r.change), eased);
            out = ValueTraits<Vector3>::To(AsVector3(r.from) + offset);
            out.v[3] = r.from.v[3];
            break;
        }
    }
    if (TargetGone(r, Cold(index))) {
        // The target is gone: never write through it.
        if (r.Has(FlagNested)) return true;
        Kill(index);
        return false;
    }
    r.setter(out);
    return true;
}

// ---- ending ----------------------------------------------------------------------

void TweenPool::Kill(int index, bool notify) {
    TweenRecord& r = Hot(index);
    if (r.state != TweenRecord::State::Alive) return;
    // Read before the guard raises the depth. Within a pass the lists are being walked by index,
    // so entries must not be removed from them.
    const bool outsidePasses = depth == 0;
    Guard guard(*this);
    r.state = TweenRecord::State::Dead;
    // Raised before onKill runs, so handles already read as dead there and callers further up the
    // stack notice the end.
    ++r.generation;
    // Nested tweens left the count when AddChild took them in.
    if (!r.Has(FlagNested)) --alive;
    // A tween made and killed between passes is still last in its list: take it out now, so
    // that making and killing many in one frame reuses one record.
    if (outsidePasses) {
        for (int u = 0; u < 2; ++u) {
            const auto update = static_cast<UpdateType>(u);
            std::vector<int>& list = lists[static_cast<size_t>(u)];
            if ((r.listed & ListBit(update)) && list.back() == index) {
                list.pop_back();
                r.listed = static_cast<std::uint8_t>(r.listed & ~ListBit(update));
            }
        }
    }
    // Children die together with their sequence, without onKill notices of their own.
    if (r.kind == ValueKind::Sequence) KillTree(index);
    if (notify && Cold(index).onKill) Cold(index).onKill();
    // If a list still names the record, Run releases it later through Unlist.
    if (r.listed == 0) Release(index);
}

void TweenPool::KillTree(int index) {
    for (int c = Cold(index).firstChild; c >= 0; c = Cold(c).nextSibling) {
        TweenRecord& r = Hot(c);
        r.state = TweenRecord::State::Dead;
        ++r.generation;
        if (r.kind == ValueKind::Sequence) KillTree(c);
        // Kill holds a guard here, so this only queues the record and its sibling link can still
        // be read by the loop.
        if (r.listed == 0) Release(c);
    }
}

void TweenPool::Complete(int index) {
    TweenRecord& r = Hot(index);
    if (r.state != TweenRecord::State::Alive) return;
    Guard guard(*this);
    // An endless tween ends with the loop in progress: after 4 completed loops the limit becomes
    // 5.
    if (r.Infinite()) r.loops = r.completedLoops + 1;
    if (Advance(index, r.FullDuration())) Kill(index);
}

void TweenPool::Restart(int index) {
    TweenRecord& r = Hot(index);
    if (r.state != TweenRecord::State::Alive) return;
    Guard guard(*this);
    if (r.kind == ValueKind::Sequence) {
        ResetChildren(index);
    } else if (r.Has(FlagStarted)) {
        Apply(index, 0, 0.0f);
    }
    r.position = 0.0;
    // The tween still counts as started, so without a negative loop time QuickStep would play the
    // delay as part of the loop.
    r.loopTime = -r.delay;
    r.completedLoops = 0;
    r.Set(FlagCompleted, false);
    r.Set(FlagPlaying, true);
}

int TweenPool::KillTarget(const Object& object, bool complete) {
    const ObjectId id = object.Id();
    // Given a game object, this also finds tweens on its components through `targetOwner`.
    return EndWhere(complete, [this, id](int i) {
        return Hot(i).Has(FlagTargeted) && (Cold(i).target == id || Cold(i).targetOwner == id);
    });
}

void TweenPool::KillAll(bool complete) {
    EndWhere(complete, [](int) { return true; });
}

template <class Match>
int TweenPool::EndWhere(bool complete, Match match) {
    // Every top-level tween sits in a list; notices may append to the lists, so walk by index
    // up to their present ends.
    Guard guard(*this);
    int count = 0;
    for (auto& list : lists) {
        const size_t size = list.size();
        // The guard keeps Kill from popping entries, so positions stay valid during the walk. A
        // tween named by both lists counts once, because it is dead when met again.
        for (size_t k = 0; k < size; ++k) {
            const int i = list[k];
            const TweenRecord& r = Hot(i);
            if (r.state != TweenRecord::State::Alive || r.Has(FlagNested) || !match(i)) continue;
            ++count;
            if (complete) {
                Complete(i);
            } else {
                Kill(i);
            }
        }
    }
    return count;
}

// ---- sequences -----------------------------------------------------------------

bool TweenPool::AddChild(int sequence, int child, float time) {
    TweenRecord& s = Hot(sequence);
    TweenRecord& c = Hot(child);
    const char* refusal = nullptr;
    if (c.state != TweenRecord::State::Alive) {
        refusal = "the tween is no longer alive";
    } else if (c.Has(FlagNested)) {
        refusal = "the tween is already in a sequence";
    } else if (c.Has(FlagStarted) || c.position > 0.0) {
        refusal = "the tween has already begun; add tweens in the frame they are made";
    } else if (c.Infinite()) {
        refusal = "the tween loops for ever; give it a loop count";
    } else if (s.Has(FlagStarted) || s.position > 0.0) {
        refusal = "the sequence has already begun; build it in the frame it is made";
    }
    for (int p = sequence; !refusal && p >= 0; p = Cold(p).parent) {
        if (p == child) refusal = "a sequence cannot contain itself";
    }
    if (refusal) {
        ReportMisuse({"Sequence"}, "add each tween once, in the frame it and the sequence are made",
                     "not added to the sequence: {}", refusal);
        return false;
    }
    c.Set(FlagNested, true);
    --alive;
    TweenExtras& cc = Cold(child);
    TweenExtras& sc = Cold(sequence);
    cc.parent = sequence;
    cc.startInParent = std::max(time, 0.0f);
    cc.previousSibling = sc.lastChild;
    cc.nextSibling = -1;
    if (sc.lastChild >= 0) {
        Cold(sc.lastChild).nextSibling = child;
    } else {
        sc.firstChild = child;
    }
    sc.lastChild = child;
    sc.lastInsertTime = cc.startInParent;
    s.SetDuration(std::max(s.duration, static_cast<float>(cc.startInParent + c.FullDuration())));
    return true;
}

void TweenPool::ShiftChildren(int sequence, float seconds) {
    for (int c = Cold(sequence).firstChild; c >= 0; c = Cold(c).nextSibling) Cold(c).startInParent += seconds;
    // Moves along with the children, so Join still places the next one beside the last added. The
    // sequence's duration is not changed here.
    Cold(sequence).lastInsertTime += seconds;
}

}  // namespace engine::detail
