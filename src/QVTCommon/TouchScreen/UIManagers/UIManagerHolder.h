// The one holder of the touch screens' UI managers and clients of the
// current pass ("UIManagerHolder"). Once the units have answered their
// initial enquiry, InitialEnquiryComplete creates the held objects in one
// fixed order (eHeldObject), the dispatch lock held over the regions the
// objects need it for, and the destructor deletes them in a fixed order.
// A held object whose class lives in a higher layer is made by a factory
// that layer installs (SetHeldObjectFactory); an entry without a factory
// is skipped, and named once in the trace. Objects handed in through a
// setter are not owned. The user interface's value tables, which live in a
// higher layer too, are built, rebuilt and freed through the calls that
// layer installs (SetUserInterfaceTables).
//
// The holder also keeps the UI-wide state: the selected channel, mix,
// spill channel and strip, the editor's remote-connection objects, the
// once-a-second clock and the application-wide key filter.
//
// GUI thread, except Instance() and the getters.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"
#include "QVTCommon/TouchScreen/UIManagers/RemoteConnectionState.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>

#include <array>
#include <atomic>
#include <functional>
#include <string>

class cActiveInputChannelManager;
class cAudioSendReceivePointManager;
class cChannel;
class cChannelManager;
class cDateTimeNTPClient;
class cDynamicsRack;
class cFXRack;
class cDiscoveryObjectBase;
class cNetworkConnectionCounter;
class cNotificationPopupProxy;
class cQuickNameManagerClient;
class cCustomMeteringManagerClient;
class cNotificationWidgetState;
class cPreferencesManagerClient;
class cRoutingManager;
class cUISennheiserMediaControlManager;
class cUIExternalDeviceManager;
class cSceneManagerIntermediateClient;
class cShowManagerClient;
class cLibraryManagerClient;
class cSceneImportManagerClient;
class cSocketManager;
class cSocketProxyManager;
class cSourceSelectorManager;
class cStageBoxDiscoveryObject;
class cSurfaceDiscoveryObjectBase;
class cUINetworkSettingsManager;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cSurfaceDiscoveryObject;
class cShowRecallActivationClient;
class cSystemBusyStatusClient;
class cUISoftControlManager;
class cUIBankSwitcherManager;
class cChannelProxyManager;
class cPAFLManager;
class cUIChannelMapperListener;
class cUIChannelSelectListener;
class cUICopyPasteResetManager;
class cUICustomRotaryManager;
class cUIRTAControlManager;
class cUIIOCustomNameManager;
class cUIListenManager;
class cUINameColourManager;
class cHomeScreen;
class cNorthWestCornerForm;
class cUIOptionCardManager;
class cUIRoleManager;
class cUIUserProfileManager;
class cVirtualSoundCheckRange;
class cTouchScreenStrondStatusManager;
class cUIAutoMicMixerManager;
class cUIGainSharingNotificationManager;
class QTimerEvent;

