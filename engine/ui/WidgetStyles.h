#pragma once
#include "engine/core/Math.h"

// How the UI kit's value controls look: sliders, switches and scrolling lists.

namespace engine {

/// A slider: a capsule track across the middle of its touch area, a fill from the track's
/// left end to the value and a round handle.
struct SliderStyle {
    Color track{0.78f, 0.8f, 0.84f, 1.0f};
    Color fill{0.24f, 0.48f, 0.88f, 1.0f};
    Color handle{1.0f};
    /// A darker disc under the handle, so it stands out on any fill.
    Color handleRim{0.1f, 0.12f, 0.2f, 0.55f};
    /// The track's and the handle's heights as fractions of the slider's.
    float trackThickness = 0.28f;
    float handleScale = 0.8f;
};

/// An on/off switch: a capsule track tinted by state, a round knob and a check mark when on.
struct ToggleStyle {
    Color off{0.45f, 0.47f, 0.53f, 1.0f};
    Color on{0.16f, 0.6f, 0.34f, 1.0f};
    Color knob{1.0f};
    Color check{1.0f};
    /// Gap between the knob and the track's end, as a fraction of the track's height.
    float knobInset = 0.1f;
};

/// A scrolling list: the clipped area's colour (alpha 0 for none; it still takes drags),
/// row height and the gap between rows.
struct ListStyle {
    Color background{0.0f, 0.0f, 0.0f, 0.08f};
    float rowHeight = 120.0f;
    float spacing = 12.0f;
};

}  // namespace engine
