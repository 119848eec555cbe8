#include "RirizOdu/Core/Shure/Acn/AcnNetworkConfig.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"
#include "RirizOdu/Core/Shure/Acn/AcnProtocol.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <sstream>

sAcnNetworkConfig sAcnNetworkConfig::FromEnvironment()
{
    if (IsLoopbackOnly()) {
        const char *list = std::getenv("KV_ACN_SLP_TARGETS");
        return Loopback(ParseLoopbackTargets(list ? list : ""), htonl(INADDR_LOOPBACK));
    }
    sAcnNetworkConfig config;
    sockaddr_in group{};
    group.sin_family = AF_INET;
    group.sin_port = htons(AcnProtocol::SLP_PORT);
    group.sin_addr.s_addr = htonl(AcnProtocol::SLP_MULTICAST_GROUP);
    config.mSlpTargets.push_back(group);
    config.mSlpListenPort = AcnProtocol::SLP_PORT;
    return config;
}

// The listen port stays 0, so the system chooses one unless the caller sets it afterwards.
sAcnNetworkConfig sAcnNetworkConfig::Loopback(const std::vector<sockaddr_in> &targets, in_addr_t address)
{
    sAcnNetworkConfig config;
    config.mLoopback = true;
    config.mInterface = "lo";
    config.mLoopbackAddress = address;
    for (const sockaddr_in &target : targets) {
        if (IsLoopbackAddress(target.sin_addr.s_addr))
            config.mSlpTargets.push_back(target);
    }
    return config;
}

std::vector<sockaddr_in> sAcnNetworkConfig::ParseLoopbackTargets(const std::string &list)
{
    std::vector<sockaddr_in> targets;
    std::stringstream entries(list);
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        if (entry.empty())
            continue;
        const size_t colon = entry.rfind(':');
        sockaddr_in target{};
        target.sin_family = AF_INET;
        char *end = nullptr;
        const unsigned long port = colon == std::string::npos ? 0 : std::strtoul(entry.c_str() + colon + 1, &end, 10);
        const bool portOk = colon != std::string::npos && end && *end == '\0' && port > 0 && port <= 0xFFFF;
        if (!portOk || inet_pton(AF_INET, entry.substr(0, colon).c_str(), &target.sin_addr) != 1 ||
            !IsLoopbackAddress(target.sin_addr.s_addr)) {
            ERR_TRACE("discovery target \"%s\" is not a 127.0.0.x:port pair, left out", entry.c_str());
            continue;
        }
        target.sin_port = htons(uint16_t(port));
        targets.push_back(target);
    }
    return targets;
}
