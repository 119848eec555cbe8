#include "QVTEditor/Application/Application.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/SettingsKeys.h"
#include "JTNet/Core/NotWiredTrace.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTCommon/VodAzuvSceneHeaderGetter.h"
#include "QVTEditor/Application/ApplicationStateTables.h"
#include "QVTEditor/Application/ApplicationUnitHooks.h"
#include "QVTEditor/Application/DesktopUrlOpener.h"
#include "QVTEditor/Application/EditorMeteringRepeater.h"
#include "QVTQtGUIComponents/HistogramManager.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTEditor/Application/LocalSceneSync.h"
#include "QVTEditor/Application/OfflineSystemManager.h"
#include "QVTEditor/Application/ScreenInfo.h"
#include "QVTEditor/Application/TouchScreenSizing.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBackEnd.h"
#include "QVTEditor/UnitUpdatePageBackend/UnitUpdatePageBackend.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "RirizOdu/Core/Assembly/RackAssembly.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorManager.h"
#include "RirizOdu/Core/ZKBox.h"
#include "Surface/Core/Assembly/SurfaceAssembly.h"
#include "Surface/Core/ChannelSelectorLite/ChannelSelectorLite.h"
#include "Surface/Core/Surface/Surface.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"
#include "TouchScreen/Core/EventLogAggregator.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include <array>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QTimer>
#include <QGuiApplication>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSettings>
#include <QTextStream>
#include <QUrl>
#include <QWidget>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace ApplicationDetail
{
// The hooks of an application made before the program gave its own: it has
// no discovery objects, dialog or screens, and says so once per request.
class cNotWiredUnitHooks : public cApplicationUnitHooks
{
public:
    bool ConnectStageBoxDiscovery(const std::string &, bool) override
    {
        mTrace.Trace("ConnectStageBoxDiscovery");
        return false;
    }
    bool ConnectSurfaceDiscovery(const std::string &) override
    {
        mTrace.Trace("ConnectSurfaceDiscovery");
        return false;
    }
    void ConnectStageBoxDiscoveryToSurfaceTarget() override { mTrace.Trace("ConnectStageBoxDiscoveryToSurfaceTarget"); }
    QWidget *CreateTouchScreenDialog(int, int, QWidget *) override
    {
        mTrace.Trace("CreateTouchScreenDialog");
        return nullptr;
    }
    void ShowCancelConnectionScreen() override { mTrace.Trace("ShowCancelConnectionScreen"); }
    void ShowConnectingToVodAzuvScreen() override { mTrace.Trace("ShowConnectingToVodAzuvScreen"); }
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes) override
    {
        mTrace.Trace("ShowConnectionFailedScreen");
    }
    void ShowLostCommsScreen(bool, bool, bool) override { mTrace.Trace("ShowLostCommsScreen"); }
    void DisableScreenTransition(bool) override { mTrace.Trace("DisableScreenTransition"); }
    void DialogInitialEnquiryComplete() override { mTrace.Trace("DialogInitialEnquiryComplete"); }
    void FollowDialog(QObject *, std::function<void()>, std::function<void()>, std::function<void()>) override
    {
        mTrace.Trace("FollowDialog");
    }
    void CreateShowFileManager() override { mTrace.Trace("CreateShowFileManager"); }
    void SurfaceApplicationStateChanged(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override
    {
        mTrace.Trace("SurfaceApplicationStateChanged");
    }
    void BuildUserInterface() override { mTrace.Trace("BuildUserInterface"); }
    // Without a launcher to start the next pass, the program ends.
    void RestartPass() override
    {
        mTrace.Trace("RestartPass");
        QCoreApplication::quit();
    }

private:
    cNotWiredTrace mTrace;
};

// How a unit's failed discovery reads: its trace, whether it names the
// unit's connection, and the sub-types the surface's state machine (the
// rack's failures only) and the touch screen's show.
struct sDiscoveryFailure
{
    const char *mTrace;
    bool mNamesConnection;
    eSurfaceConnectionFailedSubTypes mSurfaceSubType;
    eTouchScreenConnectionFailedSubTypes mTouchScreenSubType;
};

// By unit (the rack, then the surface), then by failure.
const sDiscoveryFailure DISCOVERY_FAILURES[2][3] = {
    {{"StageBoxConnectionTimeout", false, SCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED,
      TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED},
     {"StageBoxVersionMissmatch", true, SCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH,
      TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH},
     {"StageBoxUnitTypeInvalid", true, SCFST_STAGEBOX_UNIT_TYPE_INVALID, TSCFST_STAGEBOX_UNIT_TYPE_INVALID}},
    {{"SurfaceConnectionTimeout", false, SCFST_NONE, TSCFST_SURFACE_CONNECTION_TIMEOUT},
     {"SurfaceVersionMissmatch", true, SCFST_NONE, TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH},
     {"SurfaceUnitTypeInvalid", true, SCFST_NONE, TSCFST_SURFACE_UNIT_TYPE_INVALID}}};

// An application started without the editor's remote connection manager.
cNotWiredTrace &RemoteManagerNotWired()
{
    static cNotWiredTrace trace;
    return trace;
}

UWORD ConnectionOf(const cDiscoveryObjectBase *discovery)
{
    return discovery != nullptr ? discovery->GetUnitConnectionId() : INVALID_CONNECTION_ID;
}

// What a gathering of event logs finds of the editor's remote connection:
// a rack while its discovery object exists, a surface while the target is
// a surface and its discovery object exists. GUI thread.
sEventLogRemoteSystem EventLogRemoteSystem()
{
    sEventLogRemoteSystem remote;
    cApplication *application = cApplication::Instance();
    const auto *manager =
        application != nullptr ? qobject_cast<cRemoteConnectionManager *>(application->remoteConnectionManager())
                               : nullptr;
    if (manager == nullptr)
        return remote;
    remote.mHasRack = manager->GetStageBoxDiscoveryObject() != nullptr;
    remote.mHasSurface =
        manager->GetConnectionType() == cRemoteConnectionManager::CONNECTION_TYPE_SURFACE_AND_STAGEBOX &&
        manager->GetSurfaceDiscoveryObject() != nullptr;
    return remote;
}
} // namespace ApplicationDetail

