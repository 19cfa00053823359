// `tolvenar structure hidden|scale|gizmos|blast`: the level-design tools for destructible structures.
#include <GLES3/gl3.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "app/AppTools.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "game/Scenes/StructureTools.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace {

// Frames a level needs to build and settle before a tool looks at it.
constexpr int SettleFrames = 10;
// Where the gizmo picture looks from, relative to the first structure's foot.
const engine::Vector3 GizmoViewOffset{-14.0f, 9.0f, -10.0f};
// Where a previewed blast goes off, from the structure's foot: on the player's side.
const engine::Vector3 BlastOffset{-3.0f, 0.0f, 0.0f};

std::string level;
float factor = 1.0f;
std::string output;
std::string screenshot;
int blastLayers = 1;
float blastSeconds = 0.6f;

/// Options for a look at `level` with saves kept away from the player's.
AppOptions LookAt(bool headless) {
    AppOptions options;
    options.headless = headless;
    options.offscreen = !headless;
    options.scene = level;
    options.seed = 1;
    options.dataFolder = (std::filesystem::temp_directory_path() / "tolvenar-structure-tool").string();
    return options;
}

/// Opens the level of the tool's session; false, with a message, when there is no such level.
bool OpenLevel(AppSession& session) {
    if (!engine::SceneRegistry::Find(level)) {
        std::cerr << "no level \"" << level << "\" in the scene list (see main.levelList in GameData.json)\n";
        return false;
    }
    return session.OpenFirstScene();
}

void Settle(engine::Engine& engine, int frames) {
    for (int frame = 0; frame < frames; ++frame) engine.Frame(engine::Time::FixedDeltaTime());
}

int Hidden() {
    AppSession session(LookAt(true));
    if (!OpenLevel(session)) return 1;
    Settle(session.Engine(), SettleFrames);
    Scenes::StructureTools::ListHidden(std::cout);
    return 0;
}

/// Turns the battle camera from its follow views to a fixed look at the first structure.
void AimAtStructure() {
    if (auto* follow = engine::FindObjectOfType<Template::CameraFollow>()) follow->SetEnabled(false);
    const auto* structure = engine::FindObjectOfType<Kelmor_Game::Destroyable>();
    auto* camera = engine::FindObjectOfType<engine::Camera>();
    if (!structure || !camera) return;
    const engine::Vector3 foot = structure->GetTransform().Position();
    camera->GetTransform().SetPosition(foot + GizmoViewOffset);
    camera->GetTransform().LookAt(foot + engine::Vector3(0.0f, 2.0f, 0.0f));
}

/// Opens the level offscreen, lets `stage` dress it (it returns what to report, or nothing
/// on failure), looks at the first structure, runs `seconds` more and writes the picture.
int Picture(const std::function<std::optional<std::string>()>& stage, float seconds) {
    const AppOptions options = LookAt(false);
    const engine::WindowSettings settings = WindowFor(options, true);
    // The window outlives the session, so the engine frees its GL objects while the context lives.
    engine::Window window(settings);
    if (!window.IsOpen()) return 1;
    AppSession session(options);
    engine::Engine& engine = session.Engine();
    engine.System<engine::Renderer>();
    if (!OpenLevel(session)) return 1;
    Settle(engine, SettleFrames);
    const std::optional<std::string> report = stage();
    AimAtStructure();
    Settle(engine, 2 + static_cast<int>(seconds / engine::Time::FixedDeltaTime()));
    glFinish();
    if (!report || !engine.FrameDrawn() || !engine::Screenshot::Write(screenshot)) return 1;
    std::cout << *report << " in " << screenshot << "\n";
    engine.ApplicationQuit();
    return 0;
}

std::optional<std::string> Outline() {
    const int boxes = Scenes::StructureTools::DrawGizmos();
    if (boxes == 0) return std::nullopt;
    return std::to_string(boxes) + " boxes outlined";
}

