// A peer on a plain socket that speaks the link protocol by hand: hello,
// framed messages and finds, with the system's own parser for what comes
// back. Pump() never blocks, so it can run inside a test's wait loop.
// Header-only.
#pragma once

#include "JTNet/Core/ConnectionBase.h"
#include "JTNet/Core/JTNetMessage.h"
#include "Support/WaitLimits.h"

#include <QtGlobal>

#include <arpa/inet.h>
#include <cstring>
#include <functional>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

// Opens a TCP connection to the loopback address, writes hand-built bytes to it and feeds what
// comes back to the base class's parser. Sending goes through SendBytes, which waits until the
// kernel has taken the bytes; receiving happens when Pump is called. Pump hands the bytes to
// MessageReceived, and the overrides below note the hello's acknowledgement and the replies.
// Connect must come first, and Greet covers the whole opening handshake.
class cRawPeer : public cConnectionBase
{
public:
    ~cRawPeer() override { Close(); }

    bool Connect(quint16 port, int receiveBuffer = 0)
    {
        mFd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (mFd < 0)
            return false;
        // Set before connecting because TCP settles its window scaling during the handshake; 0
        // keeps the system's default size.
        if (receiveBuffer > 0)
            setsockopt(mFd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::connect(mFd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    void Close()
    {
        if (mFd >= 0)
            ::close(mFd);
        // Makes a second Close harmless, such as an explicit one followed by the destructor's.
        mFd = -1;
    }
    bool SendBytes(const std::vector<UBYTE> &bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size())
        {
            // send may take only part of the data, so the loop goes on from `sent`. MSG_NOSIGNAL
            // turns a write to a closed connection into an error instead of a SIGPIPE that would
            // end the test process.
            const ssize_t result = ::send(mFd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (result <= 0)
                return false;
            sent += size_t(result);
        }
        return true;
    }
    static std::vector<UBYTE> Frame(UWORD destination, UWORD method, const std::vector<UBYTE> &payload,
                                    UWORD source = 0x0042)
    {
        cJTNetMessage message(UWORD(payload.size()));
        message.mConnectionId = 0x0009;
        message.mDestination = destination;
        message.mSource = source;
        message.mMethod = method;
        if (!payload.empty())
            memcpy(message.GetDataBuffer(), payload.data(), payload.size());
        // WriteMessageFrame is given no length, so the buffer must have its full size beforehand.
        std::vector<UBYTE> frame(payload.size() + MESSAGE_FRAME_OVERHEAD);
        WriteMessageFrame(message, frame.data());
        return frame;
    }
    static std::vector<UBYTE> FindFrame(const std::string &name)
    {
        std::vector<UBYTE> payload(name.begin(), name.end());
        // The name travels with its terminating zero: "AB" makes a payload of three bytes.
        payload.push_back(0);
        return Frame(ROUTER_HANDLE, M_REG_FIND_OBJECT, payload);
    }
    bool SendHello() { return SendBytes({UTIL_START, 0x00, 0x04, 0x01, 0x03, 0xC8, 0x7D, UTIL_END}); }
    // Reads whatever has arrived, without waiting; false once the peer closed.
    bool Pump()
    {
        UBYTE buffer[4096];
        for (;;)
        {
            // Only this call is non-blocking; the socket itself stays blocking for SendBytes. The
            // loop drains the backlog: 10000 waiting bytes can come as 4096, 4096 and 1808.
            const ssize_t got = ::recv(mFd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got == 0)
                return mOpen = false;
            if (got < 0)
                return mOpen;
            MessageReceived(buffer, unsigned(got));
        }
    }
    // Bytes sent that the other end has not read yet.
    int Unread() const
    {
        int queued = 0;
        // SIOCOUTQ counts what is still in this socket's send queue, not yet acknowledged by the
        // far TCP. 0 also stands for no socket or a failed query.
        return mFd >= 0 && ::ioctl(mFd, SIOCOUTQ, &queued) == 0 ? queued : 0;
    }
    // Connects, says hello and waits for the acknowledgement.
    bool Greet(quint16 port, const std::function<bool(const std::function<bool()> &, int)> &waitUntil,
               int timeoutMs = WaitLimits::ConditionMs())
    {
        // Pump runs before the flag is looked at, so an acknowledgement read in this very pass
        // counts.
        return Connect(port) && SendHello() && waitUntil([&] { return Pump() && mHelloAcked; }, timeoutMs);
    }

    void SendMessage(const cJTNetMessage &) override {}
    void SendMessage(const unsigned char *, unsigned short) override {}
    void UtilMessageReceived(unsigned char *, unsigned short) override {}
    void JTNetMessageReceived(cJTNetMessage &message) override
    {
        mReplies.push_back({message.mMethod, message.mDestination});
    }
    void CheckDisconnectMessage(unsigned char *data, unsigned short length) override
    {
        if (length >= 1 && data[0] == 0x02)
            mHelloAcked = true;
    }

    int mFd = -1;
    bool mOpen = true;
    bool mHelloAcked = false;
    std::vector<std::pair<UWORD, UWORD>> mReplies; // method, destination
};
