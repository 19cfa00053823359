#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Misuse.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

detail::TweenPool& Pool() {
    return TweenSystem::Get().Pool();
}

// The record of a live sequence, or nullptr (with a message for a handle to something else).
detail::TweenRecord* FindSequence(const Sequence& s) {
    if (s.Index() < 0 || !Engine::HasCurrent()) return nullptr;
    detail::TweenRecord* r = Pool().Find(s.Index(), s.Generation());
    if (r && r->kind != detail::ValueKind::Sequence) {
        ReportMisuse({"Sequence"}, "make one with Tweens::CreateSequence()", "this handle is not a sequence");
        return nullptr;
    }
    return r;
}

}  // namespace

bool Sequence::Add(float time, Tween tween) {
    if (!FindSequence(*this)) return false;
    detail::TweenPool& pool = Pool();
    if (!pool.Find(tween.Index(), tween.Generation())) {
        ReportMisuse({"Sequence"}, "add tweens while they live", "a dead tween cannot join a sequence");
        return false;
    }
    return pool.AddChild(Index(), tween.Index(), time);
}

Sequence& Sequence::Append(Tween tween) {
    const auto* r = FindSequence(*this);
    // The current duration is the end of the timeline. The 0 only fills the argument when there is
    // no sequence, as Add then refuses.
    Add(r ? r->duration : 0.0f, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // After appending a one-second tween A and then B, B starts at 1, and a joined C starts at 1
    // too.
    Add(FindSequence(*this) ? Pool().Cold(Index()).lastInsertTime : 0.0f, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    Add(time, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A negative interval counts as zero, so the timeline cannot shrink.
    if (auto* r = FindSequence(*this)) r->SetDuration(r->duration + std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* r = FindSequence(*this)) {
        const float shift = std::max(seconds, 0.0f);
        // Children and duration move by the same amount: prepending 0.5 to a two-second sequence
        // starts its first child at 0.5 and ends it at 2.5.
        Pool().ShiftChildren(Index(), shift);
        r->SetDuration(r->duration + shift);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    const auto* r = FindSequence(*this);
    return r ? InsertCallback(r->duration, std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
    // Checked first so that no delayed call is created for a sequence that cannot take it.
    if (!FindSequence(*this)) return *this;
    Tween call = TweenSystem::Get().DelayedCall(0.0f, std::move(callback));
    // A call that could not join would otherwise remain an independent tween and fire by itself.
    if (!Add(time, call)) call.Kill();
    return *this;
}

}  // namespace engine
