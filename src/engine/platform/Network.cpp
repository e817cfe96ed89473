/*
 * Walks the system's interface list and stops at the first entry that leads outside.
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <memory>

namespace engine {
namespace {

bool LeadsOutside(const ifaddrs& link) {
  constexpr unsigned kWanted = IFF_UP | IFF_RUNNING;
  // One comparison asks for up and running both set and loopback clear. An interface without an
  // address has a null ifa_addr.
  if (!link.ifa_addr || (link.ifa_flags & (kWanted | IFF_LOOPBACK)) != kWanted) return false;
  // Families other than IPv4 and IPv6, such as link-layer entries, do not count.
  if (link.ifa_addr->sa_family != AF_INET6) return link.ifa_addr->sa_family == AF_INET;
  // Every IPv6 interface has a link-local address, cable or not.
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(link.ifa_addr)->sin6_addr);
}

}  // namespace

bool AnyInterfaceLeadsOutside(const ifaddrs* first) {
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if (LeadsOutside(*link)) return true;
  }
  return false;
}

bool SystemHasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Owns the list from here on; a failed getifaddrs leaves nothing to free.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
  return AnyInterfaceLeadsOutside(first);
}

}  // namespace engine
