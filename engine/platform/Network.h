#pragma once

#include <optional>

#include "engine/platform/NetworkReachability.h"

struct ifaddrs;

namespace engine {

/// What kind of network the device has right now.
class Network {
public:
    /// The override if one is set, else what the system's interfaces say.
    static NetworkReachability Reachability();
    /// Local area when a non-loopback interface in the list is up, running and has an IPv4 or IPv6 address.
    static NetworkReachability FromInterfaces(const ifaddrs* interfaces);
    /// Forces the answer (for tests and the settings); nullopt goes back to asking the system.
    static void SetOverride(std::optional<NetworkReachability> reachability);
};

}  // namespace engine
