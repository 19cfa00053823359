#pragma once
#include <memory>
#include <string>

#include "game/Template/Scriptable/GameDataObject.h"

namespace Scenes {

/// Developer scenes that open a battle level with a set army on the merge board and carry an
/// archer by a scripted finger, to look at the drag without playing: over a free cell
/// ("MergeDragPreview"), over an archer of another level ("MergeBlockedPreview"), and dropped
/// on an equal archer ("MergeDropPreview"). The stored army is only written by that merge.
namespace MergePreviewScenes {

inline constexpr const char* DragScene = "MergeDragPreview";
inline constexpr const char* BlockedScene = "MergeBlockedPreview";
inline constexpr const char* MergeScene = "MergeDropPreview";

/// Registers both scenes on the level `levelScene`.
void Register(const std::string& levelScene, std::shared_ptr<Template::Scriptable::GameDataObject> gameData);

}  // namespace MergePreviewScenes

}  // namespace Scenes
