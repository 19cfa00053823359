#pragma once
#include <span>
#include <type_traits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/OscillationPath.h"
#include "engine/tween/detail/TweenPool.h"
#include "engine/tween/detail/ValueTraits.h"

namespace engine {

/// Plays the tweens of an engine: per-frame tweens after the frame routines, physics-step
/// tweens in each step after the step routines. Tweens live in a preallocated pool that
/// grows only when more are running than ever before; making one then allocates nothing.
///
/// Other modules add their shortcuts on top of To() without touching this module:
///
///     // ui: fade a canvas group; the group is the target, so a destroyed group is never written.
///     Tween Fade(CanvasGroup& g, float alpha, float seconds) {
///         return TweenSystem::Get().To<float>([&g] { return g.Alpha(); },
///                                             [&g](float a) { g.SetAlpha(a); }, alpha, seconds, &g);
///     }
///
/// The getter runs once when the tween begins, the setter on every update. Both must capture
/// no more than 32 bytes (a pointer or two); larger captures fail to compile. Capturing the
/// target by reference is safe: the tween checks the target through its id before every
/// call and dies instead of touching a destroyed one.
class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;
    /// The system of the current engine.
    static TweenSystem& Get() { return Engine::Current().System<TweenSystem>(); }

    /// A tween of a float, Vector2, Vector3, Vector4 (colours) or Quaternion from the getter's
    /// value to `end` over `seconds`, writing through `setter`; `target` (optional) is the
    /// object written to: the tween dies with it and is found by Kill(target).
    template <class T, class Getter, class Setter>
    Tween To(Getter&& getter, Setter&& setter, const T& end, float seconds, const Object* target = nullptr);
    /// A punch: from the start value towards `punch` and back, `vibrato` swings a second,
    /// backward swings reaching `elasticity` (0..1) of the forward; ends at the start value.
    template <class T, class Getter, class Setter>
    Tween Punch(Getter&& getter, Setter&& setter, const T& punch, float seconds, int vibrato,
                float elasticity, const Object* target = nullptr);
    /// A shake about the start value within `strength` on each axis: `vibrato` jolts a second,
    /// each turned up to `randomness` degrees off a back-and-forth axis; rounded to whole units when
    /// `snapping`; shrinking to nothing when `fadeOut`. Ends at the start value.
    template <class T, class Getter, class Setter>
    Tween Shake(Getter&& getter, Setter&& setter, const T& strength, float seconds, int vibrato,
                float randomness, bool snapping, bool fadeOut, const Object* target = nullptr);

    /// A tween along `points` over `seconds` (each segment an equal share), writing world or
    /// local positions through `setter`; the first point is where it begins.
    template <class Setter>
    Tween Path(Setter&& setter, std::span<const Vector3> points, float seconds,
               PathType type = PathType::CatmullRom, const Object* target = nullptr);

    /// An empty sequence, playing.
    Sequence CreateSequence();
    /// Calls `callback` after `seconds` (unscaled seconds when `unscaled`).
    Tween DelayedCall(float seconds, TweenCallback callback, bool unscaled = false);

    /// Kills every tween whose target is `target` or a component of it; with `complete` each
    /// jumps to its end first. Returns how many there were.
    int Kill(const Object& target, bool complete = false);
    /// Kills every tween.
    void KillAll(bool complete = false);

    /// The easing of tweens made from now on that set none (out-quadratic to begin with).
    void SetDefaultEase(Ease ease) { defaultEase = ease; }
    /// The easing of new tweens that set none.
    Ease DefaultEase() const { return defaultEase; }
    /// Makes room for `count` tweens ahead of time (at load).
    void Warm(int count) { pool.Reserve(count); }
    /// Tweens running (a sequence counts once).
    int Count() const { return pool.Count(); }
    /// Tweens the pool holds without growing.
    int Capacity() const { return pool.Capacity(); }

    /// Advances the tweens of the phase's update type.
    void RunPhase(Phase phase) override;

    /// For the tween module's handles.
    detail::TweenPool& Pool() { return pool; }

private:
    template <class T, class Getter, class Setter>
    int Make(detail::ValueKind kind, Getter&& getter, Setter&& setter, float seconds, const Object* target);
    template <class T>
    Tween MakeOscillation(int index, const T& strength, float seconds, int vibrato);

