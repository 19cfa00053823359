#include "engine/core/ExecutionOrder.h"

#include "engine/core/Engine.h"

namespace engine {

ExecutionOrder& ExecutionOrder::Get() {
    return Engine::Current().System<ExecutionOrder>();
}

void ExecutionOrder::Set(std::type_index type, int order) {
    Get().orders[type] = order;
}

int ExecutionOrder::Of(std::type_index type) {
    const std::unordered_map<std::type_index, int>& orders = Get().orders;
    const auto found = orders.find(type);
    return found == orders.end() ? 0 : found->second;
}

}  // namespace engine
