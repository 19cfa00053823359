#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::UI {

/// The row of key slots of the level UI: one slot per key held, out of the three that open
/// the chest room. A key picked up in the level flies into the next free slot; it is added
/// to the stored count only when the level ends.
class UIKeyCounter : public Template::Managers::InitObject {
public:
    /// One slot of the row.
    struct KeyUI {
        /// The slot's front; a flying key aims at its world position.
        engine::Handle<engine::Image> forward;
        /// The key shown while the slot holds one.
        engine::Handle<engine::Image> backward;
    };

    /// The counter of the loaded scene; set when it starts in a scene with a key generator.
    static UIKeyCounter* Instance() { return instance.Get(); }

    /// The slots, left to right (at least three).
    std::vector<KeyUI> keys;
    /// A key has been picked up in this level.
    bool isKeyAdded = false;
    /// Distance in front of the battle camera at which a flying key travels.
    float zPlane = 10.0f;

    /// Without a key generator in the scene hides the row's parent; otherwise publishes the
    /// counter and shows one key per key held.
    void StartObject() override;
    /// Animates the first empty slot (the stored count does not change).
    void AddKey();
    /// Grows slot `keyID`'s key in with a punch and marks a key as added in this level.
    void AnimateKey(int keyID);
    /// Animates the first `count` slots in order.
    void ActiveKeys(int count);
    /// Shrinks away the last held key and takes it from the stored count (saved).
    void RemoveKey();
    /// World position of the slot the next key fills.
    engine::Vector3 GetLastPoint() const;
    /// The screen pixel of the slot the next key fills, where a key from the field flies to.
    engine::Vector2 GetLastScreenPoint() const;
    /// zPlane.
    float GetZ() const { return zPlane; }

protected:
    void OnDestroy() override;

private:
    /// The front of the slot the next key fills, if the row has one.
    const engine::Image* NextSlot() const;

    static engine::Handle<UIKeyCounter> instance;
};

}  // namespace Kelmor_Game::UI