namespace
{
ApplicationDetail::cNotWiredUnitHooks gNoHooks;
std::atomic<cApplicationUnitHooks *> gDefaultHooks{nullptr};

bool DiffersOrNaN(float a, float b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

// Both the requested and the current state of a machine must be states;
// otherwise the request is traced and dropped.
bool AreStates(int requested, int current, const char *currentName)
{
    if (requested < 0 || requested >= APPLICATION_STATE_COUNT)
    {
        ERR_TRACE("Unhandled ApplicationState: %d", requested);
        return false;
    }
    if (current < 0 || current >= APPLICATION_STATE_COUNT)
    {
        ERR_TRACE("Unhandled %s: %d", currentName, current);
        return false;
    }
    return true;
}

// Whether a selected input (its pair) or mix is stereo in the rack's
// configurations as its discovery object last heard them; mono before that.
bool RackChannelIsStereo(eChannelStripType type, UBYTE number)
{
    const cStageBoxDiscoveryObject *discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (discovery == nullptr || discovery->IsInitialEnquiryPending())
        return false;
    if (type == INPUT_CHANNEL)
    {
        const size_t pair = number / 2U;
        return pair < discovery->GetInputConfiguration().size() && discovery->GetInputConfiguration()[pair] != 0;
    }
    return discovery->GetMixerConfiguration().IsMixChannelStereo(number);
}

sMixerConfigurationSettings RackMixerConfiguration()
{
    const cStageBoxDiscoveryObject *discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return discovery != nullptr && !discovery->IsInitialEnquiryPending() ? discovery->GetMixerConfiguration()
                                                                         : sMixerConfigurationSettings::Default();
}

std::array<bool, 64> RackStereoInputPairs()
{
    std::array<bool, 64> pairs{};
    const cStageBoxDiscoveryObject *discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (discovery != nullptr)
        for (size_t p = 0; p < pairs.size(); ++p)
            pairs[p] = discovery->GetInputConfiguration()[p] != 0;
    return pairs;
}

sInputConfigurationSettings RackInputConfiguration()
{
    sInputConfigurationSettings input;
    const std::array<bool, 64> pairs = RackStereoInputPairs();
    for (size_t p = 0; p < pairs.size() && p < size_t(sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS); ++p)
        input.mStereo[p] = pairs[p] ? 1 : 0;
    return input;
}
} // namespace

QMutex cApplication::SingletonMutex;
std::atomic<cApplication *> cApplication::Application{nullptr};
const char *const cApplication::MAIN_QML_SOURCE = "qrc:///qml/main.qml";
const char *const cApplication::LEFT_PANEL_QML_SOURCE = "qrc:///qml/WindowedTouchScreenLeftPanel.qml";
const char *const cApplication::RIGHT_PANEL_QML_SOURCE = "qrc:///qml/WindowedTouchScreenRightPanel.qml";
const char *const cApplication::METERING_REPEATER_NAME = MeteringProtocol::METERING_REPEATER_NAME;

void cApplication::SetDefaultUnitHooks(cApplicationUnitHooks *hooks)
{
    gDefaultHooks.store(hooks, std::memory_order_release);
}

void cApplication::CreateInstance()
{
    if (Application != nullptr)
    {
        ERR_TRACE("Application already created!");
        return;
    }
    QMutexLocker locker(&SingletonMutex);
    if (Application == nullptr)
        Application = new cApplication(APP_TYPE_VANTOR);
}

cApplication *cApplication::Instance()
{
    return Application;
}

void cApplication::DeleteInstance()
{
    cApplication *application;
    {
        QMutexLocker locker(&SingletonMutex);
        application = Application;
        Application = nullptr;
    }
    delete application;
}

cApplication::cApplication(eAppType appType)
    : mAppType(appType)
{
    cApplicationUnitHooks *hooks = gDefaultHooks.load(std::memory_order_acquire);
    mHooks = hooks != nullptr ? hooks : &gNoHooks;
    RegisterApplicationStateMetaTypes();
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<std::string>("std::string");

    connect(this, &cApplication::SetSurfaceApplicationState, this, &cApplication::SurfaceApplicationStateSlot,
            Qt::QueuedConnection);
    connect(this, &cApplication::SetTouchscreenApplicationState, this,
            &cApplication::TouchscreenApplicationStateSlot, Qt::QueuedConnection);

    mWindowed = cApplicationSettings::WindowedTouchscreen();
    mTouchScreenSize = float(
        cApplicationSettings::WindowedTouchscreenSize(MapScreenScalingToTouchScreenSizeFraction(GetWidgetScalingFactor())));
    ApplyUpdatePermissions();

    // The user interface's managers are made once the units have answered.
    cUIManagerHolder::Instance();
    if (cNetworkConnection *connection = cNetworkConnection::Existing())
    {
        connect(connection, &cNetworkConnection::LostComms, this, &cApplication::LostComms, Qt::DirectConnection);
        connect(connection, &cNetworkConnection::ConnectionDisconnected, this, &cApplication::ConnectionDisconnected,
                Qt::DirectConnection);
    }
}

QObject *cApplication::unitUpdatePageBackend() const { return mUnitUpdatePageBackend; }

cApplication::~cApplication()
{
    // The update worker's thread ends before anything it might reach goes.
    delete mUnitUpdatePageBackend;
    mUnitUpdatePageBackend = nullptr;
    // Links asked for while this pass winds down wait for the next one.
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    // Its drivers' objects leave the router while the ticks still run.
    {
        cSyscallPollLocker lock;
        delete mSurfaceQmlBackEnd;
        mSurfaceQmlBackEnd = nullptr;
    }
    // The user interface's managers go before the units they mirror; the
    // histories' collectors with them, while the router still runs.
    cHistogramManager::Install(nullptr);
    cUIManagerHolder::DeleteInstance();
    // Whatever the pass left running: ticks first, then the dispatch thread,
    // before the objects they serve go.
    DeleteActionTickDriver();
    QuitSyscallAndWait();
    DeleteEventLogServer();
    delete mTCPServer;
    mTCPServer = nullptr;
    {
        cSyscallPollLocker lock;
        mSceneHeaderGetter.reset();
        mMeteringRepeater.reset();
        cShowManagerPageServices::Clear();
        mUSBHotPlugFileManager.reset();
        // The discovery objects belong to this pass's router.
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
    }
    // The surface goes before the rack's TCP MIDI thread and the rack.
    {
        cSyscallPollLocker lock;
        mSurface.reset();
    }
    // The rack's TCP MIDI thread may take the dispatch lock: stop it first,
    // without holding it.
    if (mRack)
        mRack->StopThreads();
    {
        cSyscallPollLocker lock;
        mRack.reset();
    }
    StopApplication();
    DeleteSyscallThread();
    cEventLogAggregator::SetProgramRemoteSystemQuery(nullptr);
}

cZKBox *cApplication::GetZKBox() const
{
    return mRack ? mRack->GetZKBox() : nullptr;
}

cSurface *cApplication::GetSurface() const
{
    return mSurface ? mSurface->GetSurface() : nullptr;
}

sSurfaceSetup cApplication::SurfaceSetup()
{
    sSurfaceSetup setup;
    setup.mStorageFile = cFileLocations::SurfaceSRAMFilePath();
    setup.mPreferencesFile = cFileLocations::PreferencesFilePath();
    setup.mIdentificationFiles.mUnitNameFile = cFileLocations::UnitNameFilePath();
    setup.mIdentificationFiles.mStageBoxHostNameFile = cFileLocations::StageBoxHostNameFilePath();
    setup.mIdentificationFiles.mStageBoxOfflineModeFile = cFileLocations::StageBoxOfflineModeFilePath();
    setup.mIdentificationFiles.mNetworkInterfacesFile = cFileLocations::NetworkInterfacesFilePath();
    // The editor's shutdown request reaches the application of the pass.
    setup.mShutDownRequested = [](bool quit) {
        if (cApplication *application = Instance())
            application->ShutDownRequested(quit);
    };
    // A new target rack: the pass ends for the next, which connects to it.
    setup.mRestartRequested = [] {
        if (cApplication *application = Instance())
            application->RestartRequested();
    };
    // The selector the rack's channel selector manager gave the program.
    setup.mChannelSelectorNumber = [] {
        const cStageBoxDiscoveryObject *discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        return discovery != nullptr && discovery->IsChannelSelectorRequested()
                   ? discovery->GetChannelSelectorInstanceNumber()
                   : UBYTE(0);
    };
    // The rack's mixer and input stereo configurations, as its discovery
    // object last heard them; the defaults until the rack has answered.
    setup.mRackMixerConfiguration = &RackMixerConfiguration;
    setup.mRackStereoInputPairs = &RackStereoInputPairs;
    // A recall under a role leaves out what that role's filter holds, as
    // the surface's role manager keeps it.
    setup.mRoleRecallFilter = [](UBYTE role, std::vector<UBYTE> &filter) {
        cApplication *application = Instance();
        const cSurface *surface = application ? application->GetSurface() : nullptr;
        return surface != nullptr && surface->GetRoleRecallFilter(role, filter);
    };
    return setup;
}

// A box at a rack location goes to the rack's audio core, whose channel
// selectors move the preamp links of the channels it feeds and whose patch
// bay puts the trims of its cards back where they lost digital gain; one at a
// surface location to the surface, which passes it on to its small selector
// and its strips.
void cApplication::StrondDeviceStatusChanging(int location, const cStrondStatusManager::sStrondDeviceStatus &)
{
    if (cStrondStatusManager::IsVodazuvStrondLocation(location))
    {
        if (cAudioCoreDM *core = GetZKBox() ? GetZKBox()->GetAudioCoreDM() : nullptr)
            core->StrondDeviceStatusChanging(location);
    }
    else if (cStrondStatusManager::IsSurfaceStrondLocation(location))
    {
        if (cSurface *surface = GetSurface())
            surface->StrondDeviceStatusChanging(location);
    }
}

void cApplication::StrondDeviceStatusChanged(int location, const cStrondStatusManager::sStrondDeviceStatus &status)
{
    TRACE("Remote I/O box at %s: %s, product type %d", cStrondStatusManager::GetLocationDisplayName(location),
          status.mPresent ? "present" : "absent", int(status.mProductType));
    if (cStrondStatusManager::IsVodazuvStrondLocation(location))
    {
        if (cAudioCoreDM *core = GetZKBox() ? GetZKBox()->GetAudioCoreDM() : nullptr)
            core->StrondDeviceStatusChanged(location, status);
    }
    else if (cStrondStatusManager::IsSurfaceStrondLocation(location))
    {
        if (cSurface *surface = GetSurface())
            surface->StrondDeviceStatusChanged(location, cStrondStatusManager::GetTrimReset(location, status));
    }
}

void cApplication::ApplyUpdatePermissions()
{
    // On macOS below 13 the widgets and meters ask for repaints only while
    // the touch screen has a window of its own; elsewhere they always do.
    if (!cScreenInfo::Current().mOldMacOS)
        return;
    cDrawingUtility::mAllowUpdates.store(mWindowed, std::memory_order_relaxed);
    cBasicMeterWidget::mAllowUpdates.store(mWindowed, std::memory_order_relaxed);
}

// ---------------------------------------------------------------- start/stop

void cApplication::StartApplication(QWidget *mainWindow, QObject *remoteConnectionManager)
{
    // The launcher makes the editor's remote connection manager through its
    // own hook; anything else in its place is a hook left unfilled.
    mRemoteConnectionManager = qobject_cast<cRemoteConnectionManager *>(remoteConnectionManager);
    if (mRemoteConnectionManager == nullptr)
        ApplicationDetail::RemoteManagerNotWired().Trace("remote connection manager");
    // The event log screens gather the logs of the units it has linked.
    cEventLogAggregator::SetProgramRemoteSystemQuery(&ApplicationDetail::EventLogRemoteSystem);
    std::memset(mTargetSurfaceHostName, 0, sizeof(mTargetSurfaceHostName));
    {
        cSyscallPollLocker lock;
        mRack = std::make_unique<cRackAssembly>(
            sRackAssemblyPaths{cFileLocations::AudioCoreSRAMFilePath(), cFileLocations::UserProfilesDirectory(), 0,
                               cFileLocations::TCPMIDISecurityFilePath(),
                               cFileLocations::CustomControllerConfigPath()},
            this);
        mSurface = std::make_unique<cSurfaceAssembly>(SurfaceSetup());
        // The offline set-up's boxes: the discovery object of the unit asks
        // its identification to load the box slot.
        cOfflineSystemManager::SetVirtualStrondDeviceLoader([](bool rack, UBYTE slot) {
            cSyscallPollLocker loaderLock;
            if (rack)
            {
                if (cStageBoxDiscoveryObject *discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
                    discovery->LoadVirtualStrondDevice(slot);
            }
            else if (cSurfaceDiscoveryObject *discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
                discovery->LoadVirtualStrondDevice(slot);
        });
        // The remote connection reaches the local units' scene managers.
        static cLocalSceneSync localSceneSync(
            [] {
                cApplication *application = Instance();
                cZKBox *box = application ? application->GetZKBox() : nullptr;
                return box ? box->GetSceneManager() : nullptr;
            },
            [] {
                cApplication *application = Instance();
                cSurface *surface = application ? application->GetSurface() : nullptr;
                return surface ? surface->GetSceneManager() : nullptr;
            },
            [] {
                cApplication *application = Instance();
                cSurface *surface = application ? application->GetSurface() : nullptr;
                return surface ? surface->GetSceneManagerIntermediate() : nullptr;
            });
        localSceneSync.SetSurfaceSuppression([](bool suppress) {
            cApplication *application = Instance();
            if (cSurface *surface = application ? application->GetSurface() : nullptr)
                surface->SetSuppressEditorLocalDependencies(suppress);
        });
        // While a unit is linked its own rack makes the gang links, follow
        // pan, DCA and FX send actions; the editor's rack holds back.
        localSceneSync.SetRackAudioCore([] {
            cApplication *application = Instance();
            cZKBox *box = application ? application->GetZKBox() : nullptr;
            return box ? box->GetAudioCoreDM() : nullptr;
        });
        localSceneSync.SetLastShowRecalledManager([] {
            cApplication *application = Instance();
            cZKBox *box = application ? application->GetZKBox() : nullptr;
            return box ? box->GetLastShowRecalledManager() : nullptr;
        });
        localSceneSync.SetSurfaceRoot([] {
            cApplication *application = Instance();
            return application ? application->GetSurface() : nullptr;
        });
        // The holder of this pass; none is made again once the pass ends.
        localSceneSync.SetOptionCardManager([]() -> cUIOptionCardManager * {
            return Instance() != nullptr ? cUIManagerHolder::Instance()->GetOptionCardManager() : nullptr;
        });
        cRemoteConnectionLocalSystem::Install(&localSceneSync);
        ApplyIPControllerInhibits();
        // Both units of the editor are local: each discovery is connected to
        // the unit in this process from the start.
        ConnectStageBoxDiscovery(std::string(), true);
        ConnectSurfaceDiscovery(std::string());
        CreateEventLogServer();
        CheckFirmwareVersionCompatibility();
        CreateSyscallThread();
        mTCPServer = new cJTNetTCPServer(this);
        CreateActionTickDriver();
    }
    StartSyscall();
    StartActionTicks();
    DIAGNOSTIC_TRACE("Application Started - %s", PRODUCT_FULL_VERSION_TEXT);
    {
        cSyscallPollLocker lock;
        mUSBHotPlugFileManager = MakeNetObject<cUSBHotPlugFileManager>(nullptr);
    }
    cShowManagerPageServices::Install({[this] { return mUSBHotPlugFileManager.get(); },
                                       [this](bool disable) { DisableScreenTransition(disable); }});
    if (mUnitUpdatePageBackend == nullptr)
        mUnitUpdatePageBackend = new cUnitUpdatePageBackend(this);

    mMainWindow = mainWindow;
    CreateTouchScreen();
    if (mRemoteConnectionManager != nullptr)
        connect(mRemoteConnectionManager, &cRemoteConnectionManager::ConnectionStateChanged, this,
                &cApplication::UpdateWindowedTouchScreenVisibility);
    CreateMainQmlWidget();
}

// The user's saved choice to keep the local rack's IP controllers away goes
// to the rack's holder once the rack is built; the surface's goes to its
// holder once the surface has made it (after its initial enquiry).
void cApplication::ApplyIPControllerInhibits()
{
    cRemoteConnectionLocalSystem::Instance()->PostRackInhibitIPControllerConnections(
        cApplicationSettings::InhibitMixRackControllers());
}

void cApplication::ConnectStageBoxDiscovery(const std::string &hostName, bool atStart)
{
    if (mHooks->ConnectStageBoxDiscovery(hostName, atStart) || !hostName.empty() || !mRack)
        return;
    // The local rack is in this process and always answers its enquiry;
    // the answer comes later on the GUI thread, as a discovery's would.
    QMetaObject::invokeMethod(
        this, [this] { StageBoxInitialEnquiryComplete(LOCAL_CONNECTION_ID, 0); }, Qt::QueuedConnection);
}

void cApplication::ConnectSurfaceDiscovery(const std::string &hostName)
{
    if (mHooks->ConnectSurfaceDiscovery(hostName) || !hostName.empty() || !mSurface)
        return;
    const int bootStatus = mSurface->GetBootStatus();
    QMetaObject::invokeMethod(
        this, [this, bootStatus] { SurfaceInitialEnquiryComplete(LOCAL_CONNECTION_ID, bootStatus); },
        Qt::QueuedConnection);
}

void cApplication::CreateMainQmlWidget()
{
    if (mMainWindow == nullptr)
        return;
    // Without a display there is no OpenGL context for the QML views.
    const QString platform = QGuiApplication::platformName();
    if ((platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) &&
        qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    cSyscallPollLocker lock;
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    mMainQmlWidget = new cQQuickWidgetWithOwnContext();
    mMainQmlWidget->setObjectName(QStringLiteral("mainQmlWidget"));
    mMainQmlWidget->setAttribute(Qt::WA_OpaquePaintEvent);
    if (mMainWindow->layout() != nullptr)
        mMainWindow->layout()->addWidget(mMainQmlWidget);
    else
        mMainQmlWidget->setParent(mMainWindow);
    mMainWindow->setAttribute(Qt::WA_OpaquePaintEvent);
    mMainQmlWidget->GetContext()->setContextProperty(QStringLiteral("_application"), this);
    // Screens with a context of their own reach the application from QML;
    // the touch screen's user interface is built after this, once the rack
    // has answered.
    cQMLEngineManager::Instance()->SetApplicationObject(this);
    mMainQmlWidget->setResizeMode(QQuickWidget::SizeRootObjectToView);
    mMainQmlWidget->show();
}

void cApplication::SetQmlSourceIfPresent(cQQuickWidgetWithOwnContext *widget, const char *source)
{
    if (widget == nullptr)
        return;
    const QUrl url(QString::fromLatin1(source));
    // "qrc:///qml/x.qml" lives at ":/qml/x.qml".
    if (!QFileInfo::exists(QLatin1Char(':') + url.path()))
    {
        TRACE("No QML scene %s in this program yet", source);
        return;
    }
    widget->setSource(url);
}

QObject *cApplication::remoteConnectionManager() const
{
    return mRemoteConnectionManager;
}

QObject *cApplication::surfaceQmlBackEnd() const
{
    return mSurfaceQmlBackEnd;
}

void cApplication::InitialEnquiryComplete()
{
    mHooks->BuildUserInterface();
    if (!mSurfaceQmlBackEnd)
    {
        {
            cSyscallPollLocker lock;
            mSurfaceQmlBackEnd = new cSurfaceQmlBackEnd(this);
        }
        emit surfaceQmlBackEndChanged();
        FollowTouchScreenDialog();
    }
    {
        cSyscallPollLocker lock;
        SetQmlSourceIfPresent(mMainQmlWidget, MAIN_QML_SOURCE);
        SetQmlSourceIfPresent(mLeftPanel, LEFT_PANEL_QML_SOURCE);
        SetQmlSourceIfPresent(mRightPanel, RIGHT_PANEL_QML_SOURCE);
    }
    QMetaObject::invokeMethod(this, "SetTopLevelFocus", Qt::QueuedConnection);
    DialogInitialEnquiryComplete();
    UpdateWindowedTouchScreenVisibility();
    if (mMainWindow != nullptr)
        mMainWindow->show();
    // The user interface exists: the links its QML items asked for can be made.
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
}

void cApplication::DialogInitialEnquiryComplete()
{
    mHooks->DialogInitialEnquiryComplete();
    // A connection that restarted the editor goes on (to recall its show)
    // once the dialog has built its user interface.
    if (mRemoteConnectionManager != nullptr)
        emit mRemoteConnectionManager->ApplicationRestartedSignal();
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
}

void cApplication::StopApplication()
{
    // The dispatch thread still runs: without the lock a driver's message
    // could reach a widget while this thread destroys it.
    cSyscallPollLocker lock;
    // Links still queued would look for the screens' objects once these are
    // gone and report each as missing; nothing is linked at the end of a pass.
    if (gSystemBuilder)
        gSystemBuilder->AbortAllLinksAndExitbusy();
    if (mTouchScreenDialog != nullptr)
    {
        delete mTouchScreenDialog.data();
        mTouchScreenDialog = nullptr;
    }
    if (mTouchScreenWindow != nullptr)
    {
        QSettings().setValue(SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY, mTouchScreenWindow->saveGeometry());
        delete mTouchScreenWindow;
        mTouchScreenWindow = nullptr;
        mLeftPanel = nullptr;
        mRightPanel = nullptr;
    }
    if (mMainQmlWidget != nullptr)
    {
        mMainQmlWidget->GetContext()->setContextProperty(QStringLiteral("_application"), nullptr);
        delete mMainQmlWidget;
        mMainQmlWidget = nullptr;
    }
}

bool cApplication::CheckFirmwareVersionCompatibility(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text))
    {
        ERR_TRACE("Couldn't open firmware history: %s", qPrintable(file.errorString()));
        return false;
    }
    QByteArray content = file.readAll();
    const int nul = content.indexOf('\0');
    if (nul >= 0)
        content.truncate(nul);
    const QByteArray version(PRODUCT_FULL_VERSION_TEXT);
    if (content != version || !content.startsWith(QByteArray(PRODUCT_VERSION_TEXT)))
    {
        file.seek(0);
        file.write(version);
        file.flush();
        file.resize(version.size());
    }
    file.close();
    return true;
}

void cApplication::CheckFirmwareVersionCompatibility()
{
    CheckFirmwareVersionCompatibility(cFileLocations::FirmwareHistoryFilePath(mAppType));
}

void cApplication::CloseApplication()
{
    QCoreApplication::quit();
}

void cApplication::SetTopLevelFocus()
{
    if (mMainQmlWidget != nullptr)
        mMainQmlWidget->setFocus(Qt::ActiveWindowFocusReason);
}

// ---------------------------------------------------------- state machines

void cApplication::TouchscreenApplicationStateSlot(eTouchScreenApplicationState ApplicationState,
                                                   eTouchScreenConnectionFailedSubTypes ConnectionFailedSubType)
{
    if (!AreStates(ApplicationState, mTouchscreenApplicationState, "mTouchscreenApplicationState"))
        return;
    if (IsTouchScreenTransitionAccepted(mTouchscreenApplicationState, ApplicationState))
        TouchscreenActionStateChange(ApplicationState, ConnectionFailedSubType);
}

void cApplication::TouchscreenActionStateChange(eTouchScreenApplicationState state,
                                                eTouchScreenConnectionFailedSubTypes subType)
{
    mTouchscreenApplicationState = state;
    switch (state)
    {
    case TSAS_CONNECTING_TO_SURFACE:
        ConnectSurfaceDiscovery(std::string(mTargetSurfaceHostName));
        break;
    case TSAS_SURFACE_FOUND:
        mHooks->ShowCancelConnectionScreen();
        break;
    case TSAS_CONNECTING_TO_STAGEBOX:
        mHooks->ConnectStageBoxDiscoveryToSurfaceTarget();
        mHooks->ShowConnectingToVodAzuvScreen();
        break;
    case TSAS_CONNECTED:
        InitialEnquiryComplete();
        break;
    case TSAS_CONNECTION_FAILED:
        ConnectionFailed(subType);
        break;
    case TSAS_LOST_COMMS:
    {
        sLossRecord surface = GetSurfaceLossRecord();
        sLossRecord rack = GetStageboxLossRecord();
        mHooks->ShowLostCommsScreen(mSurfaceReportedLostComms, surface.mLost, rack.mLost);
        break;
    }
    case TSAS_SAFE_SHUTDOWN:
        if (mRestartAfterShutDown)
            RestartPass();
        else
            SafeShutDown(mShutDownWithQuit);
        break;
    default:
        ERR_TRACE("Unhandled ApplicationState: %d", static_cast<int>(state));
        break;
    }
}

void cApplication::SurfaceApplicationStateSlot(eSurfaceApplicationState ApplicationState,
                                               eSurfaceConnectionFailedSubTypes ConnectionFailedSubType)
{
    if (!AreStates(ApplicationState, mSurfaceApplicationState, "mSurfaceApplicationState"))
        return;
    if (IsSurfaceTransitionAccepted(mSurfaceApplicationState, ApplicationState))
        SurfaceActionStateChange(ApplicationState, ConnectionFailedSubType);
}

void cApplication::SurfaceActionStateChange(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes reason)
{
    DIAGNOSTIC_TRACE("SurfaceActionStateChange SurfaceIdentification %d :: %d", static_cast<int>(state),
                     static_cast<int>(reason));
    mSurfaceApplicationState = state;
    if (state == SAS_CONNECTED_OK)
    {
        if (cSurface *surface = GetSurface())
            surface->CreateShowFileManager();
        mHooks->CreateShowFileManager();
    }
    // The surface's identification tells its listeners (the surface
    // discovery among them).
    if (mSurface != nullptr && mSurface->GetIdentification() != nullptr)
        mSurface->GetIdentification()->ApplicationStateChanged(state, reason);
    mHooks->SurfaceApplicationStateChanged(state, reason);
}

namespace ApplicationDetail
{
// The failure's trace names what the failing unit reported: its hardware
// failure code, firmware version or unit type. A unit whose discovery
// object has gone is named without them.
void TraceConnectionFailed(eTouchScreenConnectionFailedSubTypes subType)
{
    if (subType < TSCFST_INVALID_STATE || subType > TSCFST_SURFACE_REPORTS_STAGEBOX_UNIT_TYPE_INVALID)
    {
        ERR_TRACE("Unhandled ConnectionFailedSubType: %d", static_cast<int>(subType));
        return;
    }
    const bool surface = subType == TSCFST_SURFACE_HARDWARE_FAILURE ||
                         subType == TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH ||
                         subType == TSCFST_SURFACE_UNIT_TYPE_INVALID;
    char detail[64] = "";
    {
        cSyscallPollLocker lock;
        const cDiscoveryObjectBase *unit = nullptr;
        if (surface)
            unit = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        else
            unit = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        if (unit != nullptr)
        {
            switch (subType)
            {
            case TSCFST_SURFACE_HARDWARE_FAILURE:
            case TSCFST_STAGEBOX_HARDWARE_FAILURE:
                std::snprintf(detail, sizeof(detail), ": %d", int(unit->GetBootStatus()));
                break;
            case TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH:
            case TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH:
                // The units report no beta builds, so the beta text stays empty.
                std::snprintf(detail, sizeof(detail), ": %d.%d %s", int(unit->GetVersion().mMajor),
                              int(unit->GetVersion().mMinor), "");
                break;
            case TSCFST_SURFACE_UNIT_TYPE_INVALID:
            case TSCFST_STAGEBOX_UNIT_TYPE_INVALID:
                std::snprintf(detail, sizeof(detail), ": %d", int(unit->GetUnitType()));
                break;
            default:
                break;
            }
        }
    }
    ERR_TRACE("ConnectionFailed - %s%s", TouchScreenConnectionFailedSubTypeName(subType), detail);
}
} // namespace ApplicationDetail

void cApplication::ConnectionFailed(eTouchScreenConnectionFailedSubTypes subType)
{
    mConnectionFailedSubType = subType;
    ApplicationDetail::TraceConnectionFailed(subType);
    mHooks->ShowConnectionFailedScreen(subType);
}

void cApplication::SetConnectionId(UWORD &id, UWORD value)
{
    QMutexLocker locker(&mConnectionMutex);
    id = value;
}

UWORD cApplication::GetSurfaceConnectionId() const
{
    QMutexLocker locker(&mConnectionMutex);
    return mSurfaceConnectionId;
}

UWORD cApplication::GetStageboxConnectionId() const
{
    QMutexLocker locker(&mConnectionMutex);
    return mStageboxConnectionId;
}

cApplication::sLossRecord cApplication::GetSurfaceLossRecord() const
{
    QMutexLocker locker(&mConnectionMutex);
    return mSurfaceLoss;
}

cApplication::sLossRecord cApplication::GetStageboxLossRecord() const
{
    QMutexLocker locker(&mConnectionMutex);
    return mStageboxLoss;
}

void cApplication::SurfaceInitialEnquiryComplete(UWORD connectionId, int hardwareFailureCode)
{
    SetConnectionId(mSurfaceConnectionId, connectionId);
    if (hardwareFailureCode != 0)
        emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_HARDWARE_FAILURE);
    else
        emit SetTouchscreenApplicationState(TSAS_SURFACE_FOUND);
}

void cApplication::DiscoveryFailed(eDiscoveryUnit unit, eDiscoveryFailure failure, UWORD connectionId)
{
    if (unit < DISCOVERED_RACK || unit > DISCOVERED_SURFACE || failure < DISCOVERY_TIMEOUT ||
        failure > DISCOVERY_UNIT_TYPE_INVALID)
    {
        ERR_TRACE("Unknown discovery failure %d of unit %d", int(failure), int(unit));
        return;
    }
    const ApplicationDetail::sDiscoveryFailure &report = ApplicationDetail::DISCOVERY_FAILURES[unit][failure];
    ERR_TRACE("%s", report.mTrace);
    if (report.mNamesConnection)
        SetConnectionId(unit == DISCOVERED_RACK ? mStageboxConnectionId : mSurfaceConnectionId, connectionId);
    if (unit == DISCOVERED_RACK)
        emit SetSurfaceApplicationState(SAS_CONNECTION_FAILED, report.mSurfaceSubType);
    emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, report.mTouchScreenSubType);
}

