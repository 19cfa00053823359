#include "engine/physics/detail/PairFilter.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletLinks.h"

namespace engine::detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
        return false;
    }
    const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
    if (first->isStaticObject() && second->isStaticObject()) return false;
    const Rigidbody* firstBody = Links::BodyOf(first);
    const Rigidbody* secondBody = Links::BodyOf(second);
    if (firstBody && firstBody == secondBody) return false;
    if (firstBody && secondBody && firstBody->SelfCollisionGroup() != 0 &&
        firstBody->SelfCollisionGroup() == secondBody->SelfCollisionGroup())
        return false;
    const bool senses = !first->hasContactResponse() || !second->hasContactResponse();
    const bool moves = !first->isStaticOrKinematicObject() || !second->isStaticOrKinematicObject();
    return senses || moves;
}

}  // namespace engine::detail
