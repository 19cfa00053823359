#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

/// Decides which pairs Bullet tracks: the layers must collide both ways, the two must not
/// belong to one body, and at least one must be able to move the other or sense it (a
/// trigger); two static objects never pair.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace engine::detail
