#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/TextLabel.h"

namespace Kelmor_Game::UI {

/// The countdown to the next set of missions: the time left to local midnight, "05:04:03",
/// refreshed once a second while shown.
class UITimer : public engine::Behaviour {
public:
    /// The countdown.
    engine::Handle<engine::TextLabel> timer;

    /// Shows the time left now.
    void Show();

protected:
    void OnEnable() override;

private:
    engine::Routine Tick();
};

}  // namespace Kelmor_Game::UI
