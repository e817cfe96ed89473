/*
 * Checks three services of the platform: whether the network can be reached, the clock in ticks,
 * and the local publisher. The network test builds the system's interface list by hand from Link
 * objects, so it does not depend on the machine it runs on. The publisher test runs frames, since
 * its answer arrives in a later one.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <chrono>

#include "engine/platform/Network.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// One interface of the system's list, with the address it is given as text.
struct Link {
  // An IPv4 or IPv6 link needs an address text, as inet_pton reads it. With AF_UNSPEC ifa_addr
  // stays null, as it may in the system's list for an interface without an address.
  Link(unsigned flags, int family, const char* address = nullptr) {
    entry.ifa_flags = flags;
    if (family == AF_INET6) {
      ipv6.sin6_family = AF_INET6;
      inet_pton(AF_INET6, address, &ipv6.sin6_addr);
      entry.ifa_addr = reinterpret_cast<sockaddr*>(&ipv6);
    } else if (family == AF_INET) {
      ipv4.sin_family = AF_INET;
      inet_pton(AF_INET, address, &ipv4.sin_addr);
      entry.ifa_addr = reinterpret_cast<sockaddr*>(&ipv4);
    } else if (family != AF_UNSPEC) {
      other.sa_family = static_cast<sa_family_t>(family);
      entry.ifa_addr = &other;
    }
  }
  // The entry points into its own object, so the entry of a copy would still point into the
  // original.
  Link(const Link&) = delete;

  ifaddrs entry{};
  sockaddr_in ipv4{};
  sockaddr_in6 ipv6{};
  sockaddr other{};
};

TEST(Network, IsReachableOnlyThroughAnInterfaceThatLeadsOutside) {
  constexpr unsigned kOn = IFF_UP | IFF_RUNNING;
  const struct {
    unsigned flags;
    int family;
    const char* address;
    bool leadsOutside;
  } cases[] = {
      {kOn, AF_INET, "192.168.1.20", true},
      {kOn, AF_INET6, "2001:db8::7", true},
      {kOn | IFF_LOOPBACK, AF_INET, "127.0.0.1", false},
      {kOn | IFF_LOOPBACK, AF_INET6, "::1", false},
      {IFF_UP, AF_INET, "192.168.1.20", false},  // no cable
      {0, AF_INET, "192.168.1.20", false},
      {kOn, AF_INET6, "fe80::1", false},
      {kOn, AF_PACKET, nullptr, false},
      {kOn, AF_UNSPEC, nullptr, false},
  };
  for (int index = 0; const auto& [flags, family, address, leadsOutside] : cases) {
    const Link link(flags, family, address);
    EXPECT_EQ(AnyInterfaceLeadsOutside(&link.entry), leadsOutside) << "case " << index++;
  }

  const Link loopback(kOn | IFF_LOOPBACK, AF_INET, "127.0.0.1"), wired(kOn, AF_INET, "10.0.0.2");
  // The copied entries still point at the addresses inside the two links, which must outlive the
  // list. The loopback comes first, so the search has to go on past an entry that does not count.
  ifaddrs list[] = {loopback.entry, wired.entry};
  list[0].ifa_next = &list[1];
  EXPECT_TRUE(AnyInterfaceLeadsOutside(list));
  EXPECT_FALSE(AnyInterfaceLeadsOutside(nullptr));
}

// Saved times are read back in the same ticks, so the count must start where other readers start it.
TEST(UtcTicks, CountTenMillionASecondFromTheStartOfTheYearOne) {
  // The 719,162 days from the start of the year 1 to 1970 are 62,135,596,800 seconds, at ten
  // million ticks each.
  constexpr std::int64_t kUnixEpoch = 621'355'968'000'000'000;
  const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t expected =
      kUnixEpoch + std::chrono::duration_cast<std::chrono::microseconds>(sinceUnixEpoch).count() * 10;
  // A double is exact only to 128 ticks at this size, which is nothing against the second allowed
  // here.
  EXPECT_NEAR(static_cast<double>(SystemUtcTicks()), static_cast<double>(expected), kTicksPerSecond);
}

class LocalPublisher : public RuntimeTest {};

TEST_F(LocalPublisher, IsReadyInALaterFrameWithoutConsentAndLogsTheLevelEvents) {
  std::vector<bool> consents;
  platform.publisher().WhenReady(Spawn(), [&](bool ads, bool tracking) { consents = {ads, tracking}; });
  EXPECT_TRUE(consents.empty());
  Frames(2);
  EXPECT_THAT(consents, ElementsAre(false, false));

  platform.publisher().LevelStarted(4);
  platform.publisher().LevelFinished(true, 10, 4);
  EXPECT_THAT(platform.notes, ElementsAre("level 4 started", "level 4 finished: complete, score 10"));
}

}  // namespace
}  // namespace engine
