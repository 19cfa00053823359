/*
 * Forwards transform, name and tag queries to the owning object, which must be set before any
 * call.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::GetTransform() const { return owner->GetTransform(); }

const std::string& Component::Name() const { return owner->Name(); }

bool Component::CompareTag(const std::string& tag) const { return owner->CompareTag(tag); }

}  // namespace engine
