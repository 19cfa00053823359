// Every parser of outside input, fed inputs made from the shipped files and the cases that
// once broke them. A parser may refuse an input with a message; it must never crash, hang,
// throw or take the data's mistake for a misuse of the engine. The runs are repeatable: a fixed seed and number of inputs per parser, or, with
// TOLVENAR_FUZZ_SECONDS set (scripts/fuzz), as many inputs as fit in that many seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Audio/AudioContent.h"
#include "game/Kelmor_Game/Env/EnviromentCatalog.h"
#include "game/Kelmor_Game/SaveLoad.h"
#include "game/Localization/CompareObject.h"
#include "game/Localization/LocCSVParcer.h"
#include "game/Localization/LocTableCheck.h"
#include "game/Localization/LocalizationSettings.h"
#include "game/Scenes/ArcherTemplate.h"
#include "game/Scenes/ArmySettings.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Template/Managers/CompletedTutors.h"
#include "game/Template/Scriptable/Resources.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/fuzz/Mutator.h"

namespace {

using Template::Scriptable::Resources;
using Template::Scriptable::SavesDataObjectJson;

/// One parser: the shipped file its inputs start from, hand-made cases, and how to feed it.
struct Target {
    const char* name;
    const char* shippedFile;  // under the content folder; nullptr for none
    std::vector<std::string> cases;
    int inputs;  // per run in the test suite
    std::function<void(const std::string&)> parse;
};

std::string Shipped(const char* file) {
    return file ? engine::Files::ReadAllText(engine::ContentFolder::Path() / file).value_or("") : "";
}

class ParserFuzz : public ::testing::Test {
protected:
    ParserFuzz() {
        std::filesystem::copy(engine::ContentFolder::Path(), content,
                              std::filesystem::copy_options::recursive);
        Resources::SetRoot(content);
        SavesDataObjectJson fresh;  // a first start writes the default save
        fresh.Init();
        freshSave = engine::Files::ReadAllText(app.DataFolder() / "Save.json").value_or("");
    }

    /// Feeds the parser its inputs; the last input is kept in a file when the parser throws.
    void Run(const Target& target) {
        SCOPED_TRACE(target.name);
        std::vector<std::string> corpus = target.cases;
        if (target.shippedFile) corpus.push_back(Shipped(target.shippedFile));
        fuzz::Mutator mutator(corpus, 1);
        const char* seconds = std::getenv("TOLVENAR_FUZZ_SECONDS");
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 0);
        engine::LogCapture log;
        for (int i = 0; seconds ? std::chrono::steady_clock::now() < until : i < target.inputs; ++i) {
            const std::string input =
                i < static_cast<int>(corpus.size()) ? corpus[static_cast<size_t>(i)] : mutator.Next();
            try {
                target.parse(input);
            } catch (const std::exception& error) {
                const std::filesystem::path kept = app.DataFolder() / "failing-input";
                std::ofstream(kept, std::ios::binary) << input;
                FAIL() << "threw " << error.what() << " on input " << i << " (kept in " << kept << ")";
            }
        }
        // Bad data is reported as bad data: the misuse door is for the code's own mistakes.
        EXPECT_EQ(log.Count("misuse of "), 0);
    }

    /// Puts `text` where the game reads the content file `file` from.
    void WriteContent(const std::string& file, const std::string& text) {
        std::ofstream(content / file, std::ios::binary | std::ios::trunc) << text;
    }

    engine::TestApp app;
    std::filesystem::path content = app.DataFolder() / "content";
    std::string freshSave;
};

TEST_F(ParserFuzz, TextParsersNeverCrashOrThrow) {
    const Target targets[] = {
        {"save table",
         nullptr,
         {freshSave,
          R"({"prefsValue":[1,2],"prefsData":[{"type":1,"intVal":99999999999},{"type":1,"intVal":7}]})",
          "{}"},
         3000,
         [](const std::string& text) {
             std::string reason;
             std::vector<std::string> skipped;
             SavesDataObjectJson::FromJson(text, &reason, &skipped);
             SavesDataObjectJson::FromJson(text, &reason);
         }},
        {"army save",
         nullptr,
         {R"({"units":[{"pos":{"x":0,"y":0},"level":1},{"pos":{"x":1,"y":2},"level":3}]})", "NULL"},
         3000,
         [](const std::string& text) { Kelmor_Game::SaveLoad::SaveData::FromJson(text); }},
        {"finished tutorials",
         nullptr,
         {R"({"list":["Tutorial1","Tutorial2"]})"},
         3000,
         [](const std::string& text) { Template::Managers::CompletedTutors::FromJson(text); }},
        {"text table",
         "loc.csv",
         {"key,English,Deutsch\nbuy,\"Buy, now\",Kaufen\n"},
         1500,
         [](const std::string& text) {
             Localization::LocParseError error;
             Localization::LocCSVParcer::GetLocalizations(text, &error);
             Localization::LocTableCheck::Run(text, "loc.csv");
         }},
    };
    for (const Target& target : targets) Run(target);
}

