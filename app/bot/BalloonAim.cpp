#include "app/bot/BalloonAim.h"

namespace Bot {

std::optional<engine::Vector3> BalloonAim::Target(const Template::Managers::LevelManager&) {
    return std::nullopt;
}

BalloonAim::Tally BalloonAim::Count() {
    return {};
}

}  // namespace Bot
