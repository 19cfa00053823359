#include "engine/platform/Network.h"

#include <ifaddrs.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/em_asm.h>
#endif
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
    if (entry.ifa_addr == nullptr) return false;
    int family = entry.ifa_addr->sa_family;
    bool hasAddress = family == AF_INET || family == AF_INET6;
    unsigned int flags = entry.ifa_flags;
    return hasAddress && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
}

#ifdef __EMSCRIPTEN__
// A page sees no interfaces; the browser says whether it is online.
NetworkReachability FromSystem() {
    const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
#else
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
#endif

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
