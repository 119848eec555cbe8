/*
 * Keeps an endpoint's start-up parameters and turns a peer's socket address into text, leaving
 * opening, sending and receiving to derived classes.
 */
#include "ExternalProtocolInterfaceNetworkBase.h"

#include <netdb.h>
#include <sys/socket.h>
#include <utility>

cExternalProtocolInterfaceNetworkBase::cExternalProtocolInterfaceNetworkBase(std::vector<std::string> parameters)
    : mParameters(std::move(parameters))
{
}

cExternalProtocolInterfaceNetworkBase::~cExternalProtocolInterfaceNetworkBase() = default;

bool cExternalProtocolInterfaceNetworkBase::GetDeviceHostName(const sockaddr *address, unsigned length,
                                                              std::string &host, std::string &service) const
{
    host.clear();
    service.clear();
    if (!address || length == 0)
        return false;
    char hostText[NI_MAXHOST];
    char serviceText[NI_MAXSERV];
    // Only the service is forced to digits: without NI_NAMEREQD an address that has no name yields
    // its numeric text as host. The lookup may block on the resolver.
    if (getnameinfo(address, static_cast<socklen_t>(length), hostText, sizeof(hostText), serviceText,
                    sizeof(serviceText), NI_NUMERICSERV) != 0)
        return false;
    host = hostText;
    service = serviceText;
    return true;
}
