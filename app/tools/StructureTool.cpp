// `tolvenar structure hidden|scale|gizmos`: the level-design tools for destructible structures.
#include <GLES3/gl3.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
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

namespace {

// Frames a level needs to build and settle before a tool looks at it.
constexpr int SettleFrames = 10;
// Where the gizmo picture looks from, relative to the first structure's foot.
const engine::Vector3 GizmoViewOffset{-14.0f, 9.0f, -10.0f};

std::string level;
float factor = 1.0f;
std::string output;
std::string screenshot;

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

int Gizmos() {
    const AppOptions options = LookAt(false);
    engine::WindowSettings settings;
    settings.offscreen = true;
    settings.width = options.windowSize[0];
    settings.height = options.windowSize[1];
    // The window outlives the session, so the engine frees its GL objects while the context lives.
    engine::Window window(settings);
    if (!window.IsOpen()) return 1;
    AppSession session(options);
    engine::Engine& engine = session.Engine();
    engine.System<engine::Renderer>();
    if (!OpenLevel(session)) return 1;
    Settle(engine, SettleFrames);
    const int boxes = Scenes::StructureTools::DrawGizmos();
    AimAtStructure();
    Settle(engine, 2);
    glFinish();
    if (!engine.FrameDrawn() || !engine::Screenshot::Write(screenshot)) return 1;
    std::cout << boxes << " boxes outlined in " << screenshot << "\n";
    engine.ApplicationQuit();
    return boxes > 0 ? 0 : 1;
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
        status = Gizmos();
    });
});

}  // namespace
