/*
 * Ties an object's registry slot to its lifetime, from constructor to destructor.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : id(ObjectRegistry::Register(this)) {}

Object::~Object() { ObjectRegistry::Unregister(id); }

}  // namespace engine
