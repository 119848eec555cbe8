// The root of the control surface's software in this process. It is built
// in two stages: the constructor creates the surface's store, its board
// links, its model, "Surface Identification" and everything that needs only
// the surface itself; InitialEnquiryComplete creates what links to the mix
// rack once the rack has answered. A board that cannot be reached ends
// construction with its hardware failure code; what exists by then stays
// and goes normally, and the second stage skips what it would need.
//
// Every net object it makes is in one creation table (Surface.cpp), which
// gives the names and parameter counts, and the teardown runs in one fixed
// order. The store's layout follows the order in which objects take their
// regions, so that order never changes lightly.
//
// Create, call and delete holding the dispatch lock, on the GUI thread;
// InitialEnquiryComplete also from the dispatch thread.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediateOwner.h"
#include "Surface/Core/SurfaceIdentification/SurfaceIdentification.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleHandler.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneManagerOwner.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserHandler.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sInputConfigurationSettings;
class cBankSwitcherManager;
class cDiagnosticModeManager;
class cDisplayADriver;
class cFindMe;
struct sUnitDiscoveryNetwork;
class cMotorFaderUSBDriver;
class cNetObject;
class cPortBPlusManager;
class cPreferencesManager;
class cStrondStatusManager;
class cChannelSelectorLite;
struct sIPStereoConfigurationData;
class cSurfaceChannelColours;
class cSurfaceChannels;
class cSurfaceChannelMapper;
class cSurfaceChannelMapperUSBDriver;
class cSurfaceRTAControlNetObject;
class cSurfacePSUStatusMonitor;
class cSurfaceHardwareDiscovery;
class cSurfaceMirrorStrips;
class cSwitchLEDUSBDriver;
class cRotaryUSBDriver;
class cLEDBrightnessUSBDriver;
class cSurfaceRoleManager;
class cSurfaceSoftControlManager;
class cShowFileManager;
class cQuickNameManager;
class cCustomMeteringManager;
class cQVTSceneStorageManager;
class cQVTSurfaceSceneManager;
class cSurfaceSceneSafeManager;
class cSceneManagerIntermediate;
class cSurfaceUserIdentification;
class cUSBManager;
class cSurfaceMacAddressManager;
class cSurfaceUSBAudioDriver;
class cSurfaceAudioIO;
class cSurfaceSocketFacts;
class cPortBSocketType;
class cStrondStatusManagerParent;
struct sStrondTrimReset;
struct sMixerConfigurationSettings;

// Where the surface keeps its files, and whom it asks to shut down. The
// program fills every hook but the safes filter and its RTA flag; a surface
// made without one of the others keeps the answer given for each and traces
// "not wired: <hook>" once.
struct sSurfaceSetup
{
    QString mStorageFile;     // the surface's non-volatile store, "Surface SRAM"
    QString mPreferencesFile; // the preferences text file
    sSurfaceIdentificationFiles mIdentificationFiles;
    // The editor asked the surface to shut down (quitting when true); may
    // be called on the dispatch thread. Empty: nobody is asked.
    std::function<void(bool)> mShutDownRequested;
    // A new target rack is stored and the software is to start again on it;
    // may be called on the dispatch thread. Empty: nobody is asked.
    std::function<void()> mRestartRequested;
    // The rack's mixer configuration as it stands. Empty: the surface keeps
    // the blank-store configuration.
    std::function<sMixerConfigurationSettings()> mRackMixerConfiguration;
    // The rack's input stereo pairs (pair p: inputs 2p and 2p + 1). Empty:
    // every input has its own strip.
    std::function<std::array<bool, 64>()> mRackStereoInputPairs;
    // The channel selector number the rack's manager gave this surface.
    // Empty: selector 0.
    std::function<UBYTE()> mChannelSelectorNumber;
    // The scene safe manager's current safes filter and its RTA safe flag;
    // may be empty: the surface's own scene safe manager answers.
    std::function<std::vector<UBYTE>()> mSceneSafesFilter;
    std::function<bool()> mSceneSafesRTAFlag;
    // The recall filter of `role`: false when the role manager holds no
    // such role. Empty: a recall under a role adds no role filter.
    std::function<bool(UBYTE role, std::vector<UBYTE> &filter)> mRoleRecallFilter;
};

