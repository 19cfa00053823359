#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Gameplay {
class Player_Bastion;
}

namespace Kelmor_Game::UI {

/// The aim read-out: launch angle and draw strength, shown only while the player drags to aim.
class UIStats : public Template::Managers::InitObject {
public:
    /// What is shown while aiming.
    engine::Handle<engine::GameObject> statsCanvas;
    engine::Handle<engine::TextLabel> angle;
    engine::Handle<engine::TextLabel> force;
    /// The player's bastion; found in the level when not set.
    engine::Handle<Gameplay::Player_Bastion> bastion;

    void StartObject() override;
    void UpdateObject() override;

protected:
    void Awake() override;

private:
    /// The player is holding an aim on the battlefield in the player's view.
    bool Aiming() const;
    void Show(bool shown);
};

}  // namespace Kelmor_Game::UI
