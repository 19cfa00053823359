#include "app/bot/BotShots.h"

#include <spdlog/spdlog.h>

#include <array>
#include <system_error>

#include "app/bot/BotPlayer.h"
#include "engine/core/Find.h"
#include "engine/render/Screenshot.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryDebugView.h"

namespace Bot {

namespace {
constexpr std::array<std::string_view, 4> Pictures{"aim", "volley", "win", "debug-view"};
// The developer view is shown on this aim, so that the first aim shows the preview alone.
constexpr int DebugAim = 2;

void ShowDebugView(bool visible) {
    if (auto* view = engine::FindObjectOfType<Kelmor_Game::TrajectoryDebugView>()) view->SetVisible(visible);
}
}  // namespace

BotShots::BotShots(std::filesystem::path folder) : folder(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(this->folder, error);
    if (error)
        spdlog::error("bot: cannot make the screenshot folder {}: {}", this->folder.string(),
                      error.message());
}

void BotShots::Take(std::string_view moment) {
    if (moment == BotPlayer::AimStart) {
        // Spheres are laid out after the frame's updates: switched on now, they are in place
        // by the end of the hold.
        if (++aims == DebugAim) ShowDebugView(true);
    } else if (moment == BotPlayer::AimHeld) {
        Save(aims == DebugAim ? "debug-view" : "aim");
        if (aims == DebugAim) ShowDebugView(false);
    } else if (moment == BotPlayer::Volley) {
        Save("volley");
    } else if (moment == BotPlayer::Win) {
        Save("win");
    } else if (moment == BotPlayer::BombReady || moment == BotPlayer::BombFlight ||
               moment == BotPlayer::Blast) {
        Save(std::string(moment));
    }
}

void BotShots::Save(const std::string& name) {
    if (saved.contains(name)) return;
    const std::filesystem::path path = folder / (name + ".png");
    if (engine::Screenshot::Write(path.string())) saved.insert(name);
}

bool BotShots::Complete() const {
    for (std::string_view name : Pictures) {
        if (!saved.contains(std::string(name))) {
            spdlog::error("bot: no {}.png was taken; play more levels (--levels)", name);
            return false;
        }
    }
    return true;
}

}  // namespace Bot
