#pragma once
#include <string_view>

namespace engine {

/// An install-attribution service.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    /// Switches the service's own debug output.
    virtual void SetIsDebug(bool debug) = 0;
    /// Gives the developer key and the store id of the app.
    virtual void InitSdk(std::string_view devKey, std::string_view appId) = 0;
    /// Begins tracking this install.
    virtual void StartSdk() = 0;
};

}  // namespace engine