class cSurface : public cSurfaceIdentificationHandler,
                 public cSurfaceUserHandler,
                 public cSurfaceRoleHandler,
                 public cSurfaceSceneManagerOwner,
                 public cSceneManagerIntermediateOwner
{
public:
    static constexpr qint64 STORE_SIZE = cNonVolatileStorageManager::SURFACE_STORE_SIZE;

    // The hardware failure codes a board link gives when it cannot be reached.
    enum eHardwareFailure : int
    {
        HARDWARE_OK = 0,
        HARDWARE_LEFT_MOTOR_FADERS = 2,
        HARDWARE_MIDDLE_MOTOR_FADERS = 3,
        HARDWARE_RIGHT_MOTOR_FADERS = 4,
        HARDWARE_PROCESSING_BOARD = 5,
        HARDWARE_AUDIO_BOARD = 6
    };

    // Every object the surface makes, in creation order.
    enum eObject : int
    {
        OBJ_IDENTIFICATION,
        OBJ_SOCKET_TYPE_1,
        OBJ_SOCKET_TYPE_2,
        OBJ_SOCKET_TYPE_3,
        OBJ_SOCKET_TYPE_4,
        OBJ_SOCKET_TYPE_5,
        OBJ_OPTION_CARD_DISCOVERY,
        OBJ_STROND_STATUS_4,
        OBJ_STROND_STATUS_5,
        OBJ_STROND_STATUS_6,
        OBJ_AES_SAMPLE_RATE,
        OBJ_PSU_STATUS,
        OBJ_STROND_NETOBJECT,
        OBJ_OPTION_CARD_1,
        OBJ_OPTION_CARD_2,
        OBJ_STROND_STATUS_0,
        OBJ_DIAGNOSTIC_MODE_MANAGER,
        OBJ_TALKBACK_SETTINGS,
        OBJ_SCENE_MANAGER,
        OBJ_SCENE_SAFE_MANAGER,
        OBJ_MIDI_STRIP_NAME_COLOUR,
        OBJ_SCENE_IMPORT_MANAGER,
        OBJ_SOFT_ROTARIES,
        OBJ_MIDI_MANAGER,
        OBJ_ZORVANE_STATUS,
        OBJ_ZORVANE_ID,
        OBJ_USB_AUDIO_MANAGER,
        OBJ_HOME_KEY_MANAGER,
        OBJ_SCREEN_STATE_ECHO,
        OBJ_RTA_CONTROL,
        OBJ_EXTERNAL_SCREEN,
        OBJ_ROLE_MANAGER,
        OBJ_IO_CUSTOM_NAME,
        // Second stage.
        OBJ_USER_IDENTIFICATION,
        OBJ_BANK_SWITCHER_MANAGER,
        OBJ_CHANNEL_MAPPER_DISCOVERY,
        OBJ_ZERO_DB_INPUT,
        OBJ_PREAMP_OPTION_DISCOVERY,
        OBJ_SWITCH_MANAGER,
        OBJ_CHANNEL_SELECTOR_LITE,
        OBJ_WORD_CLOCK_BNC,
        OBJ_MCA_ACTIVATION,
        OBJ_SCENE_SELECT,
        OBJ_SOFT_CONTROLS,
        OBJ_COPY_PASTE_RESET_MANAGER,
        OBJ_MIX_ASSIGNMENTS_COPY_PASTE_RESET,
        OBJ_COPY_PASTE_RESET_SWITCH_INTERPRETER,
        OBJ_FADER_CALIBRATION,
        OBJ_CUSTOM_METERING,
        OBJ_PREFERENCES_MANAGER,
        OBJ_LIBRARY_FILE_MANAGER,
        OBJ_QUICK_NAME_MANAGER,
        OBJ_SOUTH_PROCESSING_CONFIG,
        OBJ_SOUTH_SETTINGS_CONFIG,
        OBJ_SCENE_MANAGER_INTERMEDIATE,
        OBJ_IP_CTLR_HOLDER,
        OBJ_COUNT
    };

    // The name and parameter count of each object, in eObject order.
    struct sObjectEntry
    {
        eObject mObject;
        const char *mName;
        UWORD mParameters;
    };
    static const sObjectEntry OBJECT_TABLE[OBJ_COUNT];

    // The board links, in the order the tick serves them.
    enum eLink : int
    {
        LINK_PROCESSING,
        LINK_MOTOR_LEFT,
        LINK_MOTOR_MIDDLE,
        LINK_MOTOR_RIGHT,
        LINK_DIGITAL_AUDIO,
        LINK_COUNT
    };
    static const char *const LINK_DEVICES[LINK_COUNT];
    static const char *const LINK_VERSIONS[LINK_COUNT];
    // The version text `link` is opened with on a surface of `type`: its
    // entry of LINK_VERSIONS, but none for the right motor-fader board of a
    // type that is not one of the six models.
    static const char *LinkVersion(eLink link, eUnitType type);
    // The digital audio link's pin held low while the surface is built.
    static constexpr UBYTE BUILD_PIN = 21;

    explicit cSurface(const sSurfaceSetup &setup);
    ~cSurface() override;
    cSurface(const cSurface &) = delete;
    cSurface &operator=(const cSurface &) = delete;

    // The rack has answered. `rackPrefix` names it: empty for the local
    // rack, "host/" for a remote one. A second call does nothing.
    void InitialEnquiryComplete(const std::string &rackPrefix);
    // The surface is connected: its show files can be handled.
    void CreateShowFileManager();
    cShowFileManager *GetShowFileManager() const { return mShowFileManager.get(); }
    // Kicks the board links; dispatch thread.
    void TickEvent();
    // Starts answering UDP finds as "QVT Surface Find" with the unit name,
    // on the program's discovery network or on `network`; nothing in this
    // program asks for it. GUI thread.
    void CreateFindMe();
    void CreateFindMe(const sUnitDiscoveryNetwork &network);
    cFindMe *GetFindMe() const { return mFindMe.get(); }
    void SpawnTouchScreen(bool) {}

    // 0 when construction completed, else the code of the board that failed.
    int GetHardwareFailureCode() const { return mHardwareFailureCode; }
    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }
    // Null until the initial enquiry is complete.
    cChannelSelectorLite *GetChannelSelectorLite() const;
    cNonVolatileStorageManager &GetStorage() const { return *mStorage; }
    cSurfaceHardwareDiscovery *GetSurfaceHardwareDiscovery() const { return mHardwareDiscovery.get(); }
    cSurfaceIdentification *GetIdentification() const;
    cDiagnosticModeManager *GetDiagnosticModeManager() const;
    cSurfaceChannelColours *GetChannelColours() const { return mChannelColours.get(); }
    cSurfaceChannels *GetSurfaceChannels() const { return mSurfaceChannels.get(); }
    // Null until the rack has answered.
    cBankSwitcherManager *GetBankSwitcherManager() const;
    // The audio inputs, outputs and clocks; null when construction ended
    // before the digital audio board.
    cSurfaceAudioIO *GetAudioIO() const { return mAudioIO.get(); }
    cSurfaceRoleManager *GetRoleManager() const;
    cSurfaceUserIdentification *GetUserIdentification() const;
    cPreferencesManager *GetPreferencesManager() const;
    cStrondStatusManager *GetStrondStatusManager(int location) const;
    cNetObject *GetObject(eObject object) const;
    cUSBManager *GetLink(eLink link) const { return mLinks[link].get(); }
    // The left driver; the middle one on types 10 and 11; the right one on
    // every type but 12.
    std::vector<cMotorFaderUSBDriver *> GetMotorFaderUSBDrivers() const;
    const std::vector<std::unique_ptr<cDisplayADriver>> &GetDisplayDrivers() const { return mDisplayDrivers; }
    bool IsTouchScreenWatched() const { return mWatchTouchScreen; }
    // The switch and LED board with every key, LED and meter of the model;
    // null when construction ended before it.
    cSwitchLEDUSBDriver *GetSwitchLEDUSBDriver() const { return mSwitchLEDDriver.get(); }

    // cSurfaceIdentificationHandler, cSurfaceUserHandler
    void ShutDownRequested(bool quit) override;
    void RestartRequested() override
    {
        if (mSetup.mRestartRequested)
            mSetup.mRestartRequested();
    }
    void StageboxConnectionCancelRequested() override {}
    void SetSurfaceLock(bool locked) override;
    void LoadOfflineStrondDevice(UBYTE slot) override;
    void WatchTouchScreen() override { mWatchTouchScreen = true; }
    void UserChanged() override;
    // cSurfaceRoleHandler
    void RoleChanged(UBYTE role) override;
    void CurrentRoleProfileChanged() override;

    // The rack's mixer configuration changed (or a show is recalled): the
    // mono meter links are made again for the new main mix mode.
    void NewMixerConfiguration(bool showRecall, bool changed);
    // The rack's input stereo pairs changed: the strips are rebuilt.
    void NewInputConfiguration();

    // The surface recall filter in force, its bytes in the order the scene
    // manager serialises them.
    static constexpr int RECALL_FILTER_SIZE = 576;
    // Before a recall: the safes, the scene's filter and the role's filter
    // (role 0: none) together, handed to every part that applies a share.
    void SetRecallFiltersAndRoleID(const std::vector<UBYTE> &sceneFilter, UBYTE roleId, bool rtaFlag);
    // Before a scene update: the MIDI strips' name and colour update flags.
    void SetUpdateFilters(const std::vector<UBYTE> &filter);
    const std::vector<UBYTE> &GetRecallFilter() const { return mRecallFilter; }
    // The recall filter of `role` as the role manager holds it (its role's
    // scene safe manager); false when it holds no such role.
    bool GetRoleRecallFilter(UBYTE role, std::vector<UBYTE> &filter) const;
    bool GetRTARecallFlag() const { return mRTARecallFlag; }
    // A recall completed: every DCA strip's MCA value back to 0 dB.
    void SceneRecalled() override;
    // The unit at the far end of the link card, and an expander's status
    // at a location (4 own link, 5 and 6 the option slots), changed.
    void FarEndZorvaneIdChanged(int previous, int connection);
    // The unit the link card's driver reports at its far end now; the
    // rack's main port before the driver is made.
    int CurrentFarEndZorvaneId() const;
    // `trims` tells the patch bay which of the box's input trims go back
    // to unity.
    void StrondDeviceStatusChanged(int location, const sStrondTrimReset &trims);
    // The surface's router image; null once torn down.
    cSurfaceChannelMapper *GetSurfaceChannelMapper() const;
    // Before an expander's status at a location changes (0 the rack's own
    // link, 4-6 the surface's): the strips fed from there let go of it.
    void StrondDeviceStatusChanging(int location);
    // A socket of port 0-4 (the rack's three I/O ports, the surface's two
    // option ports) is about to change its type, or has changed it: the
    // strips fed from that socket drop, then make, their preamp links.
    // The five socket-type objects report here.
    void PortBInputSocketTypeChanging(UBYTE port, UBYTE socket);
    void PortBInputSocketTypeChanged(UBYTE port, UBYTE socket);
    // The socket-type object of port 0-4 (null if not made).
    cPortBSocketType *GetPortBSocketType(int port) const;
    // What the patch-bay mirror and the strips read of the sockets.
    const cSurfaceSocketFacts *GetSocketFacts() const { return mSocketFacts.get(); }
    const sMixerConfigurationSettings &GetMixerConfiguration() const { return *mMixerConfiguration; }
    // The metering repeater's parameters of the mono main meter and its
    // peak LED; 0 unless the main mix mode is 2 to 6.
    UWORD GetMonoMeterParamPoint() const;
    UWORD GetMonoMeterPeakParamPoint() const;

    // The surface's scenes and scene safes; null when construction ended
    // before them.
    cQVTSurfaceSceneManager *GetSceneManager() const;
    cSurfaceSoftControlManager *GetSoftControlManager() const;
    cSurfaceSceneSafeManager *GetSceneSafeManager() const;
    // The analysers' controls; null when construction ended before them.
    cSurfaceRTAControlNetObject *GetRTAControl() const;
    // The one scene list of the touch screen and the scene keys; null until
    // the initial enquiry is complete.
    cSceneManagerIntermediate *GetSceneManagerIntermediate() const;
    // cSceneManagerIntermediateOwner
    UBYTE GetIntermediateRoleID() const override { return GetSceneRoleID(); }
    sRoleProfile GetIntermediateRoleProfile() const override;
    bool IntermediateUserHasPermission(int permission) const override;
    bool GetIntermediatePreference(UWORD id) const override;
    void IntermediatePermissionBlocked() override;
    void IntermediateControlBlocked() override { SceneControlBlocked(); }
    // The two option-card slots of the surface.
    cPortBPlusManager &GetPortBPlusManager() const { return *mPortBPlusManager; }
    // cSurfaceSceneManagerOwner
    void SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter &filter, UBYTE roleId,
                                   bool rtaSafe) override;
    void SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter &filter) override;
    void SetScenePreviewMode(bool preview) override;
    // While the editor is joined to a remote unit, the surface's links to
    // the editor's local devices are suppressed. Takes the dispatch lock.
    void SetSuppressEditorLocalDependencies(bool suppress);
    bool IsSuppressingEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }
    UBYTE GetSceneRoleID() const override;
    bool IsSceneInRoleRange(UWORD scene) const override;
    void SceneControlBlocked() override;
    const cPortBPlusManager *GetScenePortBPlusManager() const override { return mPortBPlusManager.get(); }

