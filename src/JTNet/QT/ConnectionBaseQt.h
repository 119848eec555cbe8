// The Qt half shared by the TCP and UDP transports: frames outgoing messages
// into a locked first-in-first-out queue and wakes the transport's own
// thread (through the queued Send() -> Transmit()) to write them out.
#pragma once

#include "JTNet/Core/ConnectionBase.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <atomic>
#include <deque>
#include <memory>

class cConnectionBaseQt : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    // Bytes queued here plus those the socket still holds above this mean
    // the peer has stopped reading: further frames are dropped, one trace is
    // written and TransmitQueueOverflow() is emitted once, and the link is
    // closed at once, instead of growing memory without end.
    static constexpr unsigned long long MAX_QUEUED_BYTES = 16ull * 1024 * 1024;
    // Messages received on one link and not yet dispatched. Above the high
    // mark a TCP link stops reading its socket (so TCP itself slows the
    // sender) until the backlog is down to the low mark; datagrams arriving
    // while it is at the drop mark are dropped.
    static constexpr unsigned long LINK_BACKLOG_HIGH = 4096;
    static constexpr unsigned long LINK_BACKLOG_LOW = 1024;
    static constexpr unsigned long LINK_BACKLOG_DROP = 2 * LINK_BACKLOG_HIGH;

    // One framed message, owned.
    struct sFrame
    {
        std::unique_ptr<unsigned char[]> mData;
        unsigned int mLength = 0;
    };

    cConnectionBaseQt();
    ~cConnectionBaseQt() override;

    // Any thread; never blocks beyond the queue mutex. False when dropped.
    bool AddMessageToTransmitQueue(const cJTNetMessage &message);
    bool AddMessageToTransmitQueue(const unsigned char *data, unsigned short length);

    static sFrame PackageMessage(const cJTNetMessage &message);
    static sFrame PackageMessage(const unsigned char *data, unsigned short length);

    int GetTransmitQueueLength();
    // Any thread, without the queue's mutex: frames wait for the transport's
    // thread to write them (a hint; the thread still takes them under it).
    bool HasFramesWaiting() const { return mFramesWaiting.load(std::memory_order_acquire); }
    // The transport's own thread only: writes what is queued now rather than
    // when the queued Send() reaches it (which then finds nothing to do).
    void TransmitWaitingFrames() { Transmit(); }
    // Any thread: the transmit cap was reached (the link is being closed).
    bool HasOverflowed() const { return mOverflowed.load(); }

    // E0 00 03 42 59 45 E7: the orderly leave-taking of a link.
    static QByteArray GetByeMessage();

    // Gives a received message to the router with the link's local id, also
    // in the first word of methods 6 and 7 (only this side knows its id).
    // False when the link's backlog is at the drop mark and it was dropped.
    bool DeliverToRouter(cJTNetMessage &message);

    // Reading thread: the link's backlog is above the high mark.
    bool ReceiveBacklogFull() const;
    // Reading thread: the backlog is down to the low mark again.
    bool ReceiveBacklogDrained() const;

signals:
    void Send();
    void TransmitQueueOverflow();

protected:
    // The transport's thread: takes every queued frame, in order.
    std::deque<sFrame> TakeTransmitQueue();
    // The transport's thread: what the socket itself still holds unwritten
    // counts against the cap; past it the overflow is reported.
    void SetBytesPendingInTransport(qint64 bytes);

private slots:
    virtual void Transmit() = 0;

private:
    bool Enqueue(sFrame frame);
    void ReportOverflow();

    QMutex mTransmitQueueMutex;
    std::deque<sFrame> mTransmitQueue; // guarded by mTransmitQueueMutex
    unsigned long long mQueuedBytes = 0; // guarded by mTransmitQueueMutex
    std::atomic<bool> mFramesWaiting{false}; // written under mTransmitQueueMutex
    std::atomic<unsigned long long> mBytesInTransport{0};
    std::atomic<bool> mOverflowed{false};
};