class cUIManagerHolder : public QObject
{
    Q_OBJECT
public:
    // Every held object, in the order of creation. The image caches are
    // made by Init (and RecreateImageCaches); the rest by
    // InitialEnquiryComplete.
    enum eHeldObject
    {
        HELD_FX_IMAGES,
        HELD_ROTARY_IMAGES,
        HELD_COMP_IMAGES,
        HELD_GATE_IMAGES,
        HELD_AMM_IMAGES,
        HELD_PREAMP_MODEL_IMAGES,
        HELD_DYNAMICS_IMAGES,
        HELD_NEQ_IMAGES,
        HELD_RF_DEVICE_MANUFACTURER_IMAGES,
        // InitialEnquiryComplete, without the dispatch lock
        HELD_DATE_TIME_NTP_CLIENT,
        // under the dispatch lock
        HELD_SYSTEM_BUSY_STATUS_CLIENT,
        HELD_SHOW_RECALL_ACTIVATION_CLIENT,
        HELD_UI_NAME_COLOUR_MANAGER,
        HELD_UI_BANK_SWITCHER_MANAGER,
        HELD_UI_CUSTOM_ROTARY_MANAGER,
        HELD_UI_SOFT_CONTROL_MANAGER,
        HELD_SURFACE_IPCTLR_UI_MANAGER,
        HELD_RACK_IPCTLR_UI_MANAGER,
        HELD_RACK_IPCTLR_STATUS_MANAGER,
        HELD_SURFACE_IPCTLR_STATUS_MANAGER,
        HELD_UI_COPY_PASTE_RESET_MANAGER,
        HELD_UI_USER_PROFILE_MANAGER,
        HELD_UI_ROLE_MANAGER,
        HELD_UI_IO_CUSTOM_NAME_MANAGER,
        HELD_UI_EXTERNAL_DEVICE_MANAGER,
        HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER,
        // (the editor's remote connection is taken up here)
        HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER,
        HELD_ACTIVE_INPUT_CHANNEL_MANAGER,
        HELD_UI_RTA_CONTROL_MANAGER,
        HELD_PREFERENCES_MANAGER_CLIENT,
        HELD_LIBRARY_MANAGER_CLIENT,
        HELD_SHOW_MANAGER_CLIENT,
        HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT,
        HELD_SCENE_IMPORT_MANAGER_CLIENT,
        HELD_NOTIFICATION_POPUP_PROXY,
        HELD_UI_LISTEN_MANAGER,
        HELD_QUICK_NAME_MANAGER_CLIENT,
        HELD_CUSTOM_METERING_MANAGER_CLIENT,
        HELD_VIRTUAL_SOUND_CHECK_RANGE,
        HELD_UI_AUTO_MIC_MIXER_MANAGER,
        // without the lock
        HELD_GANGING_MANAGER,
        HELD_FX_RACK,
        HELD_DYNAMICS_RACK,
        HELD_CHANNEL_MANAGER,
        HELD_CHANNEL_PROXY_MANAGER,
        HELD_PAFL_MANAGER,
        // under the lock
        HELD_UI_OPTION_CARD_MANAGER,
        HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER,
        // without the lock
        HELD_SOCKET_MANAGER,
        HELD_SOCKET_PROXY_MANAGER,
        HELD_SURFACE_STROND_STATUS_MANAGER,
        HELD_RACK_STROND_STATUS_MANAGER,
        HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_1,
        HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_2,
        HELD_RACK_PORT_B_STROND_STATUS_MANAGER_1,
        HELD_RACK_PORT_B_STROND_STATUS_MANAGER_2,
        HELD_RACK_PORT_B_STROND_STATUS_MANAGER_3,
        HELD_SAFES_MODEL_MANAGER,
        HELD_LIBRARY_FORM_INTERMEDIATE,
        HELD_UI_CHANNEL_SELECT_LISTENER,
        HELD_UI_CHANNEL_MAPPER_LISTENER,
        HELD_SOURCE_SELECTOR_MANAGER,
        HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER,
        NUMBER_OF_HELD_OBJECTS
    };

    // What a factory is given: the holder, the units' name prefixes ("" for
    // the units in this process, otherwise "host/") and their discovery
    // objects (null where none exists).
    struct sHeldObjectContext
    {
        cUIManagerHolder *mHolder = nullptr;
        std::string mRackPrefix;
        std::string mSurfacePrefix;
        const cStageBoxDiscoveryObject *mRack = nullptr;
        const cSurfaceDiscoveryObject *mSurface = nullptr;
    };
    // Makes one held object; null when it cannot. Net objects are made
    // under the dispatch lock where their entry's region holds it.
    using tFactory = std::function<QObject *(const sHeldObjectContext &)>;

    // The value tables of the screens' selectors: built when the holder
    // starts, rebuilt from the rack's input and then mixer configuration
    // once the units have answered and whenever the rack's configuration
    // changes, and freed when the holder goes (after its own objects).
    struct sUserInterfaceTables
    {
        std::function<void()> mInit;
        std::function<void()> mInputConfigurationChanged;
        std::function<void()> mMixerConfigurationChanged;
        std::function<void()> mCleanUp;
    };

    // What the editor's remote connection manager is to the holder: the
    // object whose connection signals it follows and the remote units'
    // discovery objects (null while not connected).
    struct sRemoteConnection
    {
        QObject *mManager = nullptr;
        // The same manager's connection state, as the screens follow it.
        cRemoteConnectionState *mState = nullptr;
        std::function<const cDiscoveryObjectBase *()> mRack;
        std::function<const cDiscoveryObjectBase *()> mSurface;
        // True when the target is a surface with its rack.
        std::function<bool()> mSurfaceTarget;
        // The same discovery objects to send commands through: the units'
        // network settings and the surface's rack target.
        std::function<cDiscoveryObjectBase *()> mRackUnit;
        std::function<cSurfaceDiscoveryObjectBase *()> mSurfaceUnit;
    };

