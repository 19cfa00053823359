#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    return span == 0.0f ? 0.0f : std::clamp((value - minValue) / span, 0.0f, 1.0f);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Invoke();
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    UpdateVisuals();
}

void Slider::Start() {
    SetValueWithoutNotify(value);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    FollowPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    FollowPointer(eventData.position);
}

void Slider::FollowPointer(Vector2 screen) {
    if (!CanvasGroup::Combined(GetTransform()).interactable) return;
    const auto* track = dynamic_cast<const RectTransform*>(&GetTransform());
    Vector2 local;
    if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, screen, local)) return;
    const Rect rect = track->GetRect();
    if (rect.width <= 0.0f) return;
    const float t = std::clamp((local.x - rect.x) / rect.width, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) fill->SetAnchorMax({t, fill->AnchorMax().y});
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
    }
}

}  // namespace engine
