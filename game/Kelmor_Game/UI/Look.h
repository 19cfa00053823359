#pragma once
// The game's look, handed to the UI kit as values: bold captions with a dark rim and a
// soft shadow, glossy rounded buttons standing on a shadow.
#include "engine/ui/ButtonStyle.h"
#include "engine/ui/LabelStyle.h"

namespace Kelmor_Game::UI::Look {

/// The rim of every caption.
inline const engine::Color Ink{0.08f, 0.1f, 0.18f, 0.9f};
/// The cream of the windows' panels and the brown of the text written on them.
inline const engine::Color Panel{1.0f, 0.973f, 0.925f, 1.0f};
inline const engine::Color PanelInk{0.353f, 0.29f, 0.227f, 1.0f};

/// Captions on the canvases and the pictures.
inline const engine::LabelStyle Label{
    .bold = true,
    .outlineWidth = 0.07f,
    .outlineColor = Ink,
    .shadowColor = {0.0f, 0.0f, 0.0f, 0.35f},
    .balanceLines = true,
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

/// One-line captions (buttons, counters, prompts), which shrink a little to fit a longer language.
inline const engine::LabelStyle OneLine = [] {
    engine::LabelStyle style = Label;
    style.shrinkTo = 0.7f;
    style.wordWrap = false;
    return style;
}();

/// The buttons of the canvases; the caption keeps its size unless a language needs less.
inline const engine::ButtonStyle CanvasButton{
    .caption = OneLine,
    .fontSize = 72.0f,
    .captionInset = {70.0f, 10.0f},
    .gloss = {1.0f, 1.0f, 1.0f, 0.22f},
    .shadow = {1.0f, 1.0f, 1.0f, 0.5f},
};

/// The buttons of the windows: the caption follows the button's height and fits its box.
inline const engine::ButtonStyle PanelButton{
    .caption = OneLine,
    .captionInset = {70.0f, 10.0f},
    .gloss = {1.0f, 1.0f, 1.0f, 0.22f},
    .glossPixelsPerUnit = 1.6f,
    .shadow = {1.0f, 1.0f, 1.0f, 0.5f},
};

}  // namespace Kelmor_Game::UI::Look
