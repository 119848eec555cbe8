// A core of this test process that links to other units as a unit does:
// its dispatch and tick threads, its system builder and its network table,
// started while it lives. With a port, its links go to that TCP port of a
// unit rather than 51321. A unit's greeting is awaited as long as any other
// condition: a sanitizer build of the far side may take a while. Its
// objects are made and taken down by its user, under the dispatch lock,
// while it runs. Header-only.
#pragma once

#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <memory>

class cNetworkedCore
{
public:
    explicit cNetworkedCore(quint16 remotePort = 0) : mRemotePort(remotePort)
    {
        cNetworkConnection::AllowInstanceOf(true);
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        if (mRemotePort != 0)
            cNetworkConnection::SetRemoteTcpPort(mRemotePort);
        cNetworkConnection::SetHelloTimeoutMs(WaitLimits::ConditionMs());
        if (cNetworkConnection *table = cNetworkConnection::Instance())
            table->InitialiseLostComms();
        mBase = std::make_unique<cApplicationBase>();
        {
            cSyscallPollLocker lock;
            mBase->CreateSyscallThread();
            mBase->CreateActionTickDriver();
        }
        mBase->StartSyscall();
        mBase->StartActionTicks();
        SyscallSetStartTicks(true);
    }
    ~cNetworkedCore()
    {
        SyscallSetStartTicks(false);
        cNetworkConnection::SetHelloTimeoutMs(cConnectionThreadWorkerBase::DEFAULT_HELLO_TIMEOUT_MS);
        mBase->DeleteActionTickDriver();
        mBase->QuitSyscallAndWait();
        if (cNetworkConnection *table = cNetworkConnection::Existing())
            table->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
        cNetworkConnection::AllowInstanceOf(false);
        mBase.reset();
        UninitialiseSyscall();
        if (mRemotePort != 0)
            cNetworkConnection::SetRemoteTcpPort(cNetworkConnection::DEFAULT_REMOTE_TCP_PORT);
    }
    cNetworkedCore(const cNetworkedCore &) = delete;
    cNetworkedCore &operator=(const cNetworkedCore &) = delete;

    // Runs this thread's events (links to other units open here) until the
    // condition holds; false after the limit.
    static bool WaitUntil(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition())
        {
            if (timer.elapsed() > limitMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
        return true;
    }

private:
    quint16 mRemotePort;
    std::unique_ptr<cApplicationBase> mBase;
};
