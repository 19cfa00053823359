#pragma once
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Bomb {

/// The bomb tutorial's rules: a bomb is always at hand, and the enemy behind the structure
/// cannot die until the structure has been blasted.
class BombTutorialAdd : public Template::Managers::InitObject {
public:
    /// The structure to blast (the scene's first when not set).
    engine::Handle<Destroyable> build;

protected:
    void Start() override;

private:
    void GiveBombIfNone();
    void OnFirstLoosened();
    void MakeEnemyMortal();
    void SetEnemyGodMode(bool on);

    bool blasted = false;
};

}  // namespace Kelmor_Game::Bomb
