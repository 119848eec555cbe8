/*
 * Keeps the table of links to other units, where link id n sits at index n - 1 with a controller
 * that runs the link's thread. An id is taken first; an incoming link enters the table at once, an
 * outgoing one when its attempt has succeeded. Outgoing links open either while the caller waits
 * or in the background, where the registry router hears the result. Links in the table are taken
 * down by DisconnectAtIndex, or all together by Uninitialise. mTableMutex guards slots and ids,
 * mPendingMutex the attempts under way, and mLostCommsMutex the handover of the keep-alive
 * controllers.
 */
#include "JTNet/QT/NetworkConnection.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/ConnectionThreadController.h"
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "JTNet/QT/LostCommsReceiver.h"
#include "JTNet/QT/LostCommsSender.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QMutexLocker>
#include <QThread>
#include <unistd.h>
#include <vector>

// Lets std::string travel as an argument of queued signals, together with its registration in the
// constructor.
Q_DECLARE_METATYPE(std::string)

std::atomic<cNetworkConnection *> cNetworkConnection::mNetworkConnection{nullptr};
QMutex cNetworkConnection::mSingletonMutex;
QMutex cNetworkConnection::mAllowInstanceMutex;
bool cNetworkConnection::mAllowInstanceOf = true;

namespace
{
// What Existing() reads. It is apart from mNetworkConnection so that DeleteInstance can hide the
// table from other threads first and clear the singleton pointer last.
std::atomic<cNetworkConnection *> gNetworkConnection{nullptr};
// These settings are read when an attempt, an incoming link or the keep-alive starts, so a change
// does not reach what already runs.
std::atomic<quint16> gRemoteTcpPort{cNetworkConnection::DEFAULT_REMOTE_TCP_PORT};
std::atomic<quint16> gServerUdpBasePort{cNetworkConnection::DEFAULT_SERVER_UDP_BASE_PORT};
std::atomic<int> gConnectTimeoutMs{cNetworkConnection::DEFAULT_CONNECT_TIMEOUT_MS};
// One period for both sending and ageing, so the TTL counts about as many missed keep-alives as it
// has steps.
std::atomic<int> gLostCommsPeriodMs{KEEP_ALIVE_PERIOD_MS};

// Headroom over the worker's own connect timeout before the caller gives
// up waiting on its own.
constexpr int WAIT_MARGIN_MS = 2000;

// False as well when there is no application object, so the table can be neither created nor
// deleted then.
bool OnMainThread()
{
    QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}
} // namespace

void SetNetworkConnection(cNetworkConnection *connection)
{
    gNetworkConnection.store(connection, std::memory_order_release);
}

UBYTE NetworkGetNumberOfConnections()
{
    cNetworkConnection *table = gNetworkConnection.load(std::memory_order_acquire);
    return table ? table->GetNumberOfConnections() : 0;
}

cNetworkConnection *cNetworkConnection::Existing()
{
    return gNetworkConnection.load(std::memory_order_acquire);
}

// Returns the table, creating it on the first call, which must come from the main thread. Null
// when instances are not allowed, or when the table does not exist yet and the caller is on
// another thread.
cNetworkConnection *cNetworkConnection::Instance()
{
    {
        QMutexLocker allow(&mAllowInstanceMutex);
        if (!mAllowInstanceOf)
        {
            ERR_TRACE("Network Connection access after destruction");
            return nullptr;
        }
    }
    // The acquire pairs with the release store below: a thread that sees the pointer also sees the
    // finished object. Later calls thus skip mSingletonMutex.
    cNetworkConnection *instance = mNetworkConnection.load(std::memory_order_acquire);
    if (instance)
        return instance;
    QMutexLocker lock(&mSingletonMutex);
    // Looked at again under the mutex, as another caller may have created the table since the
    // first look.
    instance = mNetworkConnection.load(std::memory_order_acquire);
    if (instance)
        return instance;
    // The table belongs to the thread that creates it, and its queued slots run there; they need
    // the main thread's event loop.
    if (!OnMainThread())
    {
        ERR_TRACE("Attempting to create instance on non-main thread");
        return nullptr;
    }
    instance = new cNetworkConnection;
    mNetworkConnection.store(instance, std::memory_order_release);
    SetNetworkConnection(instance);
    return instance;
}

