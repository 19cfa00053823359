#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

/// The merge tutorial's scene objects: the buy and merge prompts on the level canvas and the
/// tutorial itself, with the merge hint's objects for the scene's board.
namespace MergeTutorTemplate {

/// Adds the prompts and the tutorial to the level canvas `root`, and the hint objects to the
/// scene's merge board when there is one. `startButton` is the Start button's object.
void AddTo(engine::RectTransform& root, engine::GameObject& startButton);

}  // namespace MergeTutorTemplate

}  // namespace Scenes