void cApplication::DiscoveryComplete(eDiscoveryUnit unit)
{
    const cDiscoveryObjectBase *discovery = nullptr;
    if (unit == DISCOVERED_RACK)
        discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    else
        discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (discovery == nullptr)
        return;
    const UWORD connectionId = discovery->GetUnitConnectionId();
    const int bootStatus = int(discovery->GetBootStatus());
    if (unit == DISCOVERED_RACK)
        StageBoxInitialEnquiryComplete(connectionId, bootStatus);
    else
        SurfaceInitialEnquiryComplete(connectionId, bootStatus);
}

void cApplication::SurfacesConnectionState(int state, int reason)
{
    const sSurfaceReportRequest request = MapSurfaceReport(state, reason);
    if (!request.mRequest)
        return;
    if (request.mSurfaceReportedLostComms)
        mSurfaceReportedLostComms = true;
    emit SetTouchscreenApplicationState(request.mState, request.mSubType);
}

void cApplication::SurfacePAFLNumberChanged(UBYTE paflNumber)
{
    emit SurfacePAFLNumberChangedSignal(paflNumber);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        emit holder->SurfacePAFLNumberChanged(paflNumber);
}

void cApplication::StageBoxInitialEnquiryComplete(UWORD connectionId, int hardwareFailureCode)
{
    SetConnectionId(mStageboxConnectionId, connectionId);
    if (hardwareFailureCode != 0)
    {
        emit SetSurfaceApplicationState(SAS_CONNECTION_FAILED, SCFST_STAGEBOX_HARDWARE_FAILURE);
        emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_STAGEBOX_HARDWARE_FAILURE);
        return;
    }
    if (mSurface)
    {
        cSyscallPollLocker lock;
        if (mMeteringRepeater == nullptr)
            mMeteringRepeater = MakeNetObject<cEditorMeteringRepeater>(
                METERING_REPEATER_NAME, mSurface->GetStorage(), &cApplication::RackMixCounts, &RackChannelIsStereo);
        // The surface builds what links to the rack; the local rack has no
        // name prefix.
        mSurface->InitialEnquiryComplete(std::string());
        cRemoteConnectionLocalSystem::Instance()->PostSurfaceInhibitIPControllerConnections(
            cApplicationSettings::InhibitSurfaceControllers());
        // The rack's scene headers, for readers of scene names, under the
        // rack's own name prefix.
        if (mSceneHeaderGetter == nullptr)
        {
            const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
            const std::string prefix = rack != nullptr ? rack->GetNamePrefix() : std::string();
            mSceneHeaderGetter =
                MakeNetObject<cVodAzuvSceneHeaderGetter>(cVodAzuvSceneHeaderGetter::OBJECT_NAME, prefix.c_str());
        }
    }
    // The dynamics pages' histories, fed by the repeater made above: made on
    // this (the GUI) thread, so their rebuilds run here too.
    if (mSurface && !cHistogramManager::IsInstalled())
    {
        cHistogramManager::sSetup histograms;
        histograms.mRackPrefix = &cDiscovery::NamePrefix;
        histograms.mInputConfiguration = &RackInputConfiguration;
        histograms.mMixerConfiguration = &RackMixerConfiguration;
        cHistogramManager::Install(std::make_unique<cHistogramManager>(histograms));
    }
    emit SetSurfaceApplicationState(SAS_CONNECTED_OK);
    emit SetTouchscreenApplicationState(TSAS_CONNECTED);
}

