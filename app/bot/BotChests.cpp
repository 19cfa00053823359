#include "app/bot/BotChests.h"

namespace Bot {

bool BotChests::Visit(BotFinger&, LevelReport&) {
    return false;
}

}  // namespace Bot
