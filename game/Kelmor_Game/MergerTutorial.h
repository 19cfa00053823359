#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Kelmor_Game::Gameplay {
class ArrowmanData;
}

namespace Kelmor_Game {

/// The merge hint: an animated arrow from one archer of an unmerged equal pair to the other.
struct MergerTutorial {
    using ArrowmanData = Gameplay::ArrowmanData;

    /// Hint arrow for short distances.
    engine::Handle<engine::Transform> arrow1;
    /// Hint arrow for middle distances.
    engine::Handle<engine::Transform> arrow2;
    /// Hint arrow for long distances.
    engine::Handle<engine::Transform> arrow3;
    /// Pointer travelling along the shown arrow.
    engine::Handle<engine::Transform> point;
    /// The arrow currently shown, if any.
    engine::Handle<engine::Transform> activeArrow;

    /// Decides whether to show the hint for `archers`.
    void Init(const std::vector<engine::Handle<ArrowmanData>>& archers);
    /// Hides the hint; `remove` also resets the stored hint count.
    void Hide(bool remove);
};

}  // namespace Kelmor_Game
