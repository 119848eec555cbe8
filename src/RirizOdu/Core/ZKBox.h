// The root of the mix rack's software in this process. Its constructor
// brings the rack up in one fixed order: the hardware-facing managers, the
// rack's non-volatile store, "ZK Box Identification", the scene services,
// the four remote I/O status managers, the audio core with every audio
// object, the MIDI services, the clock drivers, the user profiles, the TCP
// MIDI server thread and the custom-controller service. How far it got is
// the boot status, which the identification reports to discovery; a boot
// that stops early leaves the later members null. It owns everything it
// creates and deletes it in a fixed order, the store last.
//
// Create and delete on the GUI thread holding the dispatch lock. Stop the
// TCP MIDI thread first, without that lock (DestroyTCPMIDIServerThread).
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/StageBoxSceneManagerOwner.h"

#include <QString>
#include <memory>

class cAudioCoreDM;
class cClockSourceSelectorDriver;
class cDateTimeManager;
class cDSPManager;
class cEmbeddedPatchRecall;
class cEthernetSwitchSetup;
class cFindMe;
struct sUnitDiscoveryNetwork;
class ciMX6GPIO;
class cLastShowRecalledManager;
class cMIDIMMCMediatorNetObj;
class cMixFPGASensorsDriver;
class cPortBPlusManager;
class cPSUStatusMonitorDriver;
class cQVTSceneStorageManager;
class cQVTStageBoxSceneManager;
class cSceneCustomMIDI;
class cStageBoxMacAddressManager;
class cStageBoxMIDIManager;
class cStageBoxSceneSafesOrRecallFilter;
class cStrondStatusManager;
class cStrondStatusManagerParent;
class cTCPMidiServerThread;
class cUSBManager;
class cUserProfileManager;
class cVodAzuvHardwareDiscovery;
class cWordClockBNCController;
class cWordClockOutSelectorDriver;
class cZKIdentification;
class cZorvaneDriver;
namespace CustomController
{
class cConfigManagerQVT;
}

// Where the rack keeps its files, and how it starts.
struct sZKBoxSetup
{
    QString mStorageFile;        // the rack's non-volatile store
    QString mUserProfilesFolder; // the user profile files, ending with a separator
    // The TCP MIDI server's security at start: 0 unsecured, 1 secured
    // (refused without credentials, which the rack never has), 2 disabled.
    UBYTE mTCPMIDISecurityMode = 0;
    // Where a mode set from the network is kept for the next start; when
    // the file holds a mode, it wins over mTCPMIDISecurityMode. Empty: the
    // mode is not kept.
    QString mTCPMIDISecurityFile;
    // The custom-controller configuration file ("CustomControllerConfig.xml"
    // in the data folder). Empty: beside the rack's store.
    QString mCustomControllerConfigFile;
};

class cZKBox : public cStageBoxSceneManagerOwner
{
public:
    static constexpr qint64 STORE_SIZE = cNonVolatileStorageManager::RACK_STORE_SIZE;
    static const char *const DEVICE_NAME;    // "/dev/jt_mix_rack"
    static const char *const DEVICE_VERSION; // "Version 3.4"
    static constexpr int NUMBER_OF_SLOTS = 3;
    static constexpr int BOOT_LINK_FAILED = 1;

    // `parent` hears of remote I/O status changes (may be null).
    cZKBox(const sZKBoxSetup &setup, cStrondStatusManagerParent *parent);
    ~cZKBox() override;
    cZKBox(const cZKBox &) = delete;
    cZKBox &operator=(const cZKBox &) = delete;

    // Asks the TCP MIDI server thread to quit, waits for it and deletes it;
    // nothing when there is none. GUI thread, without the dispatch lock.
    void DestroyTCPMIDIServerThread();
    // Called by the rack scene manager before a recall, and for a scene
    // update with a manual scope; dispatch thread.
    void SetRecallFiltersAndRoleID(cStageBoxSceneSafesOrRecallFilter &filter, UBYTE roleId) override;
    void SetUpdateFilters(cStageBoxSceneSafesOrRecallFilter &filter) override;
    void SetScenePreviewMode(bool preview) override;
    // Kicks the drivers of the rack's board link; dispatch thread.
    void TickEvent();
    // Starts answering UDP finds as "QVT Find" with the rack's unit name,
    // on the program's discovery network or on `network`. GUI thread.
    void CreateFindMe();
    void CreateFindMe(const sUnitDiscoveryNetwork &network);

