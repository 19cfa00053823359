#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/physics/ContactPoint.h"

class btCollisionObject;
class btPersistentManifold;

namespace engine {

class Behaviour;
class Collider;
class GameObject;
struct Collision;

namespace detail {
struct BulletWorld;
}

/// Finds which pairs of colliders touch after each step and delivers the enter, stay and
/// exit hooks to the behaviours of both sides. Pairs are kept by collider id, so a collider
/// destroyed or switched off between steps simply drops out; nothing is read from Bullet
/// while hooks run, so hooks may add, remove, switch or destroy anything.
class ContactDispatch {
public:
    explicit ContactDispatch(detail::BulletWorld& world);

    /// Reads the touching pairs from Bullet's contact manifolds (right after a step).
    void Gather();
    /// Adds a trigger touch found another way (a fast trigger swept through `other` in the step).
    void AddTriggerTouch(const Collider& trigger, const Collider& other);
    /// Delivers the hooks for the pairs gathered, against those of the step before.
    void Deliver();

private:
    /// Two colliders that touch; `a` is the one with the smaller id.
    struct Touch {
        ObjectId a;
        ObjectId b;
        bool trigger = false;
        bool resting = false;  // both sides asleep or static: no stay hooks
        std::uint8_t pointCount = 0;
        std::array<ContactPoint, 4> points;  // normals point from b towards a
        Vector3 normal{0.0f};                // mean of the points' normals
        Vector3 velocityA{0.0f};             // body velocities before the step
        Vector3 velocityB{0.0f};
    };
    /// Where a touch sits in the order of pairs.
    struct Key {
        std::uint64_t a;
        std::uint64_t b;
        std::uint32_t index;  // into the list of touches
    };
    enum class Stage { Enter, Stay, Exit };

    static bool Before(const Key& x, const Key& y);
    static std::uint64_t Pack(ObjectId id);
    void Read(const btPersistentManifold& manifold);
    static Vector3 VelocityBefore(const btCollisionObject* object);
    void Dispatch(const Touch& touch, Stage stage);
    /// Delivers one side: to the collider's object and, when different, its body's object.
    void DeliverTo(Collider& self, Collider& other, const Touch& touch, bool selfIsA, Stage stage);
    void DeliverToObject(GameObject& receiver, Collider& other, const Collision* collision, bool trigger,
                         Stage stage);
    static void Call(Behaviour& behaviour, Collider& other, const Collision* collision, bool trigger,
                     Stage stage);

    detail::BulletWorld& world;
    std::vector<Touch> current;
    std::vector<Touch> previous;
    std::vector<Key> currentKeys;  // sorted by pair
    std::vector<Key> previousKeys;
};

}  // namespace engine
