#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Misuse.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

detail::TweenPool& Pool() {
    return TweenSystem::Get().Pool();
}

// The record behind a handle, or nullptr once the tween is gone.
detail::TweenRecord* Find(int index, std::uint32_t generation) {
    // A default handle has index -1 and stops here. The engine test has to come before Pool(),
    // which reaches the tween system through the current engine.
    if (index < 0 || !Engine::HasCurrent()) return nullptr;
    return Pool().Find(index, generation);
}

// A record whose timing may still change: not yet played by a sequence.
detail::TweenRecord* Editable(int index, std::uint32_t generation, const char* what) {
    detail::TweenRecord* r = Find(index, generation);
    if (r && r->Has(detail::TweenRecord::FlagNested)) {
        ReportMisuse({"Tween"}, "set it before adding the tween", "{} refused for a tween inside a sequence",
                     what);
        return nullptr;
    }
    return r;
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto* r = Find(index, generation)) r->SetEase(ease);
    return *this;
}

Tween& Tween::SetEase(std::string_view name) {
    if (auto* r = Find(index, generation)) r->SetEase(Easing::FromName(name, r->ease));
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (auto* r = Find(index, generation)) {
        // The curve is stored before the ease switches to Curve, so that ease is never selected
        // here without its data.
        Pool().Cold(index).curve = curve;
        r->SetEase(Ease::Curve);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* r = Editable(index, generation, "SetDelay")) r->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* r = Editable(index, generation, "SetLoops")) {
        // Folds every negative count into -1 and lifts 0 to a single play: -5 gives -1, 0 gives 1,
        // 3 stays 3.
        r->loops = count < 0 ? -1 : std::max(count, 1);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(UpdateType update, bool unscaled) {
    if (auto* r = Editable(index, generation, "SetUpdate")) {
        r->Set(detail::TweenRecord::FlagUnscaled, unscaled);
        Pool().SetUpdate(index, update);
    }
    return *this;
}

Tween& Tween::SetLink(GameObject& object, LinkBehaviour behaviour) {
    if (auto* r = Editable(index, generation, "SetLink")) {
        detail::TweenExtras& c = Pool().Cold(index);
        // Keeps the object's id rather than a pointer, so the link itself cannot dangle once the
        // object is gone.
        c.link = object.Id();
        c.linkBehaviour = behaviour;
        r->Set(detail::TweenRecord::FlagLinked, true);
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* r = Find(index, generation)) {
        if (r->Has(detail::TweenRecord::FlagStarted)) {
            ReportMisuse({"Tween"}, "set it when making it",
                         "SetRelative comes too late once the tween has begun");
        } else {
            r->Set(detail::TweenRecord::FlagRelative, relative);
        }
    }
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    if (Find(index, generation)) Pool().Cold(index).onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (auto* r = Find(index, generation)) {
        // The flag is taken from the callback before the move below, after which its state can no
        // longer be relied on. Passing an empty callback clears the flag again.
        r->Set(detail::TweenRecord::FlagOnUpdate, static_cast<bool>(callback));
        Pool().Cold(index).onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
    if (Find(index, generation)) Pool().Cold(index).onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (Find(index, generation)) Pool().Cold(index).onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (Find(index, generation)) Pool().Cold(index).onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (auto* r = Editable(index, generation, "Pause")) r->Set(detail::TweenRecord::FlagPlaying, false);
}

void Tween::Play() {
    if (auto* r = Editable(index, generation, "Play")) r->Set(detail::TweenRecord::FlagPlaying, true);
}

void Tween::Restart() {
    if (Editable(index, generation, "Restart")) Pool().Restart(index);
}

void Tween::Complete() {
    if (Editable(index, generation, "Complete")) Pool().Complete(index);
}

void Tween::Kill(bool complete) {
    if (!Editable(index, generation, "Kill")) return;
    if (complete) {
        Pool().Complete(index);
    } else {
        Pool().Kill(index);
    }
}

bool Tween::IsActive() const {
    return Find(index, generation) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto* r = Find(index, generation);
    // A record can still be found while marked completed, so the playing flag alone would not be
    // enough.
    return r && r->Has(detail::TweenRecord::FlagPlaying) && !r->Has(detail::TweenRecord::FlagCompleted);
}

float Tween::Elapsed() const {
    const auto* r = Find(index, generation);
    // The position includes the delay, so the delay is taken off and the wait itself reads as 0.
    // With a delay of 0.5, position 0.3 gives 0 and position 2.0 gives 1.5.
    return r ? static_cast<float>(std::max(r->position - r->delay, 0.0)) : 0.0f;
}

float Tween::Duration() const {
    const auto* r = Find(index, generation);
    return r ? r->duration : 0.0f;
}

int Tween::CompletedLoops() const {
    const auto* r = Find(index, generation);
    return r ? r->completedLoops : 0;
}

}  // namespace engine
