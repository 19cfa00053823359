#pragma once
#include <typeindex>

namespace engine {

/// Per-type order of waking, starting and updating: lower runs first (default 0).
/// Set it before objects of the type are created.
class ExecutionOrder {
public:
    template <class T>
    static void Set(int order) {
        Set(typeid(T), order);
    }
    static void Set(std::type_index type, int order);
    static int Of(std::type_index type);
};

}  // namespace engine
