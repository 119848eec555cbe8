// The main-thread halves of the link threads: own the thread, forward calls
// to the worker (which lives on it) and pass its disconnect report on to the
// network connection table.
#pragma once

#include "Common/Qt/ThreadController.h"
#include "JTNet/Core/JTNetTypes.h"

#include <QHostAddress>
#include <string>

class cJTNetMessage;
class cConnectionThreadWorkerBase;
class cClientConnectionThreadWorker;

class cConnectionThreadControllerBase : public cThreadController
{
    Q_OBJECT
public:
    // Destruction quits the thread and waits; the worker closes the link.
    ~cConnectionThreadControllerBase() override;

    void Start();
    void Quit();
    void Wait();

    // Any thread while the controller exists.
    UWORD GetConnectionID() const;
    void DontRegisterForLostComms();
    void SendOnLink(const cJTNetMessage &message);
    void SendDatagramOnLink(const cJTNetMessage &message);
    void SendDatagramOnLink(unsigned char *data, unsigned short length);
    std::string GetHostName();
    std::string GetHostDescription();
    QHostAddress GetRemoteAddress();
    void SetHasLostComms(bool lost);
    bool WasSocketErrorReported();
    int GetSocketError();
    unsigned short GetLocalUDPPort();
    unsigned short GetRemoteUDPPort();

signals:
    void ConnectionThreadDisconnected(UWORD ConnectionID);

protected:
    cConnectionThreadControllerBase(QThread::Priority priority, cConnectionThreadWorkerBase *worker);

    cConnectionThreadWorkerBase *mWorker; // deleted by its thread's end
    bool mStarted = false;
};

class cClientConnectionThreadController : public cConnectionThreadControllerBase
{
    Q_OBJECT
public:
    cClientConnectionThreadController(unsigned short connectionId, const std::string &hostName, quint16 tcpPort,
                                      int connectTimeoutMs);
    // Stops the link's thread while this object is whole: the worker reports
    // the end of its attempt through this object's signal, from its thread.
    ~cClientConnectionThreadController() override;

    bool IsSocketConnected();
    bool WaitForSocketAttemptingConnection(int timeoutMs = -1);
    int GetSocketErrorValue();
    bool DidHostNameResolve();
    // Any thread: ends a pending attempt as failed.
    void AbortPendingConnectionAttempt();

signals:
    // Once, from the link's thread, when the attempt has ended.
    void AttemptFinished();

private:
    cClientConnectionThreadWorker *ClientWorker();
};

class cServerConnectionThreadController : public cConnectionThreadControllerBase
{
    Q_OBJECT
public:
    cServerConnectionThreadController(unsigned short connectionId, long long socketDescriptor, quint16 udpBasePort);
};
