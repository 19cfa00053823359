/*
 * Builds and moves rows of sphere objects that mark points along a flight path. Draw gets its row
 * from Ensure, which creates it only when it has no live root, then places each sphere by flight
 * time. Hiding works on a row's root object, so the spheres are kept for the next Draw.
 */
#include "game/Kelmor_Game/Gameplay/TrajectorySpheres.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"

namespace Kelmor_Game {

TrajectorySpheres::Row& TrajectorySpheres::Ensure(size_t row, int count, const engine::Color& colour) {
    if (rows.size() <= row) rows.resize(row + 1);
    Row& made = rows[row];
    // A row whose root has been destroyed reads as empty here and is built anew, which is why the
    // old sphere handles are cleared below.
    if (made.root) return made;
    static const auto mesh = std::make_shared<engine::Mesh>(engine::Primitives::Sphere(Radius, 8, 6));
    auto material = std::make_shared<engine::Material>(colour);
    engine::GameObject& root = engine::GameObject::Create("Trajectory Spheres");
    made.root = &root;
    made.spheres.clear();
    for (int i = 0; i < count; ++i) {
        engine::GameObject& sphere = engine::GameObject::Create("Sphere");
        sphere.GetTransform().SetParent(&root.GetTransform());
        sphere.AddComponent<engine::MeshRenderer>(mesh, material).castShadows = false;
        made.spheres.emplace_back(&sphere.GetTransform());
    }
    return made;
}

void TrajectorySpheres::Draw(size_t row, const engine::Vector3& start, const engine::Vector2& force,
                             int count, const engine::Color& colour) {
    Row& made = Ensure(row, count, colour);
    made.root->SetActive(true);
    // The first sphere sits one step after launch, not on the start point: with 30 spheres they
    // cover 0.1 to 3.0 of flight time.
    for (size_t i = 0; i < made.spheres.size(); ++i) {
        if (engine::Transform* sphere = made.spheres[i].Get())
            sphere->SetPosition(Trajectory::PointAt(start, force, Step * static_cast<float>(i + 1)));
    }
}

void TrajectorySpheres::SetVisible(bool visible) {
    for (Row& row : rows) {
        if (engine::GameObject* root = row.root.Get()) root->SetActive(visible);
    }
}

void TrajectorySpheres::HideFrom(size_t row) {
    for (size_t i = row; i < rows.size(); ++i) {
        if (engine::GameObject* root = rows[i].root.Get()) root->SetActive(false);
    }
}

}  // namespace Kelmor_Game