    static constexpr int CLOCK_PERIOD_MS = 1000;
    // The selected strip's bank before any strip is selected.
    static constexpr eBank NO_BANK = eBank(3);
    static const char *const OBJECT_NAME;          // "UIManagerHolder"
    static const char *const NTP_CLIENT_NAME;      // "Touch ScreenDate Time NTP Client"
    static const char *const GANGING_NAME_FORMAT;  // "UI Ganging Manager Gang %d"
    static const char *const RACK_COUNTER_NAME;    // "VodAzuv UI Unit Name Manager"
    static const char *const SURFACE_COUNTER_NAME; // "Surface UI Unit Name Manager"
    static const char *const FPS_WIDGET_NAME;      // "Global FPS Widget"

    cUIManagerHolder(const cUIManagerHolder &) = delete;
    cUIManagerHolder &operator=(const cUIManagerHolder &) = delete;

    // Any thread: created and initialised under a mutex on first use, and
    // published only once initialised.
    static cUIManagerHolder *Instance();
    // Shutdown, when no thread can still read the holder.
    static void DeleteInstance();

    // Any thread, before InitialEnquiryComplete: the factory of one entry
    // (an empty one clears it). Factories outlive the holder of a pass.
    static void SetHeldObjectFactory(eHeldObject which, tFactory factory);
    // The editor's remote connection; none leaves the holder offline.
    static void SetRemoteConnection(const sRemoteConnection &connection);
    // Any thread: a copy of the editor's remote connection.
    static sRemoteConnection GetRemoteConnection();
    // GUI thread: the remote connection's state, null without a remote
    // connection. A manager handed over without its state is traced once
    // as "not wired: remote connection state" and answers null.
    static cRemoteConnectionState *GetRemoteConnectionState();
    // Makes the frames-per-second widget (no parent), null for none.
    static void SetFPSWidgetFactory(std::function<QObject *()> factory);
    // Any thread, before the first holder exists. A holder without them
    // traces "not wired: user interface tables" once.
    static void SetUserInterfaceTables(const sUserInterfaceTables &tables);
    // The class of an entry, with the net-object name where it has one
    // ("?" for no entry); what the trace names a skipped entry by.
    static const char *HeldObjectName(eHeldObject which);

