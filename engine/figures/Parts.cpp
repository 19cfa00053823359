#include "engine/figures/Parts.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/figures/PartCache.h"

namespace engine::figures {

GameObject& Node(Transform& parent, std::string_view name, const Vector3& localPosition,
                 const Vector3& localEuler) {
    GameObject& object = GameObject::Create(std::string(name));
    Transform& t = object.GetTransform();
    t.SetParent(&parent, false);
    t.SetLocalPosition(localPosition);
    t.SetLocalEulerAngles(localEuler);
    object.SetLayer(parent.GetGameObject().Layer());
    return object;
}

MeshRenderer& Draw(GameObject& object, const MeshBuilder& parts, std::shared_ptr<Material> material) {
    return object.AddComponent<MeshRenderer>(PartCache::Share(parts.Build()), std::move(material));
}

Matrix4 At(const Vector3& position, const Vector3& euler, const Vector3& scale) {
    return MeshBuilder::Placement(position, math::Euler(euler), scale);
}

Color Shade(const Color& color, float t) {
    const Vector3 rgb(color);
    const Vector3 target = t > 0.0f ? Vector3(1.0f) : Vector3(0.0f);
    return Color(glm::mix(rgb, target, std::abs(t)), color.w);
}

}  // namespace engine::figures
