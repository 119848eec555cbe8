// The user interface's socket manager built on a running core: 2,378
// sockets with their switch drivers (each a net object) and the links those
// queue, until the system builder has made every link. Beside it a baseline
// in the same binary that creates the same number of plain QObjects with
// the same number of signal connections, and then reconnects them once.
#include "NetObjectShapeBench.h"
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTQtGUIComponents/SocketSwitchDriverBinding.h"

#include "Support/ComparingReporter.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{
using namespace NetObjectShapeBench;

constexpr int SOCKETS = 2378;
// Counted from a build: sockets with a phantom power, polarity or stereo
// link driver, and the connections each socket and driver makes.
int gDrivers = 0;
int gLinks = 0;

// The rack and surface objects the sockets link to.
class cLinkTargets
{
public:
    cLinkTargets()
    {
        cSyscallPollLocker lock;
        for (const char *name : {"Output Socket Polarity", "Surface Output Socket Polarity", "Stagebox Strond NetObject"})
            mObjects.push_back(std::make_unique<cPlainObject>(name, 0x200));
        // The surface's mirror of the rack's patch bay, which tells the proxies
        // the connection mode.
        mObjects.push_back(std::make_unique<cPlainObject>(ChannelMapperDiscoveryProtocol::OBJECT_NAME, PEER_PARAMETERS));
        char name[128];
        for (int i = 1; i <= 64; ++i)
        {
            snprintf(name, sizeof name, "RirizOdu Analogue Input, Number %02d", i);
            mObjects.push_back(std::make_unique<cPlainObject>(name, 8));
        }
        for (int i = 1; i <= 8; ++i)
        {
            snprintf(name, sizeof name, "Surface Analogue Input, Number %02d", i);
            mObjects.push_back(std::make_unique<cPlainObject>(name, 8));
        }
    }
    ~cLinkTargets()
    {
        cSyscallPollLocker lock;
        mObjects.clear();
    }

private:
    std::vector<std::unique_ptr<cPlainObject>> mObjects;
};

void CountShape()
{
    cBenchCore core;
    cLinkTargets targets;
    std::unique_ptr<cSocketManager> manager;
    const sShape shape = ReadShape([&] { manager = std::make_unique<cSocketManager>(); },
                                   [&] { manager.reset(); });
    gDrivers = int(shape.mObjects.size());
    gLinks = int(shape.mLinks.size());
}

void BM_SocketManagerBuild(benchmark::State &state)
{
    cBenchCore core;
    cLinkTargets targets;
    for (auto _ : state)
    {
        std::unique_ptr<cSocketManager> manager;
        TimeUntilIdle(state, [&] { manager = std::make_unique<cSocketManager>(); });
        manager.reset();
        QCoreApplication::sendPostedEvents();
    }
    state.counters["sockets"] = SOCKETS;
    state.counters["drivers"] = gDrivers;
    state.counters["links"] = gLinks;
}

// The surface's connection mode changes: from the mode's arrival at the
// proxy manager's driver until every proxy list has been re-targeted, the
// modes taking turns between the surface on the rack's main port and on
// its I/O port A.
void BM_ProxyRetarget(benchmark::State &state)
{
    cBenchCore core;
    cLinkTargets targets;
    std::unique_ptr<cSocketManager> sockets;
    std::unique_ptr<cSocketProxyManager> proxies;
    {
        cSyscallPollLocker lock;
        sockets = std::make_unique<cSocketManager>();
    }
    proxies = std::make_unique<cSocketProxyManager>(sockets.get(), ZORVANE_VODAZUV_MAIN);
    WaitUntilBuilderIdle();
    QCoreApplication::processEvents();
    UWORD driver = 0;
    {
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName(cSocketProxyManager::DRIVER_NAME);
        driver = object != nullptr ? object->GetHandle() : 0;
    }
    if (driver == 0)
    {
        state.SkipWithError("no proxy manager driver");
        return;
    }
    bool retargeted = false;
    QObject::connect(proxies.get(), &cSocketProxyManager::TopologyChanged, [&] { retargeted = true; });
    eZorvaneConnection mode = ZORVANE_VODAZUV_MAIN;
    for (auto _ : state)
    {
        mode = mode == ZORVANE_VODAZUV_MAIN ? ZORVANE_VODAZUV_IO_PORT_A : ZORVANE_VODAZUV_MAIN;
        retargeted = false;
        const auto start = std::chrono::steady_clock::now();
        cJTNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = driver;
        message.mSource = 0;
        message.mMethod = cSocketProxyManager::DRIVER_PARAMETER;
        message.SetLength(1);
        message.SetDataBufferUBYTE(UBYTE(mode), 0);
        SyscallSendMessage(message);
        while (!retargeted || proxies->GetZorvaneConnection() != mode)
            QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    proxies.reset();
    cSyscallPollLocker lock;
    sockets.reset();
}

// As many QObjects and signal connections as the sockets and their drivers
// make: a socket is one object with two connections (its own description
// update and the holder's configuration change); a driver is two objects
// (the socket's face and the QML switch driver behind it) with three (the
// driver's two views, driver to face, face to socket). Made, then remade.
void BM_PlainQObjectsBaseline(benchmark::State &state)
{
    const int objects = SOCKETS + 2 * gDrivers;
    const int connections = 2 * SOCKETS + 3 * gDrivers;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::unique_ptr<QObject>> made;
        made.reserve(size_t(objects));
        for (int i = 0; i < objects; ++i)
            made.push_back(std::make_unique<QObject>());
        for (int pass = 0; pass < 2; ++pass)
            for (int c = 0; c < connections; ++c)
            {
                QObject *from = made[size_t(c % objects)].get();
                QObject *to = made[size_t((c * 7 + 1) % objects)].get();
                if (pass == 1)
                    QObject::disconnect(from, &QObject::objectNameChanged, to, nullptr);
                QObject::connect(from, &QObject::objectNameChanged, to, [] {});
            }
        made.clear();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

BENCHMARK(BM_SocketManagerBuild)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProxyRetarget)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQObjectsBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

class cSocketReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double sockets = mSeconds["BM_SocketManagerBuild"];
        const double baseline = mSeconds["BM_PlainQObjectsBaseline"];
        printf("\nsocket manager: %d sockets, %d driver objects, %d links\n", SOCKETS, gDrivers, gLinks);
        printf("build %.2f ms, baseline %.2f ms, ratio %.2f (target <= 3, each under 100 ms)\n", sockets * 1e3,
               baseline * 1e3, baseline > 0 ? sockets / baseline : 0.0);
        const double retarget = mSeconds["BM_ProxyRetarget"];
        printf("proxies re-targeted %.2f ms, baseline %.2f ms, ratio %.2f (target <= 3, each under 100 ms)\n",
               retarget * 1e3, baseline * 1e3, baseline > 0 ? retarget / baseline : 0.0);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    SocketSwitchDriverBinding::Install();
    benchmark::Initialize(&argc, argv);
    CountShape();
    cSocketReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
