#pragma once

namespace engine {
class RectTransform;
}

namespace Scenes {

/// The battle screen's read-outs: both crews' power side by side, and the aim's angle and
/// strength while the player drags.
namespace ReadoutsTemplate {

/// Builds both under the level canvas `root`.
void AddTo(engine::RectTransform& root);

}  // namespace ReadoutsTemplate

}  // namespace Scenes