// Stops the links and deletes the table. It does not forbid a new one: unless
// AllowInstanceOf(false) was called, the next Instance() on the main thread creates another.
void cNetworkConnection::DeleteInstance()
{
    if (!OnMainThread())
    {
        ERR_TRACE("Attempting to delete instance on non-main thread");
        return;
    }
    cNetworkConnection *instance = nullptr;
    {
        QMutexLocker lock(&mSingletonMutex);
        instance = mNetworkConnection.load(std::memory_order_acquire);
        // Hidden before the links stop, so that Existing() gives null to the keep-alive threads
        // while controllers are being deleted.
        SetNetworkConnection(nullptr);
        if (instance)
            instance->Uninitialise();
        mNetworkConnection.store(nullptr, std::memory_order_release);
    }
    // Outside the mutex. The destructor calls Uninitialise a second time, which finds the slots
    // empty, and then ends the keep-alive controllers.
    delete instance;
}

void cNetworkConnection::AllowInstanceOf(bool allow)
{
    QMutexLocker lock(&mAllowInstanceMutex);
    mAllowInstanceOf = allow;
}

void cNetworkConnection::SetRemoteTcpPort(quint16 port)
{
    gRemoteTcpPort = port;
}

void cNetworkConnection::SetServerUdpBasePort(quint16 port)
{
    gServerUdpBasePort = port;
}

void cNetworkConnection::SetConnectTimeoutMs(int milliseconds)
{
    gConnectTimeoutMs = milliseconds;
}

void cNetworkConnection::SetLostCommsPeriodMs(int milliseconds)
{
    gLostCommsPeriodMs = milliseconds;
}

void cNetworkConnection::SetHelloTimeoutMs(int milliseconds)
{
    cConnectionThreadWorkerBase::SetHelloTimeoutMs(milliseconds);
}

cNetworkConnection::cNetworkConnection() : QObject(nullptr)
{
    // Queued signals copy their arguments by registered type; without these names Qt could not
    // deliver signals that carry them to another thread.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    // Queued, so a link is taken down from the table's event loop and not inside the call, or on
    // the link's thread, that asked for it.
    connect(this, &cNetworkConnection::CallDisconnectAtIndex, this, &cNetworkConnection::DisconnectAtIndex,
            Qt::QueuedConnection);
    // Direct: the takedown is complete when the emit returns, on the emitting thread.
    // LostCommsForConnectionID depends on that.
    connect(this, &cNetworkConnection::DisconnectAtIndexRightNow, this, &cNetworkConnection::DisconnectAtIndex,
            Qt::DirectConnection);
    // Queued, so RequestConnection returns at once and the controller is created on the table's
    // thread.
    connect(this, &cNetworkConnection::OutgoingConnectionRequested, this, &cNetworkConnection::StartOutgoingConnection,
            Qt::QueuedConnection);
    SetNetworkConnectionTable(this);
}

cNetworkConnection::~cNetworkConnection()
{
    if (GetNetworkConnectionTable() == this)
        SetNetworkConnectionTable(nullptr);
    Uninitialise();
    UninitialiseLostComms();
}

void cNetworkConnection::Uninitialise()
{
    std::map<std::string, sBackgroundAttempt> attempts;
    {
        QMutexLocker pending(&mPendingMutex);
        // Taken out of the map first, so an AttemptFinished still queued finds no entry and leaves
        // the deleted controller alone.
        attempts.swap(mBackgroundAttempts);
    }
    for (auto &attempt : attempts)
    {
        // An attempt that has not started has neither a controller nor an id to give back.
        if (!attempt.second.mController)
            continue;
        attempt.second.mController->AbortPendingConnectionAttempt();
        attempt.second.mController->DontRegisterForLostComms();
        delete attempt.second.mController;
        ReleaseConnectionID(attempt.second.mId);
    }
    QMutexLocker lock(&mTableMutex);
    // Two passes: all threads are told to quit before the first is waited for, so they wind down
    // side by side and the wait is about that of the slowest, not the sum.
    std::vector<cConnectionThreadControllerBase *> stopping;
    for (UWORD index = 0; index < MAX_NUMBER_OF_CONNECTIONS; ++index)
    {
        cConnectionThreadControllerBase *controller = mControllers[index];
        if (!controller)
            continue;
        ReleaseIdLocked(index);
        controller->Quit();
        stopping.push_back(controller);
    }
    for (cConnectionThreadControllerBase *controller : stopping)
    {
        controller->Wait();
        delete controller;
    }
}

