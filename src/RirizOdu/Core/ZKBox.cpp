#include "RirizOdu/Core/ZKBox.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/EthernetSwitchSetup.h"
#include "QVTCommon/MixFPGASensorsDriver.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/StrondStatusManager.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/Surface/FindMe.h"
#include "QVTCommon/USBManager.h"
#include "QVTCommon/WordClockBNCController.h"
#include "QVTCommon/ZorvaneDriver.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorManager.h"
#include "RirizOdu/Core/ClockSourceSelector.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/DateTimeManager.h"
#include "RirizOdu/Core/EmbeddedSceneRecall.h"
#include "RirizOdu/Core/LastShowRecalledManager.h"
#include "RirizOdu/Core/MIDIMMCMediatorNetObj.h"
#include "RirizOdu/Core/PSUStatusMonitorDriver.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"
#include "RirizOdu/Core/VodAzuvHardwareDiscovery.h"
#include "RirizOdu/Core/SceneCustomMIDI.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "RirizOdu/Core/StageBoxMacAddressManager.h"
#include "RirizOdu/Core/TCPMidiServerThread.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "RirizOdu/Core/VodAzuvFPGAProgramming.h"
#include "RirizOdu/Core/WordClockOutSelector.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "RirizOdu/Core/iMX6GPIO.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace ZKBoxDetail
{
constexpr const char *BANNER = "Kalix\r\nVersion - %s\r\nBuild Date - %s, Time - %s\r\n";
constexpr const char *DATE_TIME_MANAGER_NAME = RackObjectNames::DATE_TIME_MANAGER;
constexpr const char *ZORVANE_STATUS_NAME = RackObjectNames::ZORVANE_STATUS;
constexpr const char *SCENE_MANAGER_NAME = RackObjectNames::SCENE_MANAGER;
constexpr const char *RACK_STROND_STATUS_NAME = StrondLinkProtocol::RACK_STATUS_NAME;
constexpr const char *SLOT_STROND_STATUS_FORMAT = StrondLinkProtocol::RACK_SLOT_STATUS_FORMAT;
constexpr const char *RACK_STROND_SOURCE_NAME = StrondLinkProtocol::RACK_LINK_NAME;
constexpr const char *SLOT_STROND_SOURCE_FORMAT = StrondLinkProtocol::RACK_CARD_NAME_FORMAT;
constexpr const char *MIDI_MANAGER_NAME = RackObjectNames::MIDI_MANAGER;
constexpr const char *WORD_CLOCK_BNC_NAME = RackObjectNames::WORD_CLOCK_BNC_CONTROLLER;
constexpr const char *SCENE_CUSTOM_MIDI_NAME = SceneManagerProtocol::SCENE_CUSTOM_MIDI_OBJECT_NAME;
constexpr const char *FIND_TEXT = UnitFindProtocol::RACK_FIND_STRING;
constexpr const char *FPGA_FAMILY = "Kintex";
constexpr UWORD STROND_STATUS_PARAMETERS = StrondLinkProtocol::STATUS_MANAGER_PARAMETERS;
constexpr UBYTE ETHERNET_SWITCH_ENDPOINT = 16;
constexpr UBYTE FPGA_SENSORS_FIRST = 95;
constexpr UBYTE FPGA_SENSORS_SECOND = 224;
constexpr UBYTE ZORVANE_DEVICE_ADDRESS = 43;
constexpr UBYTE WORD_CLOCK_BNC_PORT_PIN = 69;
constexpr UBYTE MAIN_BOARD_17 = 17;
// Card ids whose slot takes its Ethernet switch port at boot; what each
// card is, is the option-card manager's.
constexpr UBYTE SWITCHED_CARD_IDS[] = {0, 17, 25};

bool TakesSwitchPort(UBYTE cardId)
{
    for (UBYTE id : SWITCHED_CARD_IDS)
        if (id == cardId)
            return true;
    return false;
}
constexpr UWORD MIDI_MANAGER_MMC_OUT = MIDIManagerProtocol::P_MMC_OUT;
constexpr UWORD MIDI_MANAGER_MMC_IN = MIDIManagerProtocol::P_MMC_IN;

// "V1.9A" as the find answer's version: {"V":["1","9","A"]}.
QString FindMeVersion()
{
    const QByteArray version(PRODUCT_VERSION_TEXT);
    const int start = version.startsWith('V') ? 1 : 0;
    QByteArray digits;
    for (int i = start; i < version.size() && digits.size() < 3; ++i)
        if (version[i] != '.')
            digits += version[i];
    while (digits.size() < 3)
        digits += '0';
    return cFindMe::RackExtraText(digits[0], digits[1], digits[2]);
}

// A set-up that names no configuration file keeps it beside the store.
QString CustomControllerConfigFile(const sZKBoxSetup &setup)
{
    if (!setup.mCustomControllerConfigFile.isEmpty())
        return setup.mCustomControllerConfigFile;
    return QFileInfo(setup.mStorageFile).dir().filePath(QLatin1String(CustomControllerProtocol::CONFIG_FILE_NAME));
}

QByteArray Numbered(const char *format, int number)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, number);
    return QByteArray(name);
}
} // namespace ZKBoxDetail

