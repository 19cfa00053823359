/*
 * Passes a button press on to the ads service, which is asked to show its mediation debugger.
 */
#include "game/Analytics/MediationDebuggerButton.h"

#include "engine/services/AdsService.h"
#include "engine/services/Services.h"

namespace Analytics {

void MediationDebuggerButton::OpenMediationDebugger() {
    engine::Services::Ads().ShowMediationDebugger();
}

}  // namespace Analytics
