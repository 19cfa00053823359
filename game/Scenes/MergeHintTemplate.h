#pragma once

namespace Kelmor_Game {
class MergerTutorial;
}

namespace Scenes {

/// The merge hint's objects: three flat arrows of short, middle and long length that bob
/// towards their tip (animation states "Arrow1", "Arrow2", "Arrow3"), the frame they hang in,
/// and a pointing hand that travels along them.
namespace MergeHintTemplate {

/// Builds the arrows, their frame and the pointer, hidden, and hands them to `hint`.
void Build(Kelmor_Game::MergerTutorial& hint);
/// Arrow lengths, short to long, in world units.
inline constexpr float ArrowLengths[3] = {2.0f, 4.0f, 6.0f};

}  // namespace MergeHintTemplate

}  // namespace Scenes