// Starts both keep-alive controllers, or neither when one is already there. A link registered
// before this call is not remembered, so it is neither sent keep-alives nor watched.
void cNetworkConnection::InitialiseLostComms()
{
    if (!OnMainThread())
    {
        ERR_TRACE("Must be called on main thread");
        return;
    }
    QMutexLocker lock(&mLostCommsMutex);
    if (mLostCommsSender || mLostCommsReceiver)
    {
        ERR_TRACE("Inconsistent state");
        return;
    }
    mLostCommsSender = new cLostCommsSenderController(gLostCommsPeriodMs);
    auto *receiver = new cLostCommsReceiverController(gLostCommsPeriodMs);
    // Emitted on the receiver's thread, so the default connection queues the warning to the
    // table's thread. Made before the receiver is published to other threads.
    connect(receiver, &cLostCommsReceiverController::UnitLowTTLWarning, this, &cNetworkConnection::UnitLowTTLWarning);
    mLostCommsReceiver = receiver;
}

// May be called when nothing was started: both pointers are then null and the deletes do nothing.
void cNetworkConnection::UninitialiseLostComms()
{
    if (!OnMainThread())
    {
        ERR_TRACE("Must be called on main thread");
        return;
    }
    cLostCommsSenderController *sender = nullptr;
    cLostCommsReceiverController *receiver = nullptr;
    {
        QMutexLocker lock(&mLostCommsMutex);
        sender = mLostCommsSender;
        receiver = mLostCommsReceiver;
        if (bool(sender) != bool(receiver))
            ERR_TRACE("Inconsistent state: %s,  %s", receiver ? "Reciever Present" : "Reciever Null",
                      sender ? "Sender Present" : "Sender Null");
        // Taken away under the mutex, so that a datagram arriving on a
        // connection thread from now on finds no receiver instead of one
        // being deleted.
        mLostCommsReceiver = nullptr;
        mLostCommsSender = nullptr;
    }
    // Deleted outside the mutex: the receiver's thread may be dropping a link
    // whose thread needs the mutex to finish.
    delete receiver;
    delete sender;
}

// Each pointer is atomic and loaded once, so the test and the call use the same value. The calls
// only queue a message, and an id that was never registered is harmless to both workers.
void cNetworkConnection::TellLostCommsClosed(UWORD id)
{
    if (cLostCommsReceiverController *receiver = mLostCommsReceiver.load())
        receiver->ConnectionClosed(id);
    if (cLostCommsSenderController *sender = mLostCommsSender.load())
        sender->ConnectionClosed(id);
}

// Claims the lowest free slot before any controller exists: with ids 1 and 3 in use it returns 2.
// A caller that gets an id must either fill the slot or release it.
UWORD cNetworkConnection::AcquireNextAvaiableConnectionID()
{
    QMutexLocker lock(&mTableMutex);
    for (UWORD index = 0; index < MAX_NUMBER_OF_CONNECTIONS; ++index)
    {
        if (mInUse[index])
            continue;
        mInUse[index] = true;
        ++mNumberOfConnections;
        // Emitted with mTableMutex held, so a directly connected slot runs inside the lock.
        emit NumberOfConnectionsChanged(mNumberOfConnections);
        return UWORD(index + 1);
    }
    ERR_TRACE("All availible connections are in use");
    return INVALID_CONNECTION_ID;
}

