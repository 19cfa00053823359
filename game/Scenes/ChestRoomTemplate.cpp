#include "game/Scenes/ChestRoomTemplate.h"

namespace Scenes {

void ChestRoomTemplate::AddTo(engine::RectTransform&, Template::Managers::UIManager&) {}

}  // namespace Scenes