/// Blasts the first structure from just in front of it, as a bomb landing there would (no
/// layers: leaves it whole, for a picture of the intact model).
std::optional<std::string> Blast() {
    auto* structure = engine::FindObjectOfType<Kelmor_Game::Destroyable>();
    if (!structure) return std::nullopt;
    if (blastLayers == 0) return std::string("the intact structure");
    // The archers find what they stand on when the battle starts.
    if (auto* battle = Template::Managers::GameManager::CurrentLevel()) battle->InitMans();
    structure->Demolish(structure->GetTransform().Position() + BlastOffset, blastLayers);
    return std::to_string(structure->layer) + " of " + std::to_string(structure->layers.size()) +
           " layers knocked loose";
}

const bool registered = AppTools::Register([](CLI::App& cli, int& status) {
    CLI::App* structure = cli.add_subcommand("structure", "Tools for the destructible structures of a level");
    structure->require_subcommand(1);
    // The tools print their findings on standard output; log lines go to standard error.
    const auto quietLog = [] { spdlog::set_default_logger(spdlog::stderr_color_mt("tool")); };

    CLI::App* hidden = structure->add_subcommand(
        "hidden",
        "Build LEVEL headless and list the pieces of its structures that no ray from outside reaches "
        "(rays from the four sides of a 20 m square around each structure, on the parts layer), then a "
        "count per structure. Exit status 1 when the level does not exist.");
    hidden->add_option("LEVEL", level, "The level's scene name (Level22)")->required();
    hidden->callback([&status, quietLog] {
        quietLog();
        status = Hidden();
    });

    CLI::App* scale = structure->add_subcommand(
        "scale",
        "Multiply the size of every box of the structures in LEVEL's file (data/levels/LEVEL.json) by "
        "FACTOR, writing the file in one step. Places stay; only sizes change. Exit status 1 for a bad "
        "name, factor or file, or when the scaled level no longer passes the data check.");
    scale->add_option("LEVEL", level, "The level's scene name (Level22)")->required();
    scale->add_option("FACTOR", factor, "The factor, above 0")->required();
    scale->add_option("--output", output, "Write the scaled level to FILE instead of over itself")
        ->option_text("FILE");
    scale->callback([&status, quietLog] {
        quietLog();
        std::optional<std::filesystem::path> to;
        if (!output.empty()) to = output;
        status = Scenes::StructureTools::ScaleFile(level, factor, to, std::cout, std::cerr);
    });

    CLI::App* gizmos = structure->add_subcommand(
        "gizmos",
        "Open LEVEL offscreen, show its structures as pieces outlined by "
        "their boxes (red and orange for the outer layers, green and blue for the inner), look at the "
        "first one and write a PNG. Exit status 1 when nothing could be drawn.");
    gizmos->add_option("LEVEL", level, "The level's scene name (Level22)")->required();
    gizmos->add_option("--screenshot", screenshot, "The PNG to write")->option_text("FILE")->required();
    gizmos->callback([&status, quietLog] {
        quietLog();
        status = Picture(Outline, 0.0f);
    });

    CLI::App* blast = structure->add_subcommand(
        "blast",
        "Open LEVEL offscreen, blast its first structure from just in front of it as a bomb would, "
        "knocking LAYERS layers loose, and write a PNG SECONDS later: how the pieces fly. Exit status 1 "
        "when the level has no structure.");
    blast->add_option("LEVEL", level, "The level's scene name (Level22)")->required();
    blast->add_option("--screenshot", screenshot, "The PNG to write")->option_text("FILE")->required();
    blast->add_option("--layers", blastLayers, "Layers the blast knocks loose (default 1; 0: no blast)")
        ->check(CLI::NonNegativeNumber);
    blast->add_option("--seconds", blastSeconds, "Seconds after the blast (default 0.6)")
        ->check(CLI::NonNegativeNumber);
    blast->callback([&status, quietLog] {
        quietLog();
        status = Picture(Blast, blastSeconds);
    });
});

}  // namespace
