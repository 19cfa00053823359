#pragma once
#include "engine/core/Math.h"

namespace Kelmor_Game::UI::Skins {
class SkinsViewer;
}

namespace Scenes {

/// The skins' picture studio: a turning stand under a soft backdrop and a camera that
/// draws one skin's tower at a time into a picture.
namespace SkinsStudioTemplate {

/// Builds the studio at `origin`, far from everything else; its towers come when it is
/// first used.
Kelmor_Game::UI::Skins::SkinsViewer& Build(engine::Vector3 origin);

}  // namespace SkinsStudioTemplate

}  // namespace Scenes
