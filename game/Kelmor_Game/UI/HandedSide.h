#pragma once
#include "engine/core/Behaviour.h"

namespace Kelmor_Game::UI {

/// Marks a canvas element that a left-handed player wants on the other side of the screen:
/// its anchors, pivot and position are mirrored across its parent's vertical middle line.
/// It follows the stored setting each time it shows, and at once through ApplyAll.
class HandedSide : public engine::Behaviour {
public:
    /// Marks the canvas element `element`; one call per element where the canvas is built.
    static HandedSide& Mark(engine::GameObject& element);
    /// Puts every marked element of the scene, shown or not, on the side the stored setting asks for.
    static void ApplyAll();

    /// Mirrors the element (true) or puts it back (false).
    void SetMirrored(bool value);
    /// True while on the other side.
    bool Mirrored() const { return mirrored; }

protected:
    void OnEnable() override;

private:
    bool mirrored = false;
};

}  // namespace Kelmor_Game::UI
