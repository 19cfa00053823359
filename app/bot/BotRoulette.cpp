#include "app/bot/BotRoulette.h"

namespace Bot {

void BotRoulette::Play(BotFinger&, LevelReport&) {}

}  // namespace Bot
