#include "engine/physics/internal/BulletWorld.h"

namespace engine::bullet {

BulletWorld::BulletWorld() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Sleeping and static objects keep their boxes; the engine refreshes the ones it moves.
    world.setForceUpdateAllAabbs(false);
}

}  // namespace engine::bullet