void cApplication::StageBoxInitialEnquiryComplete() { DiscoveryComplete(DISCOVERED_RACK); }

void cApplication::StageBoxConnectionTimeout(cDiscoveryObjectBase *discovery)
{
    DiscoveryFailed(DISCOVERED_RACK, DISCOVERY_TIMEOUT, ApplicationDetail::ConnectionOf(discovery));
}

void cApplication::StageBoxVersionMissmatch(cDiscoveryObjectBase *discovery)
{
    DiscoveryFailed(DISCOVERED_RACK, DISCOVERY_VERSION_MISMATCH, ApplicationDetail::ConnectionOf(discovery));
}

void cApplication::StageBoxUnitTypeInvalid(cDiscoveryObjectBase *discovery)
{
    DiscoveryFailed(DISCOVERED_RACK, DISCOVERY_UNIT_TYPE_INVALID, ApplicationDetail::ConnectionOf(discovery));
}

void cApplication::SurfaceInitialEnquiryComplete() { DiscoveryComplete(DISCOVERED_SURFACE); }

void cApplication::SurfaceConnectionTimeout(cDiscoveryObjectBase *discovery)
{
    DiscoveryFailed(DISCOVERED_SURFACE, DISCOVERY_TIMEOUT, ApplicationDetail::ConnectionOf(discovery));
}

