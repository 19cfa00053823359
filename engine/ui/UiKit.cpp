#include "engine/ui/UiKit.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine::UiKit {

namespace {
// A button's shadow is larger than its panel and drops below it.
const Vector2 ShadowGrowth{40.0f};
const Vector2 ShadowDrop{0.0f, -12.0f};
const Vector2 Centre{0.5f, 0.5f};

void DrawOnly(Image& image) {
    image.raycastTarget = false;
}
}  // namespace

RectTransform& Element(RectTransform& parent, std::string_view name, Vector2 anchor, Vector2 position,
                       Vector2 size) {
    RectTransform& rect = RectTransform::Create(std::string(name), &parent);
    rect.Place(anchor, position, size);
    return rect;
}

RectTransform& Stretched(RectTransform& parent, std::string_view name) {
    RectTransform& rect = RectTransform::Create(std::string(name), &parent);
    rect.Stretch();
    return rect;
}

Image& AddImage(RectTransform& rect, SpriteId sprite, const Color& color) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(sprite);
    image.color = color;
    return image;
}

Image& Picture(RectTransform& parent, std::string_view name, SpriteId sprite, Vector2 anchor,
               Vector2 position, Vector2 size, const Color& color) {
    return AddImage(Element(parent, name, anchor, position, size), sprite, color);
}

Image& Fill(RectTransform& parent, std::string_view name, const Color& color) {
    auto& image = Stretched(parent, name).GetGameObject().AddComponent<Image>();
    image.color = color;
    return image;
}

TextLabel& Label(RectTransform& parent, std::string_view name, std::string_view text, float size,
                 Vector2 anchor, Vector2 position, Vector2 box, const LabelStyle& style) {
    auto& label = Element(parent, name, anchor, position, box).GetGameObject().AddComponent<TextLabel>();
    label.SetText(text);
    label.fontSize = size;
    label.color = style.color;
    label.bold = style.bold;
    label.alignment = style.alignment;
    label.wordWrap = style.wordWrap;
    label.balanceLines = style.balanceLines;
    if (style.shrinkTo > 0.0f) {
        label.enableAutoSizing = true;
        label.fontSizeMin = size * style.shrinkTo;
    }
    label.outlineWidth = size * style.outlineWidth;
    label.outlineColor = style.outlineColor;
    label.shadowColor = style.shadowColor;
    label.shadowOffset = style.shadowOffset * size;
    label.raycastTarget = style.raycastTarget;
    return label;
}

Button& TextButton(RectTransform& parent, std::string_view name, std::string_view text, const Color& color,
                   Vector2 anchor, Vector2 position, Vector2 size, const ButtonStyle& style) {
    if (style.shadow.w > 0.0f) {
        DrawOnly(Picture(parent, std::string(name) + " Shadow", SpriteId::Shadow, anchor,
                         position + ShadowDrop, size + ShadowGrowth, style.shadow));
    }
    RectTransform& rect =
        Picture(parent, name, SpriteId::Panel, anchor, position, size, color).GetRectTransform();
    if (style.gloss.w > 0.0f) {
        // A lighter top half gives the button its bulge.
        Image& gloss = Picture(rect, "Gloss", SpriteId::Panel, {0.5f, 1.0f}, {0.0f, -8.0f},
                               {size.x - 24.0f, size.y * 0.45f}, style.gloss);
        DrawOnly(gloss);
        gloss.pixelsPerUnitMultiplier = style.glossPixelsPerUnit;
    }
    const float fontSize = style.fontSize > 0.0f ? style.fontSize : size.y * 0.42f;
    Label(rect, "Label", text, fontSize, Centre, {0.0f, 4.0f}, size - style.captionInset, style.caption);
    return rect.GetGameObject().AddComponent<Button>();
}

Button& IconButton(RectTransform& parent, std::string_view name, SpriteId icon, const Color& color,
                   Vector2 anchor, Vector2 position, float diameter, const ButtonStyle& style) {
    RectTransform& rect = Picture(parent, name, SpriteId::Circle, anchor, position, Vector2(diameter), color)
                              .GetRectTransform();
    DrawOnly(Picture(rect, "Icon", icon, Centre, {0.0f, 0.0f}, Vector2(diameter * style.iconScale)));
    return rect.GetGameObject().AddComponent<Button>();
}

}  // namespace engine::UiKit
