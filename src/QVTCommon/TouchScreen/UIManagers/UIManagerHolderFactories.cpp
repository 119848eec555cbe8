/*
 * Turns the identifier of a held object into a factory, a callable that makes the object when it
 * is later run with a context. The context brings the name prefixes of the rack and the surface,
 * pointers to both units that may be null, and the holder, through which a factory fetches the
 * peers its object depends on. Those fetches imply an order of creation: the PAFL manager needs
 * the channel manager, which needs the send and receive point manager, which needs the name and
 * colour manager. Seven identifiers share one maker, which derives names, link source and sockets
 * from a location number.
 */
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

// The objects this layer can make itself.
// The touch screen's mirror of one location's remote I/O boxes, linked to
// the location's link object on its unit.
QObject *MakeStrondStatusManager(tHeld which, const cUIManagerHolder::sHeldObjectContext &c)
{
    namespace L = StrondLinkProtocol;
    using H = cUIManagerHolder;
    // The format must hold exactly one integer conversion. snprintf cuts a longer result to 127
    // characters plus the terminator, so the buffer cannot overrun, but a cut name would no longer
    // match the object it refers to.
    const auto numbered = [](const char *format, int number) {
        char text[128];
        std::snprintf(text, sizeof text, format, number);
        return std::string(text);
    };
    // Serves both as the index into SOCKETS and as the location given to the manager's
    // constructor. The rack case leaves it at 0, so this start value is a real location and not a
    // placeholder.
    int location = 0;
    // The name this manager itself goes by. It carries no unit prefix, unlike the source below,
    // which starts with the prefix of the unit that owns the link object.
    std::string name;
    std::string source;
    switch (which)
    {
    case H::HELD_RACK_STROND_STATUS_MANAGER:
        name = L::TOUCH_SCREEN_RACK_STATUS_NAME;
        source = c.mRackPrefix + L::RACK_LINK_NAME;
        break;
    // These three enumerators must stay consecutive and in this order, because the location is
    // computed from their distance to the first: MANAGER_1 gives 1 + 0 = 1 and MANAGER_3 gives 1 +
    // 2 = 3. The same number fills both name formats, so manager and source refer to the same
    // card.
    case H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_1:
    case H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_2:
    case H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_3:
        location = 1 + int(which) - int(H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_1);
        name = numbered(L::TOUCH_SCREEN_RACK_PORT_STATUS_FORMAT, location);
        source = c.mRackPrefix + numbered(L::RACK_CARD_NAME_FORMAT, location);
        break;
    case H::HELD_SURFACE_STROND_STATUS_MANAGER:
        // The surface's own entry sits at index 4 of SOCKETS, after the four rack entries, so this
        // constant has to equal that index. Adding a rack location means moving both together.
        location = cStrondStatusManager::LOCATION_SURFACE;
        name = L::TOUCH_SCREEN_SURFACE_STATUS_NAME;
        source = c.mSurfacePrefix + L::SURFACE_LINK_NAME;
        break;
    // Meant for the two surface port identifiers. Nothing here rejects another value, which would
    // be turned into a port number all the same, so the caller must pass one of the seven status
    // manager identifiers, as the case list in BuiltInFactory does.
    default:
    {
        // Port numbers start at 1, while the location continues from the surface's own: MANAGER_2
        // gives port 2 and LOCATION_SURFACE + 2, the last entry of the table. The names take the
        // port, the table lookup takes the location.
        const int port = 1 + int(which) - int(H::HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_1);
        location = cStrondStatusManager::LOCATION_SURFACE + port;
        name = numbered(L::TOUCH_SCREEN_SURFACE_PORT_STATUS_FORMAT, port);
        source = c.mSurfacePrefix + numbered(L::SURFACE_CARD_NAME_FORMAT, port);
        break;
    }
    }
    // The sockets each location's boxes serve.
    using S = cSocket;
    // Indexed by location, so the order of the entries is part of the contract: 0 is the rack
    // link, 1 to 3 the rack cards, 4 the surface link, 5 and 6 the surface cards. Location 0
    // serves two socket locations and the others one. Location 1 goes with LOC_VODAZUV_IO_PORT_A,
    // even though its identifier has PORT_B in its name. Being static, the table is built once, on
    // the first call.
    static const QList<S::eSocketLocation> SOCKETS[] = {{S::LOC_VODAZUV_STROND_12, S::LOC_VODAZUV_STROND_34},
                                                        {S::LOC_VODAZUV_IO_PORT_A},
                                                        {S::LOC_VODAZUV_IO_PORT_B},
                                                        {S::LOC_VODAZUV_IO_PORT_C},
                                                        {S::LOC_SURFACE_STROND},
                                                        {S::LOC_SURFACE_IO_PORT_A},
                                                        {S::LOC_SURFACE_IO_PORT_B}};
    // Gathers what the manager works with before the lock below is taken, so the holder's getters
    // run outside the region this function locks.
    cTouchScreenStrondStatusManager::sPeers peers;
    peers.mSocketLocations = SOCKETS[location];
    peers.mSockets = c.mHolder->GetSocketManager();
    peers.mOptionCards = c.mHolder->GetOptionCardManager();
    peers.mProxies = c.mHolder->GetSocketProxyManager();
    peers.mRackPrefix = c.mRackPrefix;
    peers.mSurfacePrefix = c.mSurfacePrefix;
    // Held until the function returns, so construction and CreateAssignments form one locked
    // region and the manager is not left made but unlinked between two regions.
    cSyscallPollLocker lock;
    auto *manager =
        new cTouchScreenStrondStatusManager(location, name.c_str(), peers, QCoreApplication::instance());
    // Makes the link to the remote object. The source is the full name, for example the rack
    // prefix followed by the card name formatted with 2 for location 2.
    manager->CreateAssignments(source.c_str());
    return manager;
}

