#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

/// The merge screen's purchase buttons on the level canvas: an archer for coins or a video,
/// and the board extension for a video.
namespace MergeCanvasTemplate {

/// Builds the buttons on `root`; they leave with the merge screen when `start` is tapped.
void Build(engine::RectTransform& root, engine::Button& start);

}  // namespace MergeCanvasTemplate

}  // namespace Scenes
