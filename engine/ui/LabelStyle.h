#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine {

/// How a label built by the UI kit looks. Widths and offsets are fractions of the label's
/// font size, so one style serves every size. The defaults give plain white centred
/// text that lets touches through to what lies under it.
struct LabelStyle {
    Color color{1.0f};
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Width of the rim around each character (0 for none) and its colour.
    float outlineWidth = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Colour (alpha 0 for none) and offset of the drop shadow.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 shadowOffset{0.0f, -0.09f};
    /// The smallest size the text shrinks to so that it fits its box (0: it keeps its size).
    float shrinkTo = 0.0f;
    /// Breaks lines at the box's width; a caption that must stay on one line sets it false.
    bool wordWrap = true;
    /// Evens out wrapped lines, so no word is left alone on the last one.
    bool balanceLines = false;
    /// Labels on buttons must not take the button's touches.
    bool raycastTarget = false;

    LabelStyle WithColor(const Color& value) const {
        LabelStyle style = *this;
        style.color = value;
        return style;
    }
    LabelStyle WithAlignment(TextAnchor value) const {
        LabelStyle style = *this;
        style.alignment = value;
        return style;
    }
};

}  // namespace engine
