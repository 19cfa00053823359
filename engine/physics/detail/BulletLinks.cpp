#include "engine/physics/detail/BulletLinks.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {
enum Kind : int { None = 0, OwnObject = 1, Body = 2, SolePart = 3 };
}

void Links::To(btCollisionObject& object, Collider& collider) {
    object.setUserIndex(OwnObject);
    object.setUserPointer(&collider);
}

void Links::To(btCollisionObject& object, Rigidbody& body) {
    object.setUserIndex(Body);
    object.setUserPointer(&body);
}

void Links::ToSolePart(btCollisionObject& object, Collider& part) {
    object.setUserIndex(SolePart);
    object.setUserPointer(&part);
}

Collider* Links::ColliderAt(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    switch (object->getUserIndex()) {
        case OwnObject:
        case SolePart:
            return static_cast<Collider*>(object->getUserPointer());
        case Body:
            return static_cast<Rigidbody*>(object->getUserPointer())->PartAt(childIndex);
        default:
            return nullptr;
    }
}

Rigidbody* Links::BodyOf(const btCollisionObject* object) {
    if (!object) return nullptr;
    switch (object->getUserIndex()) {
        case OwnObject:
        case SolePart:
            return static_cast<Collider*>(object->getUserPointer())->body;
        case Body:
            return static_cast<Rigidbody*>(object->getUserPointer());
        default:
            return nullptr;
    }
}

}  // namespace engine::detail
