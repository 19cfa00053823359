/*
 * Builds tweens that move one property of a UI element towards a goal over a number of seconds.
 * Each method gives TweenSystem a getter, a setter, the goal, the duration and, last, the element
 * itself as target, then returns the resulting Tween to the caller.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Each lambda captures only its target, which the tween checks before every call.

Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 to, float seconds) {
    return TweenSystem::Get().To<Vector2>([&rect] { return rect.AnchoredPosition(); },
                                          [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, to, seconds,
                                          &rect);
}

Tween UiTweens::SizeDelta(RectTransform& rect, Vector2 to, float seconds) {
    return TweenSystem::Get().To<Vector2>([&rect] { return rect.SizeDelta(); },
                                          [&rect](Vector2 v) { rect.SetSizeDelta(v); }, to, seconds, &rect);
}

Tween UiTweens::Scale(RectTransform& rect, float to, float seconds) {
    // Narrowing the scale to a Vector2 drops z, and x and y start from their own values, so an
    // uneven scale ends up even.
    return TweenSystem::Get().To<Vector2>([&rect] { return Vector2(rect.LocalScale()); },
                                          [&rect](Vector2 v) {
                                              // Reads z afresh at each write, so a z changed
                                              // during the tween survives: (1, 1, 2) scaled to 1.5
                                              // ends at (1.5, 1.5, 2).
                                              rect.SetLocalScale({v, rect.LocalScale().z});
                                          },
                                          Vector2(to), seconds, &rect);
}

// Interpolates four channels, so it also writes alpha and competes with a Fade running on the same
// graphic.
Tween UiTweens::Color(Graphic& graphic, const engine::Color& to, float seconds) {
    return TweenSystem::Get().To<Vector4>([&graphic] { return graphic.color; },
                                          [&graphic](const Vector4& c) { graphic.color = c; }, to, seconds,
                                          &graphic);
}

Tween UiTweens::Fade(Graphic& graphic, float to, float seconds) {
    return TweenSystem::Get().To<float>([&graphic] { return graphic.color.w; },
                                        [&graphic](float a) { graphic.SetAlpha(a); }, to, seconds, &graphic);
}

// WalkCanvas applies the group to the elements below it, so one tween fades a subtree.
Tween UiTweens::Fade(CanvasGroup& group, float to, float seconds) {
    return TweenSystem::Get().To<float>([&group] { return group.alpha; },
                                        [&group](float a) { group.alpha = a; }, to, seconds, &group);
}

Tween UiTweens::FillAmount(Image& image, float to, float seconds) {
    return TweenSystem::Get().To<float>([&image] { return image.fillAmount; },
                                        [&image](float f) { image.fillAmount = f; }, to, seconds, &image);
}

}  // namespace engine
