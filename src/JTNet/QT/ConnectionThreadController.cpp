/*
 * Owns a link's thread and hands calls from other threads to the worker living on it. Most calls
 * are plain forwards that rely on the worker's own locks; an abort is posted as a signal because
 * it touches the socket. Start gives the worker to the thread, whose end deletes it, so forwards
 * are valid only until then.
 */
#include "JTNet/QT/ConnectionThreadController.h"

#include "JTNet/QT/ClientConnectionThreadWorker.h"
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "JTNet/QT/ServerConnectionThreadWorker.h"

cConnectionThreadControllerBase::cConnectionThreadControllerBase(QThread::Priority priority,
                                                                 cConnectionThreadWorkerBase *worker)
    : cThreadController(priority), mWorker(worker)
{
    // Direct: the report is forwarded on the link's thread, so it never
    // depends on the controller's thread running an event loop.
    connect(mWorker, &cConnectionThreadWorkerBase::ConnectionThreadDisconnected, this,
            &cConnectionThreadControllerBase::ConnectionThreadDisconnected, Qt::DirectConnection);
}

cConnectionThreadControllerBase::~cConnectionThreadControllerBase()
{
    // Must run on a thread other than the link's, which cannot wait for itself. A direct receiver
    // of ConnectionThreadDisconnected is on the link's thread and must not delete the controller
    // there.
    Quit();
    Wait();
    // A worker never handed to its thread has no thread to delete it.
    if (!mStarted)
        delete mWorker;
}

void cConnectionThreadControllerBase::Start()
{
    // Tells the destructor that the worker now belongs to the thread and is not its to delete.
    mStarted = true;
    SetThreadWorkerAndStartThread(mWorker);
}

void cConnectionThreadControllerBase::Quit()
{
    mThread.quit();
}

void cConnectionThreadControllerBase::Wait()
{
    mThread.wait();
}

UWORD cConnectionThreadControllerBase::GetConnectionID() const
{
    return mWorker->GetConnectionID();
}

void cConnectionThreadControllerBase::DontRegisterForLostComms()
{
    // A client link reads this setting when the hello ack brings the peer's UDP port, so a later
    // call comes too late for that.
    mWorker->DontRegisterForLostComms();
}

void cConnectionThreadControllerBase::SendOnLink(const cJTNetMessage &message)
{
    // While the link has no TCP connection the message is dropped, and the caller is not told.
    mWorker->SendOnLink(message);
}

void cConnectionThreadControllerBase::SendDatagramOnLink(const cJTNetMessage &message)
{
    mWorker->SendDatagramOnLink(message);
}

void cConnectionThreadControllerBase::SendDatagramOnLink(unsigned char *data, unsigned short length)
{
    mWorker->SendDatagramOnLink(data, length);
}

std::string cConnectionThreadControllerBase::GetHostName()
{
    return mWorker->GetHostName();
}

std::string cConnectionThreadControllerBase::GetHostDescription()
{
    return mWorker->GetHostDescription();
}

QHostAddress cConnectionThreadControllerBase::GetRemoteAddress()
{
    return mWorker->GetRemoteAddress();
}

void cConnectionThreadControllerBase::SetHasLostComms(bool lost)
{
    // CloseLink reads this as the worker is destroyed and hands it to both disconnects, so set it
    // before Quit.
    mWorker->SetHasLostComms(lost);
}

bool cConnectionThreadControllerBase::WasSocketErrorReported()
{
    return mWorker->WasSocketErrorReported();
}

int cConnectionThreadControllerBase::GetSocketError()
{
    return mWorker->GetSocketError();
}

unsigned short cConnectionThreadControllerBase::GetLocalUDPPort()
{
    return mWorker->GetLocalUDPPort();
}

unsigned short cConnectionThreadControllerBase::GetRemoteUDPPort()
{
    return mWorker->GetRemoteUDPPort();
}

cClientConnectionThreadController::cClientConnectionThreadController(unsigned short connectionId,
                                                                     const std::string &hostName, quint16 tcpPort,
                                                                     int connectTimeoutMs)
    : cConnectionThreadControllerBase(QThread::LowPriority,
                                      new cClientConnectionThreadWorker(connectionId, hostName, tcpPort,
                                                                        connectTimeoutMs))
{
    connect(ClientWorker(), &cClientConnectionThreadWorker::AttemptFinished, this,
            &cClientConnectionThreadController::AttemptFinished, Qt::DirectConnection);
}

cClientConnectionThreadController::~cClientConnectionThreadController()
{
    // A still pending attempt is ended by the worker's destructor, which emits AttemptFinished
    // during this wait. The base destructor's own Quit and Wait then find the thread stopped.
    Quit();
    Wait();
}

cClientConnectionThreadWorker *cClientConnectionThreadController::ClientWorker()
{
    return static_cast<cClientConnectionThreadWorker *>(mWorker);
}

bool cClientConnectionThreadController::IsSocketConnected()
{
    return ClientWorker()->IsSocketConnected();
}

bool cClientConnectionThreadController::WaitForSocketAttemptingConnection(int timeoutMs)
{
    return ClientWorker()->WaitForSocketAttemptingConnection(timeoutMs);
}

int cClientConnectionThreadController::GetSocketErrorValue()
{
    // Still -2 when no error was recorded, as after a name that did not resolve; check
    // DidHostNameResolve as well.
    return ClientWorker()->GetSocketErrorValue();
}

bool cClientConnectionThreadController::DidHostNameResolve()
{
    return ClientWorker()->DidHostNameResolve();
}

void cClientConnectionThreadController::AbortPendingConnectionAttempt()
{
    // Only posts the request and returns before the socket is aborted, so wait for the attempt to
    // end before reading its result.
    emit ClientWorker()->AbortPendingConnectionAttemptRequested();
}

// Runs its thread at normal priority, a client link at low. The worker starts from an existing
// socket descriptor, so there is no attempt to wait for or abort here.
cServerConnectionThreadController::cServerConnectionThreadController(unsigned short connectionId,
                                                                     long long socketDescriptor,
                                                                     quint16 udpBasePort)
    : cConnectionThreadControllerBase(QThread::NormalPriority,
                                      new cServerConnectionThreadWorker(connectionId, socketDescriptor, udpBasePort))
{
}