// The caller holds mTableMutex and keeps its own copy of the controller pointer, since the slot is
// cleared here but nothing is deleted.
void cNetworkConnection::ReleaseIdLocked(UWORD index)
{
    mControllers[index] = nullptr;
    // Counted down only for a slot in use, so a second release cannot wrap the unsigned count
    // below 0.
    if (mInUse[index])
    {
        mInUse[index] = false;
        --mNumberOfConnections;
    }
    emit NumberOfConnectionsChanged(mNumberOfConnections);
}

void cNetworkConnection::ReleaseConnectionID(UWORD id)
{
    if (!IsValidConnectionId(id))
        return;
    QMutexLocker lock(&mTableMutex);
    ReleaseIdLocked(UWORD(id - 1));
}

void cNetworkConnection::SetConnectionThreadAtIndex(cConnectionThreadControllerBase *controller, UWORD index)
{
    if (index >= MAX_NUMBER_OF_CONNECTIONS)
        return;
    QMutexLocker lock(&mTableMutex);
    mControllers[index] = controller;
    // A controller belongs in a claimed slot and null in a free one; a mismatch is traced, but the
    // value stays stored.
    if (bool(controller) != mInUse[index])
        ERR_TRACE("Inconsistent state");
}

// The mutex is released on return, so it does not keep the controller alive for the caller.
cConnectionThreadControllerBase *cNetworkConnection::GetConnectionThreadFromConnectionID(UWORD id)
{
    if (!IsValidConnectionId(id))
        return nullptr;
    QMutexLocker lock(&mTableMutex);
    return mControllers[id - 1];
}

UBYTE cNetworkConnection::GetNumberOfConnections()
{
    QMutexLocker lock(&mTableMutex);
    return mNumberOfConnections;
}

// Claims an id and builds the controller without starting it, so the caller can connect signals
// and record the attempt first. Null, with `id` invalid, when the table is full.
cClientConnectionThreadController *cNetworkConnection::BeginOutgoingConnection(const std::string &hostName,
                                                                               UWORD &id)
{
    id = AcquireNextAvaiableConnectionID();
    if (id == INVALID_CONNECTION_ID)
    {
        DIAGNOSTIC_TRACE("Outgoing Remote Connection rejected: \"%s\"", hostName.c_str());
        return nullptr;
    }
    DIAGNOSTIC_TRACE("Outgoing Remote Connection: %d - \"%s\"", id, hostName.c_str());
    auto *controller = new cClientConnectionThreadController(id, hostName, gRemoteTcpPort, gConnectTimeoutMs);
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected, Qt::QueuedConnection);
    return controller;
}

// Ends an attempt that is over: a connected controller goes into the table and its id is returned;
// otherwise the reason is traced, and controller and id are given up.
UWORD cNetworkConnection::EndOutgoingConnection(cClientConnectionThreadController *controller, UWORD id,
                                                const std::string &hostName)
{
    if (controller->IsSocketConnected())
    {
        QCoreApplication *application = QCoreApplication::instance();
        // A waiting caller may be on a thread of its own, and the controller belongs to that
        // thread. It moves to the main thread, which outlives the caller's; Qt lets an object be
        // moved only from its current thread, which is this one.
        if (application && controller->thread() != application->thread())
            controller->moveToThread(application->thread());
        SetConnectionThreadAtIndex(controller, UWORD(id - 1));
        return id;
    }
    const std::string text = "Unsuccessful Connection: " + std::to_string(id) +
                             ", Code: " + std::to_string(controller->GetSocketErrorValue()) + ", Resolved: " +
                             (controller->DidHostNameResolve() ? "True" : "False") + " - \"" + hostName + "\"";
    DIAGNOSTIC_TRACE("%s", text.c_str());
    DropOutgoingConnection(controller, id);
    return INVALID_CONNECTION_ID;
}

void cNetworkConnection::DropOutgoingConnection(cClientConnectionThreadController *controller, UWORD id)
{
    // Cut first, so that ending this attempt does not report a disconnect for an id that another
    // link may hold by then.
    disconnect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    // First no new registration, then a close for one that was already made.
    controller->DontRegisterForLostComms();
    {
        QMutexLocker lock(&mLostCommsMutex);
        TellLostCommsClosed(id);
    }
    ReleaseConnectionID(id);
    delete controller;
}

