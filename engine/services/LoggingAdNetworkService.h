#pragma once
#include "engine/services/AdNetworkService.h"

namespace engine {

/// Stand-in for a second ad network: logs and counts its initialisations.
class LoggingAdNetworkService final : public AdNetworkService {
public:
    void Initialize() override;
    int Initializations() const { return initializations; }

private:
    int initializations = 0;
};

}  // namespace engine
