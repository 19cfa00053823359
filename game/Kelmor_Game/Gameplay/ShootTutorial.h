#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {

/// The battle's shooting hint: a hand showing the drag at the start of the first player turn,
/// gone after the first press on the battlefield or the first enemy turn. The bomb tutorial
/// switches it off and shows its hand itself.
class ShootTutorial : public Template::Managers::InitObject {
public:
    /// The hint may show while `time` is at least this; `time` is only ever reset to 0.
    static constexpr float HintGate = 10.0f;

    /// The level's hint, set when it wakes.
    static ShootTutorial* Instance() { return instance.Get(); }

    /// The hand hint: shown on the player's turn until a press, hidden on the enemy's.
    void UpdateObject() override;

    /// The hand hint.
    engine::Handle<engine::GameObject> tutor;
    /// The fight button.
    engine::Handle<engine::Button> button;
    /// Hint gate.
    float time = HintGate;
    /// The battle buttons, hidden while the hint shows.
    engine::Handle<engine::GameObject> buttons;

protected:
    void Awake() override;

private:
    void ShowButtons(bool shown);

    static engine::Handle<ShootTutorial> instance;
};

}  // namespace Kelmor_Game
