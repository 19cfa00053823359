#pragma once

namespace engine {

/// The sprites of the built-in sprite sheet, by their stable index. Rich text writes
/// the number: "<sprite=15>" is the coin, "<sprite=14>" the video. New sprites go at
/// the end so existing numbers never change.
enum class SpriteId : int {
    Panel = 0,          // white rounded panel, sliced
    PanelOutlined = 1,  // white rounded panel with a grey rim, sliced
    Circle = 2,         // white disc
    White = 3,          // plain white square (untextured graphics)
    Key = 4,
    Chest = 5,
    Lock = 6,
    Star = 7,
    Arrow = 8,
    Bomb = 9,
    Skull = 10,
    Helmet = 11,
    Hand = 12,  // pointing hand for tutorials
    Crosshair = 13,
    Video = 14,
    Coin = 15,
    Sound = 16,
    Vibration = 17,
    Language = 18,  // globe
    Close = 19,     // red round button with a cross
    Bar = 20,       // white capsule for progress bars, sliced
    Shadow = 21,    // soft dark rounded shadow, sliced
    Count
};

}  // namespace engine