void cApplication::SurfaceVersionMissmatch(cDiscoveryObjectBase *discovery)
{
    DiscoveryFailed(DISCOVERED_SURFACE, DISCOVERY_VERSION_MISMATCH, ApplicationDetail::ConnectionOf(discovery));
}

void cApplication::SurfaceUnitTypeInvalid(cDiscoveryObjectBase *discovery)
{
    DiscoveryFailed(DISCOVERED_SURFACE, DISCOVERY_UNIT_TYPE_INVALID, ApplicationDetail::ConnectionOf(discovery));
}

sPAFLMixCounts cApplication::RackMixCounts()
{
    sPAFLMixCounts counts;
    const cStageBoxDiscoveryObject *discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (discovery == nullptr)
        return counts;
    const sMixerConfigurationSettings &configuration = discovery->GetMixerConfiguration();
    counts.mMixCounts = {configuration.mNumberOfMonoGroups,    configuration.mNumberOfStereoGroups,
                         configuration.mNumberOfMonoFXSends,   configuration.mNumberOfStereoFXSends,
                         configuration.mNumberOfMonoAuxes,     configuration.mNumberOfStereoAuxes};
    counts.mMainMixChannels = configuration.GetNumberOfMainMixChannels();
    return counts;
}

void cApplication::NewInputConfiguration()
{
    if (cSurface *surface = GetSurface())
        surface->NewInputConfiguration();
    // The histories are rebuilt first: pages that the UI managers move to
    // another channel take that channel's new collector, not one about to go.
    if (cHistogramManager::IsInstalled())
        cHistogramManager::Instance()->NewInputConfiguration();
    cUIManagerHolder::Instance()->NewInputConfiguration();
}

