#pragma once
#include <string_view>
#include <vector>

#include "engine/ui/TextElement.h"

namespace engine {

/// Turns UTF-8 text with style tags into styled elements. Tags:
///   <b>...</b>                 bold
///   <color=#RGB|#RRGGBB|#RRGGBBAA|name>...</color>   (names: white, black, red, green,
///                              blue, yellow, orange, grey, gray, purple, cyan, magenta)
///   <size=N>...</size>         size N canvas units; <size=150%> relative to the outer size
///   <sprite=N>                 sprite N of the sprite sheet, as tall as the line
///   <br>                       a line break (as is "\n")
/// Tags nest; an unknown or malformed tag is kept as plain text.
namespace RichText {

/// Base style of text outside any tag.
struct Style {
    float size = 36.0f;
    bool bold = false;
};

/// Parses `text` into `out` (cleared first). With `rich` false every character is literal.
void Parse(std::string_view text, const Style& base, bool rich, std::vector<TextElement>& out);
/// The colour a colour tag names, or false when it names none.
bool ParseColor(std::string_view value, Color& color);

}  // namespace RichText

}  // namespace engine