// Opens a link and blocks the caller until it is up or has failed. Returns the new id, or
// INVALID_CONNECTION_ID.
UWORD cNetworkConnection::OutgoingRemoteConnection(const std::string &hostName)
{
    UWORD id = INVALID_CONNECTION_ID;
    cClientConnectionThreadController *controller = BeginOutgoingConnection(hostName, id);
    if (!controller)
        return INVALID_CONNECTION_ID;
    const int timeoutMs = gConnectTimeoutMs;
    controller->Start();
    // Published so that AbortPendingClientConnection can reach the attempt from another thread
    // while this one waits.
    SetPendingClientConnectionThread(controller);
    // A timeout of 5000 ms waits 7000 ms here, so the worker's own timeout normally comes first; a
    // negative one is passed on as -1. If the wait still runs out, the attempt is aborted and
    // given another 2000 ms to end.
    if (!controller->WaitForSocketAttemptingConnection(timeoutMs < 0 ? -1 : timeoutMs + WAIT_MARGIN_MS))
    {
        controller->AbortPendingConnectionAttempt();
        controller->WaitForSocketAttemptingConnection(WAIT_MARGIN_MS);
    }
    {
        // Withdrawn under the mutex before EndOutgoingConnection, which may delete the controller,
        // so an abort never meets a deleted one.
        QMutexLocker lock(&mPendingMutex);
        mPendingClient = nullptr;
    }
    return EndOutgoingConnection(controller, id, hostName);
}

// Never waits. An existing link gives its id with `pending` false; a null name gives an invalid id
// with `pending` false; otherwise the id is invalid, `pending` is true and the result goes to the
// registry router later.
UWORD cNetworkConnection::RequestConnection(const char *hostName, bool &pending)
{
    pending = false;
    if (!hostName)
        return INVALID_CONNECTION_ID;
    const UWORD id = GetConnectionIDFromHostName(hostName);
    if (id != INVALID_CONNECTION_ID)
        return id;
    {
        QMutexLocker lock(&mPendingMutex);
        pending = true;
        // One attempt per host, however many finds wait for it.
        if (!mBackgroundAttempts.emplace(hostName, sBackgroundAttempt()).second)
            return INVALID_CONNECTION_ID;
    }
    // Emitted after the mutex is released. The name travels as a std::string, so the caller's
    // buffer need not outlive the call.
    emit OutgoingConnectionRequested(hostName);
    return INVALID_CONNECTION_ID;
}

void cNetworkConnection::StartOutgoingConnection(std::string HostName)
{
    {
        // Its host was disconnected before it started: nothing is opened.
        QMutexLocker lock(&mPendingMutex);
        auto it = mBackgroundAttempts.find(HostName);
        if (it != mBackgroundAttempts.end() && it->second.mAbandoned)
        {
            mBackgroundAttempts.erase(it);
            // Released before the router is called, so that code there can come back to this table
            // and take the mutex.
            lock.unlock();
            if (gRegistryRouter)
                gRegistryRouter->ConnectionAttemptEnded(HostName, INVALID_CONNECTION_ID);
            return;
        }
    }
    UWORD id = INVALID_CONNECTION_ID;
    cClientConnectionThreadController *controller = BeginOutgoingConnection(HostName, id);
    {
        QMutexLocker lock(&mPendingMutex);
        auto it = mBackgroundAttempts.find(HostName);
        if (it != mBackgroundAttempts.end() && controller)
        {
            // The host may have been disconnected since the check above, when there was no
            // controller to abort. The attempt then runs its course, and mAbandoned has it dropped
            // at the end.
            it->second.mController = controller;
            it->second.mId = id;
        }
        else if (it != mBackgroundAttempts.end())
            mBackgroundAttempts.erase(it);
    }
    // No id was free. The router is told, so that the finds waiting for this host get an answer.
    if (!controller)
    {
        if (gRegistryRouter)
            gRegistryRouter->ConnectionAttemptEnded(HostName, INVALID_CONNECTION_ID);
        return;
    }
    // Queued: the attempt ends on the link's thread, the table acts here.
    connect(controller, &cClientConnectionThreadController::AttemptFinished, this,
            [this, HostName] { OutgoingConnectionAttemptEnded(HostName); }, Qt::QueuedConnection);
    // Started last: the map entry and the connection above must exist before the attempt can
    // finish.
    controller->Start();
}

