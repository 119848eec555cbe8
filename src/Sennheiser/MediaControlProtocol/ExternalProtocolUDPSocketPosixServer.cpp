/*
 * Opens, serves and closes one bound datagram socket, and resolves peer addresses for its callers.
 * Opening resolves the local service to an address list, which is kept because the bound entry
 * points into it. Receiving does not wait for data, and sending reports how many bytes went out so
 * that a caller can keep a remainder. Failures come back as -1 or false, mostly with a console
 * line, and not as exceptions of this class.
 */
#include "ExternalProtocolUDPSocketPosixServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace ExternalProtocolUDPSocketPosixServerDetail
{
constexpr const char *LOOPBACK_ADDRESS = "127.0.0.1";

// The numeric text of an IPv4 or IPv6 address; "Unknown AF" for any other family.
std::string NumericAddressText(const sockaddr *address)
{
    // INET6_ADDRSTRLEN covers the longest IPv6 text with its terminator, so an IPv4 text fits as
    // well.
    char text[INET6_ADDRSTRLEN] = {};
    const void *raw = nullptr;
    if (address->sa_family == AF_INET)
        raw = &reinterpret_cast<const sockaddr_in *>(address)->sin_addr;
    else if (address->sa_family == AF_INET6)
        raw = &reinterpret_cast<const sockaddr_in6 *>(address)->sin6_addr;
    // The pointer stays null for a family other than the two above, and a failed conversion ends
    // in the same text.
    if (!raw || !inet_ntop(address->sa_family, raw, text, sizeof(text)))
        return "Unknown AF";
    return text;
}
} // namespace ExternalProtocolUDPSocketPosixServerDetail

cExternalProtocolUDPSocketPosixServer::cExternalProtocolUDPSocketPosixServer(std::vector<std::string> parameters)
    : cExternalProtocolInterfaceNetworkBase(std::move(parameters))
{
}

cExternalProtocolUDPSocketPosixServer::~cExternalProtocolUDPSocketPosixServer()
{
    // The virtual call resolves to this class's own version, since any derived part is already
    // destroyed at this point.
    CloseInterface();
    ReleaseAddressList();
}

void cExternalProtocolUDPSocketPosixServer::ReleaseAddressList()
{
    if (mAddressList)
        freeaddrinfo(mAddressList);
    mAddressList = nullptr;
    // The bound entry is a pointer into the freed list, so the two must be cleared together.
    mBoundEntry = nullptr;
}

int cExternalProtocolUDPSocketPosixServer::OpenInterface(bool ipv4Only)
{
    // This check comes before the close below: with no parameters the call fails and leaves a
    // socket that is already open as it was.
    if (mParameters.empty())
        return -1;
    mService = mParameters.front();
    if (IsOpen())
        CloseInterface();
    ReleaseAddressList();

    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    // With a null node this flag yields the wildcard address, which accepts datagrams on every
    // local address. With the loopback node given, the flag has no effect.
    hints.ai_flags = AI_PASSIVE;
    hints.ai_family = ipv4Only ? AF_INET : AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    const char *node = mLoopbackOnly ? ExternalProtocolUDPSocketPosixServerDetail::LOOPBACK_ADDRESS : nullptr;
    const int resolved = getaddrinfo(node, mService.c_str(), &hints, &mAddressList);
    if (resolved != 0)
    {
        // Nothing was allocated that could be freed, and a null list makes a later
        // ReleaseAddressList skip freeaddrinfo.
        mAddressList = nullptr;
        std::cout << "GetAddrInfo: \n" << gai_strerror(resolved) << std::endl;
        return -1;
    }

    // An address family for which the system gives no socket is passed over, for instance IPv6 on
    // a host without it.
    for (addrinfo *entry = mAddressList; entry; entry = entry->ai_next)
    {
        const int handle = socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
        if (handle < 0)
        {
            std::cerr << "ExternalProtocolUDPSocketPosix: " << std::strerror(errno) << std::endl;
            continue;
        }
        if (bind(handle, entry->ai_addr, entry->ai_addrlen) == 0)
        {
            // The entry belongs to mAddressList, which therefore stays allocated until the next
            // open or the destructor.
            mBoundEntry = entry;
            mSocketHandle = handle;
            return mSocketHandle;
        }
        std::cerr << "ExternalProtocolUDPSocketPosixServer: failed to bind to port" << std::endl;
        close(handle);
        break;
    }
    std::cerr << "ExternalProtocolUDPSocketPosixServer: Unable to connect to device" << std::endl;
    mSocketHandle = -1;
    return -1;
}

void cExternalProtocolUDPSocketPosixServer::CloseInterface()
{
    if (IsOpen())
        close(mSocketHandle);
    // The system may give the closed number to another descriptor, so it must not be kept.
    mSocketHandle = -1;
}

