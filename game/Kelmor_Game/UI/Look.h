#pragma once
// The game's look, handed to the UI kit as values: bold captions with a dark rim and a
// soft shadow, glossy rounded buttons standing on a shadow.
#include "engine/ui/ButtonStyle.h"
#include "engine/ui/LabelStyle.h"

namespace Kelmor_Game::UI::Look {

/// The rim of every caption.
inline const engine::Color Ink{0.08f, 0.1f, 0.18f, 0.9f};

/// Captions on the canvases and the pictures.
inline const engine::LabelStyle Label{
    .bold = true,
    .outlineWidth = 0.07f,
    .outlineColor = Ink,
    .shadowColor = {0.0f, 0.0f, 0.0f, 0.35f},
};

/// Captions of the windows, which shrink to half their size to fit any language.
inline const engine::LabelStyle FittedLabel = [] {
    engine::LabelStyle style = Label;
    style.shrinkTo = 0.5f;
    return style;
}();

/// Plain body text on a light window; callers give it a colour.
inline const engine::LabelStyle BodyText = [] {
    engine::LabelStyle style = FittedLabel;
    style.bold = false;
    style.outlineWidth = 0.0f;
    style.shadowColor.w = 0.0f;
    return style;
}();

/// The buttons of the canvases; the caption keeps a fixed size.
inline const engine::ButtonStyle CanvasButton{
    .caption = Label,
    .fontSize = 72.0f,
    .gloss = {1.0f, 1.0f, 1.0f, 0.22f},
    .shadow = {1.0f, 1.0f, 1.0f, 0.5f},
};

/// The buttons of the windows: the caption follows the button's height and fits its box.
inline const engine::ButtonStyle PanelButton{
    .caption = FittedLabel,
    .captionInset = {40.0f, 10.0f},
    .gloss = {1.0f, 1.0f, 1.0f, 0.22f},
    .glossPixelsPerUnit = 1.6f,
    .shadow = {1.0f, 1.0f, 1.0f, 0.5f},
};

}  // namespace Kelmor_Game::UI::Look