void cNetworkConnection::OutgoingConnectionAttemptEnded(std::string HostName)
{
    sBackgroundAttempt attempt;
    {
        QMutexLocker lock(&mPendingMutex);
        auto it = mBackgroundAttempts.find(HostName);
        // Passes over a signal that no longer fits: the entry is gone, has no controller yet, or
        // holds a newer attempt still under way. A wait of 0 only asks whether the attempt has
        // ended.
        if (it == mBackgroundAttempts.end() || !it->second.mController ||
            !it->second.mController->WaitForSocketAttemptingConnection(0))
            return;
        // Copied and erased in one locked step, so DisconnectFromHost and the abort can no longer
        // reach a controller that may be deleted below.
        attempt = it->second;
        mBackgroundAttempts.erase(it);
    }
    UWORD id = INVALID_CONNECTION_ID;
    if (attempt.mAbandoned)
    {
        DIAGNOSTIC_TRACE("Connection to \"%s\" closed: its host was disconnected while it was opened",
                         HostName.c_str());
        // Dropped even if the socket did connect, and the router gets an invalid id.
        DropOutgoingConnection(attempt.mController, attempt.mId);
    }
    else
        id = EndOutgoingConnection(attempt.mController, attempt.mId, HostName);
    // Told after the table holds the link, so the id can be used at once.
    if (gRegistryRouter)
        gRegistryRouter->ConnectionAttemptEnded(HostName, id);
}

void cNetworkConnection::IncomingRemoteConnection(long long socketDescriptor)
{
    DIAGNOSTIC_TRACE("Incoming Remote Connection");
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == INVALID_CONNECTION_ID)
    {
        // Nobody would serve it: close it rather than leave the peer hanging.
        ::close(int(socketDescriptor));
        return;
    }
    auto *controller = new cServerConnectionThreadController(id, socketDescriptor, gServerUdpBasePort);
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected, Qt::QueuedConnection);
    // An early disconnect is queued to the table's thread. When this method runs there, that
    // signal is handled after the return and finds the controller in its slot.
    controller->Start();
    SetConnectionThreadAtIndex(controller, UWORD(id - 1));
}

void cNetworkConnection::SetPendingClientConnectionThread(cClientConnectionThreadController *controller)
{
    QMutexLocker lock(&mPendingMutex);
    if (mPendingClient)
        ERR_TRACE("Pending thread already set");
    mPendingClient = controller;
}

// Aborts the waited-for attempt and the background ones that have a controller. Nothing is removed
// here: each attempt ends on its usual path and cleans up there.
void cNetworkConnection::AbortPendingClientConnection()
{
    QMutexLocker lock(&mPendingMutex);
    if (mPendingClient)
        mPendingClient->AbortPendingConnectionAttempt();
    for (auto &attempt : mBackgroundAttempts)
        if (attempt.second.mController)
            attempt.second.mController->AbortPendingConnectionAttempt();
}

// Compares the names exactly, upper and lower case included, and returns the lowest matching id.
// Attempts under way are not in the table and so are not found.
UWORD cNetworkConnection::GetConnectionIDFromHostName(const std::string &hostName)
{
    QMutexLocker lock(&mTableMutex);
    for (UWORD index = 0; index < MAX_NUMBER_OF_CONNECTIONS; ++index)
        if (mControllers[index] && mControllers[index]->GetHostName() == hostName)
            return UWORD(index + 1);
    return INVALID_CONNECTION_ID;
}

QHostAddress cNetworkConnection::GetRemoteAddressFromHostName(const std::string &hostName)
{
    QMutexLocker lock(&mTableMutex);
    // Takes mTableMutex a second time on this thread, so the mutex must be recursive. Holding it
    // across both steps keeps the id and the controller together.
    const UWORD id = GetConnectionIDFromHostName(hostName);
    return IsValidConnectionId(id) ? mControllers[id - 1]->GetRemoteAddress() : QHostAddress();
}