TEST_F(ParserFuzz, StoredFilesNeverCrashOrThrow) {
    const std::filesystem::path data = app.DataFolder();
    const Target targets[] = {
        {"Save.json",
         nullptr,
         {freshSave, "{}", "{\"prefsValue\":[1"},
         300,
         [&data](const std::string& text) {
             std::ofstream(data / "Save.json", std::ios::binary | std::ios::trunc) << text;
             SavesDataObjectJson store;
             store.Init();
             for (const auto& entry : std::filesystem::directory_iterator(data))
                 if (entry.path().filename().string().starts_with("Save.json.corrupt"))
                     std::filesystem::remove(entry);
         }},
        {"prefs.json",
         nullptr,
         {R"({"CompletedLevels": 3, "Name": "Ana", "Volume": 0.5})", R"({"CompletedLevels": 1e309})"},
         300,
         [&data](const std::string& text) {
             std::ofstream(data / "prefs.json", std::ios::binary | std::ios::trunc) << text;
             engine::Preferences prefs;
             prefs.SetString("Name", prefs.GetString("Name") + "!");
             prefs.Save();
             std::filesystem::remove(data / "prefs.json.corrupt");
         }},
    };
    for (const Target& target : targets) Run(target);
}

TEST_F(ParserFuzz, ContentFilesNeverCrashOrThrow) {
    const auto reading = [this](const char* file, std::function<void(engine::DataProblems&)> read) {
        return [this, file, read](const std::string& text) {
            WriteContent(file, text);
            engine::DataProblems problems;
            read(problems);
        };
    };
    const Target targets[] = {
        {"army", "army.json", {}, 300, reading("army.json", [](auto& p) { Scenes::ArmySettings::Load(p); })},
        {"services",
         "settings.json",
         {},
         300,
         reading("settings.json", [](auto& p) { Analytics::ServicesSettings::Load(p); })},
        {"environments",
         "environments.json",
         {},
         300,
         reading("environments.json", [](auto& p) { Kelmor_Game::Env::EnviromentCatalog::Load(p); })},
        {"cultures",
         "cultures.json",
         {},
         300,
         reading("cultures.json", [](auto& p) { Localization::CompareObject::Load(p); })},
        {"download settings",
         "localization.json",
         {},
         300,
         reading("localization.json", [](auto& p) { Localization::LocalizationSettings::Load(p); })},
        {"units",
         "units.json",
         {},
         300,
         reading("units.json",
                 [](auto& p) {
                     std::vector<Scenes::ArcherTemplate::UnitStats> units;
                     std::vector<Kelmor_Game::SelectedBullet::BulletTypes> projectiles;
                     Scenes::ArcherTemplate::Read(units, projectiles, p);
                 })},
        {"sounds",
         "sounds.json",
         {},
         300,
         reading("sounds.json", [](auto&) { Audio::AudioContent::Check(); })},
        {"physics layers",
         "physics_layers.json",
         {},
         300,
         reading("physics_layers.json", [this](auto&) { engine::PhysicsLayers::Check(content); })},
        {"level",
         "levels/Level1.json",
         {},
         300,
         reading("levels/Level1.json", [](auto& p) { Scenes::LevelSettings::Load("Level1", p); })},
        {"game data",
         "GameData.json",
         {},
         100,
         reading("GameData.json",
                 [this](auto& p) {
                     // Loaded assets are kept per game: a game of its own reads the file afresh.
                     engine::Engine check;
                     Resources::SetRoot(content);
                     Resources::LoadGameData("GameData", &p);
                     app.GetEngine().MakeCurrent();
                 })},
    };
    for (const Target& target : targets) Run(target);
}

}  // namespace
