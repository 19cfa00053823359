#pragma once
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Kelmor_Game::Gameplay {
class Bastion;
}

namespace Bot {

/// What a player's eye takes in of the battle: things in the scene turned into window pixels
/// through the camera that draws the screen. It reads no level numbers, only where the
/// figures, the preview's dots and the arrows are drawn.
namespace ScreenEye {

/// The most preview dots the eye counts.
inline constexpr int MaxPreviewDots = 64;

/// One of the player's arrows in flight, as seen this frame.
struct ArrowSeen {
    /// Tells the arrows of a volley apart from frame to frame; never dereferenced.
    const void* id = nullptr;
    /// Where it is drawn, in window pixels from the bottom-left corner (beyond the edges when out of view).
    engine::Vector2 pixel{0.0f};
};

/// How the enemy crew looks: its living archers and what their health bars add up to.
struct EnemyLooks {
    /// Archers still standing.
    int living = 0;
    /// Health left across them (until the health bars are drawn, the number they will show).
    int health = 0;
};

/// The dotted preview as drawn: its length in pixels along its dots in view, and how many
/// dots are in view.
struct PreviewLooks {
    /// Length along the dots in view, in window pixels.
    float pixels = 0.0f;
    /// Dots in view.
    int dots = 0;
    /// Where the last dot in view is drawn, in window pixels.
    engine::Vector2 end{0.0f};
};

/// Where the living enemy archers stand on the screen's plane (their middle), beyond the
/// window's edges when they are out of view; nothing when no enemy stands or no camera draws.
std::optional<engine::Vector2> EnemyPixel(const Kelmor_Game::Gameplay::Bastion& enemy);
/// The point is inside the window.
bool InView(engine::Vector2 pixel);
/// The enemy crew's living archers and their total health.
EnemyLooks Enemy(const Kelmor_Game::Gameplay::Bastion& enemy);
/// How the dotted preview of `bastion`'s aim is drawn.
PreviewLooks Preview(const Kelmor_Game::Gameplay::Bastion& bastion);
/// The preview's dots in view, from the bow outwards, in window pixels, written into `out`;
/// returns how many.
int PreviewDots(const Kelmor_Game::Gameplay::Bastion& bastion, std::span<engine::Vector2> out);
/// The arrows of `bastion`'s volley still in flight, written into `out`; returns how many.
int Arrows(const Kelmor_Game::Gameplay::Bastion& bastion, std::span<ArrowSeen> out);

}  // namespace ScreenEye

}  // namespace Bot