std::string cNetworkConnection::GetHostNameFromConnectionID(UWORD id)
{
    if (!IsValidConnectionId(id))
        return std::string();
    // The name is returned by value under the mutex, because the controller can be deleted as soon
    // as it is released. An empty slot gives an empty name.
    QMutexLocker lock(&mTableMutex);
    return mControllers[id - 1] ? mControllers[id - 1]->GetHostName() : std::string();
}

std::string cNetworkConnection::GetHostStringFromConnectionID(UWORD id)
{
    if (!IsValidConnectionId(id))
        return std::string();
    QMutexLocker lock(&mTableMutex);
    return mControllers[id - 1] ? mControllers[id - 1]->GetHostDescription() : std::string();
}

void cNetworkConnection::SendOnLink(const cJTNetMessage &message)
{
    const UWORD id = message.mConnectionId;
    if (!IsValidConnectionId(id))
        return;
    // Held during the send, so DisconnectAtIndex cannot delete the controller meanwhile. A message
    // for an empty slot is dropped without a trace.
    QMutexLocker lock(&mTableMutex);
    if (cConnectionThreadControllerBase *controller = mControllers[id - 1])
        controller->SendOnLink(message);
}

void cNetworkConnection::SendDatagramOnLink(const cJTNetMessage &message)
{
    const UWORD id = message.mConnectionId;
    if (!IsValidConnectionId(id))
        return;
    QMutexLocker lock(&mTableMutex);
    if (cConnectionThreadControllerBase *controller = mControllers[id - 1])
        controller->SendDatagramOnLink(message);
}

void cNetworkConnection::SendDatagramOnLink(unsigned char *data, unsigned short length,
                                                    unsigned short connectionId)
{
    if (!IsValidConnectionId(connectionId))
        return;
    QMutexLocker lock(&mTableMutex);
    if (cConnectionThreadControllerBase *controller = mControllers[connectionId - 1])
        controller->SendDatagramOnLink(data, length);
}

void cNetworkConnection::DisconnectConnectionID(UWORD id)
{
    if (!IsValidConnectionId(id))
    {
        ERR_TRACE("Invalid Connection ID");
        return;
    }
    // Queued: the link is still up when this returns.
    emit CallDisconnectAtIndex(UWORD(id - 1), false);
}

// True when a link's takedown was queued. False both for an attempt, which is given up without a
// trace, and for an unknown host, which is traced.
bool cNetworkConnection::DisconnectFromHost(const std::string &hostName)
{
    const UWORD id = GetConnectionIDFromHostName(hostName);
    if (id != INVALID_CONNECTION_ID)
    {
        emit CallDisconnectAtIndex(UWORD(id - 1), false);
        return true;
    }
    {
        QMutexLocker lock(&mPendingMutex);
        auto it = mBackgroundAttempts.find(hostName);
        if (it != mBackgroundAttempts.end())
        {
            // The mark covers each stage: an attempt not yet started is discarded in
            // StartOutgoingConnection, and a running one is dropped when it ends, even if it
            // connected before the abort took hold.
            it->second.mAbandoned = true;
            if (it->second.mController)
                it->second.mController->AbortPendingConnectionAttempt();
            return false;
        }
    }
    ERR_TRACE("Cannot find connection for host: %s", hostName.c_str());
    return false;
}

bool cNetworkConnection::HasLinkOrAttempt(const std::string &hostName)
{
    if (GetConnectionIDFromHostName(hostName) != INVALID_CONNECTION_ID)
        return true;
    QMutexLocker lock(&mPendingMutex);
    return mBackgroundAttempts.find(hostName) != mBackgroundAttempts.end();
}

void cNetworkConnection::ConnectionThreadHasDisconnected(UWORD ConnectionID)
{
    cConnectionThreadControllerBase *controller = GetConnectionThreadFromConnectionID(ConnectionID);
    if (!controller)
        return;
    // Cut so that a further signal from this controller cannot queue a second takedown, which
    // could hit a new link in the same slot.
    disconnect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    emit CallDisconnectAtIndex(UWORD(ConnectionID - 1), false);
}

