/*
 * Turns pointer events into hovered and held flags, from which the state, tint and scale are
 * worked out again on each update. The pointer handlers leave the visuals alone: Update calls
 * ApplyVisuals, which moves the tint and the press depth towards what the flags ask for. OnDisable
 * snaps both to their end values instead of fading.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::SetInteractable(bool value) {
    interactable = value;
    // With the hold dropped, the later OnPointerUp returns early, so onRelease does not run for
    // this press.
    if (!value) held = false;
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::Combined(GetTransform()).interactable;
}

Button::State Button::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (held) return State::Pressed;
    return hovered ? State::Highlighted : State::Normal;
}

Graphic* Button::Target() const {
    return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
}

Color Button::StateColor(State state) const {
    switch (state) {
        case State::Highlighted:
            return colors.highlightedColor;
        case State::Pressed:
            return colors.pressedColor;
        case State::Disabled:
            return colors.disabledColor;
        case State::Normal:
            break;
    }
    return colors.normalColor;
}

// The tint covers a share of its remaining gap each time, while the press moves in even steps: a
// 0.08 s fade with 0.016 s frames gives a blend of 0.2, so a full press takes about five updates.
void Button::ApplyVisuals(float blend) {
    if (Graphic* target = Target())
        target->stateTint = glm::mix(target->stateTint, StateColor(CurrentState()), blend);
    const float wanted = held && IsInteractable() ? 1.0f : 0.0f;
    if (wanted == currentPress) return;
    currentPress = math::MoveTowards(currentPress, wanted, blend);
    GetTransform().SetLocalScale(restScale * math::Lerp(1.0f, pressedScale, currentPress));
}

void Button::Start() {
    ApplyVisuals(1.0f);
}

void Button::Update() {
    const float fade = colors.fadeDuration;
    ApplyVisuals(fade > 0.0f ? std::min(Time::UnscaledDeltaTime() / fade, 1.0f) : 1.0f);
}

void Button::OnDisable() {
    held = hovered = false;
    if (currentPress > 0.0f) GetTransform().SetLocalScale(restScale);
    currentPress = 0.0f;
    if (Graphic* target = Target()) target->stateTint = StateColor(CurrentState());
}

void Button::OnPointerEnter(const PointerEventData&) {
    hovered = true;
}

void Button::OnPointerExit(const PointerEventData&) {
    hovered = false;
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    // Taken only at rest: a press during the spring-back would otherwise store the shrunken scale
    // as the rest scale.
    if (currentPress == 0.0f) restScale = GetTransform().LocalScale();
    held = true;
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    if (!held) return;
    held = false;
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
