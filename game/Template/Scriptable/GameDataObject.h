#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/Template/Scriptable/AbstractSavesDataObject.h"
#include "game/Template/Scriptable/CustomDataAsset.h"
#include "game/Template/Scriptable/DebugLevel.h"

namespace Template::Scriptable {

/// The game's tuning asset: level scenes and their order, tutorial and boss scenes, archer
/// templates, the preference store and global balance values. Loaded from data files
/// (data/GameData.json is the standard asset "GameData"); read-only while the game runs.
/// Templates, sounds and materials are named: a template name is one registered with
/// `engine::Templates`.
class GameDataObject : public CustomDataAsset {
public:
    /// The main section.
    struct GDOMain {
        /// Template spawned by GameManager::SpawnPlayer.
        std::string playerTemplate;
        /// Template of the UI canvas every scene's game manager spawns when it wakes.
        std::string canvas;
        /// The preference store of the game.
        std::shared_ptr<AbstractSavesDataObject> saves;
        /// A level waits for a first tap before it enters the Game stage.
        bool startByTap = false;
        /// Scene names of the regular battle levels, in playing order.
        std::vector<std::string> levelList;
        /// Scene names that may be drawn at random once the level list is completed.
        std::vector<std::string> randomLevelList;
    };

    /// Kinds of tutorial; the name ("BombTutorial") is what the store keeps.
    enum class TutorType : int { BombTutorial = 0 };

    /// A tutorial scene that replaces a regular level once.
    struct TutorialLevels {
        TutorType type = TutorType::BombTutorial;
        /// The tutorial scene's name.
        std::string level;
    };

    /// Bonuses applied while the store's GameCompleted is true.
    struct AfterEndGame {
        float arrowBonus = 0.0f;
        float heathBonus = 0.0f;
        int missPercent = 0;
        int missCount = 0;
        int rewardBonus = 0;
        int powerBonus = 0;
        /// Material drawn on the enemy crew's arrow displays.
        std::string skin;
    };

    /// Balloon-key spawning.
    struct KeysOptions {
        /// Template of the key a balloon carries.
        std::string keyTemplate;
        /// Chance that a level spawns a key.
        float chance = 0.0f;
    };

    /// A boss scene that follows a regular level.
    struct BossLevels {
        /// Scene name of a regular level.
        std::string gameLevel;
        /// Scene name of the boss battle after it.
        std::string bossLevel;
    };

    /// Which boss scene follows which level.
    struct BossOptions {
        /// The pairs, first match wins.
        std::vector<BossLevels> levelsCount;
        /// Not read by the game.
        int bossFrequacy = 0;

        /// The boss scene of the first entry whose level has the instance id `id`; nullopt when none.
        std::optional<std::string> IsNextBossLevel(int id) const;
    };

    /// Editor debugging aid.
    Scriptable::DebugLevel DebugLevel;
    /// The main section.
    GDOMain main;
    /// Name of the sound table asset.
    std::string sounds;
    /// Archer template of each unit level: entry 0 is level 1.
    std::vector<std::string> units;
    /// Force pushed into an archer's body when it dies from an arrow or a bomb (x and y are used).
    engine::Vector3 enventDeathForce{30.0f, -30.0f, 0.0f};
    /// Tutorial scenes that replace a regular level once.
    std::vector<TutorialLevels> tutorialLevels;
    /// Bonuses once the whole level list has been completed.
    AfterEndGame afterGameOptions;
    /// Balloon-key spawning.
    KeysOptions keysOptions;
    /// Which boss scene follows which level.
    BossOptions bossOptions;
    /// Developer build: the level UI shows its cheat button.
    bool devBuild = false;
    /// Keys may be spawned in battle levels.
    bool enableKeysSpawn = false;
    /// Capacity of the pool of spent arrows left lying in the scene.
    int maxArrowsCount = 100;

    /// Name of a tutorial type ("BombTutorial").
    static std::string TutorTypeName(TutorType type);
    /// The tutorial type with this name, if any.
    static std::optional<TutorType> ParseTutorType(std::string_view name);

    /// Game-data assets of the folder "GameData", by name, once CacheGameDatas has run.
    static const std::optional<std::map<std::string, std::shared_ptr<GameDataObject>>>& CachedGameDatas();
    /// Loads every game-data asset of the folder "GameData" into CachedGameDatas.
    static void CacheGameDatas();
    /// The standard asset ("GameData"), or the one the registry names for the stored level.
    /// A missing asset is logged and a new asset with the defaults is returned.
    static std::shared_ptr<GameDataObject> GetData(bool getStandardData);
    /// The main section of GetData(getStandardData).
    static GDOMain GetMain(bool getStandardData);
};

}  // namespace Template::Scriptable
