/*
 * Keeps one table from type to execution order, shared by all engines and read when a behaviour is
 * attached.
 */
#include "engine/core/ExecutionOrder.h"

#include <unordered_map>

namespace engine {

namespace {
// Function-local, so it exists even if a static initialiser calls Set.
std::unordered_map<std::type_index, int>& Orders() {
    static std::unordered_map<std::type_index, int> orders;
    return orders;
}
}  // namespace

void ExecutionOrder::Set(std::type_index type, int order) { Orders()[type] = order; }

int ExecutionOrder::Of(std::type_index type) {
    const auto found = Orders().find(type);
    return found == Orders().end() ? 0 : found->second;
}

}  // namespace engine
