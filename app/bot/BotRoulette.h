#pragma once
#include "app/bot/BotFinger.h"
#include "app/bot/LevelReport.h"

namespace Bot {

/// How the bot meets the win screen's bonus roulette.
namespace BotRoulette {

/// When the win screen offers the roulette: presses its bonus button, watches the video
/// through and waits for the Next button, noting the offer and the factor paid in `report`.
/// Does nothing on a win screen without it.
void Play(BotFinger& finger, LevelReport& report);

}  // namespace BotRoulette

}  // namespace Bot
