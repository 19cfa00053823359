/*
 * Answers whether the device has a network: a forced value wins if one is set, otherwise the
 * system's interface list is walked afresh. No answer is cached, so an unforced call sees the
 * interfaces as they are at that moment. The override sits behind a mutex, so one thread can
 * change it while another asks.
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <mutex>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

std::mutex overrideMutex;
std::optional<NetworkReachability> overrideReachability;

// IFF_RUNNING as well as IFF_UP: an interface that is up without a carrier (an unplugged cable)
// keeps its address but reaches nothing.
bool IsUsable(const ifaddrs& entry) {
    // getifaddrs may list an interface without an address, so the pointer is tested before its
    // family is read.
    if (entry.ifa_addr == nullptr) return false;
    int family = entry.ifa_addr->sa_family;
    bool hasAddress = family == AF_INET || family == AF_INET6;
    unsigned int flags = entry.ifa_flags;
    return hasAddress && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
}

NetworkReachability FromSystem() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        spdlog::warn("Network: cannot list the network interfaces: {}",
                     std::generic_category().message(errno));
        return NetworkReachability::NotReachable;
    }
    NetworkReachability result = Network::FromInterfaces(interfaces);
    freeifaddrs(interfaces);
    return result;
}

}  // namespace

NetworkReachability Network::Reachability() {
    {
        std::lock_guard lock(overrideMutex);
        if (overrideReachability) return *overrideReachability;
    }
    return FromSystem();
}

// The first usable entry settles the answer, and a null list gives NotReachable. Carrier data is
// never reported from here; that value can only come from the override.
NetworkReachability Network::FromInterfaces(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        if (IsUsable(*entry)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

void Network::SetOverride(std::optional<NetworkReachability> reachability) {
    std::lock_guard lock(overrideMutex);
    overrideReachability = reachability;
}

}  // namespace engine