private:
    // Names each hook of the set-up the program left empty.
    void TraceSetupHooksNotWired() const;
    void Construct();
    // The link of `link`; false, with the failure code, when its board
    // cannot be reached.
    bool OpenLink(eLink link, int failureCode, eUnitType type = UNIT_TYPE_UNKNOWN);
    void CreateMotorFaderLinks(eUnitType type);
    void CreateDisplayDrivers(eUnitType type);
    // The custom meter pages' keeper, made first when asked (under the
    // dispatch lock); null until made.
    cCustomMeteringManager *GetCustomMeteringManager(bool create);
    // The socket facts' provider, the status managers' parent and the five
    // socket-type objects.
    void CreateSocketFacts();
    void Destroy(int step);

    // Links (SurfaceLinks.cpp), requested through the system builder.
    void RequestLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                     UWORD destinationParameter, UBYTE sync, bool bidirectional, UBYTE remove = 0);
    void CreateAssignments();
    void CreateBankSwitcherAssignments();
    void CreateMeteringAssignments();
    void LinkMonoMeter(UBYTE remove);
    void CreateStageBoxAssignments();
    void CreatePreAmpAssignments();
    void CreatePEQAssignments();
    void CreateParametricEQBandAssignemnts(const char *child1, const char *child2, const char *gain, UBYTE band);
    // The copy/paste/reset objects (SurfaceCopyPasteReset.cpp): the name
    // helpers' sources, the manager, the mix-assignments manager and the
    // switch interpreter with the bank switchers' names.
    void CreateCopyPasteReset(const std::string &rackPrefix);
    // The bank switcher manager and its banks, on the strips made before
    // (SurfaceBankSwitchers.cpp).
    void CreateBankSwitcherManager(const std::string &rackPrefix);
    // A new input or mixer configuration: the copy/paste/reset work and
    // copy are dropped, the input units rebuilt.
    void CopyPasteResetConfigurationChanged();
    // Before the teardown: the copy/paste/reset objects go first, and the
    // name helpers forget this surface.
    void DestroyCopyPasteReset();

    // The rack's input stereo pairs as the patch mirrors keep them.
    sIPStereoConfigurationData RackInputStereo() const;
    sSurfaceSetup mSetup;
    int mHardwareFailureCode = HARDWARE_OK;
    bool mWatchTouchScreen = true;
    bool mInitialEnquiryComplete = false;
    bool mSurfaceLocked = false;
    UBYTE mRoleId = 0;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBManager> mLinks[LINK_COUNT];
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardwareDiscovery;
    void ApplyNewMixerConfiguration(bool showRecall, bool changed);
    void CreateSoftControlManager(const std::string &rackPrefix);
    // The rack's input configuration as the surface knows it: its stereo pairs.
    sInputConfigurationSettings RackInputConfiguration() const;

    tNetObjectPtr<cNetObject> mObjects[OBJ_COUNT];
    // The IP controllers' and GPIO units' managers, in the holder's order.
    std::vector<tNetObjectPtr<cNetObject>> mIPControllerManagers;
    tNetObjectPtr<cShowFileManager> mShowFileManager;
    // The quick name and custom meter files that shows carry.
    std::unique_ptr<cSurfaceChannelMapperUSBDriver> mChannelMapperDriver;
    std::unique_ptr<cSurfacePSUStatusMonitor> mPSUStatusMonitor;
    std::unique_ptr<cMotorFaderUSBDriver> mMotorFaderDrivers[3];
    std::vector<std::unique_ptr<cDisplayADriver>> mDisplayDrivers;
    std::unique_ptr<cFindMe> mFindMe;
    std::string mRackPrefix;
    std::unique_ptr<sMixerConfigurationSettings> mMixerConfiguration;
    // The bank switcher manager's copy of the rack's channel colours.
    tNetObjectPtr<cSurfaceChannelColours> mChannelColours;
    // The bank switcher manager's strips.
    std::unique_ptr<cSurfaceChannels> mSurfaceChannels;
    std::vector<UBYTE> mRecallFilter = std::vector<UBYTE>(RECALL_FILTER_SIZE, 0);
    bool mRTARecallFlag = false;
    bool mSuppressEditorLocalDependencies = false;
    std::unique_ptr<cSwitchLEDUSBDriver> mSwitchLEDDriver;
    // The scene import manager's scene storage.
    std::unique_ptr<cQVTSceneStorageManager> mSceneImportStorage;
    // The strips the patch-bay mirror tells of patch and preamp changes.
    std::unique_ptr<cSurfaceMirrorStrips> mMirrorStrips;
    // Socket facts: the provider the mirror and strips read, and the parent
    // of the surface's remote I/O status managers.
    std::unique_ptr<cSurfaceSocketFacts> mSocketFacts;
    std::unique_ptr<cStrondStatusManagerParent> mStrondStatusParent;