    // Creates the held objects, once per holder; a second call is traced
    // and does nothing.
    void InitialEnquiryComplete();
    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }
    // Deletes and rebuilds the image caches, in their order, under the
    // image cache lock.
    void RecreateImageCaches();
    // Held by whoever reads an image cache off the GUI thread (the QML image
    // providers) for the length of the read, so a rebuild waits for it.
    QMutex &GetImageCacheMutex() { return mImageCacheMutex; }

    // The held object, null until made or handed in.
    QObject *GetHeldObject(eHeldObject which) const;
    template <class T> T *GetHeld(eHeldObject which) const { return qobject_cast<T *>(GetHeldObject(which)); }
    // True when the holder made the object and deletes it.
    bool OwnsHeldObject(eHeldObject which) const;

    // GUI thread. Null until set.
    cUIUserProfileManager *GetUserProfileManager() const;
    void SetUserProfileManager(cUIUserProfileManager *manager);
    cUIRoleManager *GetUIRoleManager() const;
    // A safes model manager handed in (not owned), for a test of the pages.
    void SetSafesModelManager(QObject *manager) { SetHeld(HELD_SAFES_MODEL_MANAGER, manager); }
    // The Shure receivers' manager in its held slot; null before the
    // managers are made.
    cUIExternalDeviceManager *GetUIExternalDeviceManager() const;
    // Tests: a manager the caller owns (null clears it).
    void SetUIExternalDeviceManager(QObject *manager) { SetHeld(HELD_UI_EXTERNAL_DEVICE_MANAGER, manager); }
    cShowManagerClient *GetShowManagerClient() const;
    cLibraryManagerClient *GetLibraryManagerClient() const;
    cSceneImportManagerClient *GetSceneImportManagerClient() const;
    void SetShowManagerClient(cShowManagerClient *client);
    cSystemBusyStatusClient *GetSystemBusyStatusClient() const;
    void SetSystemBusyStatusClient(cSystemBusyStatusClient *client);
    cShowRecallActivationClient *GetShowRecallActivationClient() const;
    cUISoftControlManager *GetUISoftControlManager() const;
    cUIChannelSelectListener *GetChannelSelectListener() const;
    void SetChannelSelectListener(cUIChannelSelectListener *listener);
    cUIChannelMapperListener *GetChannelMapperListener() const;
    cUIOptionCardManager *GetOptionCardManager() const;
    void SetOptionCardManager(cUIOptionCardManager *manager);
    cUIBankSwitcherManager *GetBankSwitcherManager() const;
    void SetBankSwitcherManager(cUIBankSwitcherManager *manager);
    cChannelProxyManager *GetChannelProxyManager() const;
    cPAFLManager *GetPAFLManager() const;
    cChannelManager *GetChannelManager() const;
    void SetChannelManager(cChannelManager *manager);
    cUICustomRotaryManager *GetCustomRotaryManager() const;
    void SetCustomRotaryManager(cUICustomRotaryManager *manager);
    cUIRTAControlManager *GetUIRTAControlManager() const;
    cSceneManagerIntermediateClient *GetSceneManagerClient() const;
    void SetSceneManagerClient(cSceneManagerIntermediateClient *client);
    // Not owned; the clock widgets read the connected system's time from it.
    void SetDateTimeNTPClient(cDateTimeNTPClient *client);
    // The unified screen's north-west corner, which the scenes page quiets
    // while it shows; not owned, and set back to null by the dialog when
    // the corner goes.
    cNorthWestCornerForm *GetNorthWestCornerForm() const { return mNorthWestCornerForm; }
    void SetNorthWestCornerForm(cNorthWestCornerForm *form) { mNorthWestCornerForm = form; }
    // The touch screen's home screen, which the event-log page tells when
    // the log has been read; not owned, and set back to null by the home
    // screen when it goes.
    cHomeScreen *GetHomeScreen() const { return mHomeScreen; }
    void SetHomeScreen(cHomeScreen *screen) { mHomeScreen = screen; }
    cPreferencesManagerClient *GetPreferencesManagerClient() const;
    void SetPreferencesManagerClient(cPreferencesManagerClient *client);
    // Null when none was created.
    cUICopyPasteResetManager *GetCopyPasteResetManager() const;
    void SetCopyPasteResetManager(cUICopyPasteResetManager *manager);
    cUIListenManager *GetUIListenManager() const;
    cRoutingManager *GetRoutingManager() const { return mRoutingManager; }
    // The networked receivers' manager in its held slot; null before the
    // managers are made.
    cUISennheiserMediaControlManager *GetUISennheiserMediaControlManager() const;
    // Puts `manager` (never owned) in that slot, the one the program fills.
    void SetUISennheiserMediaControlManager(QObject *manager) { SetHeld(HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER, manager); }
    void SetRoutingManager(cRoutingManager *manager);
    cSocketManager *GetSocketManager() const;
    void SetSocketManager(cSocketManager *manager);
    // Null until made (or where no point manager exists).
    cFXRack *GetFXRack() const;
    cDynamicsRack *GetDynamicsRack() const;
    cSocketProxyManager *GetSocketProxyManager() const;
    void SetSocketProxyManager(cSocketProxyManager *manager);
    cVirtualSoundCheckRange *GetVirtualSoundCheckRange() const;
    void SetVirtualSoundCheckRange(cVirtualSoundCheckRange *range);
    cSourceSelectorManager *GetSourceSelectorManager() const;
    void SetSourceSelectorManager(cSourceSelectorManager *manager);
    cUIIOCustomNameManager *GetIOCustomNameManager() const;
    void SetIOCustomNameManager(cUIIOCustomNameManager *manager);
    cDateTimeNTPClient *GetDateTimeNTPClient() const;
    cNotificationPopupProxy *GetNotificationPopupProxy() const;
    cQuickNameManagerClient *GetQuickNameManagerClient() const;
    cCustomMeteringManagerClient *GetCustomMeteringManagerClient() const;
    cUINameColourManager *GetUINameColourManager() const;
    cAudioSendReceivePointManager *GetAudioSendReceivePointManager() const;
    // Handed in (a point manager made elsewhere), never owned.
    void SetAudioSendReceivePointManager(cAudioSendReceivePointManager *manager);
    cActiveInputChannelManager *GetActiveInputChannelManager() const;
    cUIAutoMicMixerManager *GetUIAutoMicMixerManager() const;
    cUIGainSharingNotificationManager *GetUIGainSharingNotificationManager() const;
    // The remote I/O status managers: the surface's and the rack's own
    // links, then the surface's two and the rack's three port B links,
    // port 1 first (null entries until made).
    cTouchScreenStrondStatusManager *GetSurfaceStrondStatusManager() const;
    cTouchScreenStrondStatusManager *GetVodAzuvStrondStatusManager() const;
    QList<cTouchScreenStrondStatusManager *> GetSurfacePortBStrondStatusManagers() const;
    QList<cTouchScreenStrondStatusManager *> GetVodAzuvPortBStrondStatusManagers() const;
    cNotificationWidgetState *GetNotificationWidgetState() const { return mNotificationWidgetState; }
    const sNotificationLookAndFeel &GetPreviewLookAndFeel() const { return mPreviewLookAndFeel; }
    const sNotificationLookAndFeel &GetUpdatingLookAndFeel() const { return mUpdatingLookAndFeel; }

    // The editor's remote-connection objects; null while not linked.
    cNetworkConnectionCounter *GetVodAzuvNetworkConnectionCounter() const { return mRackCounter.get(); }
    cNetworkConnectionCounter *GetSurfaceNetworkConnectionCounter() const { return mSurfaceCounter.get(); }
    // Take ownership of the new counter; the old one is deleted under the
    // dispatch lock.
    void SetVodAzuvNetworkConnectionCounter(tNetObjectPtr<cNetworkConnectionCounter> counter);
    void SetSurfaceNetworkConnectionCounter(tNetObjectPtr<cNetworkConnectionCounter> counter);
    bool IsEditorRemoteVodAzuvConnected() const { return mEditorRemoteRackConnected; }
    // The connected units' network settings; null while not connected.
    cUINetworkSettingsManager *GetVodAzuvNetworkSettingsManager() const { return mRackNetworkSettings; }
    cUINetworkSettingsManager *GetSurfaceNetworkSettingsManager() const { return mSurfaceNetworkSettings; }
    // The IP controllers' user-interface side of each unit: the held
    // mirror, null until the units have answered.
    cIPCtlrUIManager *GetVodAzuvIPCtlrUIManager() const;
    cIPCtlrUIManager *GetSurfaceIPCtlrUIManager() const;
    // The mirrors of each unit's IP controller slots; null until made.
    cIPCtlrStatusManager *GetVodAzuvIPCtlrStatusManager() const;
    cIPCtlrStatusManager *GetSurfaceIPCtlrStatusManager() const;

    // The selected channel, the selected mix and the spilt channel: a
    // stereo pair is held by its left half; each setter announces a change.
    cChannel *GetSelectedChannel() const;
    void SetSelectedChannel(cChannel *channel);
    cChannel *GetCurrentMixChannel() const;
    void SetCurrentMixChannel(cChannel *channel);
    cChannel *GetSpillChannel() const;
    void SetSpillChannel(cChannel *channel);
    // Announced every time, changed or not.
    void SetCurrentlySelectedStrip(UBYTE strip, eBank bank, UBYTE layer);
    UBYTE GetCurrentlySelectedStrip() const { return mSelectedStrip; }
    eBank GetCurrentlySelectedBank() const { return mSelectedBank; }
    UBYTE GetCurrentlySelectedLayer() const { return mSelectedLayer; }
    void SetTalkbackState(bool on);

    // The rack's configurations changed: the channel model follows, then
    // the change is announced.
    void NewMixerConfiguration(bool showRestore);
    void NewInputConfiguration();

    // The frames-per-second widget: shown or removed.
    void ToggleFPSAnalysis();
    void RemoveFPS();
    QObject *GetFPSWidget() const { return mFPSWidget; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void NotifyRecallingShow();
    void EditorRemoteVodAzuvConnected();
    void EditorRemoteVodAzuvDisconnected();
    void EditorRemoteSurfaceConnected();
    void EditorRemoteSurfaceDisconnected();
    void SceneAutoUpdateStatusChangedSlot(bool on);
    void ScenePreviewModeStatusChangedSlot(bool on);

signals:
    void ChannelChanged(cChannel *channel);
    void StripSelected(UBYTE StripNumber, eBank Bank, UBYTE Layer);
    void MixChannelChanged(cChannel *channel);
    void SpillChannelChanged(cChannel *channel);
    void ChannelManagerAboutToChange();
    void MixerConfigurationChanged(bool changed);
    // The PAFL bus (0 to 9) the surface reports it listens to.
    void SurfacePAFLNumberChanged(UBYTE paflNumber);
    void InputConfigurationChanged();
    void TalkbackStateChanged(bool on);
    void UserInterfaceDialogCreated();
    void RecallingShow();
    void VodAzuvNetworkConnectionCounterChanged();
    void SurfaceNetworkConnectionCounterChanged();
    // After the settings manager was replaced or dropped (the new one may be
    // null).
    void VodAzuvNetworkSettingsManagerChanged();
    void SurfaceNetworkSettingsManagerChanged();
    void TimeSignal(QString Time);
    // Declared for starting the GUI test object map.
    void CreateSquishObjectMap();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    cNorthWestCornerForm *mNorthWestCornerForm = nullptr;
    cHomeScreen *mHomeScreen = nullptr;

    cUIManagerHolder();
    ~cUIManagerHolder() override;
    void Init();

    sHeldObjectContext Context() const;
    // Makes the entries first..last in order; each without a factory is
    // skipped, and traced the first time.
    void CreateRange(eHeldObject first, eHeldObject last, const sHeldObjectContext &context);
    // The scene client's auto-update and preview notices follow it from
    // now on, starting with the states it holds.
    void FollowSceneClient();
    void DeleteHeld(eHeldObject which);
    void SetHeld(eHeldObject which, QObject *object);
    void TakeUpRemoteConnection();
    // The left half of a stereo pair, the channel itself otherwise.
    cChannel *LeftHalf(cChannel *channel) const;
    void ReplaceCounter(tNetObjectPtr<cNetworkConnectionCounter> &slot,
                        tNetObjectPtr<cNetworkConnectionCounter> counter, bool rack);
    // Remakes the unit's network settings manager for the remote unit now
    // connected (none without one).
    void ReplaceNetworkSettings(cUINetworkSettingsManager *&slot, bool rack);
    void EmitNetworkSettingsChanged(bool rack);

    std::array<QPointer<QObject>, NUMBER_OF_HELD_OBJECTS> mHeld;
    std::array<bool, NUMBER_OF_HELD_OBJECTS> mOwned{};
    std::array<bool, NUMBER_OF_HELD_OBJECTS> mSkipNoted{};
    bool mInitialEnquiryComplete = false;
    cRoutingManager *mRoutingManager = nullptr;
    bool mOwnsRoutingManager = false;
    cNotificationWidgetState *mNotificationWidgetState = nullptr;
    sNotificationLookAndFeel mPreviewLookAndFeel;
    sNotificationLookAndFeel mUpdatingLookAndFeel;
    tNetObjectPtr<cNetworkConnectionCounter> mRackCounter;
    tNetObjectPtr<cNetworkConnectionCounter> mSurfaceCounter;
    bool mEditorRemoteRackConnected = false;
    cUINetworkSettingsManager *mRackNetworkSettings = nullptr;   // a child of the holder
    cUINetworkSettingsManager *mSurfaceNetworkSettings = nullptr; // a child of the holder
    // Guarded: the overlay sits on the dialog's global layer, and a dialog
    // that goes first takes its children with it.
    QPointer<QObject> mFPSWidget;
    int mClockTimer = 0;
    QPointer<cChannel> mSelectedChannel;
    QPointer<cChannel> mMixChannel;
    QPointer<cChannel> mSpillChannel;
    UBYTE mSelectedStrip = 0;
    eBank mSelectedBank = NO_BANK;
    UBYTE mSelectedLayer = 0;

    QMutex mImageCacheMutex;
    static QMutex mInstanceMutex;
    static std::atomic<cUIManagerHolder *> mInstance; // written under mInstanceMutex
};