// Takes one link down for good. It runs on the table's thread for ordinary disconnects and on the
// receiver's thread for lost communication.
void cNetworkConnection::DisconnectAtIndex(UWORD Index, bool LostComms)
{
    if (Index >= MAX_NUMBER_OF_CONNECTIONS)
        return;
    const UWORD id = UWORD(Index + 1);
    // The dispatch lock comes before mTableMutex here and in LostCommsForConnectionID; the
    // opposite order in one of them could deadlock the two.
    cSyscallPollLocker dispatch;
    QMutexLocker lock(&mTableMutex);
    TellLostCommsClosed(id);
    cConnectionThreadControllerBase *controller = mControllers[Index];
    // Already taken down, as when two requests for the same link were queued.
    if (!controller)
        return;
    // Listeners and the router are told while the controller exists and the id is still claimed,
    // so the id cannot go to a new link before they have dropped the old one.
    emit ConnectionDisconnected(id, controller->GetHostName(), controller->WasSocketErrorReported(),
                                QAbstractSocket::SocketError(controller->GetSocketError()));
    if (gRegistryRouter)
        gRegistryRouter->ConnectionTerminated(id, LostComms);
    ReleaseIdLocked(Index);
    if (mControllers[Index])
        ERR_TRACE("Inconsistent state");
    delete controller;
}

// Called by the keep-alive receiver on its own thread when a link's TTL has run out.
void cNetworkConnection::LostCommsForConnectionID(UWORD id)
{
    if (!IsValidConnectionId(id))
        return;
    cSyscallPollLocker dispatch;
    QMutexLocker lock(&mTableMutex);
    cConnectionThreadControllerBase *controller = mControllers[id - 1];
    if (!controller)
        return;
    // Copied now, because the direct signal below deletes the controller before LostComms is
    // emitted. That takedown takes both locks again on this thread.
    const std::string hostName = controller->GetHostName();
    controller->SetHasLostComms(true);
    emit DisconnectAtIndexRightNow(UWORD(id - 1), true);
    emit LostComms(id, hostName);
}

void cNetworkConnection::RegisterConnectionWithLostComms(UWORD id)
{
    // UninitialiseLostComms clears the pointers under this mutex before it deletes, so a
    // controller loaded here lasts until the call is made.
    QMutexLocker lock(&mLostCommsMutex);
    if (cLostCommsSenderController *sender = mLostCommsSender.load())
        sender->NewUDPConnection(id);
    if (cLostCommsReceiverController *receiver = mLostCommsReceiver.load())
        receiver->NewUDPConnection(id);
}

void cNetworkConnection::UtilityMessageReceived(unsigned char *data, int length, unsigned short connectionId)
{
    // The length is tested first, so an empty payload is not read. Just the first byte counts: a
    // longer payload that begins with it also refills the TTL.
    if (length < 1 || data[0] != KEEP_ALIVE_MESSAGE)
        return;
    QMutexLocker lock(&mLostCommsMutex);
    if (cLostCommsReceiverController *receiver = mLostCommsReceiver.load())
        receiver->ReceivedMessage(connectionId);
}

void cNetworkConnection::SendTcpMessage(const cJTNetMessage &message)
{
    SendOnLink(message);
}

void cNetworkConnection::SendDatagramMessage(const cJTNetMessage &message)
{
    SendDatagramOnLink(message);
}

// Unlike RequestConnection, this blocks while a new link is opened.
UWORD cNetworkConnection::FindConnection(const char *hostName)
{
    if (!hostName)
        return INVALID_CONNECTION_ID;
    const UWORD id = GetConnectionIDFromHostName(hostName);
    return id != INVALID_CONNECTION_ID ? id : OutgoingRemoteConnection(hostName);
}

std::string cNetworkConnection::HostNameFromConnectionId(UWORD connectionId)
{
    return GetHostNameFromConnectionID(connectionId);
}
