#pragma once

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace Scenes::detail {

/// The missions button's "look here" wiggle of its icon, the clip "MissionButton" (off until played).
engine::Animation& AddMissionButtonHighlight(engine::GameObject& button);

}  // namespace Scenes::detail
