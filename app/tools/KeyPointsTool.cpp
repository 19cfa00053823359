// `tolvenar keys points LEVEL --count N`: draws the places where a level's key balloon may float.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ostream.h>
#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "app/AppTools.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Kelmor_Game::Keys::KeyGenerator;
using Template::Scriptable::Resources;

std::string level;
int count = 3;
unsigned seed = 0;

/// `value` to the centimetre, so the file stays readable.
double Cm(float value) {
    return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

/// The level file as JSON, in its own order of fields, or nothing (with a message) when it cannot be read.
std::optional<nlohmann::ordered_json> ReadLevel(const std::filesystem::path& source,
                                                const std::string& file) {
    const std::optional<std::string> text = engine::Files::ReadAllText(source);
    if (!text) {
        fmt::print(std::cerr, "{}: the file is missing or cannot be read\n", file);
        return std::nullopt;
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        fmt::print(std::cerr, "{}: expected a JSON object\n", file);
        return std::nullopt;
    }
    return json;
}

/// Draws the points in a session of their own, as the generator places them in a level.
std::vector<engine::Vector3> DrawPoints() {
    AppOptions options;
    options.headless = true;
    options.seed = seed;
    options.dataFolder = (std::filesystem::temp_directory_path() / "tolvenar-keys-tool").string();
    AppSession session(options);
    // Without readable game data the generator refuses, as it does outside a running game.
    if (engine::Files::ReadAllText(Resources::Root() / "GameData.json"))
        Template::Managers::GameManager::GameData() = Template::Scriptable::GameDataObject::GetData(true);
    auto& generator = engine::GameObject::Create("Key Generator").AddComponent<KeyGenerator>();
    return generator.SpawnSpawns(count);
}

int Points() {
    if (!Resources::IsSafeName(level)) {
        fmt::print(std::cerr,
                   "the level name \"{}\" may only use letters, digits, '_', '-', '.' and spaces\n", level);
        return 1;
    }
    const std::string file = Scenes::LevelSettings::File(level);
    const std::filesystem::path source = Resources::Root() / file;
    std::optional<nlohmann::ordered_json> json = ReadLevel(source, file);
    if (!json) return 1;
    const std::vector<engine::Vector3> points = DrawPoints();
    if (points.empty()) return 1;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const engine::Vector3& at : points) list.push_back({{"position", {Cm(at.x), Cm(at.y), Cm(at.z)}}});
    (*json)["keyPoints"] = std::move(list);
    if (!engine::Files::WriteAllTextAtomic(source, json->dump(2) + "\n")) {
        fmt::print(std::cerr, "{}: could not be written\n", source.string());
        return 1;
    }
    for (const engine::Vector3& at : points)
        fmt::print("{}: key point ({:.2f}, {:.2f}, {:.2f})\n", file, at.x, at.y, at.z);
    engine::DataProblems problems;
    Scenes::LevelSettings::Load(level, problems);
    for (const engine::DataProblem& each : problems) fmt::print(std::cerr, "{}\n", each.ToString());
    return problems.empty() ? 0 : 1;
}

const bool registered = AppTools::Register([](CLI::App& cli, int& status) {
    CLI::App* keys = cli.add_subcommand("keys", "Tools for the key balloons of the levels");
    keys->require_subcommand(1);
    CLI::App* points = keys->add_subcommand(
        "points",
        fmt::format("Replace the keyPoints of LEVEL's file (data/levels/LEVEL.json) with COUNT places drawn "
                    "at random in the world box x {} to {}, y {} to {}, z {} to {}: between the bastions and "
                    "under the top of the player's arcs, where a volley can reach a key. The level's key "
                    "balloon floats at one of them when the key draw says so. Exit status 1 for a bad name "
                    "or file, or when the game data cannot be read (then \"Start play mode and exit\" is "
                    "logged for each point).",
                    KeyGenerator::PointsMin.x, KeyGenerator::PointsMax.x, KeyGenerator::PointsMin.y,
                    KeyGenerator::PointsMax.y, KeyGenerator::PointsMin.z, KeyGenerator::PointsMax.z));
    points->add_option("LEVEL", level, "The level's scene name (Level5)")->required();
    points->add_option("--count", count, "How many points (default 3)")->check(CLI::PositiveNumber);
    points->add_option("--seed", seed, "Seed of the draw (default: a new one each time)");
    points->callback([&status] {
        // The tool prints its findings on standard output; log lines go to standard error.
        spdlog::set_default_logger(spdlog::stderr_color_mt("tool"));
        status = Points();
    });
});

}  // namespace
