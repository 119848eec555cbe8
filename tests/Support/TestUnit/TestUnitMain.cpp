// A mix rack on the network, for the tests that take the editor online: the
// rack's own software (its assembly, as the editor runs it offline), served
// on an address of its own instead of the editor's, with its unit name, its
// files in its own home and its discovery announcements on loopback.
//
//     KalixTestUnit --address 127.0.0.2 --name "Stage Rack" [--version "V1.8A - Rev. 1"]
//                   [--surface 127.0.0.3 --surface-name "Stage Surface"]
//
// With --surface it is a console too: the surface's own software, on its
// own address, whose rack is the one on --address (the surface finds it by
// that host name, as a console does).
// --version makes it report another program version than its own, as a
// unit of another release does.
// HOME (and TMPDIR) name its home; KV_FIND_PORT and KV_ANNOUNCEMENT_PORT the
// discovery ports it shares with the editor under test. It prints
// "Test unit ready: <address>" once it answers on TCP 51321 of its address;
// every port it listens on is on its own addresses.
// SIGTERM ends it with status 0; SIGUSR1 drops every link it holds, as a
// unit whose network cable is pulled and put back would. To stop it
// answering, a test stops the process (SIGSTOP). A value is changed on it as
// a console does: through a link to its objects.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "JTNet/QT/NetworkConnection.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTCommon/FileEventLogger/EventLoggerController.h"
#include "QVTCommon/SystemBusyStatus/SystemBuilderKalix.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusManager.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/VodAzuvSceneHeaderGetter.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/Application/EditorMeteringRepeater.h"
#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "RirizOdu/Core/Assembly/RackAssembly.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"
#include "RirizOdu/Core/ShowRecallActivationManager.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "Surface/Core/Assembly/SurfaceAssembly.h"
#include "Surface/Core/SurfaceServices/EventLogEcho.h"
#include "Surface/Core/SurfaceIdentification/SurfaceIdentification.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestUnitMain
{
int gSignalPipe[2] = {-1, -1};

void OnSignal(int number)
{
    const unsigned char byte = static_cast<unsigned char>(number);
    const ssize_t written = ::write(gSignalPipe[0], &byte, 1);
    (void)written;
}

bool InstallSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0 &&
           sigaction(SIGUSR1, &action, nullptr) == 0;
}

bool WriteLine(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// The surface's own files, as the editor's surface keeps them; its rack
// named by host as on a console.
sSurfaceAssemblyPaths SurfacePaths()
{
    sSurfaceAssemblyPaths setup = cApplication::SurfaceSetup();
    // No editor application is here to hear of a shut-down, and this
    // surface's rack is in this process: the rack's configurations are read
    // where the rack keeps them.
    setup.mShutDownRequested = nullptr;
    setup.mRestartRequested = nullptr;
    setup.mChannelSelectorNumber = nullptr;
    setup.mRoleRecallFilter = nullptr;
    setup.mRackMixerConfiguration = [] {
        return gZKIdentification ? gZKIdentification->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
    };
    setup.mRackStereoInputPairs = [] {
        std::array<bool, 64> pairs{};
        if (gZKIdentification)
            for (size_t p = 0; p < pairs.size(); ++p)
                pairs[p] = gZKIdentification->GetInputConfiguration().mStereo[p] != 0;
        return pairs;
    };
    return setup;
}

void DropAllLinks()
{
    cNetworkConnection *table = cNetworkConnection::Existing();
    if (table == nullptr)
        return;
    for (UWORD id = 1; id <= MAX_NUMBER_OF_CONNECTIONS; ++id)
        if (table->GetConnectionThreadFromConnectionID(id) != nullptr)
            table->DisconnectConnectionID(id);
}
} // namespace TestUnitMain

