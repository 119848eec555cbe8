// The UDP endpoint on real loopback sockets: opening, the failures it
// reports on standard error, datagrams both ways and peer lookup.
#include "RecordingTick.h"

#include "Sennheiser/MediaControlProtocol/ExternalProtocolUDPSocketPosixServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace ExternalProtocolUDPSocketPosixServerTestDetail
{
using RecordingTickSupport::cLoopbackUdpSocket;

// The local port an endpoint is bound on; 0 when none.
unsigned short BoundPort(int handle)
{
    sockaddr_storage address;
    socklen_t length = sizeof(address);
    if (handle < 0 || getsockname(handle, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return 0;
    return ntohs(reinterpret_cast<sockaddr_in *>(&address)->sin_port);
}

bool HandleIsOpen(int handle)
{
    return fcntl(handle, F_GETFD) != -1;
}

int OpenDescriptorCount()
{
    int count = 0;
    for (int descriptor = 0; descriptor < 4096; ++descriptor)
        if (HandleIsOpen(descriptor))
            ++count;
    return count;
}

// What a peer lookup gives.
struct sLookedUp
{
    sockaddr_storage mAddress;
    unsigned mLength = 0;
    std::string mNumeric;
    int mFamily = -1;
    bool Lookup(cExternalProtocolUDPSocketPosixServer &endpoint, const std::string &host, const std::string &service,
                bool ipv4Only)
    {
        return endpoint.LookupDeviceNetworkAddress(host, service, &mAddress, &mLength, mNumeric, mFamily, ipv4Only);
    }
    sockaddr *Address() { return reinterpret_cast<sockaddr *>(&mAddress); }
};

// An endpoint on a free loopback port.
struct sOpenEndpoint
{
    cExternalProtocolUDPSocketPosixServer mEndpoint{{"0"}};
    int mHandle = -1;
    sOpenEndpoint()
    {
        mEndpoint.SetLoopbackOnly(true);
        mHandle = mEndpoint.OpenInterface(true);
    }
};

TEST(ExternalProtocolUDPSocketPosixServer, OpensOnAFreePortAndReopensWithANewSocket)
{
    cExternalProtocolUDPSocketPosixServer endpoint({"0", "unused"});
    endpoint.SetLoopbackOnly(true);
    EXPECT_FALSE(endpoint.IsOpen());
    EXPECT_EQ(endpoint.GetNetworkInterfaceHandle(), -1);

    const int first = endpoint.OpenInterface(true);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(endpoint.IsOpen());
    EXPECT_EQ(endpoint.GetNetworkInterfaceHandle(), first);
    EXPECT_NE(BoundPort(first), 0);

    const int openBefore = OpenDescriptorCount();
    const int second = endpoint.OpenInterface(true);
    ASSERT_GE(second, 0);
    EXPECT_EQ(OpenDescriptorCount(), openBefore) << "the old socket stayed open";
    EXPECT_NE(BoundPort(second), 0);

    endpoint.CloseInterface();
    EXPECT_FALSE(endpoint.IsOpen());
    EXPECT_FALSE(HandleIsOpen(second));
}

TEST(ExternalProtocolUDPSocketPosixServer, WithoutParametersItRefusesAndKeepsItsSocket)
{
    cExternalProtocolUDPSocketPosixServer empty({});
    EXPECT_EQ(empty.OpenInterface(true), -1);
    EXPECT_FALSE(empty.IsOpen());
}

TEST(ExternalProtocolUDPSocketPosixServer, APortInUseIsReportedAndLeavesItClosed)
{
    cLoopbackUdpSocket holder;
    ASSERT_NE(holder.Port(), 0);
    cExternalProtocolUDPSocketPosixServer endpoint({std::to_string(holder.Port())});
    endpoint.SetLoopbackOnly(true);

    testing::internal::CaptureStderr();
    const int handle = endpoint.OpenInterface(true);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(handle, -1);
    EXPECT_FALSE(endpoint.IsOpen());
    EXPECT_EQ(errors, "ExternalProtocolUDPSocketPosixServer: failed to bind to port\n"
                      "ExternalProtocolUDPSocketPosixServer: Unable to connect to device\n");
}

TEST(ExternalProtocolUDPSocketPosixServer, AnUnknownServiceIsAResolverFailure)
{
    cExternalProtocolUDPSocketPosixServer endpoint({"no-such-service-name"});
    endpoint.SetLoopbackOnly(true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(endpoint.OpenInterface(true), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("GetAddrInfo: \n", 0), 0u);
    EXPECT_FALSE(endpoint.IsOpen());
}

TEST(ExternalProtocolUDPSocketPosixServer, ADatagramArrivesWholeWithItsSender)
{
    sOpenEndpoint open;
    ASSERT_GE(open.mHandle, 0);
    cLoopbackUdpSocket peer;
    const std::string datagram = std::string("{\"osc\":{\"state\":{}}}") + '\0' + std::string(1000, 'z');
    ASSERT_TRUE(peer.SendTo(BoundPort(open.mHandle), datagram));

    unsigned char buffer[2048];
    sockaddr_storage sender;
    unsigned senderLength = sizeof(sender);
    int received = -1;
    cExternalProtocolUDPSocketPosixServer &endpoint = open.mEndpoint;
    RecordingTickSupport::cRecordingTick waiter;
    ASSERT_TRUE(waiter.WaitUntil([&] {
        received = endpoint.GetMessageWithSenderInfo(buffer, sizeof(buffer), reinterpret_cast<sockaddr *>(&sender),
                                                     &senderLength);
        return received >= 0;
    }));
    EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer), static_cast<std::size_t>(received)), datagram);
    ASSERT_EQ(senderLength, sizeof(sockaddr_in));
    const sockaddr_in *from = reinterpret_cast<const sockaddr_in *>(&sender);
    EXPECT_EQ(ntohs(from->sin_port), peer.Port());
    EXPECT_EQ(ntohl(from->sin_addr.s_addr), INADDR_LOOPBACK);
}

TEST(ExternalProtocolUDPSocketPosixServer, NothingWaitingOrClosedReceivesSilently)
{
    sOpenEndpoint open;
    ASSERT_GE(open.mHandle, 0);
    unsigned char buffer[16];
    sockaddr_storage sender;
    unsigned senderLength = sizeof(sender);

    testing::internal::CaptureStderr();
    EXPECT_EQ(open.mEndpoint.GetMessageWithSenderInfo(buffer, sizeof(buffer), reinterpret_cast<sockaddr *>(&sender),
                                                      &senderLength),
              -1);
    open.mEndpoint.CloseInterface();
    EXPECT_EQ(open.mEndpoint.GetMessageWithSenderInfo(buffer, sizeof(buffer), reinterpret_cast<sockaddr *>(&sender),
                                                      &senderLength),
              -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ExternalProtocolUDPSocketPosixServer, SendsOneDatagramToALookedUpPeer)
{
    sOpenEndpoint open;
    ASSERT_GE(open.mHandle, 0);
    cLoopbackUdpSocket peer;
    sLookedUp destination;
    ASSERT_TRUE(destination.Lookup(open.mEndpoint, "127.0.0.1", std::to_string(peer.Port()), true));

    const std::string message = "{\"device\":{\"name\":null}}";
    EXPECT_EQ(open.mEndpoint.SendMessageWithDestination(reinterpret_cast<const unsigned char *>(message.data()),
                                                        static_cast<unsigned>(message.size()),
                                                        destination.Address(), destination.mLength),
              static_cast<int>(message.size()));

    char buffer[256];
    ssize_t received = -1;
    RecordingTickSupport::cRecordingTick waiter;
    ASSERT_TRUE(waiter.WaitUntil([&] {
        received = recv(peer.Descriptor(), buffer, sizeof(buffer), MSG_DONTWAIT);
        return received >= 0;
    }));
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(received)), message);
}

