#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {

namespace UI {
class WindowAnimations;
}

/// Shows a blocking window when a level starts without a network connection and keeps it up
/// until the device reports one again.
class InternetCheker : public Template::Managers::InitObject {
public:
    /// The window shown while there is no connection.
    engine::Handle<UI::WindowAnimations> window;

    void StartObject() override;
    /// True unless the device reports no network at all.
    static bool IsHaveInternet();
    /// Checks every frame (the first time at once) and hides the window once connected.
    engine::Routine LoopCheck();
};

}  // namespace Kelmor_Game
