#include "engine/physics/detail/ContactDispatch.h"

#include <algorithm>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletLinks.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"

namespace engine {

namespace {

// Solid colliders count as touching a little before their surfaces meet, as resting
// contacts hover around zero; triggers only once they overlap.
constexpr float SolidContactGap = 0.01f;

bool IdLess(ObjectId x, ObjectId y) {
    return x.slot != y.slot ? x.slot < y.slot : x.generation < y.generation;
}

Collider* ResolveCollider(ObjectId id) {
    return static_cast<Collider*>(ObjectRegistry::Resolve(id));
}

}  // namespace

Vector3 ContactDispatch::VelocityBefore(const btCollisionObject* object) {
    const Rigidbody* body = detail::Links::BodyOf(object);
    return body ? body->stepStartVelocity : Vector3(0.0f);
}

ContactDispatch::ContactDispatch(detail::BulletWorld& world) : world(world) {
    for (auto* list : {&current, &previous}) list->reserve(1024);
    for (auto* list : {&currentKeys, &previousKeys}) list->reserve(1024);
}

bool ContactDispatch::Before(const Key& x, const Key& y) {
    return x.a != y.a ? x.a < y.a : x.b < y.b;
}

std::uint64_t ContactDispatch::Pack(ObjectId id) {
    return (std::uint64_t{id.slot} << 32) | id.generation;
}

void ContactDispatch::Gather() {
    current.clear();
    currentKeys.clear();
    btDispatcher& dispatcher = world.dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() > 0) Read(manifold);
    }
}

void ContactDispatch::AddTriggerTouch(const Collider& trigger, const Collider& other) {
    Touch& touch = current.emplace_back();
    touch.a = trigger.Id();
    touch.b = other.Id();
    if (IdLess(touch.b, touch.a)) std::swap(touch.a, touch.b);
    touch.trigger = true;
    currentKeys.push_back({Pack(touch.a), Pack(touch.b), static_cast<std::uint32_t>(current.size() - 1)});
}

