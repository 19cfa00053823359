#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Kelmor_Game {
class Merger;
}

namespace Kelmor_Game::UI {

/// A round badge with its level over each archer of the merge board, so archers are told apart
/// by number rather than by their looks. The badges follow the archers, the carried one too, on
/// a screen canvas of their own below the level's screens, and leave with the merge view.
class ArcherLevelBadges : public engine::Behaviour {
public:
    /// Puts the badges on `board`'s object, with a pool for the largest of its pits.
    static ArcherLevelBadges& AddTo(Merger& board);

    /// One badge of the pool.
    struct Badge {
        /// The badge, placed in screen pixels, as wide as its number needs.
        engine::Handle<engine::RectTransform> rect;
        /// Its number.
        engine::Handle<engine::TextLabel> label;
        /// The level its number shows (0: none yet).
        int shown = 0;
    };
    /// The pool, in use from the front.
    const std::vector<Badge>& Badges() const { return badges; }
    /// Badges in use now.
    int InUse() const { return inUse; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void BuildPool(int size);
    void Place(Badge& badge, engine::Vector3 world, int level);

    engine::Handle<Merger> board;
    engine::Handle<engine::Transform> canvas;
    std::vector<Badge> badges;
    int inUse = 0;
};

}  // namespace Kelmor_Game::UI
