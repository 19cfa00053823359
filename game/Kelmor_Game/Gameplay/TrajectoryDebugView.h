#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"

namespace Kelmor_Game {

class TrajectoryDrawEnemyEditor;
class TrajectoryDrawPlayerEditor;

/// The developer view of the force ranges: a key switches both trajectory drawers on and off.
class TrajectoryDebugView : public engine::Behaviour {
public:
    /// The key that switches the view.
    static constexpr engine::KeyCode Key = engine::KeyCode::F3;
    /// Views start shown (the game's --debug-view); the key still switches them.
    static inline bool startShown = false;

    /// Switches both drawers on or off.
    void SetVisible(bool visible);
    bool Visible() const { return visible; }

    engine::Handle<TrajectoryDrawPlayerEditor> player;
    engine::Handle<TrajectoryDrawEnemyEditor> enemy;

protected:
    void Start() override;
    void Update() override;

private:
    bool visible = false;
};

}  // namespace Kelmor_Game
