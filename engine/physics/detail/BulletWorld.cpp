#include "engine/physics/detail/BulletWorld.h"

namespace engine::detail {

BulletWorld::BulletWorld() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Sleeping and static objects keep their boxes; the engine refreshes the ones it moves.
    world.setForceUpdateAllAabbs(false);
    // Many bodies move every step (volleys, falling ragdolls): finding their new pairs in one
    // pass over the trees is cheaper than a search for each moved box.
    broadphase.m_deferedcollide = true;
}

}  // namespace engine::detail
