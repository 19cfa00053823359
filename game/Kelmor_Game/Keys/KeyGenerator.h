#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Kelmor_Game::Keys {

/// The key draw of a level that can hold a key balloon. The level's key row shows exactly
/// when the scene has one; the draw and the balloon itself join it with the balloons.
class KeyGenerator : public engine::Behaviour {
public:
    /// The generator of the loaded scene, or nullptr in a level without keys.
    static KeyGenerator* Instance() { return instance.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Handle<KeyGenerator> instance;
};

}  // namespace Kelmor_Game::Keys
