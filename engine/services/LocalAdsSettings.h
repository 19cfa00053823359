#pragma once
#include <vector>

#include "engine/services/ConsentDialogState.h"

namespace engine {

/// How the local ads service behaves: what it reports and how long things take.
struct LocalAdsSettings {
    /// What a load of a rewarded video gives, in turn; the list repeats.
    enum class LoadOutcome { Loaded, Failed };

    /// Seconds from InitializeSdk to the initialised notice.
    float initSeconds = 0.5f;
    /// The consent state the initialised notice carries.
    ConsentDialogState consentDialogState = ConsentDialogState::Applies;
    /// Seconds a load takes before it reports.
    float loadSeconds = 1.0f;
    /// Outcomes of successive loads; an empty list always loads.
    std::vector<LoadOutcome> loadOutcomes{LoadOutcome::Loaded};
    /// Seconds of the video's countdown before the reward is earned.
    float videoSeconds = 5.0f;
};

}  // namespace engine
