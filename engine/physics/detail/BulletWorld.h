#pragma once
#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/PairFilter.h"

namespace engine::detail {

/// The Bullet objects behind one PhysicsWorld, configured the way the engine uses them.
struct BulletWorld {
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
};

}  // namespace engine::detail