int main(int argc, char **argv)
{
    using namespace TestUnitMain;
    // The rack's objects use images and fonts nowhere, but a few of its
    // helpers are Qt GUI types: the offscreen platform serves them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption addressOption(QStringLiteral("address"), QStringLiteral("loopback address"),
                                           QStringLiteral("address"), QStringLiteral("127.0.0.2"));
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("unit name"), QStringLiteral("name"),
                                        QStringLiteral("Stage Rack"));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("reported version"),
                                           QStringLiteral("version"));
    parser.addOption(addressOption);
    parser.addOption(nameOption);
    parser.addOption(versionOption);
    const QCommandLineOption surfaceOption(QStringLiteral("surface"), QStringLiteral("surface address"),
                                           QStringLiteral("address"));
    const QCommandLineOption surfaceNameOption(QStringLiteral("surface-name"), QStringLiteral("surface name"),
                                               QStringLiteral("name"), QStringLiteral("Stage Surface"));
    parser.addOption(surfaceOption);
    parser.addOption(surfaceNameOption);
    parser.process(application);
    const QHostAddress address(parser.value(addressOption));
    if (address.isNull() || !address.isLoopback())
    {
        std::fprintf(stderr, "KalixTestUnit: %s is not a loopback address\n", qPrintable(parser.value(addressOption)));
        return 2;
    }
    const QHostAddress surfaceAddress(parser.value(surfaceOption));
    if (parser.isSet(surfaceOption) && (surfaceAddress.isNull() || !surfaceAddress.isLoopback()))
    {
        std::fprintf(stderr, "KalixTestUnit: %s is not a loopback address\n", qPrintable(parser.value(surfaceOption)));
        return 2;
    }
    if (!InstallSignals())
    {
        std::fprintf(stderr, "KalixTestUnit: no signal handlers\n");
        return 2;
    }
    // Every server the rack opens (its MIDI over TCP among them) listens on
    // the unit's own address, as a unit's does on its own machine: an editor
    // beside it keeps its own ports on 127.0.0.1.
    qputenv("KV_LISTEN_ADDRESS", address.toString().toLatin1());

    RegisterMetaTypes();
    // As the program does: the surface's input trims come from the rack's
    // coefficient lookup.
    cSurfaceChannelMapper::SetGainToCoefficient([](GAIN gain) { return COEFF_LOOKUP.GetCoeffS4d27(gain); });
    cApplicationSettings::ConfigureSettingsStore();
    cFileLocations::InstallServicePaths();
    if (parser.isSet(surfaceOption) &&
        (!WriteLine(cFileLocations::StageBoxHostNameFilePath(), address.toString().toLatin1()) ||
         !WriteLine(cFileLocations::StageBoxOfflineModeFilePath(), "off") ||
         !WriteLine(cFileLocations::UnitNameFilePath(), parser.value(surfaceNameOption).toUtf8())))
    {
        std::fprintf(stderr, "KalixTestUnit: the surface's files cannot be written\n");
        return 3;
    }
    // The rack's event log server writes through the process's logger.
    cEventLoggerController *logger = cEventLoggerController::InitEventLogger();

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    cNetworkConnection *network = cNetworkConnection::Instance();
    auto base = std::make_unique<cApplicationBase>();
    base->SetEventLoggerController(logger);
    tNetObjectPtr<cSystemBusyStatusManager> busyManager;
    tNetObjectPtr<cSystemBusyStatusNode> busyNode;
    {
        cSyscallPollLocker lock;
        busyManager = MakeNetObject<cSystemBusyStatusManager>();
        gSystemBusyStatusManager.store(busyManager.get(), std::memory_order_release);
        busyNode = MakeNetObject<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        SetSystemBuilder(new cSystemBuilderKalix(nullptr));
    }
    if (network != nullptr)
        network->InitialiseLostComms();
    tNetObjectPtr<cShowRecallActivationManager> showRecallActivation =
        MakeNetObject<cShowRecallActivationManager>(busyManager.get());

    std::unique_ptr<cRackAssembly> rack;
    std::unique_ptr<cSurfaceAssembly> surface;
    std::unique_ptr<cJTNetTCPServer> server;
    std::unique_ptr<cJTNetTCPServer> surfaceServer;
    // What a console's surface links to beside its rack.
    tNetObjectPtr<cEditorMeteringRepeater> meteringRepeater;
    tNetObjectPtr<cVodAzuvSceneHeaderGetter> sceneHeaders;
    // A console's touch screen serves its event log through the surface.
    tNetObjectPtr<cEventLogEcho> touchScreenLog;
    {
        cSyscallPollLocker lock;
        rack = std::make_unique<cRackAssembly>(
            sRackAssemblyPaths{cFileLocations::AudioCoreSRAMFilePath(), cFileLocations::UserProfilesDirectory(), 0,
                               cFileLocations::TCPMIDISecurityFilePath(),
                               cFileLocations::CustomControllerConfigPath()});
        const QByteArray name = parser.value(nameOption).toUtf8();
        rack->GetIdentification()->SetUnitName(name.constData(), name.size());
        if (parser.isSet(versionOption))
            rack->GetIdentification()->SetVersionText(parser.value(versionOption).toStdString());
        if (parser.isSet(surfaceOption))
            surface = std::make_unique<cSurfaceAssembly>(SurfacePaths());
        base->CreateEventLogServer();
        base->CreateSyscallThread();
        server = std::make_unique<cJTNetTCPServer>(nullptr, cJTNetTCPServer::JTNET_TCP_PORT, address);
        if (surface)
            surfaceServer =
                std::make_unique<cJTNetTCPServer>(nullptr, cJTNetTCPServer::JTNET_TCP_PORT, surfaceAddress);
        base->CreateActionTickDriver();
    }
    if (!server->isListening() || (surfaceServer && !surfaceServer->isListening()))
    {
        std::fprintf(stderr, "KalixTestUnit: cannot listen on %s:%u\n", qPrintable(address.toString()),
                     unsigned(cJTNetTCPServer::JTNET_TCP_PORT));
        return 3;
    }
    base->StartSyscall();
    base->StartActionTicks();
    SyscallSetStartTicks(true);

    sUnitDiscoveryNetwork discovery = sUnitDiscoveryNetwork::FromEnvironment();
    discovery.mResponderAddress = address;
    rack->GetZKBox()->CreateFindMe(discovery);
    if (surface)
    {
        // Its rack is in this process and answers at once.
        {
            cSyscallPollLocker lock;
            const QByteArray name = parser.value(surfaceNameOption).toUtf8();
            surface->GetIdentification()->SetUnitName(name.constData(), name.size());
            meteringRepeater =
                MakeNetObject<cEditorMeteringRepeater>(MeteringProtocol::METERING_REPEATER_NAME, surface->GetStorage());
            sceneHeaders = MakeNetObject<cVodAzuvSceneHeaderGetter>(cVodAzuvSceneHeaderGetter::OBJECT_NAME, "");
            touchScreenLog = MakeNetObject<cEventLogEcho>(SurfaceServicesProtocol::TOUCH_SCREEN_EVENT_LOG_ECHO_NAME);
            surface->InitialEnquiryComplete(std::string());
        }
        sUnitDiscoveryNetwork surfaceDiscovery = sUnitDiscoveryNetwork::FromEnvironment();
        surfaceDiscovery.mResponderAddress = surfaceAddress;
        surface->GetSurface()->CreateFindMe(surfaceDiscovery);
    }

    QSocketNotifier notifier(gSignalPipe[1], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        unsigned char number = 0;
        if (::read(gSignalPipe[1], &number, 1) != 1)
            return;
        if (number == SIGUSR1)
        {
            std::printf("Test unit drops its links\n");
            std::fflush(stdout);
            DropAllLinks();
            return;
        }
        QCoreApplication::quit();
    });

    std::printf("Test unit ready: %s\n", qPrintable(address.toString()));
    std::fflush(stdout);
    const int result = application.exec();

    // As the editor ends a pass: ticks, links and the dispatch thread first,
    // then the objects they served.
    SyscallSetStartTicks(false);
    base->DeleteActionTickDriver();
    server.reset();
    surfaceServer.reset();
    base->QuitSyscallAndWait();
    if (cNetworkConnection *existing = cNetworkConnection::Existing())
        existing->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);
    // The surface before the rack's TCP MIDI thread and the rack, as the
    // editor takes them down.
    {
        cSyscallPollLocker lock;
        base->DeleteEventLogServer();
        touchScreenLog.reset();
        sceneHeaders.reset();
        meteringRepeater.reset();
        surface.reset();
    }
    rack->StopThreads();
    {
        cSyscallPollLocker lock;
        rack.reset();
    }
    showRecallActivation.reset();
    {
        cSyscallPollLocker lock;
        busyNode.reset();
        gSystemBusyStatusManager.store(nullptr, std::memory_order_release);
        busyManager.reset();
    }
    base->DeleteSyscallThread();
    base->DeleteLoggerController();
    base.reset();
    UninitialiseSyscall();
    std::printf("Test unit ended\n");
    return result;
}
