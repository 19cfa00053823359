#pragma once
#include "engine/core/ObjectRegistry.h"

namespace engine {

/// Base of everything a Handle can refer to. Objects are not copyable; their
/// identity is their id, which goes stale when they are destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// This object's id (valid while the object lives).
    ObjectId Id() const { return id; }

private:
    ObjectId id;
};

}  // namespace engine
