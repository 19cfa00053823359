/*
 * Builds canvas pieces by creating a RectTransform under a parent, placing it and adding image,
 * text or button components to its object. Element is the base step: Picture and Label go through
 * it, and the two button builders stack pictures and labels on top of each other. Cover goes its
 * own way, because it stretches over the parent instead of being placed. Both button builders end
 * in Clicking, which turns the coloured image itself into the button.
 */
#include "game/Scenes/detail/CanvasWidgets.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/Audio/ButtonClickSound.h"

namespace Scenes::detail {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {

/// A button on `rect` that clicks when pressed.
engine::Button& Clicking(RectTransform& rect) {
    // The Button goes on first, so it is already on the object when the click sound is added.
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    rect.GetGameObject().AddComponent<Audio::ButtonClickSound>();
    return button;
}
const Color Ink{0.08f, 0.1f, 0.18f, 0.9f};
const Color Gloss{1.0f, 1.0f, 1.0f, 0.22f};
const Color Drop{1.0f, 1.0f, 1.0f, 0.5f};
}  // namespace

RectTransform& CanvasWidgets::Element(RectTransform& parent, std::string_view name, Vector2 anchor,
                                      Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Create(std::string(name), &parent);
    rect.Place(anchor, position, size);
    return rect;
}

engine::Image& CanvasWidgets::Picture(RectTransform& parent, std::string_view name, engine::SpriteId sprite,
                                      Vector2 anchor, Vector2 position, Vector2 size, const Color& color) {
    auto& image = Element(parent, name, anchor, position, size).GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.color = color;
    return image;
}

// No sprite is set and raycastTarget keeps its default; a caller that needs either changed does it
// on the returned image.
engine::Image& CanvasWidgets::Cover(RectTransform& parent, std::string_view name, const Color& color) {
    RectTransform& rect = RectTransform::Create(std::string(name), &parent);
    rect.Stretch();
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::TextLabel& CanvasWidgets::Label(RectTransform& parent, std::string_view name, std::string_view text,
                                        float fontSize, Vector2 anchor, Vector2 position, Vector2 box) {
    auto& label =
        Element(parent, name, anchor, position, box).GetGameObject().AddComponent<engine::TextLabel>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.bold = true;
    // Outline and shadow scale with the font, so the look holds at any size: at 72 the outline is
    // 5.04 wide and the shadow drops 6.48.
    label.outlineWidth = fontSize * 0.07f;
    label.outlineColor = Ink;
    label.shadowColor = Color(0.0f, 0.0f, 0.0f, 0.35f);
    label.shadowOffset = Vector2(0.0f, -fontSize * 0.09f);
    // The text takes no raycasts, so a press on a label reaches the button image behind it.
    label.raycastTarget = false;
    return label;
}

// The element called `name` is a holder, and the returned Button sits on its child "Panel". Moving
// or hiding the whole button, shadow included, has to be done on the holder.
engine::Button& CanvasWidgets::TextButton(RectTransform& parent, std::string_view name, std::string_view text,
                                          const Color& color, Vector2 anchor, Vector2 position, Vector2 size,
                                          float fontSize) {
    // The holder is 40 units larger than the button on both axes, the size of the shadow: a 300 by
    // 100 button gets a 340 by 140 holder.
    RectTransform& holder = Element(parent, name, anchor, position, size + Vector2(40.0f));
    Picture(holder, "Shadow", engine::SpriteId::Shadow, {0.5f, 0.5f}, {0.0f, -12.0f}, size + Vector2(40.0f),
            Drop)
        .raycastTarget = false;
    engine::Image& panel =
        Picture(holder, "Panel", engine::SpriteId::Panel, {0.5f, 0.5f}, {0.0f, 0.0f}, size, color);
    RectTransform& rect = panel.GetRectTransform();
    // The gloss is a child of the panel and moves with it; on a 300 by 100 button it measures 276
    // by 45.
    engine::Image& gloss = Picture(rect, "Gloss", engine::SpriteId::Panel, {0.5f, 1.0f}, {0.0f, -8.0f},
                                   {size.x - 24.0f, size.y * 0.45f}, Gloss);
    gloss.raycastTarget = false;
    Label(rect, "Label", text, fontSize, {0.5f, 0.5f}, {0.0f, 4.0f}, size - Vector2(30.0f, 10.0f));
    return Clicking(rect);
}

// Here the Button sits on the element called `name` itself. Its child is always called "Icon", the
// name animation tracks use to find it.
engine::Button& CanvasWidgets::IconButton(RectTransform& parent, std::string_view name, engine::SpriteId icon,
                                          const Color& color, Vector2 anchor, Vector2 position,
                                          float diameter) {
    engine::Image& disc =
        Picture(parent, name, engine::SpriteId::Circle, anchor, position, Vector2(diameter), color);
    RectTransform& rect = disc.GetRectTransform();
    Picture(rect, "Icon", icon, {0.5f, 0.5f}, {0.0f, 0.0f}, Vector2(diameter * 0.62f)).raycastTarget = false;
    return Clicking(rect);
}

}  // namespace Scenes::detail