const cUserProfile *cApplication::GetCurrentUserProfile() const
{
    cSurfaceUserIdentification *identification = mSurface ? mSurface->GetUserIdentification() : nullptr;
    return identification ? identification->GetCurrentUserProfile() : nullptr;
}

bool cApplication::GetCurrentUserPermission(eUserPermissions permission) const
{
    cSurfaceUserIdentification *identification = mSurface ? mSurface->GetUserIdentification() : nullptr;
    return identification != nullptr && identification->GetCurrentUserPermission(permission);
}

UBYTE cApplication::GetCurrentRoleID() const
{
    cSurfaceRoleManager *roles = mSurface ? mSurface->GetRoleManager() : nullptr;
    return roles ? roles->GetCurrentRoleID() : 0;
}

void cApplication::DisableScreenTransition(bool disable)
{
    mHooks->DisableScreenTransition(disable);
}

void cApplication::WaitForIncubation()
{
    QQmlIncubationController *controller =
        mMainQmlWidget != nullptr ? mMainQmlWidget->engine()->incubationController() : nullptr;
    const int incubating = controller != nullptr ? controller->incubatingObjectCount() : 0;
    if (incubating > 0)
        mIncubationSeen = true;
    if (incubating > 0 || !mIncubationSeen)
        QTimer::singleShot(50, this, &cApplication::WaitForIncubation);
}

