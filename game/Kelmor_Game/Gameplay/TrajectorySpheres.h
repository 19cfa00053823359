#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace Kelmor_Game {

/// Rows of small spheres along flight paths, the level designer's view of a force range.
/// The spheres are made once per row and then only moved.
class TrajectorySpheres {
public:
    /// Radius of every sphere.
    static constexpr float Radius = 0.4f;
    /// Flight time between two spheres.
    static constexpr float Step = 0.1f;

    /// Lays row `row` (made on first use, `count` spheres in `colour`) on the path of `force`
    /// launched from `start`.
    void Draw(size_t row, const engine::Vector3& start, const engine::Vector2& force, int count,
              const engine::Color& colour);
    /// Shows or hides every row.
    void SetVisible(bool visible);
    /// Hides the rows from `row` on (paths not drawn this frame).
    void HideFrom(size_t row);

private:
    struct Row {
        engine::Handle<engine::GameObject> root;
        std::vector<engine::Handle<engine::Transform>> spheres;
    };
    Row& Ensure(size_t row, int count, const engine::Color& colour);

    std::vector<Row> rows;
};

}  // namespace Kelmor_Game
