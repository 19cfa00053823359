#include "game/Scenes/GameDataCheck.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Templates.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Audio/AudioContent.h"
#include "game/Audio/soundSO.h"
#include "game/Kelmor_Game/Env/EnviromentCatalog.h"
#include "game/Localization/LocTableCheck.h"
#include "game/Scenes/ArcherTemplate.h"
#include "game/Scenes/ArmySettings.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Scenes/MissionSettings.h"
#include "game/Scenes/RouletteSettings.h"
#include "game/Scenes/SkinSettings.h"
#include "game/Scenes/SuperWeaponSettings.h"
#include "game/Template/Managers/LevelInstanceId.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Scriptable/GameDatasManagerObject.h"
#include "game/Template/Scriptable/Resources.h"

namespace Scenes {
namespace {

using engine::DataProblems;
using Template::Scriptable::GameDataObject;
using Template::Scriptable::Resources;

// Raised both by Run and by AssetCheck, and set back to 0 at the start of a run, so it describes
// the latest run alone.
int filesRead = 0;

class AssetCheck {
public:
    AssetCheck(const GameDataObject& asset, DataProblems& problems)
        : asset(asset), file(Resources::GameDataFile(asset.name)), problems(problems) {}

    void Run() {
        if (asset.main.levelList.empty()) Problem("main.levelList", "expected at least one scene name");
        if (!asset.main.saves) Problem("main.saves", "expected a store, for example {\"backend\": \"json\"}");
        // Has to be filled before CheckSceneNames and CheckBosses, which both read it. Being a
        // set, it holds a scene once even if the data names it several times.
        for (const std::string& name : GameScenes::BattleLevelNames(asset)) levels.insert(name);
        CheckSceneNames();
        CheckTemplates();
        CheckBosses();
        if (asset.maxArrowsCount < 0) Problem("maxArrowsCount", "expected 0 or more");
        if (asset.keysOptions.chance < 0.0f || asset.keysOptions.chance > 1.0f)
            Problem("keysOptions.chance", "expected a chance from 0 to 1");
    }

private:
    void Problem(std::string field, std::string expectation) {
        problems.push_back({file, std::move(field), std::move(expectation)});
    }

    void CheckSceneNames() {
        const auto checkList = [this](const std::vector<std::string>& names, const std::string& field) {
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i].empty())
                    Problem(fmt::format("{}[{}]", field, i), "expected a scene name, found \"\"");
            }
        };
        checkList(asset.main.levelList, "main.levelList");
        checkList(asset.main.randomLevelList, "main.randomLevelList");
        for (size_t i = 0; i < asset.tutorialLevels.size(); ++i) {
            if (asset.tutorialLevels[i].level.empty())
                Problem(fmt::format("tutorialLevels[{}].level", i), "expected a scene name, found \"\"");
        }
        // Maps each id to the first scene that has it. When emplace adds nothing, `found` is that
        // earlier scene, so the message can name both. A scene cannot clash with itself, because
        // `levels` has no duplicates.
        std::map<std::int32_t, std::string> ids;
        for (const std::string& name : levels) {
            const std::int32_t id = Template::Managers::LevelInstanceId::Of(name);
            const auto [found, added] = ids.emplace(id, name);
            if (!added) {
                Problem("main.levelList",
                        fmt::format("the scenes \"{}\" and \"{}\" have the same level id {}; "
                                    "rename one",
                                    found->second, name, id));
            }
            // The returned settings are dropped; the load is done for the problems it appends.
            LevelSettings::Load(name, problems);
            ++filesRead;
        }
    }

    void CheckTemplate(const std::string& name, const std::string& field) {
        if (!name.empty() && !engine::Templates::Has(name))
            Problem(field, "expected the name of a template, found \"" + name + "\"");
    }

    void CheckTemplates() {
        CheckTemplate(asset.main.playerTemplate, "main.playerTemplate");
        CheckTemplate(asset.main.canvas, "main.canvas");
        CheckTemplate(asset.keysOptions.keyTemplate, "keysOptions.keyTemplate");
        for (size_t i = 0; i < asset.units.size(); ++i)
            CheckTemplate(asset.units[i], fmt::format("units[{}]", i));
    }

    void CheckBosses() {
        const auto& bosses = asset.bossOptions.levelsCount;
        for (size_t i = 0; i < bosses.size(); ++i) {
            const std::string field = fmt::format("bossOptions.levelsCount[{}]", i);
            if (!levels.contains(bosses[i].gameLevel))
                Problem(field + ".gameLevel",
                        "expected a scene of main.levelList, found \"" + bosses[i].gameLevel + "\"");
            // A boss scene is built from its file under boss/; a name without one opens nothing.
            const std::string& boss = bosses[i].bossLevel;
            if (boss.empty() || !Resources::IsSafeName(boss) ||
                !std::filesystem::exists(Resources::Root() / "boss" / (boss + ".json")))
                Problem(field + ".bossLevel",
                        "expected the name of a boss scene with a file under boss/, found \"" + boss + "\"");
        }
    }

    const GameDataObject& asset;
    std::string file;
    DataProblems& problems;
    std::set<std::string> levels;
};

