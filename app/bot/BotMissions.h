#pragma once
#include "app/bot/BotFinger.h"
#include "app/bot/LevelReport.h"

namespace Bot {

/// How the bot collects its daily missions.
namespace BotMissions {

/// On the merge screen, when a mission waits for its coins (the button shows its dot): opens the panel, waits while
/// the finished missions and the chest pay, closes it, and notes what was paid in `report`.
void Collect(BotFinger& finger, LevelReport& report);

}  // namespace BotMissions

}  // namespace Bot
