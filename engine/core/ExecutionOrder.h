#pragma once
#include <typeindex>
#include <unordered_map>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

/// Per-type order of waking, starting and updating in the current engine: lower runs first
/// (default 0). Set it before objects of the type are created.
class ExecutionOrder final : public EngineSystem {
public:
    explicit ExecutionOrder(Engine& /*engine*/) {}

    template <class T>
    static void Set(int order) {
        Set(typeid(T), order);
    }
    static void Set(std::type_index type, int order);
    static int Of(std::type_index type);

private:
    static ExecutionOrder& Get();

    std::unordered_map<std::type_index, int> orders;
};

}  // namespace engine
