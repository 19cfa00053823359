#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::UI::Chests {

/// Turns taps in the chest room into chest openings, through the room's camera.
class ChestOpener : public Template::Managers::InitObject {
public:
    /// The room's camera.
    engine::Handle<engine::Camera> camera;
    /// The display of the skin prize, hidden when every skin is owned.
    engine::Handle<engine::GameObject> bestReward;
    /// Template of the burst spawned on a chest that opens.
    std::string particles;

    /// Hides the prize when there is none and hears the game manager's frames.
    void StartObject() override;
    /// On a release over a chest, opens it and bursts there.
    void UpdateObject() override;
    /// The room's camera, or nullptr.
    engine::Camera* GetCamera() const { return camera.Get(); }

protected:
    /// The room wakes hidden and after the Initer ran, so it starts itself.
    void Start() override { StartObject(); }
};

}  // namespace Kelmor_Game::UI::Chests