TEST(ExternalProtocolUDPSocketPosixServer, SendingWhileClosedIsReported)
{
    cExternalProtocolUDPSocketPosixServer endpoint({"0"});
    const sockaddr_in destination = cLoopbackUdpSocket::LoopbackAddress(53212);
    const unsigned char byte = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(endpoint.SendMessageWithDestination(&byte, 1, reinterpret_cast<const sockaddr *>(&destination),
                                                  sizeof(destination)),
              -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "cExternalProtocolUDPSocketPosixServer: Error sending message connection not initialised\n");
}

TEST(ExternalProtocolUDPSocketPosixServer, ALookupGivesTheNumericAddressAndFamily)
{
    cExternalProtocolUDPSocketPosixServer endpoint({"0"});
    sLookedUp peer;
    ASSERT_TRUE(peer.Lookup(endpoint, "127.0.0.2", "53212", true));
    EXPECT_EQ(peer.mNumeric, "127.0.0.2");
    EXPECT_EQ(peer.mFamily, AF_INET);
    ASSERT_EQ(peer.mLength, sizeof(sockaddr_in));
    EXPECT_EQ(ntohs(reinterpret_cast<sockaddr_in *>(peer.Address())->sin_port), 53212);

    std::string host;
    std::string service;
    EXPECT_TRUE(endpoint.GetDeviceHostName(peer.Address(), peer.mLength, host, service));
    EXPECT_EQ(service, "53212");
    EXPECT_FALSE(endpoint.GetDeviceHostName(nullptr, 0, host, service));
    EXPECT_TRUE(host.empty() && service.empty());
}

TEST(ExternalProtocolUDPSocketPosixServer, ALookupOfSeveralAddressesGivesTheLastUsable)
{
    // The resolver's own order for a name with an IPv4 and an IPv6 form.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *list = nullptr;
    ASSERT_EQ(getaddrinfo("localhost", "53212", &hints, &list), 0);
    std::string lastUsable;
    int entries = 0;
    for (addrinfo *entry = list; entry; entry = entry->ai_next)
    {
        const int trial = socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
        if (trial < 0)
            continue;
        close(trial);
        ++entries;
        char text[INET6_ADDRSTRLEN] = {};
        const void *raw = entry->ai_family == AF_INET
                              ? static_cast<const void *>(&reinterpret_cast<sockaddr_in *>(entry->ai_addr)->sin_addr)
                              : static_cast<const void *>(&reinterpret_cast<sockaddr_in6 *>(entry->ai_addr)->sin6_addr);
        inet_ntop(entry->ai_family, raw, text, sizeof(text));
        lastUsable = text;
    }
    freeaddrinfo(list);
    if (entries < 2)
        GTEST_SKIP() << "localhost has a single usable address here";

    cExternalProtocolUDPSocketPosixServer endpoint({"0"});
    sLookedUp peer;
    ASSERT_TRUE(peer.Lookup(endpoint, "localhost", "53212", false));
    EXPECT_EQ(peer.mNumeric, lastUsable);
}

TEST(ExternalProtocolUDPSocketPosixServer, AnUnresolvableServiceIsReported)
{
    cExternalProtocolUDPSocketPosixServer endpoint({"0"});
    sLookedUp peer;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(peer.Lookup(endpoint, "127.0.0.1", "no-such-service-name", true));
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("GetAddrInfo: \n", 0), 0u);
}

} // namespace ExternalProtocolUDPSocketPosixServerTestDetail
