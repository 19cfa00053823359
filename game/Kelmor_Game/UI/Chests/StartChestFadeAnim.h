#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "game/Kelmor_Game/Env/EnviromentOptions.h"

namespace Kelmor_Game::UI::Chests {

/// The passage into the chest room: a fade to black, the battle swapped for the room under
/// the room's light, and a fade back.
class StartChestFadeAnim : public engine::Behaviour {
public:
    /// A full-screen black.
    engine::Handle<engine::Image> fade;
    /// The room's objects, shown behind the black.
    std::vector<engine::Handle<engine::GameObject>> objectsToActive;
    /// The battle's objects hidden behind the black.
    std::vector<engine::Handle<engine::GameObject>> objectsToDisable;
    /// The room's lighting and fog.
    engine::Handle<Env::EnviromentOptions> options;
    /// Seconds of each half of the fade.
    float fadeSeconds = 0.5f;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Pass();
};

}  // namespace Kelmor_Game::UI::Chests