    Engine& engine;
    detail::TweenPool pool;
    Ease defaultEase = Ease::OutQuad;
};

template <class T, class Getter, class Setter>
int TweenSystem::Make(detail::ValueKind kind, Getter&& getter, Setter&& setter, float seconds,
                      const Object* target) {
    using Traits = detail::ValueTraits<T>;
    static_assert(std::is_invocable_r_v<T, Getter&>, "the getter must return the tweened type");
    static_assert(std::is_invocable_v<Setter&, T>, "the setter must take the tweened type");
    const int index = pool.Create(kind, seconds, target, defaultEase);
    pool.Cold(index).getter = [get = std::forward<Getter>(getter)]() mutable { return Traits::To(get()); };
    pool.Hot(index).setter = [set = std::forward<Setter>(setter)](const detail::TweenValue& v) mutable {
        set(Traits::From(v));
    };
    return index;
}

template <class T, class Getter, class Setter>
Tween TweenSystem::To(Getter&& getter, Setter&& setter, const T& end, float seconds, const Object* target) {
    using Traits = detail::ValueTraits<T>;
    const int index =
        Make<T>(Traits::Kind, std::forward<Getter>(getter), std::forward<Setter>(setter), seconds, target);
    pool.Cold(index).end = Traits::To(end);
    return {index, pool.Hot(index).generation};
}

template <class T>
Tween TweenSystem::MakeOscillation(int index, const T& strength, float seconds, int vibrato) {
    detail::TweenRecord& r = pool.Hot(index);
    r.ease = Ease::Linear;  // the swings carry their own easing
    r.change = detail::ValueTraits<T>::To(strength);
    pool.Cold(index).oscillation.segments = detail::OscillationPath::Segments(seconds, vibrato);
    return {index, r.generation};
}

template <class T, class Getter, class Setter>
Tween TweenSystem::Punch(Getter&& getter, Setter&& setter, const T& punch, float seconds, int vibrato,
                         float elasticity, const Object* target) {
    static_assert(std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>, "punches move vectors");
    const int index = Make<T>(detail::ValueKind::Punch, std::forward<Getter>(getter),
                              std::forward<Setter>(setter), seconds, target);
    pool.Cold(index).oscillation.elasticity = elasticity;
    return MakeOscillation(index, punch, seconds, vibrato);
}

template <class T, class Getter, class Setter>
Tween TweenSystem::Shake(Getter&& getter, Setter&& setter, const T& strength, float seconds, int vibrato,
                         float randomness, bool snapping, bool fadeOut, const Object* target) {
    static_assert(std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>, "shakes move vectors");
    const int index = Make<T>(detail::ValueKind::Shake, std::forward<Getter>(getter),
                              std::forward<Setter>(setter), seconds, target);
    detail::Oscillation& shape = pool.Cold(index).oscillation;
    shape.randomness = randomness;
    shape.snapping = snapping;
    shape.fadeOut = fadeOut;
    const Vector3 strength3 = detail::ValueTraits<Vector3>::From(detail::ValueTraits<T>::To(strength));
    shape.axis = detail::OscillationPath::ShakeAxis(strength3);
    shape.seed = Random::Generator()();
    return MakeOscillation(index, strength, seconds, vibrato);
}

template <class Setter>
Tween TweenSystem::Path(Setter&& setter, std::span<const Vector3> points, float seconds, PathType type,
                        const Object* target) {
    static_assert(std::is_invocable_v<Setter&, Vector3>, "the setter must take a Vector3");
    const int index = pool.Create(detail::ValueKind::Path, seconds, target, defaultEase);
    pool.Hot(index).setter = [set = std::forward<Setter>(setter)](const detail::TweenValue& v) mutable {
        set(detail::ValueTraits<Vector3>::From(v));
    };
    detail::TweenExtras& c = pool.Cold(index);
    c.path.assign(points.begin(), points.end());
    c.pathType = type;
    return {index, pool.Hot(index).generation};
}

}  // namespace engine
