#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/DataProblem.h"
#include "game/Scenes/BalloonSettings.h"
#include "game/Scenes/BattleSettings.h"
#include "game/Scenes/CarcassSettings.h"
#include "game/Scenes/CastleSettings.h"
#include "game/Scenes/KeyPointSettings.h"
#include "game/Scenes/ReinforceSettings.h"
#include "game/Scenes/StructureSettings.h"

namespace Template::Managers {
class LevelManager;
}

namespace Scenes {

/// The level design of one battle level scene, from data/levels/NAME.json: the level
/// manager's values, the size of the ground and the battle block.
struct LevelSettings {
    float rewardCoins = 0.0f;
    int currentEnv = 0;
    bool water = false;
    float XMinCamera = -20.0f;
    float XMaxCamera = 20.0f;
    float EnemyZCamera = 0.0f;
    float EnemyYCamera = 0.0f;
    engine::Vector3 globalCameraOffcet{0.0f};
    /// The aiming camera's place from the foot of the player's crew on its roof: behind and
    /// beside it, so the crew and the enemy's bastion share the narrow portrait picture.
    engine::Vector3 AimCameraOffset{-10.0f, 7.0f, -3.0f};
    /// Degrees the aiming view looks above halfway between the crews, for the preview's arc.
    float AimCameraLift = -3.0f;
    /// Extent of the ground box (x along the battlefield, z across it).
    engine::Vector3 groundSize{80.0f, 1.0f, 30.0f};
    /// Player turns that charge one bomb.
    int bombStepsCount = 3;
    /// The level teaches the bomb (its guide and rules are added).
    bool bombTutorial = false;
    BattleSettings battle;
    /// Destructible structures, placed from the foot of the enemy bastion.
    std::vector<StructureSettings> structures;
    /// The enemy's castle and its horsemen (none without horsemen).
    CastleSettings castle;
    /// Enemy groups arriving at enemy turns.
    std::vector<ReinforceSettings> reinforcements;
    /// Animal carcasses a blast throws about, placed from the foot of the enemy bastion.
    std::vector<CarcassSettings> carcasses;
    /// Enemy balloons floating over the field.
    std::vector<BalloonSettings> balloons;
    /// Where the level's key balloon may float; a level without points has no key.
    std::vector<KeyPointSettings> keyPoints;

    /// File of a level's settings, relative to the content folder.
    static std::string File(const std::string& sceneName);
    /// Reads a level's settings; mistakes are appended to `problems` and the defaults kept.
    static LevelSettings Load(const std::string& sceneName, engine::DataProblems& problems);
    /// Gives a level manager these values.
    void ApplyTo(Template::Managers::LevelManager& manager) const;
};

}  // namespace Scenes