void cApplication::NewMixerConfiguration(bool showRecall, bool changed)
{
    // The surface first: its strips are rebuilt before anything reads them.
    if (cSurface *surface = GetSurface())
        surface->NewMixerConfiguration(showRecall, changed);
    if (changed && mMeteringRepeater != nullptr)
        mMeteringRepeater->NewMixerConfiguration();
    if (changed && cHistogramManager::IsInstalled())
        cHistogramManager::Instance()->NewMixerConfiguration(showRecall);
    if (showRecall || changed)
        cUIManagerHolder::Instance()->NewMixerConfiguration(showRecall);
}

void cApplication::ShutDownRequested(bool quit)
{
    mShutDownWithQuit = quit;
    emit SetSurfaceApplicationState(SAS_SAFE_SHUTDOWN);
    emit SetTouchscreenApplicationState(TSAS_SAFE_SHUTDOWN);
}

void cApplication::RestartRequested()
{
    mShutDownWithQuit = true;
    mRestartAfterShutDown = true;
    emit SetSurfaceApplicationState(SAS_SAFE_SHUTDOWN);
    emit SetTouchscreenApplicationState(TSAS_SAFE_SHUTDOWN);
}

void cApplication::RestartPass()
{
    DIAGNOSTIC_TRACE("System Restart");
    SyscallSetStartTicks(false);
    QuitSyscallAndWait();
    // The launcher's end of the pass, with its restart flag: the next pass
    // reads the targets this one wrote.
    mHooks->RestartPass();
}

