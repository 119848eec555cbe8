/*
 * Owns the touch screen's long-lived managers, clients, listeners and image caches in a table
 * indexed by eHeldObject, and hands them out through typed getters. Instance() builds the holder
 * with its image caches, routing manager and notification state; InitialEnquiryComplete() later
 * fills the rest of the table, range by range. An entry comes from an installed factory or else a
 * built-in one, so factories, tables and the remote connection have to be set before the step that
 * reads them. Configuration changes enter through NewMixerConfiguration() and
 * NewInputConfiguration(), which update the managers in a fixed order and then signal the screens.
 * Deletion follows explicit lists, not the order of creation.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolderFactories.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/NotWiredTrace.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FileEventLogger/BaseEventLogger.h"
#include "QVTCommon/Surface/DateTimeNTPClient.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/NetworkConnectionCounter.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QVTCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneImportManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelMapperListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIGainSharingNotificationManager.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QTimerEvent>

namespace UIManagerHolderDetail
{
using tHeld = cUIManagerHolder::eHeldObject;
using tFactory = cUIManagerHolder::tFactory;

// One mutex guards the factories, the remote connection, the frame-rate widget factory and the
// user interface tables. It is not recursive, so code here copies a callable out, releases the
// mutex and only then runs it; a callable run under the lock would deadlock as soon as it used one
// of the setters.
QMutex &FactoryMutex()
{
    static QMutex mutex;
    return mutex;
}

// An empty entry means that the built-in factory applies. The reference is to shared state, so
// hold FactoryMutex() while using it.
std::array<tFactory, cUIManagerHolder::NUMBER_OF_HELD_OBJECTS> &InstalledFactories()
{
    static std::array<tFactory, cUIManagerHolder::NUMBER_OF_HELD_OBJECTS> factories;
    return factories;
}

// Hold FactoryMutex() while using the reference. GetRemoteConnection() returns a copy for use
// outside the lock.
cUIManagerHolder::sRemoteConnection &RemoteConnection()
{
    static cUIManagerHolder::sRemoteConnection connection;
    return connection;
}

// A remote connection manager handed over without its state.
cNotWiredTrace &RemoteStateNotWired()
{
    static cNotWiredTrace trace;
    return trace;
}

// Alt+F without a factory: said once, not silently ignored.
cNotWiredTrace &FPSNotWired()
{
    static cNotWiredTrace trace;
    return trace;
}

// Empty until SetFPSWidgetFactory() is called; ToggleFPSAnalysis() tests for that.
std::function<QObject *()> &FPSWidgetFactory()
{
    static std::function<QObject *()> factory;
    return factory;
}

cUIManagerHolder::sUserInterfaceTables &UserInterfaceTables()
{
    static cUIManagerHolder::sUserInterfaceTables tables;
    return tables;
}

// One of the table calls; a program that never installed them hears it
// once, not at every configuration change.
void RunTableCall(std::function<void()> cUIManagerHolder::sUserInterfaceTables::*call)
{
    // The call is copied under the lock and run after it is released, so a table function may
    // itself install factories or tables.
    std::function<void()> run;
    {
        QMutexLocker lock(&FactoryMutex());
        run = UserInterfaceTables().*call;
    }
    if (run)
    {
        run();
        return;
    }
    // The flag belongs to the function, not to one table entry: the first missing call of any kind
    // prints the message and silences it for the others. The exchange lets just one thread print.
    static std::atomic<bool> told{false};
    if (!told.exchange(true))
        TRACE("not wired: user interface tables");
}

// The holder being initialised on this thread: Instance() called from its
// Init (by an object it makes) answers it instead of waiting on itself.
thread_local cUIManagerHolder *tInitialising = nullptr;

// The rack's input stereo pairing as its discovery object holds it.
sInputConfigurationSettings InputConfigurationOf(const cStageBoxDiscoveryObject &rack)
{
    sInputConfigurationSettings settings;
    const auto &pairs = rack.GetInputConfiguration();
    // Stops at the shorter of the two lengths. With a rack list of 4 pairs only mStereo[0] to
    // mStereo[3] are written and the later ones keep the default of the settings type; pairs
    // beyond NUMBER_OF_INPUT_PAIRS are ignored.
    for (int pair = 0; pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS && pair < int(pairs.size()); ++pair)
        settings.mStereo[pair] = pairs[size_t(pair)];
    return settings;
}


// An installed factory wins over the built-in one, and installing an empty function brings the
// built-in one back. The result is a copy, so it stays usable if another thread replaces the entry
// meanwhile.
tFactory FactoryFor(tHeld which)
{
    {
        QMutexLocker lock(&FactoryMutex());
        if (InstalledFactories()[size_t(which)])
            return InstalledFactories()[size_t(which)];
    }
    return BuiltInFactory(which);
}

// The order of deletion, in its three regions.
constexpr tHeld UNLOCKED_FIRST[] = {
    cUIManagerHolder::HELD_UI_CHANNEL_MAPPER_LISTENER, cUIManagerHolder::HELD_UI_CHANNEL_SELECT_LISTENER, cUIManagerHolder::HELD_CHANNEL_PROXY_MANAGER,
    cUIManagerHolder::HELD_CHANNEL_MANAGER,            cUIManagerHolder::HELD_FX_RACK,
    cUIManagerHolder::HELD_DYNAMICS_RACK,              cUIManagerHolder::HELD_PAFL_MANAGER,
    cUIManagerHolder::HELD_SOCKET_PROXY_MANAGER,       cUIManagerHolder::HELD_SOCKET_MANAGER,
    cUIManagerHolder::HELD_SOURCE_SELECTOR_MANAGER,    cUIManagerHolder::HELD_GANGING_MANAGER};
// Deleted after the list above and before the two network connection counters. The sequence
// written here is the sequence of deletion, so moving a line changes which managers still exist
// when another one is destroyed.
constexpr tHeld LOCKED_BEFORE_COUNTERS[] = {
    cUIManagerHolder::HELD_CUSTOM_METERING_MANAGER_CLIENT,
    cUIManagerHolder::HELD_QUICK_NAME_MANAGER_CLIENT,
    cUIManagerHolder::HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT,
    cUIManagerHolder::HELD_SCENE_IMPORT_MANAGER_CLIENT,
    cUIManagerHolder::HELD_SHOW_MANAGER_CLIENT,
    cUIManagerHolder::HELD_PREFERENCES_MANAGER_CLIENT,
    cUIManagerHolder::HELD_LIBRARY_MANAGER_CLIENT,
    cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER,
    cUIManagerHolder::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER,
    cUIManagerHolder::HELD_UI_NAME_COLOUR_MANAGER,
    cUIManagerHolder::HELD_UI_BANK_SWITCHER_MANAGER,
    cUIManagerHolder::HELD_UI_CUSTOM_ROTARY_MANAGER,
    cUIManagerHolder::HELD_UI_SOFT_CONTROL_MANAGER,
    cUIManagerHolder::HELD_SURFACE_IPCTLR_UI_MANAGER,
    cUIManagerHolder::HELD_RACK_IPCTLR_UI_MANAGER,
    cUIManagerHolder::HELD_UI_COPY_PASTE_RESET_MANAGER,
    cUIManagerHolder::HELD_UI_LISTEN_MANAGER,
    cUIManagerHolder::HELD_UI_USER_PROFILE_MANAGER,
    cUIManagerHolder::HELD_UI_ROLE_MANAGER,
    cUIManagerHolder::HELD_UI_OPTION_CARD_MANAGER,
    cUIManagerHolder::HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER};
// Deleted once the network connection counters are gone. The port B managers go from the highest
// number down.
constexpr tHeld LOCKED_AFTER_COUNTERS[] = {
    cUIManagerHolder::HELD_SURFACE_STROND_STATUS_MANAGER,
    cUIManagerHolder::HELD_RACK_STROND_STATUS_MANAGER,
    cUIManagerHolder::HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_2,
    cUIManagerHolder::HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_1,
    cUIManagerHolder::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_3,
    cUIManagerHolder::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_2,
    cUIManagerHolder::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_1,
    cUIManagerHolder::HELD_RACK_IPCTLR_STATUS_MANAGER,
    cUIManagerHolder::HELD_SURFACE_IPCTLR_STATUS_MANAGER,
    cUIManagerHolder::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER,
    cUIManagerHolder::HELD_VIRTUAL_SOUND_CHECK_RANGE,
    cUIManagerHolder::HELD_UI_AUTO_MIC_MIXER_MANAGER,
    cUIManagerHolder::HELD_UI_IO_CUSTOM_NAME_MANAGER,
    cUIManagerHolder::HELD_UI_EXTERNAL_DEVICE_MANAGER,
    cUIManagerHolder::HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER,
    cUIManagerHolder::HELD_UI_RTA_CONTROL_MANAGER};
// The image caches go in this order; they are made in enum order.
constexpr tHeld IMAGE_DELETION[] = {
    cUIManagerHolder::HELD_ROTARY_IMAGES, cUIManagerHolder::HELD_FX_IMAGES,
    cUIManagerHolder::HELD_DYNAMICS_IMAGES, cUIManagerHolder::HELD_COMP_IMAGES,
    cUIManagerHolder::HELD_GATE_IMAGES, cUIManagerHolder::HELD_AMM_IMAGES,
    cUIManagerHolder::HELD_PREAMP_MODEL_IMAGES, cUIManagerHolder::HELD_NEQ_IMAGES,
    cUIManagerHolder::HELD_RF_DEVICE_MANUFACTURER_IMAGES};
// These outlive the other managers. The popup proxy, for one, receives the timed notices of the
// user profile and preferences managers, so it goes after both senders.
constexpr tHeld LAST_DELETION[] = {cUIManagerHolder::HELD_NOTIFICATION_POPUP_PROXY,
                                   cUIManagerHolder::HELD_SHOW_RECALL_ACTIVATION_CLIENT,
                                   cUIManagerHolder::HELD_SYSTEM_BUSY_STATUS_CLIENT};

// Builds the look shared by the two scene notices, preview and automatic update. Task, colour and
// icon text differ between them; the animated icon and the touch response are the same for both.
sNotificationLookAndFeel SceneLook(eNotificationTaskType task, const QColor &colour, const char *icon)
{
    sNotificationLookAndFeel look;
    look.mTask = task;
    look.mColour = colour;
    look.mIcon = QString::fromLatin1(icon);
    look.mAnimateIcon = true;
    // This program runs as the editor (application type 2): touchable.
    look.mTouchable = true;
    return look;
}
} // namespace UIManagerHolderDetail

const char *const cUIManagerHolder::OBJECT_NAME = "UIManagerHolder";
const char *const cUIManagerHolder::NTP_CLIENT_NAME = "Touch ScreenDate Time NTP Client";
const char *const cUIManagerHolder::GANGING_NAME_FORMAT = "UI Ganging Manager Gang %d";
const char *const cUIManagerHolder::RACK_COUNTER_NAME = "VodAzuv UI Unit Name Manager";
const char *const cUIManagerHolder::SURFACE_COUNTER_NAME = "Surface UI Unit Name Manager";
const char *const cUIManagerHolder::FPS_WIDGET_NAME = "Global FPS Widget";

// Serialises the making and the detaching of the holder. Ordinary reads go through the atomic
// pointer without it.
QMutex cUIManagerHolder::mInstanceMutex;
// Set only after Init() has returned, so a non-null value means a fully initialised holder.
std::atomic<cUIManagerHolder *> cUIManagerHolder::mInstance{nullptr};

// Double-checked creation: a lock-free read serves the normal case, and the mutex is taken only
// while no holder is published. After DeleteInstance() the next call makes a new holder.
cUIManagerHolder *cUIManagerHolder::Instance()
{
    // The acquire pairs with the release store below: a thread that sees the pointer also sees
    // everything Init() wrote.
    cUIManagerHolder *holder = mInstance.load(std::memory_order_acquire);
    if (holder != nullptr)
        return holder;
    // This test has to come before the mutex is taken. An object made in Init() that calls
    // Instance() is on the thread that already holds mInstanceMutex, and locking it a second time
    // would deadlock. Such a caller gets a holder that is only partly set up.
    if (UIManagerHolderDetail::tInitialising != nullptr)
        return UIManagerHolderDetail::tInitialising;
    bool contested = false;
    {
        QMutexLocker lock(&mInstanceMutex);
        // A relaxed read is enough here because the mutex already orders this thread after the one
        // that stored the pointer.
        holder = mInstance.load(std::memory_order_relaxed);
        if (holder == nullptr)
        {
            // Readers on other threads wait on the mutex until the holder
            // is whole.
            holder = new cUIManagerHolder;
            UIManagerHolderDetail::tInitialising = holder;
            holder->Init();
            UIManagerHolderDetail::tInitialising = nullptr;
            mInstance.store(holder, std::memory_order_release);
        }
        else
        {
            // Another thread published the holder between the first read and the lock. The pointer
            // read under the mutex is the one returned; the flag only leads to the trace, which is
            // written after the mutex is released.
            contested = true;
        }
    }
    if (contested)
        ERR_TRACE("UIManagerHolder creation contested. access may NULL");
    return holder;
}

// The pointer is detached under the mutex and the object deleted after its release, so no
// destructor runs with mInstanceMutex held. A second call finds null, and deleting null does
// nothing. Call it on the thread the holder lives on: the destructor stops a Qt timer, which only
// that thread may do.
void cUIManagerHolder::DeleteInstance()
{
    cUIManagerHolder *holder = nullptr;
    {
        QMutexLocker lock(&mInstanceMutex);
        holder = mInstance.exchange(nullptr);
    }
    delete holder;
}

// Takes effect the next time CreateRange() meets this entry empty; an object already held stays as
// it is. An out-of-range index is traced and ignored, because it would write outside the array.
void cUIManagerHolder::SetHeldObjectFactory(eHeldObject which, tFactory factory)
{
    if (which < 0 || which >= NUMBER_OF_HELD_OBJECTS)
    {
        ERR_TRACE("No held object %d", int(which));
        return;
    }
    QMutexLocker lock(&UIManagerHolderDetail::FactoryMutex());
    UIManagerHolderDetail::InstalledFactories()[size_t(which)] = std::move(factory);
}

// Only stores the description. It is read by TakeUpRemoteConnection() during
// InitialEnquiryComplete(), so units already connected are picked up only if this was called
// before that point.
void cUIManagerHolder::SetRemoteConnection(const sRemoteConnection &connection)
{
    QMutexLocker lock(&UIManagerHolderDetail::FactoryMutex());
    UIManagerHolderDetail::RemoteConnection() = connection;
}

// Returns a copy so that the callables in it can be run without FactoryMutex() held.
cUIManagerHolder::sRemoteConnection cUIManagerHolder::GetRemoteConnection()
{
    QMutexLocker lock(&UIManagerHolderDetail::FactoryMutex());
    return UIManagerHolderDetail::RemoteConnection();
}

// Null has two meanings. With no manager there is no remote connection at all, which is normal and
// silent; with a manager but no state the wiring is incomplete, and that is traced.
cRemoteConnectionState *cUIManagerHolder::GetRemoteConnectionState()
{
    const sRemoteConnection connection = GetRemoteConnection();
    if (connection.mState == nullptr && connection.mManager != nullptr)
        UIManagerHolderDetail::RemoteStateNotWired().Trace("remote connection state");
    return connection.mState;
}

// Applies from the next time the widget is switched on; one already showing is left alone.
void cUIManagerHolder::SetFPSWidgetFactory(std::function<QObject *()> factory)
{
    QMutexLocker lock(&UIManagerHolderDetail::FactoryMutex());
    UIManagerHolderDetail::FPSWidgetFactory() = std::move(factory);
}

// Init() runs the mInit call, so the tables have to be set before the first Instance() for it to
// take part. The other calls are looked up afresh whenever they are due.
void cUIManagerHolder::SetUserInterfaceTables(const sUserInterfaceTables &tables)
{
    QMutexLocker lock(&UIManagerHolderDetail::FactoryMutex());
    UIManagerHolderDetail::UserInterfaceTables() = tables;
}

// The holder has no parent, so nothing but DeleteInstance() ends its life here.
cUIManagerHolder::cUIManagerHolder() : QObject(nullptr)
{
    setObjectName(QString::fromLatin1(OBJECT_NAME));
    // The types of the holder's and the notification proxy's queued signals.
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
    qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
    qRegisterMetaType<eNotificationTaskType>("eNotificationTaskType");
    // The timer belongs to the thread that first calls Instance(), and that thread needs a running
    // Qt event loop for the clock to tick. A coarse timer may drift by a few per cent, so
    // TimeSignal is a display tick and not a time base.
    mClockTimer = startTimer(CLOCK_PERIOD_MS, Qt::CoarseTimer);
}

// The method names say VodAzuv where the enum says RACK. An entry whose factory is missing stays
// empty, which is why the getters' results are tested for null before use throughout.
cIPCtlrUIManager *cUIManagerHolder::GetVodAzuvIPCtlrUIManager() const
{
    return GetHeld<cIPCtlrUIManager>(HELD_RACK_IPCTLR_UI_MANAGER);
}

cIPCtlrUIManager *cUIManagerHolder::GetSurfaceIPCtlrUIManager() const
{
    return GetHeld<cIPCtlrUIManager>(HELD_SURFACE_IPCTLR_UI_MANAGER);
}

cIPCtlrStatusManager *cUIManagerHolder::GetVodAzuvIPCtlrStatusManager() const
{
    return GetHeld<cIPCtlrStatusManager>(HELD_RACK_IPCTLR_STATUS_MANAGER);
}

cIPCtlrStatusManager *cUIManagerHolder::GetSurfaceIPCtlrStatusManager() const
{
    return GetHeld<cIPCtlrStatusManager>(HELD_SURFACE_IPCTLR_STATUS_MANAGER);
}

// Runs inside Instance() with mInstanceMutex held and the holder not yet published. It makes only
// what can exist before InitialEnquiryComplete(); the managers in the table do not exist yet.
void cUIManagerHolder::Init()
{
    UIManagerHolderDetail::RunTableCall(&sUserInterfaceTables::mInit);
    // The filter on the application object lets eventFilter() see keys whichever widget has the
    // focus. Without an application object the step is skipped and the shortcuts do nothing.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    RecreateImageCaches();
    // Holds whatever discovery knows at this moment. If no rack object is known, the routing
    // manager is built with a default prefix.
    const sHeldObjectContext context = Context();
    mRoutingManager = new cRoutingManager(context.mRackPrefix);
    // Marks the routing manager as the holder's to delete; SetRoutingManager() clears the flag
    // when someone else's manager takes its place.
    mOwnsRoutingManager = true;
    mNotificationWidgetState = new cNotificationWidgetState;
}

// Takes things down in dependency order: managers and counters, image caches, routing and
// notification state, the last clients, the tables, and finally the clock. The closing sweep
// catches entries that no list names.
cUIManagerHolder::~cUIManagerHolder()
{
    using namespace UIManagerHolderDetail;
    // startTimer() returns 0 when it fails, so 0 means there is no timer to stop.
    if (mClockTimer != 0)
        killTimer(mClockTimer);
    RemoveFPS();
    {
        // The held net objects are deleted while the dispatch thread may
        // still run: hold it off for all of them.
        cSyscallPollLocker lock;
        // The dispatch lock taken above covers this list too, whatever its name suggests.
        for (tHeld which : UNLOCKED_FIRST)
            DeleteHeld(which);
        for (tHeld which : LOCKED_BEFORE_COUNTERS)
            DeleteHeld(which);
        // Reset directly and not through the setters, so no change signals go out while the holder
        // is being destroyed.
        mRackCounter.reset();
        mSurfaceCounter.reset();
        for (tHeld which : LOCKED_AFTER_COUNTERS)
            DeleteHeld(which);
        DeleteHeld(HELD_SAFES_MODEL_MANAGER);
    }
    for (tHeld which : IMAGE_DELETION)
        DeleteHeld(which);
    // A manager given through SetRoutingManager() is only forgotten, never deleted here.
    if (mOwnsRoutingManager)
        delete mRoutingManager;
    mRoutingManager = nullptr;
    delete mNotificationWidgetState;
    mNotificationWidgetState = nullptr;
    for (tHeld which : LAST_DELETION)
        DeleteHeld(which);
    // The counterpart of mInit. It runs when the managers, image caches and popup proxy are gone
    // but the clock still exists.
    RunTableCall(&sUserInterfaceTables::mCleanUp);
    // The logger must not read the clock being deleted.
    if (cBaseEventLogger *logger = cBaseEventLogger::BaseEventLoggerInstance())
        logger->SetDateTimeSource(nullptr);
    {
        cSyscallPollLocker lock;
        DeleteHeld(HELD_DATE_TIME_NTP_CLIENT);
    }
    DeleteHeld(HELD_LIBRARY_FORM_INTERMEDIATE);
    // Anything a later layer added outside the deletion order.
    cSyscallPollLocker lock;
    // Entries deleted above are already null and no longer marked as owned, so DeleteHeld() passes
    // over them. Borrowed objects are forgotten without being deleted.
    for (int which = 0; which < NUMBER_OF_HELD_OBJECTS; ++which)
        DeleteHeld(eHeldObject(which));
}

// Takes a snapshot of the discovered units for the factories, under the dispatch lock so that the
// discovery objects are not read while the dispatch thread works on them. The unit pointers are
// borrowed from discovery.
cUIManagerHolder::sHeldObjectContext cUIManagerHolder::Context() const
{
    sHeldObjectContext context;
    // Factories get a holder they may modify, while Context() itself can still be called from
    // const code.
    context.mHolder = const_cast<cUIManagerHolder *>(this);
    cSyscallPollLocker lock;
    // A unit that has not been found leaves its pointer null and its prefix at the default, so
    // users of the context test the pointer first.
    if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
    {
        context.mRack = rack;
        context.mRackPrefix = rack->GetNamePrefix();
    }
    if (const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
    {
        context.mSurface = surface;
        context.mSurfacePrefix = surface->GetNamePrefix();
    }
    return context;
}

// Makes the entries from first to last, both included, in enum order; passing the same entry twice
// makes just that one. The order of the enumerators is therefore the order of creation, and a new
// one placed inside a range is created with that range. The caller takes the dispatch lock where
// it is needed.
void cUIManagerHolder::CreateRange(eHeldObject first, eHeldObject last, const sHeldObjectContext &context)
{
    for (int which = first; which <= last; ++which)
    {
        const eHeldObject entry = eHeldObject(which);
        // A filled entry is kept. That is how an object put in by a setter beforehand replaces the
        // one a factory would have made.
        if (mHeld[size_t(which)] != nullptr)
            continue;
        const tFactory factory = UIManagerHolderDetail::FactoryFor(entry);
        if (!factory)
        {
            // A note, not a failure: the user interface runs on without it.
            // A rebuilt touch screen does not repeat it.
            if (!mSkipNoted[size_t(which)])
                TRACE("Not built yet, left out of the user interface: %s", HeldObjectName(entry));
            mSkipNoted[size_t(which)] = true;
            continue;
        }
        QObject *object = factory(context);
        if (object == nullptr)
            continue;
        // Stored only when the factory has returned. A factory can look up entries made before it,
        // but its own entry still reads as empty while it runs. One that returned null leaves the
        // entry empty and is asked again by a later call covering it.
        mHeld[size_t(which)] = object;
        mOwned[size_t(which)] = true;
    }
}

// Empties one entry and deletes its object only if the holder owns it. The entry is cleared first,
// so a destructor that asks the holder for the same object finds nothing instead of a
// half-destroyed one. Hold the dispatch lock when the entry may be a net object.
void cUIManagerHolder::DeleteHeld(eHeldObject which)
{
    QObject *object = mHeld[size_t(which)].data();
    const bool owned = mOwned[size_t(which)];
    mHeld[size_t(which)] = nullptr;
    mOwned[size_t(which)] = false;
    if (!owned)
        return;
    // A held net object leaves the router before any of its destructors
    // runs, as every owner of one has it; the rest are plain QObjects.
    if (auto *netObject = dynamic_cast<cNetObject *>(object))
        sNetObjectDeleter()(netObject);
    else
        delete object;
}

cActiveInputChannelManager *cUIManagerHolder::GetActiveInputChannelManager() const
{
    return GetHeld<cActiveInputChannelManager>(HELD_ACTIVE_INPUT_CHANNEL_MANAGER);
}

cUIAutoMicMixerManager *cUIManagerHolder::GetUIAutoMicMixerManager() const
{
    return GetHeld<cUIAutoMicMixerManager>(HELD_UI_AUTO_MIC_MIXER_MANAGER);
}

cUIGainSharingNotificationManager *cUIManagerHolder::GetUIGainSharingNotificationManager() const
{
    return GetHeld<cUIGainSharingNotificationManager>(HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER);
}

cTouchScreenStrondStatusManager *cUIManagerHolder::GetSurfaceStrondStatusManager() const
{
    return GetHeld<cTouchScreenStrondStatusManager>(HELD_SURFACE_STROND_STATUS_MANAGER);
}

cTouchScreenStrondStatusManager *cUIManagerHolder::GetVodAzuvStrondStatusManager() const
{
    return GetHeld<cTouchScreenStrondStatusManager>(HELD_RACK_STROND_STATUS_MANAGER);
}

// The list has two elements, manager 1 at index 0 and manager 2 at index 1. An entry that was
// never made still takes its place, so test each element for null.
QList<cTouchScreenStrondStatusManager *> cUIManagerHolder::GetSurfacePortBStrondStatusManagers() const
{
    return {GetHeld<cTouchScreenStrondStatusManager>(HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_1),
            GetHeld<cTouchScreenStrondStatusManager>(HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_2)};
}

// Always three elements, in the order of their numbers, so the index equals the rack slot used by
// the resync callback in InitialEnquiryComplete(): index 0 is manager 1.
QList<cTouchScreenStrondStatusManager *> cUIManagerHolder::GetVodAzuvPortBStrondStatusManagers() const
{
    return {GetHeld<cTouchScreenStrondStatusManager>(HELD_RACK_PORT_B_STROND_STATUS_MANAGER_1),
            GetHeld<cTouchScreenStrondStatusManager>(HELD_RACK_PORT_B_STROND_STATUS_MANAGER_2),
            GetHeld<cTouchScreenStrondStatusManager>(HELD_RACK_PORT_B_STROND_STATUS_MANAGER_3)};
}

cUIExternalDeviceManager *cUIManagerHolder::GetUIExternalDeviceManager() const
{
    return GetHeld<cUIExternalDeviceManager>(HELD_UI_EXTERNAL_DEVICE_MANAGER);
}

cUISennheiserMediaControlManager *cUIManagerHolder::GetUISennheiserMediaControlManager() const
{
    return GetHeld<cUISennheiserMediaControlManager>(HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER);
}

// Puts in an object that stays the caller's property: it is marked as not owned and will not be
// deleted here. An owned predecessor is deleted first. Setting the object already held changes
// nothing, so an owned object stays owned. No signals are emitted, and links made by
// InitialEnquiryComplete() are not repeated for the newcomer.
void cUIManagerHolder::SetHeld(eHeldObject which, QObject *object)
{
    if (mHeld[size_t(which)] == object)
        return;
    if (mOwned[size_t(which)])
    {
        // The predecessor may be a net object, which must not be destroyed while the dispatch
        // thread is delivering to it.
        cSyscallPollLocker lock;
        DeleteHeld(which);
    }
    mHeld[size_t(which)] = object;
    mOwned[size_t(which)] = false;
}

// Drops the image caches and builds them afresh, with mImageCacheMutex held throughout. Init()
// uses it for the first build, when there is nothing to delete. Pointers to the old caches are
// invalid afterwards, so fetch them from the holder again.
void cUIManagerHolder::RecreateImageCaches()
{
    QMutexLocker lock(&mImageCacheMutex);
    // The old caches have to go first: CreateRange() skips entries that are filled.
    for (UIManagerHolderDetail::tHeld which : UIManagerHolderDetail::IMAGE_DELETION)
        DeleteHeld(which);
    // The context is written out by hand with no units and empty prefixes, so image factories
    // cannot depend on a rack or surface being known, and discovery is not consulted.
    CreateRange(HELD_FX_IMAGES, HELD_RF_DEVICE_MANUFACTURER_IMAGES, sHeldObjectContext{this, {}, {}, nullptr, nullptr});
}

// Builds the managers that need the rack and surface, then links them together. The ranges are in
// dependency order, and the links between managers come after the ranges that make both ends. It
// does its work once; a later call is traced and ignored.
void cUIManagerHolder::InitialEnquiryComplete()
{
    if (mInitialEnquiryComplete)
    {
        TRACE("The user interface's managers exist already");
        return;
    }
    // Set before any object is made, so a nested call from one of the factories returns at once
    // instead of building everything twice.
    mInitialEnquiryComplete = true;
    const sHeldObjectContext context = Context();
    // The selectors' tables take the rack's configurations now known.
    UIManagerHolderDetail::RunTableCall(&sUserInterfaceTables::mInputConfigurationChanged);
    UIManagerHolderDetail::RunTableCall(&sUserInterfaceTables::mMixerConfigurationChanged);
    {
        // The client's socket and timer live on this thread; its net object
        // is made under the dispatch lock all the same.
        cSyscallPollLocker lock;
        // The clock is made ahead of the other managers because the event logger and a connected
        // remote rack both need it below.
        CreateRange(HELD_DATE_TIME_NTP_CLIENT, HELD_DATE_TIME_NTP_CLIENT, context);
    }
    DIAGNOSTIC_TRACE("Switching to Stagebox Clock");
    if (cBaseEventLogger *logger = cBaseEventLogger::BaseEventLoggerInstance())
        logger->SetDateTimeSource(GetDateTimeNTPClient());
    {
        cSyscallPollLocker lock;
        // The routing manager has existed since Init(), when the rack's configuration may not have
        // been known, so it gets it now. Without a rack there is nothing to pass on.
        if (mRoutingManager != nullptr && context.mRack != nullptr)
            mRoutingManager->RefreshMixConfig(context.mRack->GetMixerConfiguration());
        CreateRange(HELD_SYSTEM_BUSY_STATUS_CLIENT, HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER, context);
        // Placed between the two ranges: the clock already exists to receive the rack's address,
        // and the managers of the next range are made with the connection counters of connected
        // units in place.
        TakeUpRemoteConnection();
        CreateRange(HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, HELD_UI_AUTO_MIC_MIXER_MANAGER, context);
    }
    // Without a popup proxy the timed notices have no receiver and the links are left out.
    if (cNotificationPopupProxy *proxy = GetNotificationPopupProxy())
    {
        // The managers' timed notices show as the proxy's timed popups.
        if (cUIUserProfileManager *users = GetUserProfileManager())
            connect(users, &cUIUserProfileManager::NewTimedPopup, proxy, &cNotificationPopupProxy::NewTimedPopup);
        if (cPreferencesManagerClient *preferences = GetPreferencesManagerClient())
            connect(preferences, &cPreferencesManagerClient::NewTimedPopup, proxy,
                    &cNotificationPopupProxy::NewTimedPopup);
    }
    CreateRange(HELD_GANGING_MANAGER, HELD_PAFL_MANAGER, context);
    {
        cSyscallPollLocker lock;
        CreateRange(HELD_UI_OPTION_CARD_MANAGER, HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER, context);
    }
    CreateRange(HELD_SOCKET_MANAGER, HELD_SOCKET_PROXY_MANAGER, context);
    // The point manager was made two ranges earlier, before there were socket proxies, so it is
    // given them here. The pointer passed may be null if no proxy manager was built.
    if (cAudioSendReceivePointManager *points = GetAudioSendReceivePointManager())
        points->SocketProxyManagerReady(GetSocketProxyManager());
    CreateRange(HELD_SURFACE_STROND_STATUS_MANAGER, HELD_RACK_PORT_B_STROND_STATUS_MANAGER_3, context);
    {
        // The point manager's links follow those of the channels, proxies
        // and remote I/O status managers, ahead of the active inputs' and
        // of everything made after them.
        cSyscallPollLocker lock;
        if (auto *points = GetHeld<cAudioSendReceivePointManager>(HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER))
            points->CreateAssignments(context.mRackPrefix);
        if (auto *active = GetHeld<cActiveInputChannelManager>(HELD_ACTIVE_INPUT_CHANNEL_MANAGER))
            active->CreateAssignments(context.mRackPrefix);
    }
    CreateRange(HELD_SAFES_MODEL_MANAGER, HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER, context);
    // A link card's transmit format change re-synchronises its port's boxes
    // while hubs hang behind it.
    if (cUIOptionCardManager *cards = GetOptionCardManager())
        cards->SetExpanderResync([this](UBYTE slot) {
            // Slots 0 to 2 belong to the rack and map to its port B managers 1 to 3; slots 3 and 4
            // map to the surface's managers 1 and 2. Slot 4, for example, gives the surface's
            // manager 1 plus (4 - 3), which is manager 2. This relies on the enumerators of each
            // group being consecutive and on slots not going beyond 4.
            constexpr UBYTE RACK_SLOTS = 3;
            const eHeldObject which =
                slot < RACK_SLOTS ? eHeldObject(HELD_RACK_PORT_B_STROND_STATUS_MANAGER_1 + slot)
                                  : eHeldObject(HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_1 + (slot - RACK_SLOTS));
            // Looked up at each call and not captured, so a manager replaced or removed since then
            // is handled. The callback returns true only when a re-synchronisation was started.
            auto *boxes = GetHeld<cTouchScreenStrondStatusManager>(which);
            if (boxes == nullptr || !boxes->HasPXHubsConnected())
                return false;
            boxes->ReSyncAllDevices();
            return true;
        });
    // The channels find the sockets feeding their preamps now, and again at
    // every change of the rack-to-surface link.
    if (cSocketProxyManager *proxies = GetSocketProxyManager())
        if (cChannelManager *channels = GetChannelManager())
            for (const QList<cChannel *> *list :
                 {&channels->GetAllInputChannels(), &channels->GetAllMixOutputChannels()})
                for (cChannel *channel : *list)
                {
                    // The connection covers later changes of the link, and the direct call after
                    // it covers the state that exists already. Only channels present at this
                    // moment are linked.
                    connect(proxies, &cSocketProxyManager::TopologyChanged, channel, &cChannel::TopologyChanged);
                    channel->TopologyChanged();
                }
    // Both looks have to be filled in before FollowSceneClient(), which calls the two status slots
    // straight away and may show a notice with them.
    mPreviewLookAndFeel = UIManagerHolderDetail::SceneLook(NOTIFICATION_TASK_SCENE_PREVIEW, QColor(250, 60, 60),
                                                           "PREVIEW");
    mUpdatingLookAndFeel = UIManagerHolderDetail::SceneLook(NOTIFICATION_TASK_SCENE_AUTO_UPDATE,
                                                            QColor(255, 180, 50), "UPDATING");
    FollowSceneClient();
}

// Connects the scene client's two status signals and then feeds the present state through the same
// slots, so start-up and later changes take one path. Only the client held at the time of the call
// is followed.
void cUIManagerHolder::FollowSceneClient()
{
    cSceneManagerIntermediateClient *scenes = GetSceneManagerClient();
    if (scenes == nullptr)
        return;
    connect(scenes, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
            &cUIManagerHolder::SceneAutoUpdateStatusChangedSlot);
    connect(scenes, &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
            &cUIManagerHolder::ScenePreviewModeStatusChangedSlot);
    // A scene update or a preview already running when the screens start
    // shows at once, not at its next change.
    constexpr int AUTOMATIC = cSceneManagerIntermediateClient::SCENE_UPDATE_AUTOMATIC;
    // One notice stands for both sides: it shows if either the local or the remote scene update is
    // automatic. Local off and remote automatic gives true.
    const bool tracking =
        scenes->GetLocalSceneUpdateState() == AUTOMATIC || scenes->GetRemoteSceneUpdateState() == AUTOMATIC;
    SceneAutoUpdateStatusChangedSlot(tracking);
    ScenePreviewModeStatusChangedSlot(scenes->GetPreviewMode());
}

// Handles units that are connected already, then registers for later changes. With no remote
// manager installed it does nothing.
void cUIManagerHolder::TakeUpRemoteConnection()
{
    sRemoteConnection remote;
    {
        // The mutex covers only the copy. The connected handlers called below lock it again
        // themselves and would deadlock if it were still held.
        QMutexLocker lock(&UIManagerHolderDetail::FactoryMutex());
        remote = UIManagerHolderDetail::RemoteConnection();
    }
    if (remote.mManager == nullptr)
        return;
    // The handler treats a missing discovery object as an error and traces it, so it is called
    // only when the rack is really there.
    if (remote.mRack && remote.mRack() != nullptr)
        EditorRemoteVodAzuvConnected();
    // The surface has one more condition than the rack: mSurfaceTarget has to be set and return
    // true.
    if (remote.mSurfaceTarget && remote.mSurfaceTarget() && remote.mSurface && remote.mSurface() != nullptr)
        EditorRemoteSurfaceConnected();
    // Without a state object, the units taken up above remain in use but later connections and
    // disconnections are not followed.
    cRemoteConnectionState *state = GetRemoteConnectionState();
    if (state == nullptr)
        return;
    cRemoteConnectionState::sUnitChanges changes;
    changes.mRackConnected = [this] { EditorRemoteVodAzuvConnected(); };
    changes.mRackDisconnected = [this] { EditorRemoteVodAzuvDisconnected(); };
    changes.mSurfaceConnected = [this] { EditorRemoteSurfaceConnected(); };
    changes.mSurfaceDisconnected = [this] { EditorRemoteSurfaceDisconnected(); };
    state->FollowUnits(this, changes);
}

// Untyped access for any index; one out of range gives null instead of reading outside the array.
QObject *cUIManagerHolder::GetHeldObject(eHeldObject which) const
{
    if (which < 0 || which >= NUMBER_OF_HELD_OBJECTS)
        return nullptr;
    return mHeld[size_t(which)].data();
}

// False for an out-of-range index, for an empty entry and for an object that was put in by a
// setter.
bool cUIManagerHolder::OwnsHeldObject(eHeldObject which) const
{
    return which >= 0 && which < NUMBER_OF_HELD_OBJECTS && mOwned[size_t(which)] && mHeld[size_t(which)] != nullptr;
}

// ------------------------------------------------------------- getters

cUIUserProfileManager *cUIManagerHolder::GetUserProfileManager() const
{
    return GetHeld<cUIUserProfileManager>(HELD_UI_USER_PROFILE_MANAGER);
}

// The timed popup link is made in InitialEnquiryComplete() for the manager held at that time, so a
// manager set earlier is linked there.
void cUIManagerHolder::SetUserProfileManager(cUIUserProfileManager *manager)
{
    SetHeld(HELD_UI_USER_PROFILE_MANAGER, manager);
}

cUIRoleManager *cUIManagerHolder::GetUIRoleManager() const
{
    return GetHeld<cUIRoleManager>(HELD_UI_ROLE_MANAGER);
}

cShowManagerClient *cUIManagerHolder::GetShowManagerClient() const
{
    return GetHeld<cShowManagerClient>(HELD_SHOW_MANAGER_CLIENT);
}

void cUIManagerHolder::SetShowManagerClient(cShowManagerClient *client)
{
    SetHeld(HELD_SHOW_MANAGER_CLIENT, client);
}

cLibraryManagerClient *cUIManagerHolder::GetLibraryManagerClient() const
{
    return GetHeld<cLibraryManagerClient>(HELD_LIBRARY_MANAGER_CLIENT);
}

cSceneImportManagerClient *cUIManagerHolder::GetSceneImportManagerClient() const
{
    return GetHeld<cSceneImportManagerClient>(HELD_SCENE_IMPORT_MANAGER_CLIENT);
}

cSystemBusyStatusClient *cUIManagerHolder::GetSystemBusyStatusClient() const
{
    return GetHeld<cSystemBusyStatusClient>(HELD_SYSTEM_BUSY_STATUS_CLIENT);
}

void cUIManagerHolder::SetSystemBusyStatusClient(cSystemBusyStatusClient *client)
{
    SetHeld(HELD_SYSTEM_BUSY_STATUS_CLIENT, client);
}

cShowRecallActivationClient *cUIManagerHolder::GetShowRecallActivationClient() const
{
    return GetHeld<cShowRecallActivationClient>(HELD_SHOW_RECALL_ACTIVATION_CLIENT);
}

cUISoftControlManager *cUIManagerHolder::GetUISoftControlManager() const
{
    return GetHeld<cUISoftControlManager>(HELD_UI_SOFT_CONTROL_MANAGER);
}

cUIOptionCardManager *cUIManagerHolder::GetOptionCardManager() const
{
    return GetHeld<cUIOptionCardManager>(HELD_UI_OPTION_CARD_MANAGER);
}

void cUIManagerHolder::SetOptionCardManager(cUIOptionCardManager *manager)
{
    SetHeld(HELD_UI_OPTION_CARD_MANAGER, manager);
}

cUIBankSwitcherManager *cUIManagerHolder::GetBankSwitcherManager() const
{
    return GetHeld<cUIBankSwitcherManager>(HELD_UI_BANK_SWITCHER_MANAGER);
}

void cUIManagerHolder::SetBankSwitcherManager(cUIBankSwitcherManager *manager)
{
    SetHeld(HELD_UI_BANK_SWITCHER_MANAGER, manager);
}

cChannelProxyManager *cUIManagerHolder::GetChannelProxyManager() const
{
    return GetHeld<cChannelProxyManager>(HELD_CHANNEL_PROXY_MANAGER);
}

cPAFLManager *cUIManagerHolder::GetPAFLManager() const
{
    return GetHeld<cPAFLManager>(HELD_PAFL_MANAGER);
}

cChannelManager *cUIManagerHolder::GetChannelManager() const
{
    return GetHeld<cChannelManager>(HELD_CHANNEL_MANAGER);
}

// Set before InitialEnquiryComplete(), the manager is kept by CreateRange() and its channels are
// linked to the socket proxies.
void cUIManagerHolder::SetChannelManager(cChannelManager *manager)
{
    SetHeld(HELD_CHANNEL_MANAGER, manager);
}

cUICustomRotaryManager *cUIManagerHolder::GetCustomRotaryManager() const
{
    return GetHeld<cUICustomRotaryManager>(HELD_UI_CUSTOM_ROTARY_MANAGER);
}

void cUIManagerHolder::SetCustomRotaryManager(cUICustomRotaryManager *manager)
{
    SetHeld(HELD_UI_CUSTOM_ROTARY_MANAGER, manager);
}

cUIRTAControlManager *cUIManagerHolder::GetUIRTAControlManager() const
{
    return GetHeld<cUIRTAControlManager>(HELD_UI_RTA_CONTROL_MANAGER);
}

cSceneManagerIntermediateClient *cUIManagerHolder::GetSceneManagerClient() const
{
    return GetHeld<cSceneManagerIntermediateClient>(HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT);
}

// FollowSceneClient() runs at the end of InitialEnquiryComplete(), so a client set before then has
// its preview and update states shown as popups.
void cUIManagerHolder::SetSceneManagerClient(cSceneManagerIntermediateClient *client)
{
    SetHeld(HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT, client);
}

// A client set before InitialEnquiryComplete() becomes the event logger's time source there,
// because CreateRange() leaves the filled entry alone.
void cUIManagerHolder::SetDateTimeNTPClient(cDateTimeNTPClient *client)
{
    SetHeld(HELD_DATE_TIME_NTP_CLIENT, client);
}

cUICopyPasteResetManager *cUIManagerHolder::GetCopyPasteResetManager() const
{
    return GetHeld<cUICopyPasteResetManager>(HELD_UI_COPY_PASTE_RESET_MANAGER);
}

void cUIManagerHolder::SetCopyPasteResetManager(cUICopyPasteResetManager *manager)
{
    SetHeld(HELD_UI_COPY_PASTE_RESET_MANAGER, manager);
}

cUIListenManager *cUIManagerHolder::GetUIListenManager() const
{
    return GetHeld<cUIListenManager>(HELD_UI_LISTEN_MANAGER);
}

cPreferencesManagerClient *cUIManagerHolder::GetPreferencesManagerClient() const
{
    return GetHeld<cPreferencesManagerClient>(HELD_PREFERENCES_MANAGER_CLIENT);
}

void cUIManagerHolder::SetPreferencesManagerClient(cPreferencesManagerClient *client)
{
    SetHeld(HELD_PREFERENCES_MANAGER_CLIENT, client);
}

// The routing manager lives outside the table, in a plain pointer with its own ownership flag. The
// caller keeps ownership and must keep the object alive while it is set. Passing the manager
// already in use leaves the flag as it was, so the holder's own one is still deleted at the end.
void cUIManagerHolder::SetRoutingManager(cRoutingManager *manager)
{
    if (manager == mRoutingManager)
        return;
    if (mOwnsRoutingManager)
        delete mRoutingManager;
    mRoutingManager = manager;
    mOwnsRoutingManager = false;
}

cSocketManager *cUIManagerHolder::GetSocketManager() const
{
    return GetHeld<cSocketManager>(HELD_SOCKET_MANAGER);
}

void cUIManagerHolder::SetSocketManager(cSocketManager *manager)
{
    SetHeld(HELD_SOCKET_MANAGER, manager);
}

cFXRack *cUIManagerHolder::GetFXRack() const { return GetHeld<cFXRack>(HELD_FX_RACK); }

cDynamicsRack *cUIManagerHolder::GetDynamicsRack() const { return GetHeld<cDynamicsRack>(HELD_DYNAMICS_RACK); }

cSocketProxyManager *cUIManagerHolder::GetSocketProxyManager() const
{
    return GetHeld<cSocketProxyManager>(HELD_SOCKET_PROXY_MANAGER);
}

void cUIManagerHolder::SetSocketProxyManager(cSocketProxyManager *manager)
{
    SetHeld(HELD_SOCKET_PROXY_MANAGER, manager);
}

cVirtualSoundCheckRange *cUIManagerHolder::GetVirtualSoundCheckRange() const
{
    return GetHeld<cVirtualSoundCheckRange>(HELD_VIRTUAL_SOUND_CHECK_RANGE);
}

void cUIManagerHolder::SetVirtualSoundCheckRange(cVirtualSoundCheckRange *range)
{
    SetHeld(HELD_VIRTUAL_SOUND_CHECK_RANGE, range);
}

cSourceSelectorManager *cUIManagerHolder::GetSourceSelectorManager() const
{
    return GetHeld<cSourceSelectorManager>(HELD_SOURCE_SELECTOR_MANAGER);
}

void cUIManagerHolder::SetSourceSelectorManager(cSourceSelectorManager *manager)
{
    SetHeld(HELD_SOURCE_SELECTOR_MANAGER, manager);
}

cUIIOCustomNameManager *cUIManagerHolder::GetIOCustomNameManager() const
{
    return GetHeld<cUIIOCustomNameManager>(HELD_UI_IO_CUSTOM_NAME_MANAGER);
}

void cUIManagerHolder::SetIOCustomNameManager(cUIIOCustomNameManager *manager)
{
    SetHeld(HELD_UI_IO_CUSTOM_NAME_MANAGER, manager);
}

cUIChannelSelectListener *cUIManagerHolder::GetChannelSelectListener() const
{
    return GetHeld<cUIChannelSelectListener>(HELD_UI_CHANNEL_SELECT_LISTENER);
}

void cUIManagerHolder::SetChannelSelectListener(cUIChannelSelectListener *listener)
{
    SetHeld(HELD_UI_CHANNEL_SELECT_LISTENER, listener);
}

cUIChannelMapperListener *cUIManagerHolder::GetChannelMapperListener() const
{
    return GetHeld<cUIChannelMapperListener>(HELD_UI_CHANNEL_MAPPER_LISTENER);
}

// May be null; timerEvent() then falls back on the computer's clock.
cDateTimeNTPClient *cUIManagerHolder::GetDateTimeNTPClient() const
{
    return GetHeld<cDateTimeNTPClient>(HELD_DATE_TIME_NTP_CLIENT);
}

cUINameColourManager *cUIManagerHolder::GetUINameColourManager() const
{
    return GetHeld<cUINameColourManager>(HELD_UI_NAME_COLOUR_MANAGER);
}

cQuickNameManagerClient *cUIManagerHolder::GetQuickNameManagerClient() const
{
    return GetHeld<cQuickNameManagerClient>(HELD_QUICK_NAME_MANAGER_CLIENT);
}

cCustomMeteringManagerClient *cUIManagerHolder::GetCustomMeteringManagerClient() const
{
    return GetHeld<cCustomMeteringManagerClient>(HELD_CUSTOM_METERING_MANAGER_CLIENT);
}

cNotificationPopupProxy *cUIManagerHolder::GetNotificationPopupProxy() const
{
    return GetHeld<cNotificationPopupProxy>(HELD_NOTIFICATION_POPUP_PROXY);
}

// ------------------------------------------------------ remote connection

void cUIManagerHolder::ReplaceCounter(tNetObjectPtr<cNetworkConnectionCounter> &slot,
                                      tNetObjectPtr<cNetworkConnectionCounter> counter, bool rack)
{
    // The old counter is dropped by this assignment before the signal goes out, so a listener that
    // reads the slot finds the new counter, or null after a disconnection.
    slot = std::move(counter);
    if (rack)
        emit VodAzuvNetworkConnectionCounterChanged();
    else
        emit SurfaceNetworkConnectionCounterChanged();
}

void cUIManagerHolder::SetVodAzuvNetworkConnectionCounter(tNetObjectPtr<cNetworkConnectionCounter> counter)
{
    ReplaceCounter(mRackCounter, std::move(counter), true);
}

void cUIManagerHolder::SetSurfaceNetworkConnectionCounter(tNetObjectPtr<cNetworkConnectionCounter> counter)
{
    ReplaceCounter(mSurfaceCounter, std::move(counter), false);
}

// Replaces the rack's connection counter, points the clock at the rack's address and renews the
// network settings manager. It runs at start-up for a rack already connected and again for each
// later connection. If no rack object is found, everything is left as it was.
void cUIManagerHolder::EditorRemoteVodAzuvConnected()
{
    std::function<const cDiscoveryObjectBase *()> rackOf;
    {
        QMutexLocker lock(&UIManagerHolderDetail::FactoryMutex());
        rackOf = UIManagerHolderDetail::RemoteConnection().mRack;
    }
    QString address;
    {
        // The rack pointer is used only under this lock; the address is copied out for the steps
        // after it. TakeUpRemoteConnection() can arrive here with the lock already held, so the
        // code relies on the lock being re-entrant.
        cSyscallPollLocker lock;
        const cDiscoveryObjectBase *rack = rackOf ? rackOf() : nullptr;
        if (rack == nullptr)
        {
            ERR_TRACE("No remote mix rack discovery object for the connection counter");
            return;
        }
        // The old counter goes before the new one is made, so two net objects with the same name
        // never exist together. Listeners therefore hear two changes, first to null and then to
        // the new counter.
        SetVodAzuvNetworkConnectionCounter(nullptr);
        SetVodAzuvNetworkConnectionCounter(
            MakeNetObject<cNetworkConnectionCounter>(*rack, RACK_COUNTER_NAME, nullptr));
        address = QString::fromStdString(rack->GetNetworkSettings().mIPAddress);
    }
    if (cDateTimeNTPClient *clock = GetDateTimeNTPClient())
        clock->SetHostAddress(QHostAddress(address));
    // Set before the settings are replaced, because that step emits a signal whose listeners may
    // look at the flag.
    mEditorRemoteRackConnected = true;
    ReplaceNetworkSettings(mRackNetworkSettings, true);
}

// Works on either unit's slot, which it changes through the reference. The signal is emitted even
// when no unit is found, so that listeners let go of the deleted manager.
void cUIManagerHolder::ReplaceNetworkSettings(cUINetworkSettingsManager *&slot, bool rack)
{
    delete slot;
    // Cleared at once, since the slot is filled again only if a unit turns up below.
    slot = nullptr;
    const sRemoteConnection remote = GetRemoteConnection();
    cDiscoveryObjectBase *unit = nullptr;
    {
        cSyscallPollLocker lock;
        // mRackUnit and mSurfaceUnit give a modifiable unit, which the settings manager takes; the
        // mRack and mSurface calls used for the counters give a const one.
        if (rack && remote.mRackUnit)
            unit = remote.mRackUnit();
        else if (!rack && remote.mSurfaceUnit)
            unit = remote.mSurfaceUnit();
    }
    if (unit != nullptr)
        slot = new cUINetworkSettingsManager(unit, rack, this);
    EmitNetworkSettingsChanged(rack);
}

void cUIManagerHolder::EmitNetworkSettingsChanged(bool rack)
{
    if (rack)
        emit VodAzuvNetworkSettingsManagerChanged();
    else
        emit SurfaceNetworkSettingsManagerChanged();
}

// Undoes the rack connection. The settings pointer and the flag are cleared before the signal, so
// listeners see the disconnected state, and the clock is given a null address in place of the
// rack's.
void cUIManagerHolder::EditorRemoteVodAzuvDisconnected()
{
    SetVodAzuvNetworkConnectionCounter(nullptr);
    delete mRackNetworkSettings;
    mRackNetworkSettings = nullptr;
    mEditorRemoteRackConnected = false;
    EmitNetworkSettingsChanged(true);
    if (cDateTimeNTPClient *clock = GetDateTimeNTPClient())
        clock->SetHostAddress(QHostAddress());
}

// The surface's counterpart of the rack handler. It does not touch the clock, which takes its
// address from the rack only. The dispatch lock is held to the end because the surface pointer is
// borrowed from discovery.
void cUIManagerHolder::EditorRemoteSurfaceConnected()
{
    std::function<const cDiscoveryObjectBase *()> surfaceOf;
    {
        QMutexLocker lock(&UIManagerHolderDetail::FactoryMutex());
        surfaceOf = UIManagerHolderDetail::RemoteConnection().mSurface;
    }
    cSyscallPollLocker lock;
    const cDiscoveryObjectBase *surface = surfaceOf ? surfaceOf() : nullptr;
    if (surface == nullptr)
    {
        ERR_TRACE("No remote surface discovery object for the connection counter");
        return;
    }
    SetSurfaceNetworkConnectionCounter(nullptr);
    SetSurfaceNetworkConnectionCounter(
        MakeNetObject<cNetworkConnectionCounter>(*surface, SURFACE_COUNTER_NAME, nullptr));
    ReplaceNetworkSettings(mSurfaceNetworkSettings, false);
}

// The pointer is nulled before the signal, so a listener that reads it does not get the deleted
// manager.
void cUIManagerHolder::EditorRemoteSurfaceDisconnected()
{
    SetSurfaceNetworkConnectionCounter(nullptr);
    delete mSurfaceNetworkSettings;
    mSurfaceNetworkSettings = nullptr;
    EmitNetworkSettingsChanged(false);
}

// ------------------------------------------------------------ UI state

cChannel *cUIManagerHolder::LeftHalf(cChannel *channel) const
{
    // Stereo pairs are represented by their left channel. If 5 and 6 are a pair, 6 is stereo and
    // not the left side, so its partner 5 is returned; 5, a mono channel or null comes back
    // unchanged. A right half without a partner stands for itself.
    if (channel == nullptr || !channel->IsStereo() || channel->IsLeftHandSide())
        return channel;
    cChannel *left = channel->GetPairedChannel();
    return left != nullptr ? left : channel;
}

cChannel *cUIManagerHolder::GetSelectedChannel() const
{
    return mSelectedChannel.data();
}

// The channel is reduced to its left half before the comparison, so choosing the right half of the
// pair already selected emits nothing. Null clears the selection. The new value is stored before
// the signal, so listeners can read it back.
void cUIManagerHolder::SetSelectedChannel(cChannel *channel)
{
    channel = LeftHalf(channel);
    if (channel == mSelectedChannel)
        return;
    mSelectedChannel = channel;
    emit ChannelChanged(channel);
}

cChannel *cUIManagerHolder::GetCurrentMixChannel() const
{
    return mMixChannel.data();
}

// Follows the same rules as the channel selection, with its own state and signal.
void cUIManagerHolder::SetCurrentMixChannel(cChannel *channel)
{
    channel = LeftHalf(channel);
    if (channel == mMixChannel)
        return;
    mMixChannel = channel;
    emit MixChannelChanged(channel);
}

cChannel *cUIManagerHolder::GetSpillChannel() const
{
    return mSpillChannel.data();
}

void cUIManagerHolder::SetSpillChannel(cChannel *channel)
{
    channel = LeftHalf(channel);
    if (channel == mSpillChannel)
        return;
    mSpillChannel = channel;
    emit SpillChannelChanged(channel);
}

// Emits at every call, even when nothing changed, unlike the channel setters above.
void cUIManagerHolder::SetCurrentlySelectedStrip(UBYTE strip, eBank bank, UBYTE layer)
{
    mSelectedStrip = strip;
    mSelectedBank = bank;
    mSelectedLayer = layer;
    emit StripSelected(strip, bank, layer);
}

// Only passes the state on; the holder keeps no copy, so a late listener cannot ask for it.
void cUIManagerHolder::SetTalkbackState(bool on)
{
    emit TalkbackStateChanged(on);
}

// Passes a changed mixer configuration to the managers in a fixed order. The first signal goes out
// before anything changes and the last when every manager has followed, so screens should rebuild
// on the last one. Managers that were not built are skipped.
void cUIManagerHolder::NewMixerConfiguration(bool showRestore)
{
    emit ChannelManagerAboutToChange();
    // Deselects before the channel manager is reconfigured, so listeners can let go of the channel
    // first.
    if (mSelectedChannel != nullptr)
    {
        mSelectedChannel = nullptr;
        emit ChannelChanged(nullptr);
    }
    UIManagerHolderDetail::RunTableCall(&sUserInterfaceTables::mMixerConfigurationChanged);
    const sHeldObjectContext context = Context();
    if (context.mRack != nullptr)
    {
        sMixerConfigurationSettings configuration;
        {
            // Copied once under the lock, so every manager below works from the same configuration
            // even if the rack's changes meanwhile.
            cSyscallPollLocker lock;
            configuration = context.mRack->GetMixerConfiguration();
        }
        if (mRoutingManager != nullptr)
            mRoutingManager->RefreshMixConfig(configuration);
        // The dynamics units check their loops before the channels follow.
        cDynamicsRack *dynamics = GetDynamicsRack();
        if (dynamics != nullptr)
        {
            // Reads the present insert configuration and replaces only the mixer part. The input
            // part stays as the last input change left it; NewInputConfiguration() does the
            // reverse.
            cDynamicsUnitClient::sInsertConfiguration insert = dynamics->GetInsertConfiguration();
            insert.mMixer = configuration;
            dynamics->SetInsertConfiguration(insert);
        }
        if (cAudioSendReceivePointManager *points = GetAudioSendReceivePointManager())
            points->NewMixerConfiguration();
        // The channel manager takes both configurations together, so its own current input
        // configuration is handed back to it unchanged.
        if (cChannelManager *channels = GetChannelManager())
            channels->NewMixerConfiguration(configuration, channels->GetInputConfiguration(), showRestore);
        if (cChannelProxyManager *proxies = GetChannelProxyManager())
            proxies->NewMixerConfiguration(configuration);
        if (cPAFLManager *pafl = GetPAFLManager())
            pafl->NewMixerConfiguration(configuration.mNumberOfPAFLs);
        // Whether the channels feeding an FX unit are stereo may have changed.
        if (cFXRack *rack = GetFXRack())
            rack->ReCheckIfDualMonoInsert();
        // The units' insert links follow before the source selectors and the
        // screens hear of the change.
        if (dynamics != nullptr)
            dynamics->MixerConfigurationChanged(showRestore);
        if (cSourceSelectorManager *selectors = GetSourceSelectorManager())
            selectors->NewMixerConfiguration(configuration);
    }
    // Emitted even when no rack is known, in which case no manager was updated.
    emit MixerConfigurationChanged(showRestore);
}

// The input pairing's counterpart of NewMixerConfiguration(). It gives no advance signal and keeps
// the selected channel. The dynamics rack again gets its new settings before the channels change
// and is told of the change after them.
void cUIManagerHolder::NewInputConfiguration()
{
    UIManagerHolderDetail::RunTableCall(&sUserInterfaceTables::mInputConfigurationChanged);
    const sHeldObjectContext context = Context();
    if (context.mRack != nullptr)
    {
        sInputConfigurationSettings configuration;
        {
            cSyscallPollLocker lock;
            configuration = UIManagerHolderDetail::InputConfigurationOf(*context.mRack);
        }
        if (cUINameColourManager *names = GetUINameColourManager())
            names->SetInputConfiguration(configuration);
        cDynamicsRack *dynamics = GetDynamicsRack();
        if (dynamics != nullptr)
        {
            // Replaces only the input part and keeps the mixer part that is already set.
            cDynamicsUnitClient::sInsertConfiguration insert = dynamics->GetInsertConfiguration();
            insert.mInputs = configuration;
            dynamics->SetInsertConfiguration(insert);
        }
        if (cAudioSendReceivePointManager *points = GetAudioSendReceivePointManager())
            points->NewInputConfiguration();
        if (cChannelManager *channels = GetChannelManager())
            channels->NewInputConfiguration(configuration);
        // Changing the stereo pairing of inputs can change whether an FX unit is fed by a stereo
        // channel, so the units check again once the channels have followed.
        if (cFXRack *rack = GetFXRack())
            rack->ReCheckIfDualMonoInsert();
        if (dynamics != nullptr)
            dynamics->InputConfigurationChanged();
    }
    emit InputConfigurationChanged();
}

void cUIManagerHolder::NotifyRecallingShow()
{
    emit RecallingShow();
}

// This notice uses the low priority and the preview notice the high one, so each hide request
// names only its own priority. Without a proxy the change is dropped.
void cUIManagerHolder::SceneAutoUpdateStatusChangedSlot(bool on)
{
    cNotificationPopupProxy *proxy = GetNotificationPopupProxy();
    if (proxy == nullptr)
        return;
    if (on)
        emit proxy->ShowMessageSignal(tr("Tracking Changes"), cNotificationPopupProxy::LOW_PRIORITY,
                                      mUpdatingLookAndFeel);
    else
        emit proxy->HideMessageSignal(cNotificationPopupProxy::LOW_PRIORITY, false);
}

void cUIManagerHolder::ScenePreviewModeStatusChangedSlot(bool on)
{
    cNotificationPopupProxy *proxy = GetNotificationPopupProxy();
    if (proxy == nullptr)
        return;
    if (on)
        emit proxy->ShowMessageSignal(tr("Preview Mode"), cNotificationPopupProxy::HIGH_PRIORITY,
                                      mPreviewLookAndFeel);
    else
        emit proxy->HideMessageSignal(cNotificationPopupProxy::HIGH_PRIORITY, false);
}

// ------------------------------------------------------ clock and keys

void cUIManagerHolder::timerEvent(QTimerEvent *event)
{
    // Any other timer started on this object is left to the base class.
    if (event->timerId() != mClockTimer)
    {
        QObject::timerEvent(event);
        return;
    }
    cDateTimeNTPClient *clock = GetDateTimeNTPClient();
    // Shows the time of the NTP client when there is one and the computer's own otherwise. The
    // format has no AM/PM part, so hours run from 00 to 23: nine seconds past 3:07 in the
    // afternoon gives 15:07:09.
    const QDateTime now = clock != nullptr ? clock->GetDateTime() : QDateTime::currentDateTime();
    emit TimeSignal(now.toString(QStringLiteral("hh:mm:ss")));
}

// Removes the widget if it is showing and otherwise makes one. If the factory returns null,
// nothing is shown and the next toggle tries again.
void cUIManagerHolder::ToggleFPSAnalysis()
{
    if (mFPSWidget != nullptr)
    {
        RemoveFPS();
        return;
    }
    std::function<QObject *()> factory;
    {
        // The factory is copied under the lock and run after its release, so it may call the
        // holder's setters.
        QMutexLocker lock(&UIManagerHolderDetail::FactoryMutex());
        factory = UIManagerHolderDetail::FPSWidgetFactory();
    }
    if (factory)
        mFPSWidget = factory();
    else
        UIManagerHolderDetail::FPSNotWired().Trace("frames-per-second widget factory");
}

// Also called by the destructor, where there may be no widget; deleting null does nothing.
void cUIManagerHolder::RemoveFPS()
{
    delete mFPSWidget;
    mFPSWidget = nullptr;
}

// Being installed on the application, it sees events on their way to other objects. Returning true
// stops the event there; everything not matched goes on to its target.
bool cUIManagerHolder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
    {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers have to be exactly Alt: Alt+Shift+F does not match and is passed on.
        if (key->key() == Qt::Key_F && key->modifiers() == Qt::AltModifier)
        {
            ToggleFPSAnalysis();
            return true;
        }
    }
    else if (event->type() == QEvent::KeyRelease)
    {
        // Swallows the release of F12 with any modifiers, while its press is passed on.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

cAudioSendReceivePointManager *cUIManagerHolder::GetAudioSendReceivePointManager() const
{
    return GetHeld<cAudioSendReceivePointManager>(HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER);
}

// A manager set before InitialEnquiryComplete() is kept by CreateRange() and receives the socket
// proxies and its assignments there.
void cUIManagerHolder::SetAudioSendReceivePointManager(cAudioSendReceivePointManager *manager)
{
    SetHeld(HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, manager);
}
