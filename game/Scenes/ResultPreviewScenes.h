#pragma once
#include <memory>
#include <string>

#include "game/Template/Scriptable/GameDataObject.h"

namespace Scenes {

/// Developer scenes that open a battle level straight on its win or lose screen, to look at
/// the result screens without playing ("WinScreenPreview", "LoseScreenPreview").
class ResultPreviewScenes {
public:
    static constexpr const char* WinScene = "WinScreenPreview";
    static constexpr const char* LoseScene = "LoseScreenPreview";

    /// Registers both scenes on the level `levelScene`.
    static void Register(const std::string& levelScene,
                         std::shared_ptr<Template::Scriptable::GameDataObject> gameData);
};

}  // namespace Scenes