// Only selects a factory and makes nothing itself, so it can be asked about an identifier before
// the units or peers exist. A factory keeps no record of what it made: running it twice gives two
// objects, and keeping one per identifier is up to the caller. Factories that fetch peers
// dereference the context's holder without a test, so it must be set.
tFactory BuiltInFactory(tHeld which)
{
    using H = cUIManagerHolder;
    switch (which)
    {
    case H::HELD_DATE_TIME_NTP_CLIENT:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            return new cDateTimeNTPClient(H::NTP_CLIENT_NAME, c.mRackPrefix.c_str(), false);
        };
    case H::HELD_SYSTEM_BUSY_STATUS_CLIENT:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            auto *client = new cSystemBusyStatusClient(c.mHolder);
            // The constructor is given the holder but not the rack prefix. This second step
            // supplies it, and without it the client would not be told which unit to link to.
            client->CreateAssignments(c.mRackPrefix.c_str());
            return client;
        };
    case H::HELD_SHOW_RECALL_ACTIVATION_CLIENT:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            auto *client = new cShowRecallActivationClient(c.mHolder);
            client->CreateAssignments(c.mRackPrefix.c_str());
            return client;
        };
    case H::HELD_UI_SOFT_CONTROL_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            return new cUISoftControlManager(cUISoftControlManager::OBJECT_NAME, c.mSurfacePrefix);
        };
    case H::HELD_UI_NAME_COLOUR_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            auto *names = new cUINameColourManager(cUINameColourManager::OBJECT_NAME, c.mRackPrefix, c.mSurfacePrefix);
            // InputConfigurationOf takes the rack by reference, so the pointer has to be tested
            // before it is dereferenced. With no rack the manager is returned with the input
            // configuration it was constructed with.
            if (c.mRack != nullptr)
                names->SetInputConfiguration(InputConfigurationOf(*c.mRack));
            return names;
        };
    case H::HELD_UI_USER_PROFILE_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // The character pointers point into the context's own strings, so they are valid no
            // longer than the context passed to this call.
            return new cUIUserProfileManager(c.mRackPrefix.c_str(), c.mSurfacePrefix.c_str());
        };
    case H::HELD_UI_ROLE_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            return new cUIRoleManager(cUIRoleManager::OBJECT_NAME, c.mRackPrefix.c_str(), c.mSurfacePrefix.c_str());
        };
    case H::HELD_UI_IO_CUSTOM_NAME_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            return new cUIIOCustomNameManager(cUIIOCustomNameManager::OBJECT_NAME, c.mRackPrefix.c_str(),
                                              c.mSurfacePrefix.c_str());
        };
    case H::HELD_PREFERENCES_MANAGER_CLIENT:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            return new cPreferencesManagerClient(c.mSurfacePrefix.c_str());
        };
    case H::HELD_LIBRARY_MANAGER_CLIENT:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cLibraryManagerClient(c.mSurfacePrefix);
        };
    case H::HELD_SCENE_IMPORT_MANAGER_CLIENT:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cSceneImportManagerClient(c.mSurfacePrefix);
        };
    case H::HELD_SHOW_MANAGER_CLIENT:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cShowManagerClient(c.mSurfacePrefix, nullptr);
        };
    case H::HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock, after the show
            // client: it follows that client's recalls.
            return new cSceneManagerIntermediateClient(c.mRackPrefix, c.mSurfacePrefix, c.mHolder);
        };
    case H::HELD_QUICK_NAME_MANAGER_CLIENT:
        return [](const H::sHeldObjectContext &c) -> QObject * { return new cQuickNameManagerClient(c.mSurfacePrefix); };
    case H::HELD_CUSTOM_METERING_MANAGER_CLIENT:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            return new cCustomMeteringManagerClient(c.mSurfacePrefix);
        };
    case H::HELD_NOTIFICATION_POPUP_PROXY:
        return [](const H::sHeldObjectContext &) -> QObject * { return new cNotificationPopupProxy; };
    case H::HELD_CHANNEL_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // These defaults are what the channels are built from when the context has no rack.
            sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
            sInputConfigurationSettings input;
            if (c.mRack != nullptr)
            {
                // Both settings are read under one lock so that they belong to the same state of
                // the rack. They are copied into locals, which lets the lock go before the peers
                // are fetched and the channel manager is constructed.
                cSyscallPollLocker lock;
                mixer = c.mRack->GetMixerConfiguration();
                input = InputConfigurationOf(*c.mRack);
            }
            // Three peers are fetched from the holder as arguments. C++ does not fix the order in
            // which arguments are evaluated, so none of these fetches may rely on another having
            // run first.
            return new cChannelManager(mixer, input, c.mHolder->GetUINameColourManager(),
                                       c.mHolder->GetAudioSendReceivePointManager(),
                                       c.mHolder->GetHeld<cActiveInputChannelManager>(
                                           cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER));
        };
    case H::HELD_SOCKET_MANAGER:
        return [](const H::sHeldObjectContext &) -> QObject * { return new cSocketManager; };
    // The FX and dynamics units own their patch-bay points.
    case H::HELD_FX_RACK:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Its units are net objects and queue their links.
            cSyscallPollLocker lock;
            // Here the point manager is fetched with the lock already held, unlike in
            // MakeStrondStatusManager, where the peers are gathered before locking.
            auto *rack = new cFXRack(c.mHolder->GetAudioSendReceivePointManager());
            rack->CreateAssignments(c.mRackPrefix.c_str());
            return rack;
        };
    case H::HELD_DYNAMICS_RACK:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Its clients are net objects and queue their links.
            cSyscallPollLocker lock;
            cDynamicsUnitClient::sInsertConfiguration configuration;
            // With no rack the configuration stays default constructed. The reads need no lock of
            // their own, since the one taken above covers the whole factory.
            if (c.mRack != nullptr)
            {
                configuration.mMixer = c.mRack->GetMixerConfiguration();
                configuration.mInputs = InputConfigurationOf(*c.mRack);
            }
            auto *rack = new cDynamicsRack(c.mHolder->GetAudioSendReceivePointManager(), configuration);
            // The constructor gets the settings but no host, so the rack prefix is handed over
            // here, still inside the locked region.
            rack->SetTargetHostName(c.mRackPrefix.c_str());
            return rack;
        };
    // Needs the name and colour manager, and is itself fetched by the factories of the channel
    // manager, the FX rack, the dynamics rack and the PAFL manager. It must therefore be
    // obtainable before any of those four runs.
    case H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cAudioSendReceivePointManager(cAudioSendReceivePointManager::OBJECT_NAME,
                                                     c.mHolder->GetUINameColourManager());
        };
    case H::HELD_ACTIVE_INPUT_CHANNEL_MANAGER:
        return [](const H::sHeldObjectContext &) -> QObject * { return new cActiveInputChannelManager; };
    case H::HELD_UI_RTA_CONTROL_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cUIRTAControlManager(RTAControlProtocol::UI_RTA_CONTROL_MANAGER_NAME, c.mRackPrefix,
                                            c.mSurfacePrefix);
        };
    case H::HELD_SOCKET_PROXY_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            cSocketManager *sockets = c.mHolder->GetSocketManager();
            // This is the one factory here that can return null, so a caller has to expect a
            // missing object even when a factory was found.
            if (sockets == nullptr)
            {
                ERR_TRACE("No socket manager for the socket proxies");
                return nullptr;
            }
            // The proxies start from the surface's last known link identity.
            const int known = c.mSurface != nullptr ? c.mSurface->GetZorvaneConnection() : ZORVANE_NOT_CONNECTED;
            // The surface reports a plain integer, so it is checked against the lowest and highest
            // enumerators before the cast. A value of ZORVANE_SURFACE_2 + 1, for instance, becomes
            // ZORVANE_NOT_CONNECTED. A new enumerator beyond these bounds would be treated as not
            // connected until the range is widened.
            const bool valid = known >= ZORVANE_NOT_CONNECTED && known <= ZORVANE_SURFACE_2;
            return new cSocketProxyManager(sockets, valid ? eZorvaneConnection(known) : ZORVANE_NOT_CONNECTED);
        };
    case H::HELD_UI_CHANNEL_SELECT_LISTENER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            return new cUIChannelSelectListener(c.mHolder, c.mSurfacePrefix);
        };
    case H::HELD_UI_CHANNEL_MAPPER_LISTENER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // The return expression is evaluated before the lock is released, so the whole
            // constructor runs under it.
            cSyscallPollLocker lock;
            return new cUIChannelMapperListener(c.mHolder);
        };
    case H::HELD_SOURCE_SELECTOR_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // After the name and colour manager, and deleted before it.
            auto *selectors = new cSourceSelectorManager(c.mRackPrefix.c_str(), c.mHolder->GetChannelManager(),
                                                         c.mHolder->GetUINameColourManager());
            // Made after the rack's first configuration came: the holder
            // passes on only the later changes.
            if (c.mRack != nullptr)
            {
                sMixerConfigurationSettings mixer;
                {
                    // The inner block limits the lock to the copy. NewMixerConfiguration then runs
                    // on the local copy after this lock has been released.
                    cSyscallPollLocker lock;
                    mixer = c.mRack->GetMixerConfiguration();
                }
                selectors->NewMixerConfiguration(mixer);
            }
            return selectors;
        };
    case H::HELD_UI_BANK_SWITCHER_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cUIBankSwitcherManager(cUIBankSwitcherManager::OBJECT_NAME, c.mSurfacePrefix,
                                              c.mSurface != nullptr ? c.mSurface->GetSurfaceHardwareDiscovery()
                                                                    : nullptr);
        };
    case H::HELD_UI_COPY_PASTE_RESET_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock, before the
            // popup proxy: the popups are found when they are shown.
            cUIManagerHolder *holder = c.mHolder;
            // The callback captures the holder pointer by value and not the context, which may be
            // gone by the time a popup is shown. It asks the holder afresh on each call, so the
            // holder must outlive the manager's use of it.
            return new cUICopyPasteResetManager(cUICopyPasteResetManager::OBJECT_NAME, c.mSurfacePrefix,
                                                [holder] { return holder->GetNotificationPopupProxy(); });
        };
    case H::HELD_UI_LISTEN_MANAGER:
        // Unlike the copy, paste and reset manager, this one receives the popup proxy itself, so
        // the proxy is fetched while the manager is being made. With no surface the PAFL number
        // passed is 0.
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cUIListenManager(cUIListenManager::OBJECT_NAME, c.mRackPrefix, c.mSurfacePrefix,
                                        c.mSurface != nullptr ? c.mSurface->GetPAFLNumber() : UBYTE(0),
                                        c.mHolder->GetNotificationPopupProxy(), c.mHolder);
        };
    case H::HELD_UI_CUSTOM_ROTARY_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cUICustomRotaryManager(CustomRotaryProtocol::UI_CUSTOM_ROTARY_MANAGER_NAME, c.mSurfacePrefix);
        };
    case H::HELD_CHANNEL_PROXY_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            cChannelManager *channels = c.mHolder->GetChannelManager();
            // The mixer configuration comes from the channel manager and not from the rack, so the
            // proxies are laid out for the same configuration as the channels they stand for.
            // Without a channel manager the default configuration is used and the null pointer is
            // passed on.
            return new cChannelProxyManager(channels, channels != nullptr ? channels->GetMixerConfiguration()
                                                                          : sMixerConfigurationSettings::Default());
        };
    case H::HELD_UI_EXTERNAL_DEVICE_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cUIExternalDeviceManager(c.mRackPrefix);
        };
    case H::HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER:
        // The unit type travels as a plain integer, with 0 standing in when there is no rack.
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock, after the
            // option-card manager.
            return new cUIGainSharingNotificationManager(c.mRackPrefix,
                                                         c.mRack != nullptr ? int(c.mRack->GetUnitType()) : 0,
                                                         c.mHolder->GetOptionCardManager());
        };
    case H::HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER:
        // No receivers are registered until the wireless subsystem reports them. Made in a region that
        // holds the dispatch lock.
        return [](const H::sHeldObjectContext &c) -> QObject * {
            return new cUISennheiserMediaControlManager(c.mRackPrefix);
        };
    case H::HELD_UI_AUTO_MIC_MIXER_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cUIAutoMicMixerManager(c.mRackPrefix);
        };
    case H::HELD_VIRTUAL_SOUND_CHECK_RANGE:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock, before the
            // channels and sockets that follow it.
            return new cVirtualSoundCheckRangeNetObject(c.mRackPrefix);
        };
    case H::HELD_UI_OPTION_CARD_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            // Made in a region that holds the dispatch lock.
            return new cUIOptionCardManager(c.mRackPrefix, c.mSurfacePrefix);
        };
    case H::HELD_RACK_STROND_STATUS_MANAGER:
    case H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_1:
    case H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_2:
    case H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_3:
    case H::HELD_SURFACE_STROND_STATUS_MANAGER:
    case H::HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_1:
    case H::HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_2:
        // The context does not say which object is wanted, so the identifier is captured. It has
        // to be captured by value, because the parameter ends with this call while the factory
        // runs later.
        return [which](const H::sHeldObjectContext &c) -> QObject * { return MakeStrondStatusManager(which, c); };
    case H::HELD_PAFL_MANAGER:
        return [](const H::sHeldObjectContext &c) -> QObject * {
            cChannelManager *channels = c.mHolder->GetChannelManager();
            // The number of PAFLs follows the channel manager's configuration, so a configuration
            // with 2 yields a manager for 2. Without a channel manager it is 0.
            return new cPAFLManager(c.mHolder->GetAudioSendReceivePointManager(),
                                    channels != nullptr ? channels->GetMixerConfiguration().mNumberOfPAFLs : UBYTE(0));
        };
    default:
        // An identifier with no case gets a factory that holds no callable. The caller must test
        // for that before running it, and a newly added identifier ends up here until it is given
        // a case above.
        return {};
    }
}
} // namespace UIManagerHolderDetail
