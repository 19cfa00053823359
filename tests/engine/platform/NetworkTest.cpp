/*
 * Tests how network reachability is judged from the system's list of interfaces. Made-up
 * interfaces are linked into the form getifaddrs returns and passed to FromInterfaces, so the
 * rules can be checked without depending on the machine's network. The last test uses the real
 * state, with an override on top.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Network.h"

namespace engine {
namespace {

struct FakeInterface {
    unsigned int flags;
    std::optional<sa_family_t> family;  // nullopt stands for an entry without an address.
};

// Builds the linked list getifaddrs would return and classifies it.
NetworkReachability Classify(const std::vector<FakeInterface>& fakes) {
    // Both vectors get their full size up front, because the entries point into them and growth
    // would move the elements. The list lives only as long as this call.
    std::vector<sockaddr_storage> addresses(fakes.size());
    std::vector<ifaddrs> entries(fakes.size());
    for (size_t i = 0; i < fakes.size(); ++i) {
        addresses[i].ss_family = fakes[i].family.value_or(0);
        entries[i].ifa_flags = fakes[i].flags;
        // A null address is legal in a real list, so it is passed on as such and must not be read.
        entries[i].ifa_addr = !fakes[i].family ? nullptr : reinterpret_cast<sockaddr*>(&addresses[i]);
        entries[i].ifa_next = i + 1 < fakes.size() ? &entries[i + 1] : nullptr;
    }
    // With no interfaces the list is a null pointer, as an empty linked list would be.
    return Network::FromInterfaces(entries.empty() ? nullptr : entries.data());
}

TEST(Network, LocalAreaNeedsARunningNonLoopbackInterfaceWithAnIpAddress) {
    constexpr unsigned int running = IFF_UP | IFF_RUNNING;
    constexpr auto none = NetworkReachability::NotReachable;
    constexpr auto local = NetworkReachability::ReachableViaLocalAreaNetwork;
    struct Case {
        const char* name;
        std::vector<FakeInterface> interfaces;
        NetworkReachability expected;
    };
    // One entry that is up, running, not loopback and has an IPv4 or IPv6 address is enough.
    // IFF_UP without IFF_RUNNING, as with an unplugged cable, does not count, nor does a
    // link-layer address. In the last case an entry without an address is skipped and the one
    // after it still decides.
    const Case cases[] = {
        {"no interfaces", {}, none},
        {"loopback only", {{running | IFF_LOOPBACK, AF_INET}, {running | IFF_LOOPBACK, AF_INET6}}, none},
        {"wired IPv4", {{running | IFF_LOOPBACK, AF_INET}, {running, AF_INET}}, local},
        {"IPv6 only", {{running, AF_INET6}}, local},
        {"down", {{0, AF_INET}}, none},
        {"up without carrier", {{IFF_UP, AF_INET}}, none},
        {"link layer only", {{running, AF_PACKET}}, none},
        {"entry without address", {{running, std::nullopt}, {running, AF_INET}}, local},
    };
    for (const Case& c : cases) EXPECT_EQ(Classify(c.interfaces), c.expected) << c.name;
}

TEST(Network, OverrideWinsUntilCleared) {
    NetworkReachability system = Network::Reachability();
    // None of the cases above gives the carrier value, so seeing it points to the override.
    Network::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // Clearing brings back the value read at the start, and no later test inherits the override.
    Network::SetOverride(std::nullopt);
    EXPECT_EQ(Network::Reachability(), system);
}

}  // namespace
}  // namespace engine
