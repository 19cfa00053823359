#pragma once

namespace engine {

/// The engine's own sprites in the built-in sprite sheet, by their stable index. The
/// numbers missing here belong to the game, which registers its pictures there
/// (SpriteSheet::Register); rich text writes the number, as in "<sprite=15>". New
/// sprites go at the end so existing numbers never change.
enum class SpriteId : int {
    Panel = 0,          // white rounded panel, sliced
    PanelOutlined = 1,  // white rounded panel with a grey rim, sliced
    Circle = 2,         // white disc
    White = 3,          // plain white square (untextured graphics)
    Video = 14,         // the rewarded video's glyph
    Close = 19,         // red round button with a cross
    Bar = 20,           // white capsule for progress bars, sliced
    Shadow = 21,        // soft dark rounded shadow, sliced
    Check = 22,         // white check mark (a switch that is on)
    Gear = 23,          // grey cog (settings)
    // The sheet has room up to here; 24 and on are the game's.
    Count = 40
};

}  // namespace engine