const char *const cZKBox::DEVICE_NAME = "/dev/jt_mix_rack";
const char *const cZKBox::DEVICE_VERSION = "Version 3.4";

cZKBox::cZKBox(const sZKBoxSetup &setup, cStrondStatusManagerParent *parent)
{
    Construct(setup, parent);
    // Discovery reads the boot status from the identification.
    if (mIdentification)
        mIdentification->SetBootStatus(mBootStatus);
}

void cZKBox::Construct(const sZKBoxSetup &setup, cStrondStatusManagerParent *parent)
{
    using namespace ZKBoxDetail;
    TRACE(BANNER, PRODUCT_FULL_VERSION_TEXT, __DATE__, __TIME__);
    mBootStatus = 0;

    // A jumpered board starts from a cleared store. The data folder itself
    // is never removed: nothing that deletes a folder tree runs here.
    // Regions start on 8-byte boundaries: the units keep words and
    // coefficients in place in their regions.
    mGPIO = std::make_unique<ciMX6GPIO>();
    const bool clearStore = mGPIO->GetJumperFlag(0) != 0;
    mStorage = std::make_unique<cNonVolatileStorageManager>(setup.mStorageFile, STORE_SIZE, clearStore, true);
    mUSBManager = std::make_unique<cUSBManager>(DEVICE_NAME, DEVICE_VERSION);
    // First in the store: every later object may read the configurations.
    mIdentification = MakeNetObject<cZKIdentification>(*mStorage, this);
    mIdentification->SetTCPMIDISecurityFile(setup.mTCPMIDISecurityFile);
    mIdentification->SetTCPMIDISecurityMode(setup.mTCPMIDISecurityMode);
    mIdentification->LoadTCPMIDISecurityMode();
    if (mUSBManager->IsDeviceMissing())
    {
        mBootStatus = BOOT_LINK_FAILED;
        return;
    }

    mDateTimeManager = MakeNetObject<cDateTimeManager>(DATE_TIME_MANAGER_NAME, mUSBManager.get());
    mIdentification->SetDSPVersion(mUSBManager->GetVersionString());
    mHardwareDiscovery = std::make_unique<cVodAzuvHardwareDiscovery>(mUSBManager.get());
    mMacAddressManager = std::make_unique<cStageBoxMacAddressManager>(mUSBManager.get());
    mPSUStatusMonitor = std::make_unique<cPSUStatusMonitorDriver>(mUSBManager.get());
    const UBYTE mainBoardId = mHardwareDiscovery->GetMainBoardHardwareId();
    if (mUSBManager->HasDevice())
    {
        mEthernetSwitchSetup = std::make_unique<cEthernetSwitchSetup>(mUSBManager.get(), ETHERNET_SWITCH_ENDPOINT);
        mMixFPGASensors = std::make_unique<cMixFPGASensorsDriver>(mUSBManager.get(), FPGA_SENSORS_FIRST,
                                                                  FPGA_SENSORS_SECOND, FPGA_FAMILY,
                                                                  cMixFPGASensorsDriver::PRINT_NONE, false, 0);
        mMixFPGASensors->AssertPowerDown();
        const cVodAzuvFPGAProgramming programming(mUSBManager.get(), mainBoardId);
        mBootStatus = programming.GetResult();
        mIdentification->SetMainBoardHardwareId(mainBoardId);
        mIdentification->SetAudioSlaveBoardHardwareId(programming.GetAudioSlaveBoardHardwareId());
        mIdentification->SetFXBoardHardwareId(programming.GetFXBoardHardwareId());
        if (mBootStatus != 0)
            return;
    }

    mZorvaneDriver = std::make_unique<cZorvaneDriver>(mUSBManager.get(), ZORVANE_DEVICE_ADDRESS,
                                                      mMacAddressManager->GetLinkMacAddress(), ZORVANE_STATUS_NAME);
    mDSPManager = std::make_unique<cDSPManager>(mUSBManager.get());
    if (mDSPManager->GetFailureCode() != 0)
    {
        mBootStatus = mDSPManager->GetFailureCode();
        return;
    }
    // Without a board nothing takes the FX DSPs' commands: a day of FX
    // program loads would otherwise fill their rings.
    mDSPManager->CloseWithoutBoard();

    mEmbeddedPatchRecall = MakeNetObject<cEmbeddedPatchRecall>();
    mSceneStorage = std::make_unique<cQVTSceneStorageManager>(cQVTSceneStorageManager::STORAGE_LOCATION_STAGEBOX);
    mSceneManager = MakeNetObject<cQVTStageBoxSceneManager>(SCENE_MANAGER_NAME, this, *mSceneStorage, *mStorage);

    mRackStrondStatusManager =
        MakeNetObject<cStrondStatusManager>(parent, 0, RACK_STROND_STATUS_NAME, STROND_STATUS_PARAMETERS);
    cStrondStatusManager *slotManagers[NUMBER_OF_SLOTS];
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        mSlotStrondStatusManagers[slot] = MakeNetObject<cStrondStatusManager>(
            parent, slot + 1, Numbered(SLOT_STROND_STATUS_FORMAT, slot + 1).constData(), STROND_STATUS_PARAMETERS);
        slotManagers[slot] = mSlotStrondStatusManagers[slot].get();
    }

    // The audio core's objects take the scope of a manual scene update from
    // the scene manager's update filter, which that update fills.
    mAudioCoreDM = std::make_unique<cAudioCoreDM>(mUSBManager.get(), mDSPManager.get(), *mStorage,
                                                  mSceneManager->GetSceneUpdateFilter(), mMacAddressManager.get(),
                                                  mRackStrondStatusManager.get(), slotManagers,
                                                  mainBoardId == MAIN_BOARD_17, mEthernetSwitchSetup.get());
    // Only a rack with its board has the switch.
    if (mUSBManager->HasDevice() && mEthernetSwitchSetup)
        if (const cPortBPlusManager *cards = GetPortBPlusManager())
            EnableOptionCardSwitchPorts(*mEthernetSwitchSetup, *cards);
    mIdentification->SetACDM(mAudioCoreDM.get());
    // The scenes keep the cards' net objects of the audio core's port.
    mSceneManager->SetPortBPlusManager(GetPortBPlusManager());
    // The channel selectors link AES option cards by their card ids.
    if (cChannelSelectorManager *selectors = mAudioCoreDM->GetChannelSelectorManager())
        selectors->SetPortBPlusManager(GetPortBPlusManager());

    mRackStrondStatusManager->CreateAssignments(RACK_STROND_SOURCE_NAME);
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
        mSlotStrondStatusManagers[slot]->CreateAssignments(Numbered(SLOT_STROND_SOURCE_FORMAT, slot + 1).constData());

    mMIDIManager = MakeNetObject<cStageBoxMIDIManager>(
        MIDI_MANAGER_NAME, mAudioCoreDM->GetInputMixerDriver(), mAudioCoreDM->GetMixMixerDriver(),
        mAudioCoreDM->GetDCALevelsAndMutes(), mAudioCoreDM.get(), mAudioCoreDM->GetFXMixerDriver(),
        mAudioCoreDM->GetFXSendMixerDriver(), mAudioCoreDM->GetChannelMapper(), *mStorage);
    mMMCMediator = MakeNetObject<cMIDIMMCMediatorNetObj>();
    mClockSourceSelector = std::make_unique<cClockSourceSelectorDriver>(mUSBManager.get(), *mStorage);
    mWordClockOutSelector = std::make_unique<cWordClockOutSelectorDriver>(mUSBManager.get(), *mStorage);
    mWordClockBNCController =
        MakeNetObject<cWordClockBNCController>(*mUSBManager, WORD_CLOCK_BNC_NAME, WORD_CLOCK_BNC_PORT_PIN, *mStorage);
    mSceneCustomMIDI = MakeNetObject<cSceneCustomMIDI>(SCENE_CUSTOM_MIDI_NAME, MIDI_MANAGER_NAME);
    CreateAssignments();

    mUserProfileManager = MakeNetObject<cUserProfileManager>(false, setup.mUserProfilesFolder);
    const UBYTE tcpMIDIMode = mIdentification->GetTCPMIDISecurityMode();
    if (tcpMIDIMode != cZKIdentification::TCP_MIDI_DISABLED)
    {
        mTCPMidiServerThread = std::make_unique<cTCPMidiServerThread>(tcpMIDIMode == cZKIdentification::TCP_MIDI_SECURED,
                                                                      mUserProfileManager.get());
        mTCPMidiServerThread->start(QThread::InheritPriority);
    }

    mLastShowRecalledManager = MakeNetObject<cLastShowRecalledManager>();
    mConfigManager = MakeNetObject<CustomController::cConfigManagerQVT>(
        mUserProfileManager.get(), mSceneManager.get(), CustomControllerConfigFile(setup));
    mAudioCoreDM->SetConfigurationListener(mConfigManager.get());
    mAudioCoreDM->CreateNetObjects(*mStorage);
    // Every object a scene reaches exists now.
    mSceneManager->RecallPowerUpScene();
}

