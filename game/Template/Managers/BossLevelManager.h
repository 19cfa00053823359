#pragma once
#include <string_view>

#include "game/Template/Managers/LevelManagerLogic.h"

namespace Template::Managers {

/// The level manager of boss scenes, in place of a LevelManager. Boss scenes bring their own
/// camera controller, so the battle camera's object is switched off when it starts.
class BossLevelManager : public LevelManagerLogic {
public:
    /// Name of the battle camera's object in the scenes that have one.
    static constexpr std::string_view BattleCameraName = "Battle Camera";

protected:
    void Start() override;
};

}  // namespace Template::Managers
