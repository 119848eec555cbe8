// A network endpoint of the media control stack: one socket that datagrams
// are received on and sent from. Implemented by the POSIX UDP endpoint.
#pragma once

#include <string>
#include <vector>

struct sockaddr;
struct sockaddr_storage;

class cExternalProtocolInterfaceNetworkBase
{
public:
    // `parameters`: the first one names the local port (service) to bind.
    explicit cExternalProtocolInterfaceNetworkBase(std::vector<std::string> parameters);
    virtual ~cExternalProtocolInterfaceNetworkBase();

    cExternalProtocolInterfaceNetworkBase(const cExternalProtocolInterfaceNetworkBase &) = delete;
    cExternalProtocolInterfaceNetworkBase &operator=(const cExternalProtocolInterfaceNetworkBase &) = delete;

    // The socket handle, or -1.
    virtual int OpenInterface(bool ipv4Only) = 0;
    virtual void CloseInterface() = 0;
    // One datagram without blocking: its byte count, or -1 when nothing waits,
    // on failure or while closed. `addressLength` is in/out.
    virtual int GetMessageWithSenderInfo(unsigned char *buffer, unsigned capacity, sockaddr *senderAddress,
                                         unsigned *addressLength) = 0;
    // The number of bytes sent, or -1.
    virtual int SendMessageWithDestination(const unsigned char *bytes, unsigned length, const sockaddr *destination,
                                           unsigned addressLength) = 0;
    // Resolves a peer for later sends; the last usable address wins.
    virtual bool LookupDeviceNetworkAddress(const std::string &host, const std::string &service,
                                            sockaddr_storage *address, unsigned *addressLength,
                                            std::string &numericAddress, int &family, bool ipv4Only) = 0;

    // Reverse resolution into a host name and a numeric service; both are
    // emptied on failure.
    bool GetDeviceHostName(const sockaddr *address, unsigned length, std::string &host, std::string &service) const;

    int GetNetworkInterfaceHandle() const { return mSocketHandle; }
    bool IsOpen() const { return mSocketHandle >= 0; }

protected:
    int mSocketHandle = -1;
    std::string mService;
    std::vector<std::string> mParameters;
    std::string mInterfaceName = "default";
};
