// Where the ACN stack listens and whom discovery asks, read once at start.
#pragma once

#include <netinet/in.h>

#include <chrono>

#include <string>
#include <vector>

struct sAcnNetworkConfig
{
    // Loopback mode: every socket on 127.0.0.x, discovery requests to
    // mSlpTargets only, nothing sent outside 127.0.0.0/8, no multicast.
    bool mLoopback = false;
    std::string mInterface = "en0";
    // The address taken in loopback mode (network byte order).
    in_addr_t mLoopbackAddress = htonl(INADDR_LOOPBACK);
    // Discovery request targets: the SLP multicast group on the LAN, the
    // listed 127.0.0.x:port pairs on loopback.
    std::vector<sockaddr_in> mSlpTargets;
    // The port a service agent answers on; 0 lets the system choose.
    uint16_t mSlpListenPort = 0;
    // A network layer that does not open is tried again every check: its
    // reason is traced once, then the failures are counted this often.
    std::chrono::milliseconds mOpenFailureCountPeriod{60000};

    // Loopback mode when IsLoopbackOnly(), with the targets of the setting
    // KV_ACN_SLP_TARGETS ("127.0.0.2:4270,127.0.0.3:4271"); LAN mode
    // otherwise, on "en0", the multicast group and port 427.
    static sAcnNetworkConfig FromEnvironment();
    static sAcnNetworkConfig Loopback(const std::vector<sockaddr_in> &targets, in_addr_t address);
    // Reads "a.b.c.d:port,…"; entries outside 127.0.0.0/8 are traced and left out.
    static std::vector<sockaddr_in> ParseLoopbackTargets(const std::string &list);
};

// True for an address in 127.0.0.0/8 (network byte order).
inline bool IsLoopbackAddress(in_addr_t address)
{
    return (ntohl(address) >> 24) == 127;
}
