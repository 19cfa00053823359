#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace Kelmor_Game::UI {

class DailyMissions;
class UIDailyMissions;

/// The notification dot on the missions button: shown while a mission has reached its target
/// and waits to be paid.
class UIQuestsDotIndicator : public engine::Behaviour {
public:
    /// The missions.
    engine::Handle<DailyMissions> missions;
    /// The missions panel, whose hiding hides the dot.
    engine::Handle<UIDailyMissions> UImissions;
    /// The dot.
    engine::Handle<engine::Transform> dot;

    /// Shows or hides the dot.
    void Check();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine Watch();
};

}  // namespace Kelmor_Game::UI
