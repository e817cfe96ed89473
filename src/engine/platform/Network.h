// Whether the machine could reach the network. Only the system is asked, and nothing is sent: it is
// reachable while some interface other than loopback is up and running with an address that leads
// beyond its own link.
#pragma once

struct ifaddrs;

namespace engine {

// Over the system's list of interfaces, as getifaddrs gives it.
bool AnyInterfaceLeadsOutside(const ifaddrs* first);

// False also when the system cannot say.
bool SystemHasNetwork();

}  // namespace engine
