#pragma once
#include "engine/services/ConsentDialogState.h"

namespace engine {

/// What the ads service reports once it is initialised.
struct AdsSdkConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

}  // namespace engine
