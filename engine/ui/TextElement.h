#pragma once
#include "engine/core/Math.h"

namespace engine {

/// One character, inline sprite or line break of a parsed text, with its style.
struct TextElement {
    /// What the element is.
    enum class Kind { Character, Sprite, LineBreak };

    Kind kind = Kind::Character;
    /// The character (Character elements).
    char32_t codepoint = 0;
    /// The sprite sheet index (Sprite elements).
    int sprite = 0;
    /// Font size in canvas units.
    float size = 0.0f;
    bool bold = false;
    /// True when a colour tag set `color`; otherwise the label's colour applies.
    bool hasColor = false;
    Color color{1.0f};
};

}  // namespace engine
