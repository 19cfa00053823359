#pragma once

namespace engine {

/// How the device can reach the internet, if at all.
enum class NetworkReachability {
    NotReachable,                    ///< No usable network interface.
    ReachableViaCarrierDataNetwork,  ///< A mobile data connection.
    ReachableViaLocalAreaNetwork,    ///< Wi-Fi or a wired network.
};

}  // namespace engine
