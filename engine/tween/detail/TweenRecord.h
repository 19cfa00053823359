#pragma once
#include <cstdint>

#include "engine/core/ObjectRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/TweenValue.h"
#include "engine/tween/detail/ValueKind.h"

namespace engine::detail {

/// Writes a tween's value to what it animates.
using TweenSetter = InlineFunction<void(const TweenValue&), 32>;

/// The part of a tween read on every update, kept small so that many tweens stream
/// through the cache; the rest lives in TweenExtras.
struct alignas(64) TweenRecord {
    /// Whether the record holds a tween: Dead ones wait to be recycled.
    enum class State : std::uint8_t { Free, Alive, Dead };

    /// Bits of `flags`.
    enum Flag : std::uint16_t {
        FlagPlaying = 1 << 0,
        FlagUnscaled = 1 << 1,
        FlagStarted = 1 << 2,
        FlagCompleted = 1 << 3,
        FlagNested = 1 << 4,  // driven by a sequence, not by the system
        FlagRelative = 1 << 5,
        FlagOnUpdate = 1 << 6,
        FlagLinked = 1 << 7,
        FlagSlow = 1 << 8,      // not a plain value tween: never takes the short way through an update
        FlagTargeted = 1 << 9,  // writes to an engine object (TweenExtras::target), checked first
    };

    double position = 0.0;  // seconds since it began, the delay included (double: infinite loops run long)
    float delay = 0.0f;
    float duration = 0.0f;
    float inverseDuration = 0.0f;  // 0 for an instant tween
    float loopTime = 0.0f;         // seconds into the current loop, kept by each update once started
    int loops = 1;                 // -1 loops for ever
    int completedLoops = 0;
    std::uint32_t generation = 1;
    TweenValue from;
    TweenValue change;  // the target rotation for rotations, the strength for punch and shake
    std::uint16_t flags = 0;
    Ease ease = Ease::OutQuad;
    ValueKind kind = ValueKind::None;
    LoopType loopType = LoopType::Restart;
    State state = State::Free;
    UpdateType update = UpdateType::Frame;
    std::uint8_t listed = 0;  // bit per update list holding an entry for it
    TweenSetter setter;       // last, on the record's second cache line

    /// Sets one loop's length (negative reads as 0, an instant tween).
    void SetDuration(float seconds) {
        duration = seconds > 0.0f ? seconds : 0.0f;
        inverseDuration = duration > 0.0f ? 1.0f / duration : 0.0f;
        RefreshSlow();
    }
    /// Sets the easing.
    void SetEase(Ease value) {
        ease = value;
        RefreshSlow();
    }
    /// Recomputes FlagSlow from the kind, easing and duration.
    void RefreshSlow() {
        Set(FlagSlow, kind != ValueKind::Linear || ease == Ease::Curve || duration <= 0.0f);
    }
    /// Reads and writes one bit of `flags`.
    bool Has(Flag flag) const { return (flags & flag) != 0; }
    void Set(Flag flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }
    /// True for a tween that loops for ever.
    bool Infinite() const { return loops < 0; }
    /// Seconds from the beginning to the end of the last loop.
    double FullDuration() const { return delay + static_cast<double>(duration) * loops; }
};

static_assert(sizeof(TweenRecord) == 128, "a tween's hot part is meant to fill two cache lines");

}  // namespace engine::detail
