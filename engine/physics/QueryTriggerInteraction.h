#pragma once

namespace engine {

/// Whether a physics query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::QueriesHitTriggers() says (true by default)
    Ignore,     // never
    Collide     // always
};

}  // namespace engine
