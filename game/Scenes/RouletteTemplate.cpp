#include "game/Scenes/RouletteTemplate.h"

namespace Scenes {

void RouletteTemplate::AddTo(engine::RectTransform&, engine::Button&, Template::Managers::UIManager&) {}

}  // namespace Scenes
