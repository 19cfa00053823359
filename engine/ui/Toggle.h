#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class RectTransform;

/// An on/off switch flipped by a tap. Besides the track's tint it shows its state by shape:
/// the knob slides to the right end and a check mark appears when on, so colour is never
/// the only sign. It takes input only when every canvas group above it allows it.
class Toggle : public Behaviour, public IPointerClickHandler {
public:
    /// Sits `knobInset` inside the left end when off and the right end when on.
    Handle<RectTransform> knob;
    float knobInset = 0.0f;
    /// Shown only when on.
    Handle<Graphic> checkmark;
    /// Tinted `onColor` or `offColor`.
    Handle<Graphic> background;
    Color onColor{1.0f};
    Color offColor{1.0f};
    /// Runs after a tap or SetIsOn changed the state; listeners read IsOn().
    UiEvent onValueChanged;

    /// True when on.
    bool IsOn() const { return isOn; }
    /// Sets the state and tells the listeners when it changed.
    void SetIsOn(bool value);
    /// Sets the state without telling anyone (showing a stored value).
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void UpdateVisuals();

    bool isOn = false;
};

}  // namespace engine
