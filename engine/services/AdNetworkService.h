#pragma once

namespace engine {

/// A second ad network, started beside the mediation service.
class AdNetworkService {
public:
    virtual ~AdNetworkService() = default;
    virtual void Initialize() = 0;
};

}  // namespace engine
