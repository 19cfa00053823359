#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/Kelmor_Game/Env/FogOptions.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"

namespace Kelmor_Game::UI::Skins {

/// The skins window's hold on the level: it wears the chosen skin, swaps the level's look for
/// the skins view's while the window is open, and hands the look and the battle camera back
/// when it closes.
class SkinsWindow : public engine::Behaviour {
public:
    /// How far in front of the player bastion the view's pivot stands.
    static constexpr float centerOffcet = 2.6f;

    /// The player bastion's skins; the scene's manager when not set.
    engine::Handle<BastionSkinsManager> manager;
    /// The level's look, captured when the window first opens.
    std::optional<Env::FogOptions> startFogData;
    /// The look of the skins view.
    Env::FogOptions skinsData;

    /// The manager in use, found in the scene the first time; nullptr without a bastion.
    BastionSkinsManager* Manager();
    /// Wears skin `skinID` on the player bastion.
    void ChangeSkin(int skinID);
    /// With `camera` the level's look and battle camera come back at once; without, the look
    /// fades to the skins view's and the battle camera stops drawing.
    void ActiveMain(bool camera);
    /// Frees `obj` from its parent and stands it just in front of the player bastion.
    void ResetPosToPlayer(engine::Transform& obj);
    /// Applies `fog` at once.
    static void SetData(const Env::FogOptions& fog);
    /// Turns the light and shadows to `fog` at once, then fades the fog towards it.
    void SmoothAddFog(const Env::FogOptions& fog);

protected:
    void Start() override;

private:
    static Env::FogOptions CurrentLook();
    engine::Routine FadeFog(Env::FogOptions fog);

    engine::RoutineHandle fade;
};

}  // namespace Kelmor_Game::UI::Skins
