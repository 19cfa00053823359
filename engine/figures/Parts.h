#pragma once
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace engine::figures {

/// A new child object of `parent` at a local position, with no mesh.
GameObject& Node(Transform& parent, std::string_view name, const Vector3& localPosition,
                 const Vector3& localEuler = Vector3(0.0f));
/// Gives `object` a renderer of the parts built so far.
MeshRenderer& Draw(GameObject& object, const MeshBuilder& parts, std::shared_ptr<Material> material);
/// Placement of a part: moved, turned by Euler degrees, scaled.
Matrix4 At(const Vector3& position, const Vector3& euler = Vector3(0.0f),
           const Vector3& scale = Vector3(1.0f));
/// A colour a little lighter (t > 0) or darker (t < 0).
Color Shade(const Color& color, float t);

}  // namespace engine::figures
