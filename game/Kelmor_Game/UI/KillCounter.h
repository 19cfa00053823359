#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"

namespace Kelmor_Game::UI {

/// The battle's tally on the level canvas: a skull with the enemies killed out of the enemy
/// crew ("2 / 5"). It shows during the battle only and pops when a kill adds to it.
class KillCounter : public engine::Behaviour {
public:
    /// Length and growth of the pop, in seconds and a share of the size.
    float popSeconds = 0.25f;
    float popGrowth = 0.35f;

    /// Enemies killed in this battle.
    int Killed() const { return killed; }
    /// Enemies the battle began with (and any that joined it).
    int Total() const { return total; }
    /// True while the tally is on screen.
    bool Shown() const;

    /// What is drawn: switched off outside the battle.
    engine::Handle<engine::GameObject> body;
    engine::Handle<engine::TextLabel> count;

protected:
    void LateUpdate() override;

private:
    void Count(int alive);
    void Pop();
    void Show(bool shown);

    int killed = 0;
    int total = -1;
    float popAge = 0.0f;
};

}  // namespace Kelmor_Game::UI
