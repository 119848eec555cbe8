// The stack's UDP endpoint: one datagram socket bound on a local port.
// Sends and receives may run on different threads at once; each kind is
// serialised by its own mutex.
#pragma once

#include "ExternalProtocolInterfaceNetworkBase.h"

#include <mutex>

struct addrinfo;

class cExternalProtocolUDPSocketPosixServer : public cExternalProtocolInterfaceNetworkBase
{
public:
    explicit cExternalProtocolUDPSocketPosixServer(std::vector<std::string> parameters);
    ~cExternalProtocolUDPSocketPosixServer() override;

    // Binds 127.0.0.1 instead of every local address; set by the creator
    // before OpenInterface, from the program's loopback-only mode.
    void SetLoopbackOnly(bool loopbackOnly) { mLoopbackOnly = loopbackOnly; }

    int OpenInterface(bool ipv4Only) override;
    void CloseInterface() override;
    int GetMessageWithSenderInfo(unsigned char *buffer, unsigned capacity, sockaddr *senderAddress,
                                 unsigned *addressLength) override;
    int SendMessageWithDestination(const unsigned char *bytes, unsigned length, const sockaddr *destination,
                                   unsigned addressLength) override;
    bool LookupDeviceNetworkAddress(const std::string &host, const std::string &service, sockaddr_storage *address,
                                    unsigned *addressLength, std::string &numericAddress, int &family,
                                    bool ipv4Only) override;

private:
    void ReleaseAddressList();

    bool mLoopbackOnly = false;
    addrinfo *mAddressList = nullptr;
    addrinfo *mBoundEntry = nullptr;
    std::mutex mSendMutex;
    std::mutex mReceiveMutex;
};