    // Enables the switch port of each option-card slot whose card id is 0,
    // 17 or 25 (the ids the option-card manager reports for cards that take
    // the rack's Ethernet); leaves the other ports as they are.
    static void EnableOptionCardSwitchPorts(cEthernetSwitchSetup &switchSetup, const cPortBPlusManager &cards);

    // 0: booted; 1: the board link failed; else the failure code of the FPGA
    // programming or of the DSP manager. Never changes after construction.
    int GetBootStatus() const { return mBootStatus; }
    cNonVolatileStorageManager &GetStorage() const { return *mStorage; }
    cUSBManager *GetUSBManager() const { return mUSBManager.get(); }
    const ciMX6GPIO *GetGPIO() const { return mGPIO.get(); }
    cZKIdentification *GetIdentification() const { return mIdentification.get(); }
    cDSPManager *GetDSPManager() const { return mDSPManager.get(); }
    cQVTStageBoxSceneManager *GetSceneManager() const { return mSceneManager.get(); }
    // The audio core's option-card port; null before the audio core.
    cPortBPlusManager *GetPortBPlusManager() const;
    cStrondStatusManager *GetStrondStatusManager(int location) const;
    cAudioCoreDM *GetAudioCoreDM() const { return mAudioCoreDM.get(); }
    cEmbeddedPatchRecall *GetEmbeddedPatchRecall() const { return mEmbeddedPatchRecall.get(); }
    cUserProfileManager *GetUserProfileManager() const { return mUserProfileManager.get(); }
    cTCPMidiServerThread *GetTCPMidiServerThread() const { return mTCPMidiServerThread.get(); }
    cFindMe *GetFindMe() const { return mFindMe.get(); }
    cLastShowRecalledManager *GetLastShowRecalledManager() const { return mLastShowRecalledManager.get(); }

private:
    void Construct(const sZKBoxSetup &setup, cStrondStatusManagerParent *parent);
    void CreateAssignments();

    int mBootStatus = 0;
    std::unique_ptr<ciMX6GPIO> mGPIO;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBManager> mUSBManager;
    tNetObjectPtr<cZKIdentification> mIdentification;
    tNetObjectPtr<cDateTimeManager> mDateTimeManager;
    std::unique_ptr<cVodAzuvHardwareDiscovery> mHardwareDiscovery;
    std::unique_ptr<cStageBoxMacAddressManager> mMacAddressManager;
    std::unique_ptr<cPSUStatusMonitorDriver> mPSUStatusMonitor;
    std::unique_ptr<cEthernetSwitchSetup> mEthernetSwitchSetup;
    std::unique_ptr<cMixFPGASensorsDriver> mMixFPGASensors;
    std::unique_ptr<cZorvaneDriver> mZorvaneDriver;
    std::unique_ptr<cDSPManager> mDSPManager;
    tNetObjectPtr<cEmbeddedPatchRecall> mEmbeddedPatchRecall;
    std::unique_ptr<cQVTSceneStorageManager> mSceneStorage;
    tNetObjectPtr<cQVTStageBoxSceneManager> mSceneManager;
    tNetObjectPtr<cStrondStatusManager> mRackStrondStatusManager;
    tNetObjectPtr<cStrondStatusManager> mSlotStrondStatusManagers[NUMBER_OF_SLOTS];
    std::unique_ptr<cAudioCoreDM> mAudioCoreDM;
    tNetObjectPtr<cStageBoxMIDIManager> mMIDIManager;
    tNetObjectPtr<cMIDIMMCMediatorNetObj> mMMCMediator;
    std::unique_ptr<cClockSourceSelectorDriver> mClockSourceSelector;
    std::unique_ptr<cWordClockOutSelectorDriver> mWordClockOutSelector;
    tNetObjectPtr<cWordClockBNCController> mWordClockBNCController;
    tNetObjectPtr<cSceneCustomMIDI> mSceneCustomMIDI;
    tNetObjectPtr<cUserProfileManager> mUserProfileManager;
    std::unique_ptr<cTCPMidiServerThread> mTCPMidiServerThread;
    tNetObjectPtr<cLastShowRecalledManager> mLastShowRecalledManager;
    tNetObjectPtr<CustomController::cConfigManagerQVT> mConfigManager;
    std::unique_ptr<cFindMe> mFindMe;
};
