#pragma once
// The look of the services' own full-screen overlays, which draw over the game.
#include <string_view>

#include "engine/ui/ButtonStyle.h"
#include "engine/ui/LabelStyle.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace engine::detail::OverlayUi {

/// Bold captions with a dark rim; wrapped lines come out even.
inline const LabelStyle LabelLook{
    .bold = true,
    .outlineWidth = 0.07f,
    .outlineColor = {0.05f, 0.06f, 0.12f, 0.9f},
    .balanceLines = true,
};
/// Rounded buttons with the same captions on one line, a little smaller where a language needs it.
inline const ButtonStyle ButtonLook{
    .caption =
        [] {
            LabelStyle style = LabelLook;
            style.shrinkTo = 0.7f;
            style.wordWrap = false;
            return style;
        }(),
    .captionInset = {70.0f, 10.0f},
};

/// A screen canvas kept across scene loads, drawn over every game canvas.
RectTransform& Canvas(std::string_view name, int sortingOrder);

}  // namespace engine::detail::OverlayUi
