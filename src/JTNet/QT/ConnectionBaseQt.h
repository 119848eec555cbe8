// The Qt half shared by the TCP and UDP transports: frames outgoing messages
// into a locked first-in-first-out queue and wakes the transport's own
// thread (through the queued Send() -> Transmit()) to write them out.
#pragma once

#include "JTNet/Core/ConnectionBase.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <deque>

class cConnectionBaseQt : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    // Queued frames above this many bytes mean the peer has stopped reading:
    // further frames are dropped and TransmitQueueOverflow() is emitted once,
    // instead of growing memory without end.
    static constexpr unsigned long long MAX_QUEUED_BYTES = 16ull * 1024 * 1024;

    cConnectionBaseQt();
    ~cConnectionBaseQt() override;

    // Any thread; never blocks beyond the queue mutex. False when dropped.
    bool AddMessageToTransmitQueue(const cJTNetMessage &message);
    bool AddMessageToTransmitQueue(const unsigned char *data, unsigned short length);

    // A newly allocated frame and its byte count; the caller owns it.
    static QPair<unsigned char *, unsigned int> PackageMessage(const cJTNetMessage &message);
    static QPair<unsigned char *, unsigned int> PackageMessage(const unsigned char *data, unsigned short length);

    // The caller holds the queue mutex and frees item.first (delete[]).
    bool GetNextTransmitQueueItem(QPair<unsigned char *, unsigned int> &item);
    void LockTransmitQueue() { mTransmitQueueMutex.lock(); }
    void UnlockTransmitQueue() { mTransmitQueueMutex.unlock(); }
    int GetTransmitQueueLength();

    // E0 00 03 42 59 45 E7: the orderly leave-taking of a link.
    static QByteArray GetByeMessage();

    // Gives a received message to the router with the link's local id, also
    // in the first word of methods 6 and 7 (only this side knows its id).
    static void DeliverToRouter(cJTNetMessage &message, UWORD connectionId);

signals:
    void Send();
    void TransmitQueueOverflow();

private slots:
    virtual void Transmit() = 0;

private:
    bool Enqueue(QPair<unsigned char *, unsigned int> frame);

    QMutex mTransmitQueueMutex;
    std::deque<QPair<unsigned char *, unsigned int>> mTransmitQueue;
    unsigned long long mQueuedBytes = 0;
    bool mOverflowReported = false;
};
