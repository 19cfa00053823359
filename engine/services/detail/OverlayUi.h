#pragma once
// The look of the services' own full-screen overlays, which draw over the game.
#include <string_view>

#include "engine/ui/ButtonStyle.h"
#include "engine/ui/LabelStyle.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace engine::detail::OverlayUi {

/// Bold captions with a dark rim.
inline const LabelStyle LabelLook{
    .bold = true,
    .outlineWidth = 0.07f,
    .outlineColor = {0.05f, 0.06f, 0.12f, 0.9f},
};
/// Rounded buttons with the same captions.
inline const ButtonStyle ButtonLook{.caption = LabelLook};

/// A screen canvas kept across scene loads, drawn over every game canvas.
RectTransform& Canvas(std::string_view name, int sortingOrder);

}  // namespace engine::detail::OverlayUi
