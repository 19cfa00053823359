#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A horizontal control holding a value from `minValue` to `maxValue`: a tap on its track
/// jumps there and a drag follows the finger. The fill runs from the left end to the value
/// and the handle sits on it. A slider takes input only when every canvas group above it allows it.
class Slider : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    /// Stretched from the track's left end to the value.
    Handle<RectTransform> fillRect;
    /// Centred on the value.
    Handle<RectTransform> handleRect;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Runs after the value changed through the pointer or SetValue; listeners read Value().
    UiEvent onValueChanged;

    /// The value, between the ends.
    float Value() const { return value; }
    /// The value as 0..1 between the ends.
    float NormalizedValue() const;
    /// Sets the value, clamped to the ends, and tells the listeners when it changed.
    void SetValue(float newValue);
    /// Sets the value without telling anyone (showing a stored value).
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void FollowPointer(Vector2 screen);
    void UpdateVisuals();

    float value = 0.0f;
};

}  // namespace engine
