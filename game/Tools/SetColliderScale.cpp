#include "game/Tools/SetColliderScale.h"

#include <vector>

#include "engine/physics/BoxCollider.h"

void SetColliderScale::SetScale() {
    std::vector<engine::BoxCollider*> boxes;
    GetGameObject().GetComponentsInChildren(boxes, true);
    for (engine::BoxCollider* box : boxes) box->SetSize(box->Size() * scale);
}
