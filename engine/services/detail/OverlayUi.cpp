/*
 * Puts together the canvases, images, labels and buttons that the service overlays are made of.
 * Canvas gives the root, and the other helpers add children below a given parent; Picture and
 * Label go through Element for their placing, and TextButton combines Picture and Label. Objects
 * are returned by reference so that callers can adjust colours, touch handling or text afterwards.
 */
#include "engine/services/detail/OverlayUi.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine::detail {

RectTransform& OverlayUi::Canvas(std::string_view name, int sortingOrder) {
    RectTransform& root = RectTransform::Create(std::string(name));
    // The engine:: prefix is needed because inside this class the plain name Canvas means this
    // function.
    auto& canvas = root.GetGameObject().AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Halfway between matching the screen's width and its height.
    root.GetGameObject().AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
    // A scene change does not remove the overlay, so whoever opens it has to destroy it.
    DontDestroyOnLoad(root.GetGameObject());
    return root;
}

RectTransform& OverlayUi::Element(RectTransform& parent, std::string_view name, Vector2 anchor,
                                  Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Create(std::string(name), &parent);
    rect.Place(anchor, position, size);
    return rect;
}

Image& OverlayUi::Picture(RectTransform& parent, std::string_view name, SpriteId sprite, Vector2 anchor,
                          Vector2 position, Vector2 size, const Color& color) {
    // Touch handling stays at the image's default; callers turn raycastTarget off for decoration.
    auto& image = Element(parent, name, anchor, position, size).GetGameObject().AddComponent<Image>();
    image.SetSprite(sprite);
    image.color = color;
    return image;
}

Image& OverlayUi::Fill(RectTransform& parent, std::string_view name, const Color& color) {
    RectTransform& rect = RectTransform::Create(std::string(name), &parent);
    // Follows the parent's size instead of taking a fixed one.
    rect.Stretch();
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(SpriteId::White);
    image.color = color;
    return image;
}

TextLabel& OverlayUi::Label(RectTransform& parent, std::string_view name, std::string_view text, float size,
                            Vector2 anchor, Vector2 position, Vector2 box) {
    auto& label = Element(parent, name, anchor, position, box).GetGameObject().AddComponent<TextLabel>();
    label.SetText(text);
    label.fontSize = size;
    label.bold = true;
    // The outline grows with the text: size 50 gives 3.5.
    label.outlineWidth = size * 0.07f;
    label.outlineColor = Color(0.05f, 0.06f, 0.12f, 0.9f);
    // Otherwise a label lying on a button would take the press meant for it.
    label.raycastTarget = false;
    return label;
}

Button& OverlayUi::TextButton(RectTransform& parent, std::string_view name, std::string_view text,
                              const Color& color, Vector2 anchor, Vector2 position, Vector2 size) {
    // Inner sizes follow from the button's. For 460 by 140, the gloss is 436 by 63, the text size
    // 58.8 and the label box 430 by 130.
    Image& panel = Picture(parent, name, SpriteId::Panel, anchor, position, size, color);
    RectTransform& rect = panel.GetRectTransform();
    Picture(rect, "Gloss", SpriteId::Panel, {0.5f, 1.0f}, {0.0f, -8.0f}, {size.x - 24.0f, size.y * 0.45f},
            Color(1.0f, 1.0f, 1.0f, 0.2f))
        .raycastTarget = false;
    Label(rect, "Label", text, size.y * 0.42f, {0.5f, 0.5f}, {0.0f, 4.0f}, size - Vector2(30.0f, 10.0f));
    // The button goes on the panel's own object, whose image receives the touch; the gloss and the
    // label let it through.
    return rect.GetGameObject().AddComponent<Button>();
}

}  // namespace engine::detail
