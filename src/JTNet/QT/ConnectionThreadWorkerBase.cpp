#include "JTNet/QT/ConnectionThreadWorkerBase.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/TCPConnection.h"
#include "JTNet/QT/UDPConnection.h"

#include <QAbstractEventDispatcher>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <poll.h>
#include <thread>

namespace
{
std::atomic<int> gHelloTimeoutMs{cConnectionThreadWorkerBase::DEFAULT_HELLO_TIMEOUT_MS};
} // namespace

void cConnectionThreadWorkerBase::SetHelloTimeoutMs(int milliseconds)
{
    gHelloTimeoutMs = milliseconds;
}

int cConnectionThreadWorkerBase::GetHelloTimeoutMs()
{
    return gHelloTimeoutMs;
}

cConnectionThreadWorkerBase::cConnectionThreadWorkerBase(UWORD connectionId, const std::string &hostName)
    : mConnectionId(connectionId), mHostName(hostName)
{
    connect(this, &cConnectionThreadWorkerBase::CallDisconnectedSignal, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
}

cConnectionThreadWorkerBase::~cConnectionThreadWorkerBase()
{
    CloseLink();
}

void cConnectionThreadWorkerBase::CloseLink()
{
    if (mLinkClosed)
        return;
    mLinkClosed = true;
    const bool lost = GetHasLostComms();
    DestroyTCPConnection(lost);
    DestroyUDPConnection(lost);
}

void cConnectionThreadWorkerBase::SendOnLink(const cJTNetMessage &message)
{
    QMutexLocker lock(&mTCPMutex);
    if (mTCPConnection)
        mTCPConnection->SendMessage(message);
}

void cConnectionThreadWorkerBase::SendDatagramOnLink(const cJTNetMessage &message)
{
    QMutexLocker lock(&mUDPMutex);
    if (mUDPConnection)
        mUDPConnection->SendMessage(message);
}

void cConnectionThreadWorkerBase::SendDatagramOnLink(const unsigned char *data, unsigned short length)
{
    QMutexLocker lock(&mUDPMutex);
    if (mUDPConnection)
        mUDPConnection->SendMessage(data, length);
}

std::string cConnectionThreadWorkerBase::GetHostName()
{
    QMutexLocker lock(&mMutex);
    return mHostName;
}

void cConnectionThreadWorkerBase::SetHostName(const std::string &hostName)
{
    QMutexLocker lock(&mMutex);
    mHostName = hostName;
}

std::string cConnectionThreadWorkerBase::GetHostDescription()
{
    return GetHostName();
}

QHostAddress cConnectionThreadWorkerBase::GetRemoteAddress()
{
    QMutexLocker lock(&mTCPMutex);
    return mTCPConnection ? mPeerAddress : QHostAddress();
}

unsigned short cConnectionThreadWorkerBase::GetLocalUDPPort()
{
    QMutexLocker lock(&mUDPMutex);
    return mUDPConnection ? mUDPConnection->GetLocalPortNumber() : 0;
}

unsigned short cConnectionThreadWorkerBase::GetRemoteUDPPort()
{
    QMutexLocker lock(&mUDPMutex);
    return mUDPConnection ? mUDPConnection->GetRemotePortNumber() : 0;
}

void cConnectionThreadWorkerBase::DontRegisterForLostComms()
{
    QMutexLocker lock(&mMutex);
    mRegisterForLostComms = false;
}

bool cConnectionThreadWorkerBase::GetRegisterForLostComms()
{
    QMutexLocker lock(&mMutex);
    return mRegisterForLostComms;
}

void cConnectionThreadWorkerBase::SetHasLostComms(bool lost)
{
    QMutexLocker lock(&mMutex);
    mHasLostComms = lost;
}

bool cConnectionThreadWorkerBase::GetHasLostComms()
{
    QMutexLocker lock(&mMutex);
    return mHasLostComms;
}

bool cConnectionThreadWorkerBase::WasSocketErrorReported()
{
    QMutexLocker lock(&mMutex);
    return mSocketErrorReported;
}

int cConnectionThreadWorkerBase::GetSocketError()
{
    QMutexLocker lock(&mMutex);
    return mSocketError;
}

void cConnectionThreadWorkerBase::ReportSocketError(int error)
{
    QMutexLocker lock(&mMutex);
    mSocketErrorReported = true;
    mSocketError = error;
}

void cConnectionThreadWorkerBase::InitTCPConnection(cTCPConnection *connection)
{
    {
        QMutexLocker lock(&mTCPMutex);
        mTCPConnection = connection;
        mPeerAddress = mSocket ? mSocket->peerAddress() : QHostAddress();
    }
    connect(connection, &cTCPConnection::TCPConnectionDisconnected, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
    // A peer that stops reading is as good as gone.
    connect(connection, &cConnectionBaseQt::TransmitQueueOverflow, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
    const int helloTimeoutMs = gHelloTimeoutMs;
    if (helloTimeoutMs >= 0)
        QTimer::singleShot(helloTimeoutMs, this, &cConnectionThreadWorkerBase::HelloTimedOut);
    // Called on the worker's own thread, whose loop this is.
    if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance())
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &cConnectionThreadWorkerBase::LingerBeforeSleep,
                Qt::DirectConnection);
}

void cConnectionThreadWorkerBase::LingerBeforeSleep()
{
    // Only this thread creates and destroys the connections and the socket.
    if (mLinkClosed || !mTCPConnection || !mSocket)
        return;
    pollfd watched[2] = {};
    nfds_t count = 0;
    const qintptr tcp = mSocket->socketDescriptor();
    if (tcp < 0)
        return;
    watched[count++] = {int(tcp), POLLIN, 0};
    const qintptr udp = mUDPConnection ? mUDPConnection->GetSocketDescriptor() : -1;
    if (udp >= 0)
        watched[count++] = {int(udp), POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(LINGER_US);
    do
    {
        // A sender flags its frame before its Send() is posted: written here,
        // it does not wait for the post, nor for a sleep the post would end.
        // Then back to the loop, which has its own events to see to.
        bool wrote = false;
        if (mTCPConnection->HasFramesWaiting())
        {
            // Within a burst, frames gather for one write instead of one
            // system call each: a lone frame goes at once.
            const auto now = std::chrono::steady_clock::now();
            if (now - mLastLingerWrite >= std::chrono::microseconds(BURST_GATHER_US))
            {
                mLastLingerWrite = now;
                mTCPConnection->TransmitWaitingFrames();
                wrote = true;
            }
        }
        if (mUDPConnection && mUDPConnection->HasFramesWaiting())
        {
            mUDPConnection->TransmitWaitingFrames();
            wrote = true;
        }
        if (wrote)
            return;
        // Readable, or an error or hang-up the loop must see at once.
        if (::poll(watched, count, 0) != 0)
            return;
        // Awake, but not in the way of a thread waiting for this core: the
        // one this thread has just woken is often put on it, on the grounds
        // that a waker is about to sleep.
        std::this_thread::yield();
    } while (std::chrono::steady_clock::now() < end);
}

void cConnectionThreadWorkerBase::HelloTimedOut()
{
    if (mDisconnectSignalled)
        return;
    {
        QMutexLocker lock(&mTCPMutex);
        if (!mTCPConnection || mTCPConnection->HasHeardHello())
            return;
        if (OpenedHere() && mTCPConnection->HasHeardFromPeer())
            return;
        // Nothing is owed to a peer that never introduced itself: no bye.
        mTCPConnection->SetSocketFailed();
    }
    const std::string text = "No hello from " + GetHostDescription() + " in time, link closed (JTNet)";
    DIAGNOSTIC_TRACE("%s", text.c_str());
    CallDisconnectedSlot();
}

void cConnectionThreadWorkerBase::InitUDPConnection(cUDPConnection *connection)
{
    QMutexLocker lock(&mUDPMutex);
    mUDPConnection = connection;
}

void cConnectionThreadWorkerBase::DestroyTCPConnection(bool lostComms)
{
    QMutexLocker lock(&mTCPMutex);
    if (!mTCPConnection)
        return;
    mTCPConnection->TCPDisconnect(lostComms);
    delete mTCPConnection;
    mTCPConnection = nullptr;
}

void cConnectionThreadWorkerBase::DestroyUDPConnection(bool lostComms)
{
    QMutexLocker lock(&mUDPMutex);
    if (!mUDPConnection)
        return;
    mUDPConnection->UDPDisconnect(lostComms);
    delete mUDPConnection;
    mUDPConnection = nullptr;
}

void cConnectionThreadWorkerBase::CallDisconnectedSlot()
{
    if (mDisconnectSignalled)
        return;
    mDisconnectSignalled = true;
    emit ConnectionThreadDisconnected(mConnectionId);
}
