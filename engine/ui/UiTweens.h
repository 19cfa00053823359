#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;
class Graphic;
class Image;
class CanvasGroup;

/// Tweens of UI elements, on the generic tween system. Each has the element it writes
/// as its target: it dies with it, and Tweens::Kill(element) ends it.
class UiTweens {
public:
    /// Anchored position to `to`.
    static Tween AnchorPos(RectTransform& rect, Vector2 to, float seconds);
    /// Size delta to `to`.
    static Tween SizeDelta(RectTransform& rect, Vector2 to, float seconds);
    /// Local scale to `to` on x and y (z stays).
    static Tween Scale(RectTransform& rect, float to, float seconds);
    /// Colour (alpha included) to `to`.
    static Tween Color(Graphic& graphic, const engine::Color& to, float seconds);
    /// Alpha of the graphic's colour to `to`.
    static Tween Fade(Graphic& graphic, float to, float seconds);
    /// Alpha of a canvas group to `to`.
    static Tween Fade(CanvasGroup& group, float to, float seconds);
    /// Fill amount of an image to `to`.
    static Tween FillAmount(Image& image, float to, float seconds);
};

}  // namespace engine