cZKBox::~cZKBox()
{
    // The audio core drove the ready pin high at the end of its start-up.
    if (mUSBManager)
        mUSBManager->USBSetPortPin(cAudioCoreDM::AUDIO_CORE_READY_PIN, false);
    DestroyTCPMIDIServerThread();
    if (mAudioCoreDM)
        mAudioCoreDM->SetConfigurationListener(nullptr);
    mConfigManager.reset();
    mLastShowRecalledManager.reset();
    mMMCMediator.reset();
    mMIDIManager.reset();
    mUserProfileManager.reset();
    if (mSceneManager)
        mSceneManager->SetPortBPlusManager(nullptr);
    mAudioCoreDM.reset();
    mWordClockBNCController.reset();
    mClockSourceSelector.reset();
    mWordClockOutSelector.reset();
    mDSPManager.reset();
    mZorvaneDriver.reset();
    mEmbeddedPatchRecall.reset();
    mIdentification.reset();
    mFindMe.reset();
    mSceneManager.reset();
    mSceneStorage.reset();
    mDateTimeManager.reset();
    mGPIO.reset();
    mEthernetSwitchSetup.reset();
    mMacAddressManager.reset();
    mPSUStatusMonitor.reset();
    mMixFPGASensors.reset();
    mHardwareDiscovery.reset();
    mUSBManager.reset();
    mRackStrondStatusManager.reset();
    mSceneCustomMIDI.reset();
    for (auto &manager : mSlotStrondStatusManagers)
        manager.reset();
    mStorage.reset();
}

