#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Space.h"

namespace engine {

/// Position, rotation and scale of a game object, relative to its parent.
/// World values are derived lazily and cached until the object or a parent moves.
class Transform : public Component {
public:
    ~Transform() override;

    // Local placement.
    const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value);
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value);
    /// Local Euler angles in degrees (z, then x, then y).
    Vector3 LocalEulerAngles() const { return math::EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }

    // World placement.
    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    /// Scale in the world, ignoring any skew from rotated non-uniform parents.
    Vector3 LossyScale() const;
    /// Sets world position and rotation at once.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // Directions in the world.
    Vector3 Forward() const { return Rotation() * math::Forward; }
    Vector3 Right() const { return Rotation() * math::Right; }
    Vector3 Up() const { return Rotation() * math::Up; }
    /// Turns the object so that its forward is `direction`.
    void SetForward(const Vector3& direction) { SetRotation(math::LookRotation(direction, math::Up)); }

    // Movement.
    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    /// Turns forward towards a world point, keeping up as close to `up` as possible.
    void LookAt(const Vector3& worldPoint, const Vector3& up = math::Up);

    // Conversions between this object's space and the world.
    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    /// Rotates a direction (no scale).
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;
    /// Rotates and scales a vector (no translation).
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    // Hierarchy.
    Transform* Parent() const { return parent; }
    /// Moves under a new parent (nullptr for the scene root). With `worldPositionStays`
    /// the world placement is kept; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    /// Makes room for `count` more children, so adding them later allocates nothing.
    void ReserveChildren(int count);
    /// A descendant by name; "a/b" walks down by names.
    Transform* Find(std::string_view path) const;
    Transform& Root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    /// Set whenever the placement changes; callers may clear it.
    bool hasChanged = true;

protected:
    /// Called when this transform's world placement may have changed.
    virtual void OnPlacementChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void MarkScaleDirty();
    void DetachFromParent();

    Vector3 localPosition{0.0f};
    Quaternion localRotation = math::Identity();
    Vector3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable Matrix4 world{1.0f};
    mutable Quaternion worldRotation = math::Identity();
    mutable Vector3 worldScale{1.0f};
    mutable bool dirty = true;
    // World scale has its own flag: turning and moving, which happen every frame, leave it as it is.
    mutable bool scaleDirty = true;
};

}  // namespace engine
