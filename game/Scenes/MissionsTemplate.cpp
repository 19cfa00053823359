#include "game/Scenes/MissionsTemplate.h"

namespace Scenes {

void MissionsTemplate::AddTo(engine::RectTransform&, engine::GameObject&) {}

}  // namespace Scenes
