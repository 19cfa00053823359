#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine::detail {

/// The local ads service's developer screen: its state as text, and a close button.
class MediationDebuggerOverlay final : public Behaviour {
public:
    /// Builds the screen showing `report`.
    static MediationDebuggerOverlay& Create(std::string_view report);
    void Close();
};

}  // namespace engine::detail
