#pragma once
#include <span>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Kelmor_Game {

namespace Gameplay {
class ArrowmanData;
}

/// The merge hint held by the merge board: when the restored army has stood with an unmerged
/// pair for two level starts, an animated arrow points from one archer of the pair to the other
/// and a pointer travels along it.
class MergerTutorial {
public:
    /// The archers the hint looks through, in creation order.
    using Archers = std::span<const engine::Handle<Gameplay::ArrowmanData>>;

    /// The arrow for short distances (animation state "Arrow1").
    engine::Handle<engine::Transform> arrow1;
    /// The arrow for middle distances ("Arrow2").
    engine::Handle<engine::Transform> arrow2;
    /// The arrow for long distances ("Arrow3").
    engine::Handle<engine::Transform> arrow3;
    /// The pointer that travels along the shown arrow.
    engine::Handle<engine::Transform> point;
    /// The arrow now shown, or none.
    engine::Handle<engine::Transform> activeArrow;
    /// The frame the arrows hang in. It is set on the pair's first archer and turned towards
    /// the second (plus the models' lean, ModelLean), so that an arrow's rest pose points along
    /// the pair.
    engine::Handle<engine::Transform> frame;

    /// Degrees the arrow models lean to the left of their forward: the hint turns an arrow
    /// that much to the right when the camera looks at it from behind.
    static constexpr float ModelLean = 45.0f;

    /// Shows the hint for the first pair of equal level among `archers` when the level and the
    /// store's MergeHint count allow it; hides every arrow otherwise.
    void Init(Archers archers);
    /// Hides the shown arrow (it shrinks away); `remove` also resets the MergeHint count.
    void Hide(bool remove);
    /// Puts `arrow` over the first archer of `pair`, aimed at the second, and starts the pointer.
    void Arrow(engine::Transform& arrow, Archers pair);
    /// Moves the pointer over `end` in 2 s, then back with MovePointBack.
    void MovePoint(engine::Transform& arrow, engine::Transform& end, engine::Transform& start);
    /// Moves the pointer back near the arrow's tail in 2 s, then on with MovePoint.
    void MovePointBack(engine::Transform& arrow, engine::Transform& end, engine::Transform& start);

    /// An arrow with the animation state it plays.
    struct Choice {
        /// One of arrow1, arrow2, arrow3.
        engine::Handle<engine::Transform> arrow;
        /// "Arrow1", "Arrow2" or "Arrow3".
        const char* state;
    };
    /// The arrow for two archers `distance` apart: short below 3.5, middle strictly between
    /// 3.5 and 4.8, long otherwise (3.5 itself included).
    Choice ChooseArrow(float distance) const;

private:
    engine::Handle<engine::Transform> hintFrom;
    engine::Handle<engine::Transform> hintTo;
};

}  // namespace Kelmor_Game
