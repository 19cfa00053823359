#pragma once
// The building blocks every screen is made of: placed elements, pictures, labels and
// buttons. Each takes a style record; the defaults are plain, and a game passes its
// own look as a value.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/ButtonStyle.h"
#include "engine/ui/LabelStyle.h"
#include "engine/ui/SpriteId.h"
#include "engine/ui/WidgetStyles.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollList;
class Slider;
class TextLabel;
class Toggle;
}  // namespace engine

namespace engine::UiKit {

/// A child anchored and pivoted at `anchor` of its parent, placed at `position`, of `size`.
RectTransform& Element(RectTransform& parent, std::string_view name, Vector2 anchor, Vector2 position,
                       Vector2 size);
/// A child filling its parent.
RectTransform& Stretched(RectTransform& parent, std::string_view name);
/// Puts a sprite of the built-in sheet, tinted by `color`, on an existing element.
Image& AddImage(RectTransform& rect, SpriteId sprite, const Color& color = Color(1.0f));
/// An element showing a sprite of the built-in sheet, tinted by `color`.
Image& Picture(RectTransform& parent, std::string_view name, SpriteId sprite, Vector2 anchor,
               Vector2 position, Vector2 size, const Color& color = Color(1.0f));
/// A child filling its parent with a plain colour: backdrops and touch blockers.
Image& Fill(RectTransform& parent, std::string_view name, const Color& color);
/// An element showing `text` at `size` in the box `box`.
TextLabel& Label(RectTransform& parent, std::string_view name, std::string_view text, float size,
                 Vector2 anchor, Vector2 position, Vector2 box, const LabelStyle& style = {});
/// A rounded button tinted by `color` with a caption; the button sits on the panel named `name`.
Button& TextButton(RectTransform& parent, std::string_view name, std::string_view text, const Color& color,
                   Vector2 anchor, Vector2 position, Vector2 size, const ButtonStyle& style = {});
/// A round button tinted by `color` showing `icon`.
Button& IconButton(RectTransform& parent, std::string_view name, SpriteId icon, const Color& color,
                   Vector2 anchor, Vector2 position, float diameter, const ButtonStyle& style = {});
/// A horizontal slider whose touch area is `size`: the value 0..1 shows as a fill and a handle.
Slider& ValueSlider(RectTransform& parent, std::string_view name, Vector2 anchor, Vector2 position,
                    Vector2 size, const SliderStyle& style = {});
/// An on/off switch of `size`, off at first: the knob slides right and a check mark shows when on.
Toggle& Switch(RectTransform& parent, std::string_view name, Vector2 anchor, Vector2 position, Vector2 size,
               const ToggleStyle& style = {});
/// A clipped, scrolling list of `size`; add rows with ListRow.
ScrollList& List(RectTransform& parent, std::string_view name, Vector2 anchor, Vector2 position, Vector2 size,
                 const ListStyle& style = {});
/// A tappable row at the end of `list`: a rounded panel tinted by `color` with a caption.
Button& ListRow(ScrollList& list, std::string_view name, std::string_view text, const Color& color,
                const ButtonStyle& style = {});

}  // namespace engine::UiKit
