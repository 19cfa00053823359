#include "engine/ui/UiKit.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

namespace engine::UiKit {

namespace {
// A button's shadow is larger than its panel and drops below it.
const Vector2 ShadowGrowth{40.0f};
const Vector2 ShadowDrop{0.0f, -12.0f};
using namespace engine::Anchors;

void DrawOnly(Image& image) {
    image.raycastTarget = false;
}

// A button's caption sits a little above the middle, where the gloss makes it read centred.
const Vector2 CaptionLift{0.0f, 4.0f};

TextLabel& Caption(RectTransform& rect, std::string_view text, Vector2 size, const ButtonStyle& style) {
    const float fontSize = style.fontSize > 0.0f ? style.fontSize : size.y * 0.42f;
    return Label(rect, "Label", text, fontSize, Centre, CaptionLift, size - style.captionInset,
                 style.caption);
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
    Caption(rect, text, size, style);
    return rect.GetGameObject().AddComponent<Button>();
}

Button& IconButton(RectTransform& parent, std::string_view name, SpriteId icon, const Color& color,
                   Vector2 anchor, Vector2 position, float diameter, const ButtonStyle& style) {
    RectTransform& rect = Picture(parent, name, SpriteId::Circle, anchor, position, Vector2(diameter), color)
                              .GetRectTransform();
    DrawOnly(Picture(rect, "Icon", icon, Centre, {0.0f, 0.0f}, Vector2(diameter * style.iconScale)));
    return rect.GetGameObject().AddComponent<Button>();
}

Slider& ValueSlider(RectTransform& parent, std::string_view name, Vector2 anchor, Vector2 position, Vector2 size,
                    const SliderStyle& style) {
    // The whole area takes the finger, however thin the track is drawn.
    RectTransform& area = Picture(parent, name, SpriteId::White, anchor, position, size, Color(0.0f)).GetRectTransform();
    auto& slider = area.GetGameObject().AddComponent<Slider>();
    RectTransform& track = Element(area, "Track", Centre, {0.0f, 0.0f}, {0.0f, size.y * style.trackThickness});
    track.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    DrawOnly(AddImage(track, SpriteId::Bar, style.track));
    Image& fill = AddImage(Stretched(track, "Fill"), SpriteId::Bar, style.fill);
    DrawOnly(fill);
    slider.fillRect = &fill.GetRectTransform();
    const Vector2 handleSize{size.y * style.handleScale};
    RectTransform& handle = Element(area, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, handleSize);
    handle.SetPivot(Centre);
    DrawOnly(AddImage(handle, SpriteId::Circle, style.handleRim));
    DrawOnly(Picture(handle, "Knob", SpriteId::Circle, Centre, {0.0f, 0.0f}, handleSize * 0.84f, style.handle));
    slider.handleRect = &handle;
    return slider;
}

Toggle& Switch(RectTransform& parent, std::string_view name, Vector2 anchor, Vector2 position, Vector2 size,
               const ToggleStyle& style) {
    Image& track = Picture(parent, name, SpriteId::Bar, anchor, position, size, style.off);
    auto& toggle = track.GetGameObject().AddComponent<Toggle>();
    toggle.background = &track;
    toggle.onColor = style.on;
    toggle.offColor = style.off;
    // The mark sits where the knob is not when on: the left half.
    const float mark = size.y * 0.62f;
    Image& check = Picture(track.GetRectTransform(), "Check", SpriteId::Check, {0.0f, 0.5f},
                           {size.y * 0.3f, 0.0f}, Vector2(mark), style.check);
    DrawOnly(check);
    toggle.checkmark = &check;
    const float inset = size.y * style.knobInset;
    Image& knob = Picture(track.GetRectTransform(), "Knob", SpriteId::Circle, {0.0f, 0.5f}, {inset, 0.0f},
                          Vector2(size.y - 2.0f * inset), style.knob);
    DrawOnly(knob);
    toggle.knob = &knob.GetRectTransform();
    toggle.knobInset = inset;
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

ScrollList& List(RectTransform& parent, std::string_view name, Vector2 anchor, Vector2 position, Vector2 size,
                 const ListStyle& style) {
    RectTransform& viewport =
        Picture(parent, name, SpriteId::Panel, anchor, position, size, style.background).GetRectTransform();
    viewport.GetGameObject().AddComponent<RectMask2D>();
    auto& list = viewport.GetGameObject().AddComponent<ScrollList>();
    list.rowHeight = style.rowHeight;
    list.spacing = style.spacing;
    list.content = &RectTransform::Create("Content", &viewport);
    list.SetScrollOffset(0.0f);
    return list;
}

Button& ListRow(ScrollList& list, std::string_view name, std::string_view text, const Color& color,
                const ButtonStyle& style) {
    RectTransform& row = list.AddRow(name);
    AddImage(row, SpriteId::Panel, color);
    // The row's width follows the list, and so does its caption's box.
    Caption(row, text, {0.0f, list.rowHeight}, style)
        .GetRectTransform()
        .SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, CaptionLift, -style.captionInset);
    return row.GetGameObject().AddComponent<Button>();
}

}  // namespace engine::UiKit