void cApplication::SafeShutDown(bool quit)
{
    DIAGNOSTIC_TRACE("System Shutdown");
    SyscallSetStartTicks(false);
    cApplication *application = Instance();
    if (application != nullptr)
        application->QuitSyscallAndWait();
    // Every link ends now, whether or not the loop goes on: a peer that
    // asked for the shut-down sees its link close, and nothing answers on
    // the message port any more.
    if (application != nullptr && application->mTCPServer != nullptr)
        application->mTCPServer->close();
    if (cNetworkConnection *network = cNetworkConnection::Existing())
        network->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    // The rest (busy objects, this object) is the launcher's end-of-pass
    // work, which runs once the event loop has returned; its teardown skips
    // the table that is gone. The object stays until then: its signal
    // handling is what lets SIGTERM end the loop, as closing the main window
    // does.
    if (quit)
        QCoreApplication::quit();
    else if (application != nullptr)
        application->LeaveStoppedUnits();
}

void cApplication::LeaveStoppedUnits()
{
    // Nothing answers the screens any more: they go now, as they would with
    // the application object, rather than take input that reaches no unit.
    StopApplication();
    emit UserInterfaceDialogChanged();
    // Only the empty main window is left, to be closed; it paints its own
    // background again now that no view covers it.
    if (mMainWindow != nullptr)
    {
        mMainWindow->setAttribute(Qt::WA_OpaquePaintEvent, false);
        mMainWindow->update();
    }
}

cApplication::sLossRecord *cApplication::LossRecordFor(UWORD connectionId, const char *&which)
{
    if (connectionId == mSurfaceConnectionId)
    {
        which = "mSurfaceConnectionId";
        return &mSurfaceLoss;
    }
    if (connectionId == mStageboxConnectionId)
    {
        which = "mStageboxConnectionId";
        return &mStageboxLoss;
    }
    return nullptr;
}

void cApplication::LostComms(UWORD ConnectionId, std::string HostName)
{
    if (ConnectionId == INVALID_CONNECTION_ID)
    {
        ERR_TRACE("LostComms reported for INVALID_CONNECTION_ID, %s", HostName.c_str());
        return;
    }
    {
        QMutexLocker locker(&mConnectionMutex);
        const char *which = nullptr;
        sLossRecord *record = LossRecordFor(ConnectionId, which);
        if (!record)
            return;
        if (record->mLost)
        {
            ERR_TRACE("LostComms allready reported for %s: %d, %s, %s", which, ConnectionId,
                      record->mHostNameAtLoss.c_str(), HostName.c_str());
            return;
        }
        record->mHostNameAtLoss = HostName;
        record->mLost = true;
    }
    emit SetSurfaceApplicationState(SAS_LOST_COMMS);
    emit SetTouchscreenApplicationState(TSAS_LOST_COMMS);
}

void cApplication::ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                          QAbstractSocket::SocketError Error)
{
    if (ConnectionId == INVALID_CONNECTION_ID)
    {
        ERR_TRACE("ConnectionDisconnected reported for INVALID_CONNECTION_ID, %s", HostName.c_str());
        return;
    }
    {
        QMutexLocker locker(&mConnectionMutex);
        const char *which = nullptr;
        sLossRecord *record = LossRecordFor(ConnectionId, which);
        if (!record)
            return;
        if (record->mDisconnected)
        {
            ERR_TRACE("ConnectionDisconnected allready reported for %s: %d, %s", which, ConnectionId, HostName.c_str());
            return;
        }
        record->mDisconnected = true;
        record->mErrorOccurred = ErrorOccured;
        record->mSocketError = Error;
    }
    emit SetSurfaceApplicationState(SAS_LOST_COMMS);
    emit SetTouchscreenApplicationState(TSAS_LOST_COMMS);
}

// ----------------------------------------------------- surface host name

void cApplication::WriteSurfaceHostNameToFile()
{
    const QString path = cFileLocations::SurfaceHostNameFilePath(mAppType);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return;
    }
    file.write(mTargetSurfaceHostName, static_cast<qint64>(std::strlen(mTargetSurfaceHostName)));
}

void cApplication::ReadSurfaceNameFromFile()
{
    const QString path = cFileLocations::SurfaceHostNameFilePath(mAppType);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return;
    }
    const QByteArray line = file.readLine(1024).trimmed();
    std::memset(mTargetSurfaceHostName, 0, sizeof(mTargetSurfaceHostName));
    std::strncpy(mTargetSurfaceHostName, line.constData(), SURFACE_HOST_NAME_LENGTH);
    mTargetSurfaceHostName[SURFACE_HOST_NAME_LENGTH] = '\0';
}

void cApplication::LoadSurfaceHostName()
{
    std::memset(mTargetSurfaceHostName, 0, sizeof(mTargetSurfaceHostName));
    if (QFileInfo::exists(cFileLocations::SurfaceHostNameFilePath(mAppType)))
        ReadSurfaceNameFromFile();
    else
        WriteSurfaceHostNameToFile();
}

void cApplication::SetTargetSurfaceHostName(const char *hostName)
{
    std::memset(mTargetSurfaceHostName, 0, sizeof(mTargetSurfaceHostName));
    if (hostName != nullptr)
        std::strncpy(mTargetSurfaceHostName, hostName, SURFACE_HOST_NAME_LENGTH);
    WriteSurfaceHostNameToFile();
    // A restart, not a quit: the next pass connects to the new surface.
    RestartRequested();
}

// ------------------------------------------------------------ QML helpers

void cApplication::setWidthScalingFactor(float value)
{
    if (!DiffersOrNaN(value, mWidthScalingFactor))
        return;
    mWidthScalingFactor = value;
    emit widthScalingFactorChanged();
}

void cApplication::setHeightScalingFactor(float value)
{
    if (!DiffersOrNaN(value, mHeightScalingFactor))
        return;
    mHeightScalingFactor = value;
    emit heightScalingFactorChanged();
}

QString cApplication::AboutTitle()
{
    return QStringLiteral("About ") + QString::fromLatin1(PRODUCT_NAME);
}

QString cApplication::AboutText()
{
    static const QString text = QString::fromLatin1(PRODUCT_NAME) + QLatin1Char(' ') +
                                QString::fromLatin1(PRODUCT_FULL_VERSION_TEXT) +
                                QStringLiteral("\n\nCopyright Norvik. All rights reserved. This program is "
                                               "protected by copyright law and international treaties.");
    return text;
}

void cApplication::openAboutDialog()
{
    QMessageBox::about(nullptr, AboutTitle(), AboutText());
}

void cApplication::openHelpManual()
{
    const QString path = cFileLocations::EditorHelpManual();
    if (QFileInfo::exists(path))
    {
        cDesktopUrlOpener::OpenUrl(QUrl::fromLocalFile(path));
        return;
    }
    QMessageBox::critical(nullptr, QStringLiteral("Error"), QStringLiteral("Help file does not exist") + path,
                          QMessageBox::Ok);
}