public:
    cSurfaceMacAddressManager *GetMacAddressManager() const { return mMacAddressManager.get(); }
    // Owns "Surface USB Audio Manager".
    cSurfaceUSBAudioDriver *GetUSBAudioDriver() const { return mUSBAudioDriver.get(); }

    // Every rotary of the model; null when construction ended before it.
    cRotaryUSBDriver *GetRotaryUSBDriver() const { return mRotaryDriver.get(); }
    // Owns "LED Brightness"; null when construction ended before it.
    cLEDBrightnessUSBDriver *GetLEDBrightnessDriver() const { return mLEDBrightnessDriver.get(); }

private:
    std::unique_ptr<cRotaryUSBDriver> mRotaryDriver;
    UBYTE mDisplayRefreshCount = 0;
    std::unique_ptr<cLEDBrightnessUSBDriver> mLEDBrightnessDriver;
    std::unique_ptr<cSurfaceMacAddressManager> mMacAddressManager;
    std::unique_ptr<cSurfaceUSBAudioDriver> mUSBAudioDriver;
    // The surface scene manager's scene folder and the option-card slots.
    std::unique_ptr<cQVTSceneStorageManager> mSceneStorage;
    std::unique_ptr<cPortBPlusManager> mPortBPlusManager;
    std::unique_ptr<cSurfaceAudioIO> mAudioIO;
};