int cExternalProtocolUDPSocketPosixServer::GetMessageWithSenderInfo(unsigned char *buffer, unsigned capacity,
                                                                    sockaddr *senderAddress, unsigned *addressLength)
{
    // A null buffer is accepted only together with a capacity of zero.
    if (!IsOpen() || (!buffer && capacity > 0))
        return -1;
    std::lock_guard<std::mutex> lock(mReceiveMutex);
    // In and out value: it starts as the room in the caller's address buffer and ends as the
    // length of the sender's address. If either pointer is null, no sender is reported at all.
    socklen_t length = (senderAddress && addressLength) ? static_cast<socklen_t>(*addressLength) : 0;
    // MSG_DONTWAIT returns at once when nothing is queued, so the mutex is not held while waiting
    // for traffic. A datagram longer than `capacity` is cut and its rest is lost. A result of 0 is
    // an empty datagram, not a closed connection.
    const ssize_t received = recvfrom(mSocketHandle, buffer, capacity, MSG_DONTWAIT,
                                      (senderAddress && addressLength) ? senderAddress : nullptr,
                                      (senderAddress && addressLength) ? &length : nullptr);
    if (received < 0)
    {
        // An empty queue is the normal end of a read loop, so it gives -1 without a console line.
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            std::cerr << "cExternalProtocolUDPSocketPosixServer: Error receiving message: " << std::strerror(errno)
                      << std::endl;
        return -1;
    }
    if (senderAddress && addressLength)
        *addressLength = static_cast<unsigned>(length);
    return static_cast<int>(received);
}

int cExternalProtocolUDPSocketPosixServer::SendMessageWithDestination(const unsigned char *bytes, unsigned length,
                                                                      const sockaddr *destination,
                                                                      unsigned addressLength)
{
    if (!IsOpen())
    {
        std::cerr << "cExternalProtocolUDPSocketPosixServer: Error sending message connection not initialised"
                  << std::endl;
        return -1;
    }
    // Null bytes with a length of zero pass, which sends an empty datagram.
    if ((!bytes && length > 0) || !destination)
    {
        std::cerr << "cExternalProtocolUDPSocketPosixServer: Error sending message: no data or destination"
                  << std::endl;
        return -1;
    }
    std::lock_guard<std::mutex> lock(mSendMutex);
    const ssize_t sent = sendto(mSocketHandle, bytes, length, 0, destination, static_cast<socklen_t>(addressLength));
    if (sent < 0)
    {
        std::cerr << "cExternalProtocolUDPSocketPosixServer: Error sending message" << ": " << std::strerror(errno)
                  << std::endl;
        return -1;
    }
    // The true count is returned, so a caller can drop the sent part and offer the rest again.
    if (static_cast<unsigned>(sent) != length)
    {
        std::cerr << "cExternalProtocolUDPSocketPosixServer: Error sending message: buffer length is " << length
                  << " and bytes sent is " << sent << std::endl;
        return static_cast<int>(sent);
    }
    return static_cast<int>(length);
}

// Resolves a host and service to a numeric peer address. An entry counts as usable when a socket
// of its kind can be created here, which says nothing about whether the peer can be reached. The
// outputs stay untouched when no entry is usable, and `address` and `addressLength` may be null.
bool cExternalProtocolUDPSocketPosixServer::LookupDeviceNetworkAddress(const std::string &host,
                                                                       const std::string &service,
                                                                       sockaddr_storage *address,
                                                                       unsigned *addressLength,
                                                                       std::string &numericAddress, int &family,
                                                                       bool ipv4Only)
{
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = ipv4Only ? AF_INET : AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *list = nullptr;
    const int resolved = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (resolved != 0)
    {
        std::cerr << "GetAddrInfo: \n" << gai_strerror(resolved) << std::endl;
        return false;
    }
    bool usable = false;
    for (addrinfo *entry = list; entry; entry = entry->ai_next)
    {
        // This bound keeps the copy below within the caller's storage.
        if (!entry->ai_addr || entry->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        const int trial = socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
        if (trial < 0)
            continue;
        numericAddress = ExternalProtocolUDPSocketPosixServerDetail::NumericAddressText(entry->ai_addr);
        family = entry->ai_family;
        if (address)
        {
            // An IPv4 address fills only the front of the storage, so clearing it first leaves no
            // stale bytes behind.
            std::memset(address, 0, sizeof(sockaddr_storage));
            std::memcpy(address, entry->ai_addr, entry->ai_addrlen);
        }
        if (addressLength)
            *addressLength = static_cast<unsigned>(entry->ai_addrlen);
        close(trial);
        usable = true;
    }
    freeaddrinfo(list);
    return usable;
}
