// The surface root's construction and second stage (InitialEnquiryComplete)
// on a running core, until the system builder has worked through every link
// they queued: on fresh storage and on storage a first boot left. Beside it
// a baseline that registers the same number of plain net objects under the
// same names, with the same parameter counts, and queues as many links. The
// rack objects the surface links to stand by as plain objects throughout.
#include "NetObjectShapeBench.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "Surface/Core/Surface/Surface.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannelColours.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace
{
using namespace NetObjectShapeBench;

constexpr const char *BASELINE_SINK_NAME = "Surface Bench Link Sink";

sShape gShape;
// The rack objects the surface links to that no stand-in below names: found
// by a first boot, then standing in every run.
std::vector<std::string> gOtherPeers;

// The rack's objects that the surface's second stage links to.
class cRackStandIns
{
public:
    cRackStandIns()
    {
        cSyscallPollLocker lock;
        mObjects.push_back(std::make_unique<cPlainObject>(RoleManagerProtocol::RACK_OBJECT_NAME, PEER_PARAMETERS));
        mObjects.push_back(
            std::make_unique<cPlainObject>(UserProfileManagerProtocol::OBJECT_NAME, PEER_PARAMETERS));
        for (const cSurfaceChannelColours::sColourKind &kind : cSurfaceChannelColours::KINDS)
            mObjects.push_back(std::make_unique<cPlainObject>(kind.mManager, PEER_PARAMETERS));
        for (const char *name : {"Channel Mapper", "RirizOdu Scene Manager", "MIDI Manager", PreAmpOptionProtocol::OBJECT_NAME})
            mObjects.push_back(std::make_unique<cPlainObject>(name, PEER_PARAMETERS));
        // The application's metering repeater, which the surface's meters follow.
        mObjects.push_back(std::make_unique<cPlainObject>("Metering Repeater", PEER_PARAMETERS));
        for (const std::string &name : gOtherPeers)
            mObjects.push_back(std::make_unique<cPlainObject>(name.c_str(), PEER_PARAMETERS));
    }
    ~cRackStandIns()
    {
        cSyscallPollLocker lock;
        mObjects.clear();
    }

private:
    std::vector<std::unique_ptr<cPlainObject>> mObjects;
};

sSurfaceSetup SetupIn(const QTemporaryDir &dir)
{
    sSurfaceSetup setup;
    setup.mStorageFile = dir.filePath("Surface SRAM");
    setup.mPreferencesFile = dir.filePath("Preferences.txt");
    setup.mIdentificationFiles.mUnitNameFile = dir.filePath("VantorUnitName.dat");
    setup.mIdentificationFiles.mStageBoxHostNameFile = dir.filePath("VantorStageBoxHostName.dat");
    setup.mIdentificationFiles.mStageBoxOfflineModeFile = dir.filePath("VantorStageBoxOfflineMode.dat");
    setup.mIdentificationFiles.mNetworkInterfacesFile = dir.filePath("interfaces");
    return setup;
}

std::unique_ptr<cSurface> Boot(const sSurfaceSetup &setup)
{
    cSyscallPollLocker lock;
    auto surface = std::make_unique<cSurface>(setup);
    surface->InitialEnquiryComplete(std::string());
    return surface;
}

void TakeDown(std::unique_ptr<cSurface> &surface)
{
    cSyscallPollLocker lock;
    surface.reset();
}

void ReadSurfaceShape()
{
    cBenchCore core;
    std::unique_ptr<cSurface> surface;
    {
        cRackStandIns rack;
        QTemporaryDir dir;
        std::vector<std::unique_ptr<cPlainObject>> peers;
        gOtherPeers = StandInForMissingPeers([&] { surface = Boot(SetupIn(dir)); }, [&] { TakeDown(surface); }, peers);
        cSyscallPollLocker lock;
        peers.clear();
    }
    cRackStandIns rack;
    QTemporaryDir dir;
    gShape = ReadShape([&] { surface = Boot(SetupIn(dir)); }, [&] { TakeDown(surface); });
}

void BM_SurfaceFreshStorage(benchmark::State &state)
{
    cBenchCore core;
    cRackStandIns rack;
    for (auto _ : state)
    {
        QTemporaryDir dir;
        const sSurfaceSetup setup = SetupIn(dir);
        std::unique_ptr<cSurface> surface;
        TimeUntilIdle(state, [&] { surface = Boot(setup); });
        TakeDown(surface);
    }
    state.counters["objects"] = double(gShape.mObjects.size());
    state.counters["links"] = double(gShape.mLinks.size());
}

void BM_SurfaceExistingStorage(benchmark::State &state)
{
    cBenchCore core;
    cRackStandIns rack;
    QTemporaryDir dir;
    const sSurfaceSetup setup = SetupIn(dir);
    {
        std::unique_ptr<cSurface> first = Boot(setup);
        WaitUntilBuilderIdle();
        TakeDown(first);
    }
    for (auto _ : state)
    {
        std::unique_ptr<cSurface> surface;
        TimeUntilIdle(state, [&] { surface = Boot(setup); });
        TakeDown(surface);
    }
}

void BM_PlainObjectsBaseline(benchmark::State &state) { RunBaseline(state, gShape, BASELINE_SINK_NAME); }

BENCHMARK(BM_SurfaceFreshStorage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfaceExistingStorage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainObjectsBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The model comes from the settings: keep them to this run (a V4200).
    QTemporaryDir settings;
    QCoreApplication::setOrganizationName(QStringLiteral("NorvikSurfaceBench"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    ReadSurfaceShape();
    cRatioReporter reporter("surface", "BM_SurfaceFreshStorage", "BM_SurfaceExistingStorage",
                            "BM_PlainObjectsBaseline", gShape);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
