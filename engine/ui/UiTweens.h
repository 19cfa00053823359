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
namespace UiTweens {

/// Anchored position to `to`.
Tween AnchorPos(RectTransform& rect, Vector2 to, float seconds);
/// Size delta to `to`.
Tween SizeDelta(RectTransform& rect, Vector2 to, float seconds);
/// Local scale to `to` on x and y (z stays).
Tween Scale(RectTransform& rect, float to, float seconds);
/// Colour (alpha included) to `to`.
Tween Color(Graphic& graphic, const engine::Color& to, float seconds);
/// Alpha of the graphic's colour to `to`.
Tween Fade(Graphic& graphic, float to, float seconds);
/// Alpha of a canvas group to `to`.
Tween Fade(CanvasGroup& group, float to, float seconds);
/// Fill amount of an image to `to`.
Tween FillAmount(Image& image, float to, float seconds);

}  // namespace UiTweens

}  // namespace engine
