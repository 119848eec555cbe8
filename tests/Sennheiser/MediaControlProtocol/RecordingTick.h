// A tick receiver that records every event with its arrival time, for the
// tick manager's tests, and loopback UDP helpers.
#pragma once

#include "ConditionWait.h"
#include "Sennheiser/MediaControlProtocol/ExternalProtocolTick.h"
#include "Support/WaitLimits.h"

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace RecordingTickSupport
{
using tClock = std::chrono::steady_clock;

// One record type serves all four call-backs. The constructor asks for the kind and the arrival
// time, and the fields a kind has no value for keep their defaults: a TICK record has mDescriptor
// -1 and an empty description.
struct sTickEventRecord
{
    enum eKind
    {
        TICK,
        TIMER,
        SEND_READY,
        READ_READY,
        POLL_ERROR
    };
    sTickEventRecord(eKind kind, tClock::time_point at) : mKind(kind), mAt(at) {}
    eKind mKind;
    tClock::time_point mAt;
    int mDescriptor = -1;
    long long mReceiveTime = 0;
    int mReturnedEvents = 0;
    std::string mDescription;
};

// Each call-back takes the time first, fills one record and hands it to Record(); tests read the
// records back through All(), Events() and EventsOf().
class cRecordingTick : public cExternalProtocolTick, public ConditionWaitSupport::cRecordList<sTickEventRecord>
{
public:
    // Called on the tick thread when a descriptor is readable; by default it
    // reads and drops one datagram, so that the poll does not spin.
    std::function<void(int)> mOnReadable = [](int descriptor) {
        char buffer[2048];
        // MSG_DONTWAIT makes recv return at once when no datagram is left, so the tick thread
        // cannot hang here. One call takes one datagram, and bytes beyond the 2048 of the buffer
        // are dropped with it.
        recv(descriptor, buffer, sizeof(buffer), MSG_DONTWAIT);
    };

    void TickEvent() override { Record({sTickEventRecord::TICK, tClock::now()}); }
    void TimerEvent() override { Record({sTickEventRecord::TIMER, tClock::now()}); }
    void SendBufferReadyEvent(int descriptor) override
    {
        sTickEventRecord record{sTickEventRecord::SEND_READY, tClock::now()};
        record.mDescriptor = descriptor;
        Record(record);
    }
    void ReadBufferMessageReceivedEvent(int descriptor, long long receiveTime) override
    {
        sTickEventRecord record{sTickEventRecord::READ_READY, tClock::now()};
        record.mDescriptor = descriptor;
        record.mReceiveTime = receiveTime;
        // A test may set mOnReadable to an empty function; calling that would throw
        // std::bad_function_call, hence the check.
        if (mOnReadable)
            mOnReadable(descriptor);
        // The record is added after the handler has returned, so a test that finds a READ_READY
        // record also finds the handler's work done. Its time was taken before the handler ran.
        Record(record);
    }
    void TickPollErrorEvent(int descriptor, int returnedEvents, std::string description) override
    {
        sTickEventRecord record{sTickEventRecord::POLL_ERROR, tClock::now()};
        record.mDescriptor = descriptor;
        record.mReturnedEvents = returnedEvents;
        record.mDescription = std::move(description);
        Record(record);
    }

    std::vector<sTickEventRecord> Events() const { return All(); }
    // A negative descriptor matches all records of the kind. The loop runs over the vector that
    // Events() returns by value, so later records do not disturb it.
    std::vector<sTickEventRecord> EventsOf(sTickEventRecord::eKind kind, int descriptor = -1) const
    {
        std::vector<sTickEventRecord> found;
        for (const sTickEventRecord &record : Events())
            if (record.mKind == kind && (descriptor < 0 || record.mDescriptor == descriptor))
                found.push_back(record);
        return found;
    }
    std::size_t CountOf(sTickEventRecord::eKind kind, int descriptor = -1) const
    {
        return EventsOf(kind, descriptor).size();
    }
};

// A UDP socket bound on 127.0.0.1 at a free port, closed when it goes.
class cLoopbackUdpSocket
{
public:
    // Port() stays 0 when the socket cannot be made or bound, so a test can tell failure by it.
    cLoopbackUdpSocket()
    {
        mDescriptor = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address = LoopbackAddress(0);
        if (mDescriptor >= 0 && bind(mDescriptor, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0)
        {
            // Binding to port 0 let the kernel choose a free port; getsockname reads it back, and
            // ntohs turns it from network to host byte order.
            socklen_t length = sizeof(address);
            getsockname(mDescriptor, reinterpret_cast<sockaddr *>(&address), &length);
            mPort = ntohs(address.sin_port);
        }
    }
    ~cLoopbackUdpSocket()
    {
        if (mDescriptor >= 0)
            close(mDescriptor);
    }
    // A copy would hold the same descriptor, and the second destructor would close it again,
    // perhaps after the number had been given to another file.
    cLoopbackUdpSocket(const cLoopbackUdpSocket &) = delete;
    cLoopbackUdpSocket &operator=(const cLoopbackUdpSocket &) = delete;

    static sockaddr_in LoopbackAddress(unsigned short port)
    {
        sockaddr_in address;
        std::memset(&address, 0, sizeof(address));
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    // True means the kernel took the whole datagram, not that a receiver got it. An error returns
    // -1, which equals no size; an empty string gives 0 and counts as sent.
    bool SendTo(unsigned short port, const std::string &bytes) const
    {
        const sockaddr_in address = LoopbackAddress(port);
        return sendto(mDescriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr *>(&address),
                      sizeof(address)) == static_cast<ssize_t>(bytes.size());
    }

    int Descriptor() const { return mDescriptor; }
    unsigned short Port() const { return mPort; }

private:
    int mDescriptor = -1;
    unsigned short mPort = 0;
};
} // namespace RecordingTickSupport
