#pragma once
#include "engine/core/Behaviour.h"

namespace Analytics {

/// A developer button that opens the ads service's mediation debugger.
class MediationDebuggerButton : public engine::Behaviour {
public:
    void OpenMediationDebugger();
};

}  // namespace Analytics
