#pragma once
#include <memory>
#include <string>

#include "game/Template/Scriptable/GameDataObject.h"

namespace Scenes {

/// A developer scene that opens a battle level on its merge screen and, after a moment, drags
/// the first archer of an equal pair onto the other through the virtual pointer, to look at the
/// merge hint before the drag and the merge burst after it ("MergePreview"). The army is the
/// stored one of the data folder.
class MergePreviewScene {
public:
    static constexpr const char* Name = "MergePreview";
    /// Seconds after the scene starts when the finger goes down.
    static constexpr float PressAt = 2.0f;

    /// Registers the scene on the level `levelScene`.
    static void Register(const std::string& levelScene,
                         std::shared_ptr<Template::Scriptable::GameDataObject> gameData);
};

}  // namespace Scenes
