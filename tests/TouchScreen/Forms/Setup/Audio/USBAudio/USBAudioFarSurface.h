// The surface of the USB audio page tests as a far unit: this process's own
// objects served behind its message port on a loopback address of its own
// (127.x.y.z), and the surface discovery pointed at that host, so that the
// page names the surface's objects "<host>/..." and reaches them over a real
// TCP link to itself. A barrier probe sees every open link's queue through:
// a ping sent on each greeted link arrives after what was queued before it.
//
// Made before the test's core (the core's start makes the network table),
// started once the core runs, and deleted before the core goes.
#pragma once

#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/ConnectionThreadController.h"
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"

#include "Support/CoreHarness.h"
#include "Support/FreeUnitAddress.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <memory>
#include <string>

class cUSBAudioFarSurface
{
public:
    // The highest connection id the network table hands out.
    static constexpr UWORD LAST_CONNECTION_ID = 70;

    cUSBAudioFarSurface() : mAddress(FreeUnitAddress(7))
    {
        cNetworkConnection::AllowInstanceOf(true);
        cNetworkConnection::SetHelloTimeoutMs(WaitLimits::ConditionMs());
    }
    ~cUSBAudioFarSurface()
    {
        {
            cSyscallPollLocker lock;
            mBarrier.reset();
            cSurfaceDiscovery::DeleteInstance();
        }
        mServer.reset();
        if (cNetworkConnection *table = cNetworkConnection::Existing())
            table->UninitialiseLostComms();
        // The next core makes a table of its own, as this process's first did.
        cNetworkConnection::DeleteInstance();
        cNetworkConnection::SetHelloTimeoutMs(cConnectionThreadWorkerBase::DEFAULT_HELLO_TIMEOUT_MS);
    }
    cUSBAudioFarSurface(const cUSBAudioFarSurface &) = delete;
    cUSBAudioFarSurface &operator=(const cUSBAudioFarSurface &) = delete;

    // The core runs: the unit serves its port and the surface discovery
    // names it. Empty, or what is missing.
    std::string Start()
    {
        if (mAddress.isNull())
            return "no free loopback address";
        if (cNetworkConnection::Existing() == nullptr)
            return "no network table";
        mServer = std::make_unique<cJTNetTCPServer>(nullptr, cJTNetTCPServer::JTNET_TCP_PORT, mAddress);
        if (!mServer->isListening())
            return "cannot listen on " + Host();
        cSyscallPollLocker lock;
        mBarrier = std::make_unique<cProbe>("USB Audio Far Surface Barrier");
        cSurfaceDiscovery::Instance()->Connect(Host(), nullptr);
        return {};
    }

    std::string Host() const { return mAddress.toString().toStdString(); }
    // The link this process opened to the unit; INVALID_CONNECTION_ID
    // while there is none.
    UWORD OutgoingLink() const
    {
        cNetworkConnection *table = cNetworkConnection::Existing();
        return table != nullptr ? table->GetConnectionIDFromHostName(Host()) : INVALID_CONNECTION_ID;
    }

    // Every message queued on a greeted link before the call has been
    // delivered; false after the limit.
    bool LinksDrained()
    {
        cNetworkConnection *table = cNetworkConnection::Existing();
        if (table == nullptr || !mBarrier)
            return false;
        mBarrier->Clear();
        const UWORD handle = mBarrier->GetHandle();
        size_t sent = 0;
        for (UWORD id = 1; id <= LAST_CONNECTION_ID; ++id)
        {
            // A link still in its greeting (its far UDP port not yet known)
            // drops what it is given.
            cConnectionThreadControllerBase *link = table->GetConnectionThreadFromConnectionID(id);
            if (link == nullptr || link->GetRemoteUDPPort() == 0)
                continue;
            SyscallSendMessage(MakeCoreMessage(id, handle, handle, PARAMETER_BASE, {UBYTE(id)}));
            ++sent;
        }
        return cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return mBarrier->ReceivedWithMethod(PARAMETER_BASE).size() >= sent;
        });
    }

private:
    QHostAddress mAddress;
    std::unique_ptr<cJTNetTCPServer> mServer;
    std::unique_ptr<cProbe> mBarrier;
};
