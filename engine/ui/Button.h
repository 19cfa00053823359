#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

/// A control that runs `onClick` when tapped. It tints its target graphic by state
/// (normal, highlighted, pressed, disabled) and shrinks a little while held. A button
/// takes input only when `interactable` and every canvas group above it allows it.
class Button : public Behaviour,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    /// Colours multiplied into the target graphic for each state.
    struct ColorBlock {
        Color normalColor{1.0f};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
        Color disabledColor{0.62f, 0.62f, 0.62f, 0.75f};
        /// Seconds a change of tint takes (unscaled time).
        float fadeDuration = 0.08f;
    };
    /// What the button shows.
    enum class State { Normal, Highlighted, Pressed, Disabled };

    /// The graphic tinted by state; the graphic on the same object when empty.
    Handle<Graphic> targetGraphic;
    ColorBlock colors;
    /// Scale of the button while it is held (1 keeps its size).
    float pressedScale = 0.94f;

    /// Runs when the button is tapped while interactable.
    UiEvent onClick;
    /// Runs when the pointer goes down on the interactable button.
    UiEvent onPress;
    /// Runs when that pointer comes up, wherever it is.
    UiEvent onRelease;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// True when the button itself and every canvas group above it take input.
    bool IsInteractable() const;
    /// The state shown now.
    State CurrentState() const;

    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    Color StateColor(State state) const;
    void ApplyVisuals(float blend);

    bool interactable = true;
    bool hovered = false;
    bool held = false;
    Vector3 restScale{1.0f};
    float currentPress = 0.0f;  // 0 at rest, 1 fully pressed
};

}  // namespace engine
