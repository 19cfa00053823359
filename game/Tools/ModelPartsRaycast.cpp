#include "game/Tools/ModelPartsRaycast.h"

#include <algorithm>

#include "engine/core/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

void ModelPartsRaycast::Search() {
    raycastedParts.clear();
    // Parts placed since the last physics step must be where the rays look.
    engine::Physics::SyncTransforms();
    const engine::Vector3 centre = GetTransform().Position();
    const float half = RayLength * 0.5f;
    const engine::Vector3 alongX{1.0f, 0.0f, 0.0f};
    const engine::Vector3 alongZ{0.0f, 0.0f, 1.0f};
    CastRow(centre + engine::Vector3(-half, 0.0f, -half), alongX, alongZ);
    CastRow(centre + engine::Vector3(-half, 0.0f, half), alongX, -alongZ);
    CastRow(centre + engine::Vector3(-half, 0.0f, -half), alongZ, alongX);
    CastRow(centre + engine::Vector3(half, 0.0f, -half), alongZ, -alongX);
    for (const auto& part : raycastedParts) part->SetActive(false);
}

void ModelPartsRaycast::CastRow(engine::Vector3 start, engine::Vector3 across, engine::Vector3 direction) {
    const engine::LayerMask parts = engine::LayerMask::Of(PartsLayer);
    engine::RaycastHit hit;
    for (int i = 0; i < GridRays; ++i) {
        for (int j = 0; j < GridRays; ++j) {
            const engine::Vector3 origin =
                start + across * (GridSpacing * static_cast<float>(i)) +
                engine::Vector3(0.0f, GridSpacing * static_cast<float>(j), 0.0f);
            if (!engine::Physics::Raycast({origin, direction}, hit, RayLength, parts) || !hit.gameObject) continue;
            engine::GameObject* part = hit.gameObject;
            const bool known = std::any_of(raycastedParts.begin(), raycastedParts.end(),
                                           [part](const auto& each) { return each.Get() == part; });
            if (!known) raycastedParts.emplace_back(part);
        }
    }
}

void ModelPartsRaycast::InverseActive() {
    engine::Transform* parent = partsParent.Get();
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject& child = parent->GetChild(i)->GetGameObject();
        child.SetActive(!child.ActiveSelf());
    }
}
