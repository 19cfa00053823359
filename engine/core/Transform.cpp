#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Misuse.h"

namespace engine {

Transform::~Transform() {
    // Children are destroyed with their parent; only the link upwards needs cutting.
    DetachFromParent();
}

void Transform::MarkDirty() {
    hasChanged = true;
    // Refreshing a child refreshes its ancestors first, so a dirty transform has no clean
    // descendants and the walk can stop here. OnPlacementChanged() therefore runs once per change
    // from clean to dirty, not once per setter call.
    if (dirty) return;
    dirty = true;
    OnPlacementChanged();
    for (Transform* child : children) child->MarkDirty();
}

void Transform::MarkScaleDirty() {
    if (scaleDirty) return;
    scaleDirty = true;
    for (Transform* child : children) child->MarkScaleDirty();
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    if (!dirty) return world;
    // Placements are affine (bottom row 0, 0, 0, 1), so the terms that row would add are left out;
    // what remains is summed in the order a full product sums it.
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    const Vector4 axes[3] = {Vector4(turn[0] * localScale.x, 0.0f), Vector4(turn[1] * localScale.y, 0.0f),
                             Vector4(turn[2] * localScale.z, 0.0f)};
    if (!parent) {
        world = Matrix4(axes[0], axes[1], axes[2], Vector4(localPosition, 1.0f));
        worldRotation = localRotation;
    } else {
        const Matrix4& p = parent->LocalToWorldMatrix();
        for (int c = 0; c < 3; ++c) world[c] = p[0] * axes[c].x + p[1] * axes[c].y + p[2] * axes[c].z;
        world[3] = p[0] * localPosition.x + p[1] * localPosition.y + p[2] * localPosition.z + p[3];
        worldRotation = parent->worldRotation * localRotation;
    }
    dirty = false;
    return world;
}

Matrix4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // Normalising stops rounding errors from building up over repeated Rotate() calls.
    localRotation = glm::normalize(value);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale = value;
    MarkDirty();
    MarkScaleDirty();
}

Vector3 Transform::Position() const {
    return Vector3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const {
    // Called for its side effect of refreshing worldRotation.
    LocalToWorldMatrix();
    return worldRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vector3 Transform::LossyScale() const {
    if (scaleDirty) {
        worldScale = parent ? parent->LossyScale() * localScale : localScale;
        scaleDirty = false;
    }
    return worldScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

void Transform::Translate(const Vector3& offset, Space space) {
    // In Self space the offset is rotated but not scaled, so its length is in world units either
    // way.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion turn = math::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    const Vector3 direction = worldPoint - Position();
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(math::LookRotation(direction, up));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(Rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    // A w of 0 drops the translation, where TransformPoint() uses 1 to keep it.
    return Vector3(LocalToWorldMatrix() * Vector4(local, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 0.0f));
}

void Transform::DetachFromParent() {
    if (!parent) return;
    auto& siblings = parent->children;
    // Relies on a transform with a parent being listed among that parent's children; erasing an
    // end iterator is undefined.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent = nullptr;
}

void Transform::ReserveChildren(int count) {
    if (count > 0) children.reserve(children.size() + static_cast<size_t>(count));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        ReportMisuse({"Transform", Name()}, "detach the descendant first",
                     "SetParent: it cannot become a child of its own descendant");
        return;
    }
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        localScale = scale / parentScale;
        localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
        localPosition = parent ? parent->InverseTransformPoint(position) : position;
    }
    dirty = false;  // force the walks below to reach the children
    scaleDirty = false;
    MarkDirty();
    MarkScaleDirty();
    GetGameObject().OnParentChanged();
}

// Matches the first name against direct children and recurses with the rest. When several children
// share a name, a failed search under one goes on to the next.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return *t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent) {
        if (t == &other) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    // Removal comes first, so the index counts places among the other siblings: in A, B, C, moving
    // A to 1 gives B, A, C.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent ? static_cast<int>(parent->children.size()) : 0);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

}  // namespace engine
