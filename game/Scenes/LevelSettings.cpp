#include "game/Scenes/LevelSettings.h"

#include "engine/platform/DataReader.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/ContentFile.h"
#include "game/Template/Scriptable/Resources.h"

namespace Scenes {

using engine::DataReader;
using Template::Scriptable::Resources;

std::string LevelSettings::File(const std::string& sceneName) {
    return "levels/" + sceneName + ".json";
}

LevelSettings LevelSettings::Load(const std::string& sceneName, engine::DataProblems& problems) {
    LevelSettings settings;
    if (!Resources::IsSafeName(sceneName)) {
        problems.push_back(
            {"GameData.json", "",
             "the scene name \"" + sceneName + "\" may only use letters, digits, '_', '-', '.' and spaces"});
        return settings;
    }
    const DataReader file = Template::Scriptable::ContentFile::Read(File(sceneName), problems);
    file.RejectUnknown({"rewardCoins", "currentEnv", "water", "XMinCamera", "XMaxCamera", "EnemyZCamera",
                        "EnemyYCamera", "globalCameraOffcet", "groundSize", "battle"});
    file.Read("rewardCoins", settings.rewardCoins);
    file.Read("currentEnv", settings.currentEnv);
    file.Read("water", settings.water);
    file.Read("XMinCamera", settings.XMinCamera);
    file.Read("XMaxCamera", settings.XMaxCamera);
    file.Read("EnemyZCamera", settings.EnemyZCamera);
    file.Read("EnemyYCamera", settings.EnemyYCamera);
    file.Read("globalCameraOffcet", settings.globalCameraOffcet);
    file.Read("groundSize", settings.groundSize);
    if (settings.XMinCamera > settings.XMaxCamera)
        file.Problem("XMinCamera", "expected XMinCamera to be at most XMaxCamera");
    if (settings.groundSize.x <= 0.0f || settings.groundSize.y <= 0.0f || settings.groundSize.z <= 0.0f)
        file.Problem("groundSize", "expected three sizes above 0");
    return settings;
}

void LevelSettings::ApplyTo(Template::Managers::LevelManager& manager) const {
    manager.rewardCoins = rewardCoins;
    manager.currentEnv = currentEnv;
    manager.water = water;
    manager.XMinCamera = XMinCamera;
    manager.XMaxCamera = XMaxCamera;
    manager.EnemyZCamera = EnemyZCamera;
    manager.EnemyYCamera = EnemyYCamera;
    manager.globalCameraOffcet = globalCameraOffcet;
}

}  // namespace Scenes