void cZKBox::EnableOptionCardSwitchPorts(cEthernetSwitchSetup &switchSetup, const cPortBPlusManager &cards)
{
    for (int slot = 0; slot < NUMBER_OF_SLOTS && slot < cards.GetNumberOfSlots(); ++slot)
        if (ZKBoxDetail::TakesSwitchPort(cards.GetCardID(UBYTE(slot))))
            switchSetup.SetPortEnabledState(UBYTE(slot), true);
}

void cZKBox::CreateAssignments()
{
    using namespace ZKBoxDetail;
    RequestParameterLink(cMIDIMMCMediatorNetObj::OBJECT_NAME, cMIDIMMCMediatorNetObj::P_MMC_OUT, MIDI_MANAGER_NAME,
                         MIDI_MANAGER_MMC_IN, false, false);
    RequestParameterLink(MIDI_MANAGER_NAME, MIDI_MANAGER_MMC_OUT, cMIDIMMCMediatorNetObj::OBJECT_NAME,
                         cMIDIMMCMediatorNetObj::P_MMC_IN, true, false);
}

void cZKBox::DestroyTCPMIDIServerThread()
{
    if (!mTCPMidiServerThread)
        return;
    mTCPMidiServerThread->quit();
    mTCPMidiServerThread->wait();
    mTCPMidiServerThread.reset();
}

void cZKBox::SetRecallFiltersAndRoleID(cStageBoxSceneSafesOrRecallFilter &filter, UBYTE roleId)
{
    if (mAudioCoreDM)
        mAudioCoreDM->SetRecallFilters(filter, roleId);
    if (mEmbeddedPatchRecall)
        mEmbeddedPatchRecall->SetRoleID(roleId);
}

void cZKBox::SetUpdateFilters(cStageBoxSceneSafesOrRecallFilter &filter)
{
    if (mAudioCoreDM)
        mAudioCoreDM->SetUpdateFilters(filter);
}

void cZKBox::SetScenePreviewMode(bool)
{
    // The rack's audio follows a recall in preview mode as it would
    // otherwise; only the surface freezes its trims.
}

void cZKBox::TickEvent()
{
    if (mUSBManager)
        mUSBManager->KickerTick();
}

void cZKBox::CreateFindMe()
{
    CreateFindMe(sUnitDiscoveryNetwork::FromEnvironment());
}

void cZKBox::CreateFindMe(const sUnitDiscoveryNetwork &network)
{
    if (!mIdentification || mFindMe)
        return;
    mFindMe = std::make_unique<cFindMe>(QString::fromLatin1(ZKBoxDetail::FIND_TEXT),
                                        QString::fromLatin1(mIdentification->GetUnitName()),
                                        ZKBoxDetail::FindMeVersion(), nullptr, true, network);
}

cPortBPlusManager *cZKBox::GetPortBPlusManager() const
{
    return mAudioCoreDM ? mAudioCoreDM->GetPortBPlusManager() : nullptr;
}

cStrondStatusManager *cZKBox::GetStrondStatusManager(int location) const
{
    if (location == 0)
        return mRackStrondStatusManager.get();
    if (location >= 1 && location <= NUMBER_OF_SLOTS)
        return mSlotStrondStatusManagers[location - 1].get();
    return nullptr;
}
