#pragma once
#include "app/bot/BotFinger.h"
#include "app/bot/LevelReport.h"

namespace Bot {

/// How the bot plays the key-chest room.
namespace BotChests {

/// When the chest room is up: taps every chest it has keys for, takes the two-key video once,
/// then leaves the room, noting it in `report`; true when it played a room, false at once
/// when none is up.
bool Visit(BotFinger& finger, LevelReport& report);

}  // namespace BotChests

}  // namespace Bot
