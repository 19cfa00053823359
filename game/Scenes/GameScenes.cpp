#include "game/Scenes/GameScenes.h"

#include <algorithm>

#include "engine/scene/SceneRegistry.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Loader/StartupScene.h"
#include "game/Scenes/BattleLevelScene.h"
#include "game/Scenes/KeyBalloonTemplate.h"
#include "game/Scenes/LevelCanvasTemplate.h"
#include "game/Scenes/MergeBoardTemplate.h"
#include "game/Scenes/MergePreviewScenes.h"
#include "game/Scenes/ResultPreviewScenes.h"

namespace Scenes {

using Template::Scriptable::GameDataObject;

// The search keeps a name's first place and drops repeats: levels A, B, random levels B, C and a
// tutorial on A give A, B, C. Empty names are skipped.
std::vector<std::string> GameScenes::BattleLevelNames(const GameDataObject& gameData) {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const std::string& name : gameData.main.levelList) add(name);
    for (const std::string& name : gameData.main.randomLevelList) add(name);
    for (const GameDataObject::TutorialLevels& tutorial : gameData.tutorialLevels) add(tutorial.level);
    return names;
}

void GameScenes::RegisterTemplates() {
    Kelmor_Game::UI::GameSprite::Register();
    LevelCanvasTemplate::Register();
    MergeBoardTemplate::RegisterArchers();
    KeyBalloonTemplate::Register();
}

void GameScenes::RegisterAll() {
    RegisterTemplates();
    // The application opens the start-up scene first, so it is build index 0.
    engine::SceneRegistry::Register(Loader::StartupScene::Name, Loader::StartupScene::Build);
    const std::shared_ptr<GameDataObject> gameData = GameDataObject::GetData(true);
    for (const std::string& name : BattleLevelNames(*gameData)) {
        // Each builder holds its own copy of the name and a share of the asset, so both outlive
        // this call.
        engine::SceneRegistry::Register(name, [name, gameData] { BattleLevelScene::Build(name, gameData); });
    }
    // Registered after the levels, so the level list keeps the first build indices.
    if (!gameData->main.levelList.empty()) {
        ResultPreviewScenes::Register(gameData->main.levelList.front(), gameData);
        MergePreviewScenes::Register(gameData->main.levelList.front(), gameData);
    }
}

}  // namespace Scenes