void Append(DataProblems& to, DataProblems from) {
    for (engine::DataProblem& problem : from) to.push_back(std::move(problem));
}

DataProblems CheckAll() {
    // Template names in the data are judged against the game's templates.
    GameScenes::RegisterTemplates();
    filesRead = 0;
    DataProblems problems;
    for (const std::string& name : Resources::GameDataNames()) {
        ++filesRead;
        const size_t before = problems.size();
        std::shared_ptr<GameDataObject> asset = Resources::LoadGameData(name, &problems);
        if (!asset) {
            // A file that is there but broken has said why; only a missing one needs saying.
            if (problems.size() == before)
                problems.push_back({Resources::GameDataFile(name), "", "the game-data asset is missing"});
            continue;
        }
        AssetCheck(*asset, problems).Run();
    }
    // Every other content file the game reads; one that is absent falls back to built-in values.
    const std::pair<std::string, std::function<void(DataProblems&)>> files[] = {
        {"GameData/GameTypes.json", [](DataProblems& found) { Resources::LoadGameTypes(&found); }},
        {Analytics::ServicesSettings::FileName,
         [](DataProblems& found) { Analytics::ServicesSettings::Load(found); }},
        {ArmySettings::File, [](DataProblems& found) { ArmySettings::Load(found); }},
        {SuperWeaponSettings::File, [](DataProblems& found) { SuperWeaponSettings::Load(found); }},
        {SkinSettings::File, [](DataProblems& found) { SkinSettings::Load(found); }},
        {MissionSettings::File, [](DataProblems& found) { MissionSettings::Load(found); }},
        {RouletteSettings::File, [](DataProblems& found) { RouletteSettings::Load(found); }},
        {ArcherTemplate::File,
         [](DataProblems& found) {
             std::vector<ArcherTemplate::UnitStats> units;
             std::vector<Kelmor_Game::SelectedBullet::BulletTypes> projectiles;
             ArcherTemplate::Read(units, projectiles, found);
         }},
        {std::string(Kelmor_Game::Env::EnviromentCatalog::File),
         [](DataProblems& found) { Kelmor_Game::Env::EnviromentCatalog::Load(found); }},
        {std::string(Audio::soundSO::File),
         [](DataProblems& found) { Append(found, Audio::AudioContent::Check()); }},
        {engine::PhysicsLayers::FileName,
         [](DataProblems& found) { Append(found, engine::PhysicsLayers::Check(Resources::Root())); }},
    };
    for (const auto& [file, check] : files) {
        if (!std::filesystem::exists(Resources::Root() / file)) continue;
        ++filesRead;
        check(problems);
    }
    filesRead += Localization::LocTableCheck::ShippedFiles();
    Append(problems, Localization::LocTableCheck::RunShipped());
    return problems;
}

}  // namespace

DataProblems GameDataCheck::Run() {
    // A game of its own reads every file afresh and leaves the caller's assets as they were.
    engine::Engine* const caller = engine::Engine::HasCurrent() ? &engine::Engine::Current() : nullptr;
    const std::filesystem::path root = Resources::Root();
    DataProblems problems;
    {
        engine::Engine check;
        Resources::SetRoot(root);
        problems = CheckAll();
    }
    if (caller) caller->MakeCurrent();
    return problems;
}

// Gives 0 until Run has been called.
int GameDataCheck::FilesRead() {
    return filesRead;
}

}  // namespace Scenes