void ContactDispatch::Read(const btPersistentManifold& manifold) {
    const btCollisionObject* first = manifold.getBody0();
    const btCollisionObject* second = manifold.getBody1();
    const bool trigger = !first->hasContactResponse() || !second->hasContactResponse();
    const float gap = trigger ? 0.0f : SolidContactGap;
    const int count = manifold.getNumContacts();
    int touching = 0;
    for (int p = 0; p < count; ++p) touching += manifold.getContactPoint(p).getDistance() <= gap ? 1 : 0;
    if (touching == 0) return;
    const btManifoldPoint& firstPoint = manifold.getContactPoint(0);
    Collider* a = detail::Links::ColliderAt(first, firstPoint.m_index0);
    Collider* b = detail::Links::ColliderAt(second, firstPoint.m_index1);
    if (!a || !b || a == b) return;
    const bool swapped = IdLess(b->Id(), a->Id());
    if (swapped) {
        std::swap(a, b);
        std::swap(first, second);
    }
    Touch& touch = current.emplace_back();
    touch.a = a->Id();
    touch.b = b->Id();
    touch.trigger = trigger;
    touch.resting = !first->isActive() && !second->isActive();
    currentKeys.push_back({Pack(touch.a), Pack(touch.b), static_cast<std::uint32_t>(current.size() - 1)});
    // Resting pairs raise no hooks, so their details are not needed.
    if (touch.resting) return;
    touch.velocityA = VelocityBefore(first);
    touch.velocityB = VelocityBefore(second);
    const float side = swapped ? -1.0f : 1.0f;  // Bullet's normals point from its second object to its first
    for (int p = 0; p < count && touch.pointCount < touch.points.size(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        if (point.getDistance() > gap) continue;
        ContactPoint& out = touch.points[touch.pointCount++];
        out.point = detail::ToEngine((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        out.normal = detail::ToEngine(point.m_normalWorldOnB) * side;
        out.separation = point.getDistance();
        touch.normal += out.normal;
    }
    const float length = glm::length(touch.normal);
    if (length > 0.0f) touch.normal /= length;
}

void ContactDispatch::Deliver() {
    std::sort(currentKeys.begin(), currentKeys.end(), Before);
    // Several manifolds of one pair (parts of compound shapes meeting twice, or a sweep and
    // an overlap) make one touch.
    const auto same = [](const Key& x, const Key& y) { return x.a == y.a && x.b == y.b; };
    currentKeys.erase(std::unique(currentKeys.begin(), currentKeys.end(), same), currentKeys.end());
    size_t i = 0;
    size_t j = 0;
    while (i < previousKeys.size() || j < currentKeys.size()) {
        if (j == currentKeys.size() || (i < previousKeys.size() && Before(previousKeys[i], currentKeys[j]))) {
            Dispatch(previous[previousKeys[i++].index], Stage::Exit);
            continue;
        }
        const Key& key = currentKeys[j++];
        const Touch& touch = current[key.index];
        if (i == previousKeys.size() || Before(key, previousKeys[i])) {
            Dispatch(touch, Stage::Enter);
        } else {
            if (!touch.resting) Dispatch(touch, Stage::Stay);
            ++i;
        }
    }
    previous.swap(current);
    previousKeys.swap(currentKeys);
    current.clear();
    currentKeys.clear();
}

void ContactDispatch::Dispatch(const Touch& touch, Stage stage) {
    Collider* a = ResolveCollider(touch.a);
    Collider* b = ResolveCollider(touch.b);
    if (!a || !b) return;
    DeliverTo(*a, *b, touch, true, stage);
    // The first side's hooks may have destroyed the scene under both; look again.
    a = ResolveCollider(touch.a);
    b = ResolveCollider(touch.b);
    if (a && b) DeliverTo(*b, *a, touch, false, stage);
}

void ContactDispatch::DeliverTo(Collider& self, Collider& other, const Touch& touch, bool selfIsA,
                                Stage stage) {
    std::array<ContactPoint, 4> points = touch.points;
    Collision collision;
    const Collision* info = nullptr;
    if (!touch.trigger) {
        const float sign = selfIsA ? 1.0f : -1.0f;
        if (stage != Stage::Exit) {
            for (std::uint8_t p = 0; p < touch.pointCount; ++p) points[p].normal *= sign;
            collision.normal = touch.normal * sign;
            collision.contacts = std::span<const ContactPoint>(points.data(), touch.pointCount);
        }
        collision.collider = &other;
        collision.rigidbody = other.AttachedRigidbody();
        collision.gameObject = &other.GetGameObject();
        collision.thisCollider = &self;
        collision.relativeVelocity =
            selfIsA ? touch.velocityB - touch.velocityA : touch.velocityA - touch.velocityB;
        info = &collision;
    }
    GameObject& own = self.GetGameObject();
    const Rigidbody* body = self.AttachedRigidbody();
    const ObjectId bodyObject =
        body && &body->GetGameObject() != &own ? body->GetGameObject().Id() : ObjectId{};
    const ObjectId otherId = other.Id();
    DeliverToObject(own, other, info, touch.trigger, stage);
    auto* bodyOwner = static_cast<GameObject*>(ObjectRegistry::Resolve(bodyObject));
    if (bodyOwner && ObjectRegistry::Resolve(otherId))
        DeliverToObject(*bodyOwner, other, info, touch.trigger, stage);
}

void ContactDispatch::DeliverToObject(GameObject& receiver, Collider& other, const Collision* collision,
                                      bool trigger, Stage stage) {
    if (receiver.IsDestroyPending() || !receiver.ActiveInHierarchy()) return;
    const ObjectId receiverId = receiver.Id();
    const ObjectId otherId = other.Id();
    // Hooks may add components; they are reached too. Removal waits for the end of the frame.
    for (size_t c = 0; c < receiver.Components().size(); ++c) {
        auto* behaviour = dynamic_cast<Behaviour*>(receiver.Components()[c].get());
        if (!behaviour || !behaviour->IsActiveAndEnabled() || behaviour->IsDestroyPending()) continue;
        Call(*behaviour, other, collision, trigger, stage);
        if (!ObjectRegistry::Resolve(receiverId) || !ObjectRegistry::Resolve(otherId)) return;
    }
}

void ContactDispatch::Call(Behaviour& behaviour, Collider& other, const Collision* collision, bool trigger,
                           Stage stage) {
    if (trigger) {
        switch (stage) {
            case Stage::Enter:
                behaviour.OnTriggerEnter(other);
                break;
            case Stage::Stay:
                behaviour.OnTriggerStay(other);
                break;
            case Stage::Exit:
                behaviour.OnTriggerExit(other);
                break;
        }
        return;
    }
    switch (stage) {
        case Stage::Enter:
            behaviour.OnCollisionEnter(*collision);
            break;
        case Stage::Stay:
            behaviour.OnCollisionStay(*collision);
            break;
        case Stage::Exit:
            behaviour.OnCollisionExit(*collision);
            break;
    }
}

}  // namespace engine
