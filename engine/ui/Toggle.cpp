#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    const bool changed = value != isOn;
    SetIsOnWithoutNotify(value);
    if (changed) onValueChanged.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    UpdateVisuals();
}

void Toggle::Start() {
    UpdateVisuals();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (CanvasGroup::Combined(GetTransform()).interactable) SetIsOn(!isOn);
}

void Toggle::UpdateVisuals() {
    if (RectTransform* rect = knob.Get()) {
        const float end = isOn ? 1.0f : 0.0f;
        rect->Place({end, 0.5f}, {isOn ? -knobInset : knobInset, 0.0f}, rect->SizeDelta());
    }
    if (Graphic* mark = checkmark.Get()) mark->GetGameObject().SetActive(isOn);
    if (Graphic* track = background.Get()) track->color = isOn ? onColor : offColor;
}

}  // namespace engine
