/*
 * Builds the rack's audio objects in a fixed order, links them to one another and takes them down
 * in an order of its own. The constructor makes the hardware links and mixers first, then the
 * channels, then the global objects; CreateNetObjects is a later step for the last regions of the
 * store. Storage regions follow creation order, so moving a line that takes mStorage shifts the
 * stored data behind it. The objects hold plain pointers to one another while this class owns
 * them, so teardown cuts links before it deletes. Device status changes pass through here to the
 * selectors, the patch bay and the preamp drivers.
 */
#include "RirizOdu/Core/AudioCoreDM.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/StageBoxMicPreDriver.h"
#include "RirizOdu/Core/StageBoxStrondAnalogueInputDriver.h"
#include "RirizOdu/Core/StageBoxStrondDeviceManager.h"
#include "RirizOdu/Core/StageBoxStrondDigitalIODrivers.h"
#include "QVTCommon/PortBPlusManager.h"
#include "Constants/SettingsKeys.h"
#include "QVTCommon/NameColourManager.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "RirizOdu/Core/AutoMicMixer.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/InsertProtocol.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "QVTCommon/Protocol/StereoImageProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "QVTCommon/Protocol/ProcessingOrderingProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/PortBPlusStrondDriver.h"
#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondDriver.h"
#include "QVTCommon/USBManager.h"
#include "QVTCommon/ZerodBInput.h"
#include "RirizOdu/Core/StageBoxMacAddressManager.h"
#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/ExternalDeviceManager/ExternalDeviceManager.h"
#include "RirizOdu/Core/ExternalDeviceThread/ExternalDeviceThread.h"
#include "RirizOdu/Core/SennheiserMediaControlDeviceThread/SennheiserMediaControlDeviceThread.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"
#include "RirizOdu/Core/MeterLevelTodBConvertLookup.h"
#include "RirizOdu/Core/MeteringDriver.h"
#include "RirizOdu/Core/MeteringSourcesGlobal.h"
#include "QVTCommon/MeteringRepeaterBase.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "RirizOdu/Core/ChannelGangingMaster.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperUSBDriver.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorManager.h"
#include "RirizOdu/Core/CompressorIntermediate.h"
#include "RirizOdu/Core/DCALevelsAndMutes.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/DelayIntermediate.h"
#include "RirizOdu/Core/DelaySettings.h"
#include "RirizOdu/Core/DigitalAttenuator.h"
#include "RirizOdu/Core/DigitalAttenuatorDriver.h"
#include "RirizOdu/Core/DynamicsManager.h"
#include "RirizOdu/Core/FDSPDiagnosticManager.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/FPGADelayUnit.h"
#include "RirizOdu/Core/FPGAMixer.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/RTAControlNetObject/RTAControlDriver.h"
#include "RirizOdu/Core/FXGlobalTapTempo.h"
#include "RirizOdu/Core/FXManagerDriver.h"
#include "RirizOdu/Core/FXMixer.h"
#include "RirizOdu/Core/FXMixerDriver.h"
#include "RirizOdu/Core/FXSendMixer.h"
#include "RirizOdu/Core/FXSendMixerDriver.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/GateIntermediate.h"
#include "RirizOdu/Core/GlobalDirectOutputs.h"
#include "RirizOdu/Core/GlobalGainTrackingManager.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEqIntermediate.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilter.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilterIntermediate.h"
#include "RirizOdu/Core/InputChannel.h"
#include "RirizOdu/Core/InputMixer.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/InsertIntermediate.h"
#include "RirizOdu/Core/MCADeltaManager.h"
#include "RirizOdu/Core/MainPAFLGains.h"
#include "RirizOdu/Core/MixChannel.h"
#include "RirizOdu/Core/MixFPGAHSLinkStatusDriver.h"
#include "RirizOdu/Core/MixMixerDriver.h"
#include "RirizOdu/Core/MonitorManagerDrv.h"
#include "RirizOdu/Core/MonitorMixerDriver.h"
#include "RirizOdu/Core/OutputPolarity.h"
#include "RirizOdu/Core/ParametricEQ/PEQAttributesNetObject.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDriver.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQIntermediate.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "RirizOdu/Core/PreAmpOptionManager.h"
#include "RirizOdu/Core/PreampModelIntermediate.h"
#include "RirizOdu/Core/RoleManager.h"
#include "RirizOdu/Core/SceneSafeManager.h"
#include "RirizOdu/Core/SendSourceSelect.h"
#include "RirizOdu/Core/SideChainSelectIntermediate.h"
#include "RirizOdu/Core/SignalGenerator.h"
#include "RirizOdu/Core/SourceSelectorController.h"
#include "RirizOdu/Core/StageBoxIOCustomNameManager.h"
#include "RirizOdu/Core/StereoImageIntermediate.h"
#include "RirizOdu/Core/USBDriverFDSP.h"
#include "RirizOdu/Core/VirtualSoundCheckIntermediate.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include <QSettings>
#include <cstring>

namespace AudioCoreDMDetail
{
// Name and colour managers in creation order.
enum eNameColourManager
{
    // These values index the name table, the settings table and mNameColourManagers alike, so a
    // new kind needs an entry at the same place in both tables. The managers are created in this
    // order and take the store as they are made, so the order here is also the order of their
    // stored regions.
    NCM_INPUT = 0,
    NCM_MONO_GROUP,
    NCM_STEREO_GROUP,
    NCM_MONO_AUX,
    NCM_STEREO_AUX,
    NCM_MONO_FX_SEND,
    NCM_STEREO_FX_SEND,
    NCM_MAIN,
    NCM_MONO_MATRIX,
    NCM_STEREO_MATRIX,
    NCM_FX_RETURN,
    NCM_DCA,
    NCM_MONITOR
};
const char *const NAME_COLOUR_MANAGER_NAMES[cAudioCoreDM::NUMBER_OF_NAME_COLOUR_MANAGERS] = {
    ChannelNameColourProtocol::INPUT_OBJECT,          ChannelNameColourProtocol::MONO_GROUP_OBJECT,
    ChannelNameColourProtocol::STEREO_GROUP_OBJECT,   ChannelNameColourProtocol::MONO_AUX_OBJECT,
    ChannelNameColourProtocol::STEREO_AUX_OBJECT,     ChannelNameColourProtocol::MONO_FX_SEND_OBJECT,
    ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT, ChannelNameColourProtocol::MAIN_OBJECT,
    ChannelNameColourProtocol::MONO_MATRIX_OBJECT,    ChannelNameColourProtocol::STEREO_MATRIX_OBJECT,
    ChannelNameColourProtocol::FX_RETURN_OBJECT,      ChannelNameColourProtocol::DCA_OBJECT,
    ChannelNameColourProtocol::MONITOR_OBJECT};
// Channels, default colour and strip type of each manager, in the same order.
struct sNameColourManagerSettings
{
    UBYTE mChannels;
    eLCDBacklightColours mColour;
    eChannelStripType mStripType;
};
namespace NCP = ChannelNameColourProtocol;
// A list with too few rows would still compile and leave zeroed rows at the end, which would make
// managers without channels. The rows therefore have to be kept in step with the name table by
// hand.
const sNameColourManagerSettings NAME_COLOUR_MANAGER_SETTINGS[cAudioCoreDM::NUMBER_OF_NAME_COLOUR_MANAGERS] = {
    {NCP::INPUT_COUNT, LCD_BACKLIGHT_GREEN, INPUT_CHANNEL},
    {NCP::MONO_GROUP_COUNT, LCD_BACKLIGHT_BLUE, MONO_GROUP_CHANNEL},
    {NCP::STEREO_GROUP_COUNT, LCD_BACKLIGHT_BLUE, STEREO_GROUP_CHANNEL},
    {NCP::MONO_AUX_COUNT, LCD_BACKLIGHT_CYAN, MONO_AUX_CHANNEL},
    {NCP::STEREO_AUX_COUNT, LCD_BACKLIGHT_CYAN, STEREO_AUX_CHANNEL},
    {NCP::MONO_FX_SEND_COUNT, LCD_BACKLIGHT_CYAN, MONO_FX_SEND_CHANNEL},
    {NCP::STEREO_FX_SEND_COUNT, LCD_BACKLIGHT_CYAN, STEREO_FX_SEND_CHANNEL},
    {NCP::MAIN_COUNT, LCD_BACKLIGHT_YELLOW, MAIN_CHANNEL},
    {NCP::MONO_MATRIX_COUNT, LCD_BACKLIGHT_MAGENTA, MONO_MATRIX_CHANNEL},
    {NCP::STEREO_MATRIX_COUNT, LCD_BACKLIGHT_MAGENTA, STEREO_MATRIX_CHANNEL},
    {NCP::FX_RETURN_COUNT, LCD_BACKLIGHT_GREEN, FX_RETURN_CHANNEL},
    {NCP::DCA_COUNT, LCD_BACKLIGHT_RED, DCA_CHANNEL},
    {NCP::MONITOR_COUNT, LCD_BACKLIGHT_RED, MONO_WEDGE_CHANNEL}};
const char *const MONITOR_NAMES[] = {"Wedge", "IEM"};

// The attenuators' four parameters and the ordering select's one, linked
// left to right on a stereo pair.
constexpr UWORD DATT_FIRST_LINKED_PARAMETER = DigitalAttenuatorProtocol::P_ATTENUATION;
// Used as a loop count from DATT_FIRST_LINKED_PARAMETER on, so the linked parameter numbers have
// to be consecutive: the first, the first plus one, and so on up to this count.
constexpr int DATT_LINKED_PARAMETERS = DigitalAttenuatorProtocol::NUMBER_OF_PARAMETERS;
constexpr UWORD ORDERING_SELECT_LINKED_PARAMETER = ProcessingOrderingProtocol::SELECT_P_PEQ_COMP;

// A remote I/O link object: stereo links, ten box-status parameters and the
// link's own status.
// The rack's own link is number 33 of its board link.
constexpr UBYTE RACK_LINK_NUMBER = 33;

// FX DSP start-up: the mailbox words cleared and the four gains at unity.
constexpr unsigned int FX_DSP_CLEARED_WORDS[] = {0x0002, 0x0003};
constexpr unsigned int FX_DSP_UNITY_WORDS[] = {0x0600, 0x0601, 0x0602, 0x0603};
constexpr unsigned int FX_DSP_UNITY = 0x80000000u;

// FX return EQs on the FX DSPs.
constexpr ULONG FX_RETURN_EQ_MAILBOX = 2816;
// The four coefficient blocks start 20 addresses apart. Two returns share a DSP, the even one
// using the first two blocks and the odd one the last two, so a block that grew past 20 would run
// into its neighbour.
constexpr ULONG FX_RETURN_EQ_EVEN_LEFT = 2624;
constexpr ULONG FX_RETURN_EQ_EVEN_RIGHT = 2644;
constexpr ULONG FX_RETURN_EQ_ODD_LEFT = 2664;
constexpr ULONG FX_RETURN_EQ_ODD_RIGHT = 2684;

const char *const SIDE_LEFT = "Left";
const char *const SIDE_RIGHT = "Right";
const char *const SIDE_NONE = "";
const char *const TYPE_UNUSED = "Unused";
const char *const TYPE_MAIN = "Main";

sMixerConfigurationSettings CurrentMixerConfiguration()
{
    // Returns a copy, so the caller keeps the values of this moment even if the identification's
    // configuration changes afterwards. Code that has to follow later changes takes the reference
    // from RackMixerConfiguration instead. Without an identification object the default
    // configuration is used.
    return gZKIdentification ? gZKIdentification->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
}

// The configuration the rack objects keep by reference: the identification's,
// or a default that lives as long as the program.
const sMixerConfigurationSettings &RackMixerConfiguration()
{
    static const sMixerConfigurationSettings blank = sMixerConfigurationSettings::Default();
    return gZKIdentification ? gZKIdentification->GetMixerConfiguration() : blank;
}

// The loop variable is a reference because the owning pointers themselves have to be emptied.
// Elements go in index order, and an element that is already empty is left as it is, so it can run
// on a partly filled array.
template <typename T> void ResetAll(T &objects)
{
    for (auto &object : objects)
        object.reset();
}
} // namespace AudioCoreDMDetail

// The zero dB input and the meter table are made ahead of CreateAudioCoreObjects because objects
// made there use them. The channel selectors come after it, since they need the patch bay, the
// option card manager and the preamp option manager that it makes. The combined recall filter is
// made in the initialiser list, as the mixers and the DCA object take a reference to it.
cAudioCoreDM::cAudioCoreDM(cUSBManager *usbManager, cDSPManager *dspManager, cNonVolatileStorageManager &storage,
                           const cStageBoxSceneSafesOrRecallFilter &sceneFilter,
                           cStageBoxMacAddressManager *macAddressManager, cStrondStatusManager *rackLink,
                           cStrondStatusManager **slotLinks, bool mainBoardIs17, cEthernetSwitchSetup *ethernetSwitch)
    : mStorage(storage), mMacAddressManager(macAddressManager), mUSBManager(usbManager),
      mCombinedRecallFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
{
    // What a socket's preamp is linked to when the socket becomes an insert
    // return.
    mZerodBInput = MakeNetObject<cZerodBInput>(ZerodBInputProtocol::OBJECT_NAME);
    // The metering sources convert with it from their first tick on.
    mMeterTodBLookup = std::make_unique<cMeterLevelTodBConvertLookup>();
    // The first core to exist publishes its table, and another one made meanwhile leaves the
    // global pointer alone. The destructor makes the matching test, so a core clears the pointer
    // only if it points to its own table.
    if (gMeterTodBLookup == nullptr)
        gMeterTodBLookup = mMeterTodBLookup.get();
    CreateAudioCoreObjects(usbManager, dspManager, sceneFilter, rackLink, slotLinks, mainBoardIs17, ethernetSwitch);
    // The channel selectors, with selector 1; the patch bay and the preamp
    // option manager move their preamp links on a patch change.
    {
        sChannelSelectorRack rack;
        rack.mMapper = GetChannelMapper();
        // The cards are known from the set-up already: selector 1 links an
        // AES card's inputs to the card from its first links on.
        rack.mPorts = mOptionCardManager.get();
        // Both configurations are handed over as callbacks and not as values, so the selectors get
        // the identification's state at the time they ask. The callbacks capture nothing and
        // therefore do not depend on this block's locals.
        rack.mMixerConfiguration = [] { return AudioCoreDMDetail::CurrentMixerConfiguration(); };
        rack.mInputConfiguration = [] {
            return gZKIdentification ? gZKIdentification->GetInputConfiguration() : sInputConfigurationSettings();
        };
        mChannelSelectorManager = MakeNetObject<cChannelSelectorManager>(rack);
        // The selectors take the patch bay in their set-up, so the patch bay cannot be given them
        // when it is made. This back pointer closes the circle afterwards, and the destructor
        // clears it again before the selectors are deleted.
        if (cChannelMapper *mapper = GetChannelMapper())
            mapper->SetChannelSelectorManager(mChannelSelectorManager.get());
        // The member is a general net object owner, so the cast relies on CreateAudioCoreObjects
        // having put a cPreAmpOptionManager into it. A static cast does not check this; storing
        // another type there would break this line and the matching one in the destructor.
        if (auto *options = static_cast<cPreAmpOptionManager *>(mPreAmpOptionManager.get()))
            options->SetChannelSelector(mChannelSelectorManager.get());
    }
    // The pin is raised as the last step, when the objects and their links exist. Raising it
    // earlier would announce a core that is still being built. Without a USB manager there is no
    // pin to set and the step is skipped.
    if (mUSBManager != nullptr)
        mUSBManager->USBSetPortPin(AUDIO_CORE_READY_PIN, true);
}

// The back pointers in the patch bay and the preamp option manager are cleared while both still
// exist, then the selectors go, then the objects the selectors point to. Deleting the selectors
// first would leave the patch bay with a pointer to a deleted object during the rest of the
// teardown.
cAudioCoreDM::~cAudioCoreDM()
{
    if (cChannelMapper *mapper = GetChannelMapper())
        mapper->SetChannelSelectorManager(nullptr);
    if (auto *options = static_cast<cPreAmpOptionManager *>(mPreAmpOptionManager.get()))
        options->SetChannelSelector(nullptr);
    mChannelSelectorManager.reset();
    DestroyAudioCoreObjects();
    // This object and the meter table were made before the rest, so they go after
    // DestroyAudioCoreObjects has removed what may still use them.
    mZerodBInput.reset();
    mFPGADynProc.reset();
    if (gMeterTodBLookup == mMeterTodBLookup.get())
        gMeterTodBLookup = nullptr;
    mMeterTodBLookup.reset();
}

// The order of the three groups is part of the stored layout: swapping two of them would make an
// existing store hand one object the data of another. It works on objects the constructor made,
// and a group whose object does not exist is skipped.
void cAudioCoreDM::CreateNetObjects(cNonVolatileStorageManager &storage)
{
    // The store's last regions: those of every object made before stay
    // where a store written before these were kept holds them.
    if (mMeteringSourcesGlobal)
        mMeteringSourcesGlobal->TakeStore(storage);
    // Then the controller managers', in slot order.
    if (mIPControllerHolder)
        mIPControllerHolder->CreateManagers(storage);
    // Then the option cards', in slot order, each with its slot's remote
    // I/O device manager.
    if (mOptionCardManager)
    {
        // The array passes plain pointers for the length of the call, while mSlotLinkDevices stays
        // the owner. The array itself is a local and is gone when this block ends, so the pointers
        // in it may be kept but not its address.
        cStrondDeviceManager *slotDevices[NUMBER_OF_OPTION_SLOTS];
        for (int s = 0; s < NUMBER_OF_OPTION_SLOTS; ++s)
            slotDevices[s] = mSlotLinkDevices[s].get();
        mOptionCardManager->CreateNetObjects(storage, slotDevices);
    }
}

void cAudioCoreDM::CreateAudioCoreObjects(cUSBManager *usbManager, cDSPManager *dspManager,
                                          const cStageBoxSceneSafesOrRecallFilter &sceneFilter,
                                          cStrondStatusManager *rackLink, cStrondStatusManager **slotLinks,
                                          bool mainBoardIs17, cEthernetSwitchSetup *ethernetSwitch)
{
    // A snapshot for the constructors below. An object that keeps its configuration by reference
    // is given RackMixerConfiguration instead, because a reference to this local would dangle once
    // the function returns.
    const sMixerConfigurationSettings configuration = AudioCoreDMDetail::CurrentMixerConfiguration();

    // 1 to 5: option-card slots, names and colours, custom I/O names.
    for (int s = 0; s < NUMBER_OF_OPTION_SLOTS; ++s)
        mSocketTypes[s] =
            MakeNetObject<cPortBSocketType>(sAudioObjectName(PortBSocketTypeProtocol::RACK_NAME_FORMAT, s + 1).c_str());
    mHSLinkStatusDriver = std::make_unique<cMixFPGAHSLinkStatusDriver>(usbManager);
    // The option-card port: a driver for each card of the rack's set-up,
    // and the discovery object that informs the card ids of its slots.
    {
        // The socket types are made before the option card manager, which takes pointers to them,
        // as the slot links do later. Teardown follows the same dependency and deletes them after
        // both.
        cPortBSocketType *socketTypes[NUMBER_OF_OPTION_SLOTS];
        for (int s = 0; s < NUMBER_OF_OPTION_SLOTS; ++s)
            socketTypes[s] = mSocketTypes[s].get();
        mOptionCardManager = std::make_unique<cPortBPlusManager>(
            usbManager, cPortBPlusManager::RACK, OptionCardProtocol::RACK_DISCOVERY_NAME, ethernetSwitch, socketTypes);
        // A non-zero result is traced as a number and start-up goes on, so a failed port does not
        // keep the rest of the rack's audio objects from being made.
        if (const ULONG failure = mOptionCardManager->GetHardwareFailure())
            NOTIF_TRACE("I/O Port H/W failed = %d", int(failure));
    }
    // The LED mask byte of the option cards found.
    mHSLinkStatusDriver->SetMaskByte(mOptionCardManager->GetMaskByte());
    // The mix channels made further down are given pointers to these managers, so the managers
    // have to exist first. Their regions in the store also come ahead of those of the custom I/O
    // names.
    CreateNameColourManagers();
    mIOCustomNameManager = MakeNetObject<cStageBoxIOCustomNameManager>(mStorage);

    // 6 to 17: the FPGA link and mixer, the mixer model and the mixers.
    mFPGADriver = std::make_unique<cUSBDriverFDSP>(usbManager);
    mFPGAMixer = std::make_unique<cFPGAMixer>(mFPGADriver.get(), configuration);
    mMainPAFLGains = MakeNetObject<cMainPAFLGains>(mStorage);
    // Made before the mixers, which between them take pointers to this object, the MCA delta
    // manager, the ganging object and the follow-pan settings. The mixers in turn have to be
    // deleted before these four, which teardown does.
    mDCALevelsAndMutes = MakeNetObject<cDCALevelsAndMutes>(mStorage, *mCombinedRecallFilter, sceneFilter,
                                                              AudioCoreDMDetail::RackMixerConfiguration());
    mMCADeltaManager = MakeNetObject<cMCADeltaManager>();
    mChannelGanging = MakeNetObject<cChannelGangingMaster>(this, mStorage, configuration);
    // Kept by reference and read again on a new mixer configuration: the
    // identification's, never this function's copy.
    mFollowPanSettings = MakeNetObject<cFollowPanSettings>(mStorage, AudioCoreDMDetail::RackMixerConfiguration());
    // The mixers record themselves in the ganging object.
    mInputMixerDriver = std::make_unique<cInputMixerDriver>(mStorage, mDCALevelsAndMutes.get(), mMCADeltaManager.get(),
                                                            mChannelGanging.get(),
                                                            *mCombinedRecallFilter, sceneFilter, mFPGAMixer.get(),
                                                            mFollowPanSettings.get());
    // The FX mixer and the FX send mixer below are not given the ganging object, unlike the input
    // mixer and the mix mixer.
    mFXMixerDriver = std::make_unique<cFXMixerDriver>(mStorage, mDCALevelsAndMutes.get(), mMCADeltaManager.get(),
                                                      *mCombinedRecallFilter, sceneFilter, mFPGAMixer.get(),
                                                      mFollowPanSettings.get());
    mFXSendMixerDriver = std::make_unique<cFXSendMixerDriver>(dspManager, mStorage,
                                                              AudioCoreDMDetail::RackMixerConfiguration(),
                                                              mDCALevelsAndMutes.get(), *mCombinedRecallFilter,
                                                              sceneFilter);
    mFPGAMixProc = std::make_unique<cFPGAMixProc>(mFPGADriver.get());
    // Takes the mix processor from the line above as well as the FPGA mixer, so those two have to
    // be made first.
    mMixMixerDriver = std::make_unique<cMixMixerDriver>(mStorage, mDCALevelsAndMutes.get(), mMCADeltaManager.get(),
                                                        mChannelGanging.get(),
                                                        *mCombinedRecallFilter, sceneFilter, mFPGAMixer.get(),
                                                        mFPGAMixProc.get(), mFollowPanSettings.get());
    // The call has to follow the input, FX, FX send and mix mixers, which were given this object
    // when they were made. Run any earlier, it would find some or all of them not yet there to be
    // told.
    mDCALevelsAndMutes->TellMixersOfSettings();
    for (int a = 0; a < cFPGAMixer::NUMBER_OF_LISTEN_CHANNELS; ++a)
        mFPGAMixer->AttachFXPAFLChannel(a);

    // 18 to 26: the channel, dynamics and monitor processors, the monitor
    // side, talkback and the delay unit.
    mFPGAInputProc = std::make_unique<cFPGAInputProc>(mFPGADriver.get());
    mFPGADynProc = std::make_unique<cFPGADynProc>(mFPGADriver.get());
    mFPGAMonitorProc = std::make_unique<cFPGAMonitorProc>(mFPGADriver.get());
    // The monitor mixer registers with the DCA object if it takes one.
    mMonitorMixerDriver = std::make_unique<cMonitorMixerDriver>(
        mFPGAMonitorProc.get(), mStorage, mDCALevelsAndMutes.get());
    for (int n = 0; n < NUMBER_OF_EXTERNAL_TALK_TO_PAFL; ++n)
    {
        // The address is kept beside the driver because GetExternalTalkToPAFLAddress reports it
        // without asking the processor again. The index counts from 0 and the object name from 1,
        // so n = 0 makes the object with number 1.
        mExternalTalkToPAFLAddress[n] = mFPGAMonitorProc->GetPaflExtInTrimParamAddress(n);
        mExternalTalkToPAFL[n] = std::make_unique<cDigitalAttenuatorDriver>(
            sAudioObjectName(DigitalAttenuatorProtocol::EXTERNAL_TALK_TO_PAFL_NAME, n + 1).c_str(), nullptr, 0, mStorage,
            mFPGAMonitorProc.get(), mExternalTalkToPAFLAddress[n], false, true);
    }
    mSignalGeneratorDriver = std::make_unique<cSignalGeneratorDriver>(mFPGAMonitorProc.get(), mStorage);
    // The FX managers made further down take a plain pointer to this object, so it has to exist
    // before CreateFXManagers runs. Teardown deletes the managers first and this object straight
    // after them.
    mFXGlobalTapTempo =
        MakeNetObject<cFXGlobalTapTempo>(mFPGAMonitorProc.get(), FXManagerProtocol::TAP_TEMPO_NAME, mStorage);
    CreateTalkbackHPF();
    mFPGADelayUnit = std::make_unique<cFPGADelayUnit>(mFPGADriver.get());
    // The listen sources mute the PAFL feeds of every mixer there is.
    cMonitorManagerDriver::sTargets listen;
    // The structure carries plain pointers, so the four mixers and the three processors have to
    // exist by now and have to outlive the monitor manager. Teardown keeps to this: it deletes the
    // monitor manager driver before the mixers. A mixer made after this block would be missing
    // from the listen side.
    listen.mInputMixer = mInputMixerDriver->GetInputMixer();
    listen.mFXReturnMixer = mFXMixerDriver->GetFXMixer();
    listen.mMixMixer = mMixMixerDriver->GetMixMixer();
    listen.mFXSendMixer = mFXSendMixerDriver->GetFXSendMixer();
    listen.mInputProc = mFPGAInputProc.get();
    listen.mMixProc = mFPGAMixProc.get();
    listen.mDynProc = mFPGADynProc.get();
    listen.mFPGAMixer = mFPGAMixer.get();
    listen.mDSPManager = dspManager;
    mMonitorManagerDriver = std::make_unique<cMonitorManagerDriver>(listen);

    // 27 to 37: FX, the patch bay, RTA, dynamics, preamps, remote I/O,
    // metering, delay settings and the PEQ attributes.
    CreateFXManagers(dspManager);
    // The patch bay keeps its output polarity's region between its tables
    // and its talkback groups; the polarity object works on that region and
    // hands every change back to the patch bay.
    mChannelMapperDriver =
        std::make_unique<cChannelMapperUSBDriver>(usbManager, mStorage, this, rackLink, slotLinks, sceneFilter);
    // The patch bay driver is dereferenced here without a check, so this line has to stay behind
    // the one that creates it. The same holds for the RTA control and the dynamics manager below.
    mOutputPolarity = MakeNetObject<cOutputPolarity>(*mChannelMapperDriver->GetChannelMapper());
    // The analysers' filter banks are set before their control patches them.
    cRTAControlDriver::InitaliseAllRTA(mFPGAMonitorProc.get());
    mRTAControlDriver = std::make_unique<cRTAControlDriver>(RTAControlProtocol::RACK_RTA_CONTROL_NAME,
                                                            mChannelMapperDriver->GetChannelMapper(), mStorage);
    mDynamicsManager =
        MakeNetObject<cDynamicsManager>(mFPGADynProc.get(), mChannelMapperDriver->GetChannelMapper(), mStorage);
    // Both link steps hand the patch bay to their analogue input drivers, so they have to follow
    // its creation. The slot step also reads the card ids that the option card manager found,
    // which picks the registers of each slot's link.
    CreateRackLinkObjects(mainBoardIs17);
    CreateOptionCardSlotLinks();
    // Read on every tick; the analysers' frames go to their control.
    mMeteringDriver = std::make_unique<cMeteringDriver>(MeteringProtocol::METERING_SOURCES_NAME, usbManager);
    // The metering driver now holds a plain pointer into the RTA control. Teardown has to take it
    // back before the RTA control goes, because the metering driver lives longer.
    mMeteringDriver->SetRTAMeterDataProcessor(mRTAControlDriver->GetRTAMeterDataProcessor());
    mDelaySettings = MakeNetObject<cDelaySettings>(mStorage);
    mPEQAttributes[0] = MakeNetObject<cPEQAttributesNetObject>(ParametricEQProtocol::INPUT_ATTRIBUTES_NAME, mStorage, false);
    mPEQAttributes[1] = MakeNetObject<cPEQAttributesNetObject>(ParametricEQProtocol::MIX_ATTRIBUTES_NAME, mStorage, false);
    mPEQAttributes[2] = MakeNetObject<cPEQAttributesNetObject>(ParametricEQProtocol::MIX_2_ATTRIBUTES_NAME, mStorage, false);

    // 38 to 43: the channels, their intermediates and stereo links, the FX
    // return EQs and the mix side from the storage mark.
    CreateInputChannels();
    // The intermediates take their unit names from the channel objects and the stereo flags from
    // the copy that CreateInputChannels filled, so the channels have to be there first. Run the
    // other way round, the sets would find null channels and make nothing.
    CreateInputIntermediates();
    CreateFXReturnPEQ(dspManager);
    // The mark is the offset in the store at which the mix side begins, behind the input channels
    // and the FX return EQs and ahead of the first mix channel. A new stored object of the input
    // side belongs above this line and one of the mix side below it, or the mark would no longer
    // divide the two.
    mMixStorageMark = mStorage.GetNextFreeOffset();
    // Mix numbers run from 0 to NUMBER_OF_MIXES - 1, so with this argument no mix number reaches
    // the value given as the first reset mix. The value is passed unchanged to each mix channel.
    CreateMixChannels(NUMBER_OF_MIXES);
    // Walks the layout that CreateMixChannels has just stored in mMixLayout, so it cannot run
    // ahead of it.
    CreateMixIntermediates();
    // Every unit a gang links exists now.
    mChannelGanging->LinkGangs();

    // 44 to 58: the global objects.
    mDirectOutputGlobal = MakeNetObject<cDirectOutputGlobal>(mStorage);
    // Its store comes last, in CreateNetObjects.
    mMeteringSourcesGlobal = MakeNetObject<cMeteringSourcesGlobal>();
    mPreAmpOptionManager = MakeNetObject<cPreAmpOptionManager>(mStorage);
    // Asks the identification object on each request: the stereo pairs may
    // have changed since the channels were made.
    mGlobalGainTracking = MakeNetObject<cGlobalGainTrackingManager>([](int pair) {
        // The tests run from left to right, so the pair number is checked before it indexes the
        // flags. With no identification object, a negative pair or one past the last, the answer
        // is that the pair is not stereo.
        return gZKIdentification && pair >= 0 && pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS &&
               gZKIdentification->GetInputConfiguration().mStereo[pair] != 0;
    });
    mSceneSafeManager = MakeNetObject<cSceneSafeManager>(IOObjectNames::RACK_SCENE_SAFE_MANAGER, mStorage);
    // This attenuator belongs to talkback but is made here and not beside the talkback filter, so
    // its region in the store lies behind that of the scene safe manager. Moving the call next to
    // the filter would shift the regions in between.
    CreateTalkbackDigitalAttenuatorDriver(mStorage);
    // 50: every channel exists now, so the patch bay can tell each one
    // whether the inserts it has stored are in use; without this a restart
    // leaves every patched insert bypassed.
    ConnectChannelMapperSeams();
    mMeteringRepeater = MakeNetObject<cMeteringRepeaterBase>(MeteringProtocol::RACK_METERING_REPEATER_NAME, true,
                                                             MeteringProtocol::REPEATER_PARAMETERS);
    // The assignments are created on the finished repeater and name the metering and RTA objects
    // by their object names, not by pointer.
    mMeteringRepeater->CreateAssignments(MeteringProtocol::METERING_SOURCES_NAME, 0, false);
    mMeteringRepeater->CreateRTAAssignments(MeteringProtocol::RTA_CONTROL_NAME, 0, false);
    {
        sIPCtlrHolderConfiguration current;
        // The holder is given callbacks for both configurations, so what it reads follows the
        // identification object. This matters because its controller managers are made later, in
        // CreateNetObjects.
        current.mMixer = [] { return AudioCoreDMDetail::CurrentMixerConfiguration(); };
        current.mInput = [] {
            return gZKIdentification ? gZKIdentification->GetInputConfiguration() : sInputConfigurationSettings();
        };
        mIPControllerHolder = MakeNetObject<cIPCtlrStageBoxManagerHolder>(
            IPControllerHolderProtocol::RACK_HOLDER_NAME, *mCombinedRecallFilter, sceneFilter, current);
    }
    // Taken once by value for the source select controllers and the mic mixer. They get the
    // configuration of this moment, in contrast to the holder above, which asks each time.
    const sInputConfigurationSettings inputConfiguration =
        gZKIdentification ? gZKIdentification->GetInputConfiguration() : sInputConfigurationSettings();
    for (int c = 0; c < NUMBER_OF_SOURCE_SELECT_CONTROLLERS; ++c)
        mSourceSelectControllers[c] = MakeNetObject<cSourceSelectorController>(
            sAudioObjectName(SourceSelectorProtocol::CONTROLLER_NAME_FORMAT, c + 1).c_str(), mStorage, configuration,
            inputConfiguration);
    mAutoMicMixer = MakeNetObject<cAutoMicMixer>(mStorage, inputConfiguration, mFPGAInputProc.get(), usbManager);
    mRoleManager = MakeNetObject<cRoleManager>(mStorage);
    // Its block, then the 50 slot objects' blocks; then its worker thread.
    mExternalDeviceManager = MakeNetObject<cExternalDeviceManager>(mStorage);
    // The controller works on the manager through a plain pointer, so the manager is made first
    // here and deleted last in teardown. The pair for the networked receivers below keeps to the
    // same order.
    mExternalDeviceController = std::make_unique<cExternalDeviceController>(mExternalDeviceManager.get());
    // The same for the networked receivers.
    mSennheiserManager = MakeNetObject<cSennheiserMediaControlManager>(mStorage);
    mSennheiserController = std::make_unique<cSennheiserMediaControlDeviceController>(mSennheiserManager.get());
    mFDSPDiagnosticManager = MakeNetObject<cFDSPDiagnosticManager>(usbManager);

    // 59: the input mixer's links to the mic mixer and the patch bay.
    mInputMixerDriver->GetInputMixer()->CreateAssignments();
}

// Gives null before the patch bay driver is made and again once teardown has reset it. The
// destructor and StrondDeviceStatusChanged test for this, while code that runs between the two
// points can count on a driver being there.
cChannelMapper *cAudioCoreDM::GetChannelMapper() const
{
    return mChannelMapperDriver ? mChannelMapperDriver->GetChannelMapper() : nullptr;
}

// Makes one manager per table row, taking the name and the settings from the same index. The
// monitor names are written after creation and so replace whatever that manager had. MONITOR_NAMES
// is indexed up to MONITOR_COUNT without a test, so it needs at least that many entries.
void cAudioCoreDM::CreateNameColourManagers()
{
    using namespace AudioCoreDMDetail;
    for (int m = 0; m < NUMBER_OF_NAME_COLOUR_MANAGERS; ++m)
    {
        const sNameColourManagerSettings &settings = NAME_COLOUR_MANAGER_SETTINGS[m];
        mNameColourManagers[m] = MakeNetObject<cNameColourManager>(
            NAME_COLOUR_MANAGER_NAMES[m], settings.mChannels, settings.mColour, "", mStorage, settings.mStripType, 1);
    }
    // The monitors' names return on every start.
    for (UBYTE channel = 0; channel < NCP::MONITOR_COUNT; ++channel)
        mNameColourManagers[NCM_MONITOR]->SetChannelName(channel, MONITOR_NAMES[channel]);
}

// The index is an eNameColourManager value, for example 0 for the inputs and 12 for the monitors.
// A value outside the table gives null and does not read past the array.
cNameColourManager *cAudioCoreDM::GetNameColourManager(int index) const
{
    return index >= 0 && index < NUMBER_OF_NAME_COLOUR_MANAGERS ? mNameColourManagers[index].get() : nullptr;
}

// The monitor manager is left out, so a change of a monitor's name is not handed to the sender
// from here. Managers that do not exist yet are skipped, so the call has to come after they are
// made to have an effect.
void cAudioCoreDM::SetNameColourMIDIManager(cChannelNameMIDISender *manager)
{
    for (int m = 0; m < NUMBER_OF_NAME_COLOUR_MANAGERS; ++m)
        if (m != AudioCoreDMDetail::NCM_MONITOR && mNameColourManagers[m])
            mNameColourManagers[m]->SetStageBoxMIDIManager(manager);
}

// Hands the manager to the name managers and then to the filter and EQ units, each with the strip
// type and number under which its values are to be sent. It walks the objects that exist at the
// moment of the call, so a unit made afterwards has to be given the manager again; the pointer is
// kept in mStageBoxMIDIManager.
void cAudioCoreDM::SetStageBoxMIDIManager(cStageBoxMIDIManager *manager)
{
    mStageBoxMIDIManager = manager;
    SetNameColourMIDIManager(manager);
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        const cInputChannel *input = mInputChannels[n].get();
        if (!input)
            continue;
        // Both unit getters may give null, so an input without one of the units still passes the
        // manager to the other.
        if (cHighPassFilter *filter = input->GetHPFUnit())
            filter->SetStageBoxMIDIManager(manager, INPUT_CHANNEL, UBYTE(n));
        if (cParametricEQUnit *peq = input->GetParametricEQUnit())
            peq->SetStageBoxMIDIManager(manager, INPUT_CHANNEL, UBYTE(n));
    }
    const sMixerConfigurationSettings &configuration = AudioCoreDMDetail::RackMixerConfiguration();
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        const cMixChannel *channel = mMixChannels[mix].get();
        // A stereo strip's right side would send the left side's values again.
        if (!channel || (configuration.IsMixChannelStereo(UBYTE(mix)) && !configuration.IsMixChannelStereoLHS(UBYTE(mix))))
            continue;
        // The key turns the mix number into a strip type and a number within that type. A type of
        // 0 is treated as no strip at all, and the EQ of such a mix is given null in place of the
        // manager, so that it does not send under a meaningless strip.
        const sChannelStripKey key = configuration.GetChannelStripKeyFromMixNumber(UBYTE(mix));
        if (cParametricEQUnit *peq = channel->GetParametricEQUnit())
            peq->SetStageBoxMIDIManager(key.mChannelStripType != 0 ? manager : nullptr, key.mChannelStripType,
                                        key.mChannelStripNumber);
    }
    // The unit returned for an FX return is that of its left EQ. The right EQ is not given the
    // manager here, so a stereo return does not send its values twice.
    for (int fxReturn = 0; fxReturn < NUMBER_OF_FX; ++fxReturn)
        if (cParametricEQUnit *peq = GetFXReturnParametricEQUnit(UBYTE(fxReturn)))
            peq->SetStageBoxMIDIManager(manager, FX_RETURN_CHANNEL, UBYTE(fxReturn));
}

// Two FX units share a DSP, so units 2 and 3 both use DSP 1 and the start-up words are written to
// it once for each of them, with the same values. Without a DSP the manager is still made, with a
// null pointer, and the writes are skipped. The monitor manager driver is dereferenced for each
// unit and has to exist by now.
void cAudioCoreDM::CreateFXManagers(cDSPManager *dspManager)
{
    for (int fx = 0; fx < NUMBER_OF_FX; ++fx)
    {
        cDSPM5637x *dsp = dspManager ? dspManager->GetFxDSP(UBYTE(fx / 2)) : nullptr;
        mFXManagers[fx] = std::make_unique<cFXManagerDriver>(dsp, UBYTE(fx), mFXGlobalTapTempo.get(), mStorage,
                                                             mMonitorManagerDriver->GetMonitorManager());
        if (!dsp)
            continue;
        for (unsigned int address : AudioCoreDMDetail::FX_DSP_CLEARED_WORDS)
            dsp->WriteULONGXMem(address, 0);
        for (unsigned int address : AudioCoreDMDetail::FX_DSP_UNITY_WORDS)
            dsp->WriteULONGXMem(address, AudioCoreDMDetail::FX_DSP_UNITY);
    }
}

cFXManagerDriver *cAudioCoreDM::GetFXManagerDriver(int fx) const
{
    return fx >= 0 && fx < NUMBER_OF_FX ? mFXManagers[fx].get() : nullptr;
}

// The flag is turned round on its way: an inserted unit has its bypass switched off, and a unit
// that is no longer inserted has it switched on. A unit number outside the range is ignored.
void cAudioCoreDM::FXIsInserted(UBYTE fx, bool inserted)
{
    if (cFXManagerDriver *driver = GetFXManagerDriver(fx))
        driver->BypassWetDry(!inserted);
}

// The link and its device manager refer to each other, so the manager takes the link in its
// constructor and the link is given the manager afterwards. The three socket drivers are then
// built on the link, and Initialised comes last, when everything that uses the link is in place. A
// missing MAC address manager gives a base address of 0.
void cAudioCoreDM::CreateRackLinkObjects(bool mainBoardIs17)
{
    cChannelMapper *patchBay = GetChannelMapper();
    mMicPreDriver = std::make_unique<cStageBoxMicPreDriver>(mUSBManager, mStorage, patchBay);
    // The own links' driver: its net object publishes the offline boxes its
    // device manager is asked to load. It joins the board link once the
    // drivers that use it exist. Main board 17 leaves every other header's
    // address empty.
    const unsigned long long expanderMac =
        mMacAddressManager != nullptr ? mMacAddressManager->GetExpanderMacAddressBase() : 0;
    mRackLinkDriver = std::make_unique<cStrondDriver>(mUSBManager, StrondLinkProtocol::RACK_LINK_NAME, mStorage,
                                                      expanderMac, AudioCoreDMDetail::RACK_LINK_NUMBER, false,
                                                      mainBoardIs17);
    mRackLinkDevices = std::make_unique<cStageBoxStrondDeviceManager>(
        mRackLinkDriver.get(), this, AudioCoreDMDetail::RackMixerConfiguration());
    mRackLinkDriver->SetDeviceManager(mRackLinkDevices.get());
    // The own link carries 64 sockets each way: 32 digital pairs.
    constexpr UWORD RACK_LINK_SOCKETS = 64;
    mRackLinkAnalogueInputs = std::make_unique<cStageBoxStrondAnalogueInputDriver>(
        mRackLinkDriver.get(), mStorage, patchBay, IOObjectNames::RACK_STROND_ANALOGUE_INPUT, RACK_LINK_SOCKETS, false,
        0);
    mRackLinkDigitalInputs = std::make_unique<cStageBoxStrondDigitalInputDriver>(
        mRackLinkDriver.get(), mStorage, IOObjectNames::RACK_STROND_DIGITAL_INPUT, RACK_LINK_SOCKETS, false);
    mRackLinkDigitalOutputs = std::make_unique<cStageBoxStrondDigitalOutputDriver>(
        mRackLinkDriver.get(), mStorage, IOObjectNames::RACK_STROND_DIGITAL_OUTPUT, RACK_LINK_SOCKETS, false);
    mRackLinkDriver->Initialised();
}

cStrondDeviceManager *cAudioCoreDM::GetStrondDeviceManager() const { return mRackLinkDevices.get(); }

cAnalogueInputDriverBase *cAudioCoreDM::GetLocalPreampDriver() const
{
    return mMicPreDriver.get();
}

cAnalogueInputDriverBase *cAudioCoreDM::GetExpanderPreampDriver() const
{
    return mRackLinkAnalogueInputs.get();
}

// Slot -1 stands for the rack's own link and 0 upwards for the option card slots; other values
// give null. StrondDeviceStatusChanged relies on this numbering when it passes location - 1.
cStageBoxStrondAnalogueInputDriver *cAudioCoreDM::GetStrondAnalogueInputDriver(int slot) const
{
    if (slot < 0)
        return slot == -1 ? mRackLinkAnalogueInputs.get() : nullptr;
    return slot < NUMBER_OF_OPTION_SLOTS ? mSlotAnalogueInputs[slot].get() : nullptr;
}

// Numbers the links as the analogue getter does, with -1 for the rack's own link, so one slot
// value fetches matching drivers from the three getters.
cStageBoxStrondDigitalInputDriver *cAudioCoreDM::GetStrondDigitalInputDriver(int slot) const
{
    if (slot < 0)
        return slot == -1 ? mRackLinkDigitalInputs.get() : nullptr;
    return slot < NUMBER_OF_OPTION_SLOTS ? mSlotDigitalInputs[slot].get() : nullptr;
}

cStageBoxStrondDigitalOutputDriver *cAudioCoreDM::GetStrondDigitalOutputDriver(int slot) const
{
    if (slot < 0)
        return slot == -1 ? mRackLinkDigitalOutputs.get() : nullptr;
    return slot < NUMBER_OF_OPTION_SLOTS ? mSlotDigitalOutputs[slot].get() : nullptr;
}

// Picks the two register values and the linked flag for a slot from its card id. An id without a
// case of its own, such as 0 for an empty slot, is not linked but takes over the registers of the
// slot before it. With card 27 in slot 0 and slots 1 and 2 empty, slot 1 copies the values of slot
// 0 and slot 2 copies them from slot 1, so they pass through a row of empty slots.
cAudioCoreDM::sSlotLinkSettings cAudioCoreDM::SlotLinkSettingsForCard(UWORD cardId, int slotIndex,
                                                                      const sSlotLinkSettings &previous)
{
    sSlotLinkSettings settings;
    switch (cardId)
    {
    case 17:
    case 25:
        settings.mLinked = true;
        settings.mFirstValue = cPortBPlusStrondDriver::ZORVANE_FIRST_REGISTER;
        settings.mSecondValue = cPortBPlusStrondDriver::ZORVANE_SECOND_REGISTER;
        break;
    case 27:
        settings.mLinked = false;
        settings.mFirstValue = cPortBPlusStrondDriver::PX_LINK_FIRST_REGISTER;
        settings.mSecondValue = cPortBPlusStrondDriver::PX_LINK_SECOND_REGISTER;
        break;
    default:
        settings.mLinked = false;
        // The first slot has no slot before it, so it keeps the values of a default-constructed
        // settings object.
        if (slotIndex > 0)
        {
            settings.mFirstValue = previous.mFirstValue;
            settings.mSecondValue = previous.mSecondValue;
        }
        break;
    }
    return settings;
}

// Works in two passes. The first picks the settings and makes the link and the device manager for
// each slot, in rising order because the settings of one slot may come from the one before. The
// second builds the socket drivers on the finished links. The slot index counts from 0 while the
// link's object name counts from 1.
void cAudioCoreDM::CreateOptionCardSlotLinks()
{
    // Format strings of the three slots as peers know them: slot 2's
    // analogue inputs have no comma after the slot, and the outputs are
    // written with a small "port".
    static const char *const ANALOGUE[NUMBER_OF_OPTION_SLOTS] = {
        IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[0],
        IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[1],
        IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[2]};
    static const char *const DIGITAL_IN[NUMBER_OF_OPTION_SLOTS] = {
        IOObjectNames::RACK_SLOT_DIGITAL_INPUT[0],
        IOObjectNames::RACK_SLOT_DIGITAL_INPUT[1],
        IOObjectNames::RACK_SLOT_DIGITAL_INPUT[2]};
    static const char *const DIGITAL_OUT[NUMBER_OF_OPTION_SLOTS] = {
        IOObjectNames::RACK_SLOT_DIGITAL_OUTPUT[0],
        IOObjectNames::RACK_SLOT_DIGITAL_OUTPUT[1],
        IOObjectNames::RACK_SLOT_DIGITAL_OUTPUT[2]};
    constexpr int SLOT_CHANNELS = 128;

    sSlotLinkSettings previous;
    for (int s = 0; s < NUMBER_OF_OPTION_SLOTS; ++s)
    {
        // The card the option-card manager found in the slot, 0 for none.
        const UWORD cardId = mOptionCardManager ? mOptionCardManager->GetCardID(UBYTE(s)) : 0;
        mSlotLinkSettings[s] = SlotLinkSettingsForCard(cardId, s, previous);
        previous = mSlotLinkSettings[s];
        mSlotLinks[s] = std::make_unique<cPortBPlusStrondDriver>(
            mUSBManager, sAudioObjectName(StrondLinkProtocol::RACK_CARD_NAME_FORMAT, s + 1).c_str(), mStorage,
            cPortBPlusManager::RACK.mCardAddresses[s], UBYTE(s), mSlotLinkSettings[s].mFirstValue,
            mSlotLinkSettings[s].mSecondValue, mSlotLinkSettings[s].mLinked, mSocketTypes[s].get());
        // The link keeps this pointer to ask for its card, so teardown sets it back to null before
        // the option card manager is deleted.
        mSlotLinks[s]->SetPortBPlusManager(mOptionCardManager.get());
        mSlotLinkDevices[s] =
            std::make_unique<cStrondDeviceManager>(mSlotLinks[s].get(), true, UBYTE(s), mOptionCardManager.get(),
                                                   mSlotLinkSettings[s].mLinked);
        mSlotLinks[s]->SetDeviceManager(mSlotLinkDevices[s].get());
    }
    cChannelMapper *patchBay = GetChannelMapper();
    // Since the links were made in the loop above, the store holds the links' regions for the
    // three slots first and then the socket drivers' regions slot by slot. Merging the two loops
    // would interleave them and change the stored layout.
    for (int s = 0; s < NUMBER_OF_OPTION_SLOTS; ++s)
    {
        mSlotAnalogueInputs[s] = std::make_unique<cStageBoxStrondAnalogueInputDriver>(
            mSlotLinks[s].get(), mStorage, patchBay, ANALOGUE[s], SLOT_CHANNELS, true, UBYTE(s));
        mSlotDigitalInputs[s] = std::make_unique<cStageBoxStrondDigitalInputDriver>(
            mSlotLinks[s].get(), mStorage, DIGITAL_IN[s], SLOT_CHANNELS, true);
        mSlotDigitalOutputs[s] = std::make_unique<cStageBoxStrondDigitalOutputDriver>(
            mSlotLinks[s].get(), mStorage, DIGITAL_OUT[s], SLOT_CHANNELS, true);
        // Called once the link has its card manager, its device manager and its three socket
        // drivers.
        mSlotLinks[s]->Initialised();
    }
}

cStrondDriverBase *cAudioCoreDM::GetSlotLinkDriver(int slot) const
{
    return slot >= 0 && slot < NUMBER_OF_OPTION_SLOTS ? mSlotLinks[slot].get() : nullptr;
}

cPortBSocketType *cAudioCoreDM::GetPortBSocketType(int slot) const
{
    return slot >= 0 && slot < NUMBER_OF_OPTION_SLOTS ? mSocketTypes[slot].get() : nullptr;
}

// The links are made earlier in start-up than the selectors and can report before these exist, so
// the announcement is dropped until then.
void cAudioCoreDM::StrondDeviceStatusChanging(int location)
{
    if (mChannelSelectorManager)
        mChannelSelectorManager->StrondDeviceStatusChanging(location);
}

// Tells the selectors first, then the patch bay, then the analogue inputs of the link concerned.
// Location 2 becomes slot 1 and so reaches mSlotAnalogueInputs[1]. A location without a driver is
// traced, but by then the selectors and the patch bay have already been told of it.
void cAudioCoreDM::StrondDeviceStatusChanged(int location, const cStrondStatusManager::sStrondDeviceStatus &status)
{
    if (mChannelSelectorManager)
        mChannelSelectorManager->StrondDeviceStatusChanged(location);
    // Cards that lost digital assistance get unity trims back before the
    // inputs hand the patch bay the trims of the cards that keep it; the
    // patch bay is told of any location, and traces one it has not.
    if (cChannelMapper *mapper = GetChannelMapper())
        mapper->StrondDeviceStatusChanged(cStrondStatusManager::GetTrimReset(location, status));
    // Location 0 is the own link, 1 to 3 the option-card slots.
    cStageBoxStrondAnalogueInputDriver *inputs =
        location >= 0 ? GetStrondAnalogueInputDriver(location - 1) : nullptr;
    // Reached for a negative location, for one past the last slot and for a link whose input
    // driver does not exist.
    if (inputs == nullptr)
    {
        ERR_TRACE("Unhandled Strond Status Changed %d", location);
        return;
    }
    inputs->StrondDeviceStatusChanged();
}

// The result is a reference, so an index out of range needs an object that outlives the call. The
// static default serves for that and keeps the caller from having to test for null.
const cAudioCoreDM::sSlotLinkSettings &cAudioCoreDM::GetSlotLinkSettings(int slotIndex) const
{
    static const sSlotLinkSettings NONE;
    return slotIndex >= 0 && slotIndex < NUMBER_OF_OPTION_SLOTS ? mSlotLinkSettings[slotIndex] : NONE;
}

UWORD cAudioCoreDM::GetExternalTalkToPAFLAddress(int n) const
{
    return n >= 0 && n < NUMBER_OF_EXTERNAL_TALK_TO_PAFL ? mExternalTalkToPAFLAddress[n]
                                                         : cFPGAAudioProc::INVALID_ADDRESS;
}

// ---------------------------------------------------------------------------
// Talkback and FX returns

void cAudioCoreDM::CreateTalkbackHPF()
{
    // One band, calculated for 96 kHz and written to the monitor processor. The processor has to
    // exist before this runs for the filter to have a real coefficient address; without it the
    // base is 0. The intermediate is given the driver's object name and null for the second one,
    // because this filter has no right side.
    sParametricEQSettings settings;
    settings.mBands = 1;
    settings.mDivisor = 1.0;
    // The period is the reciprocal of the rate on the next line, so the two have to be changed
    // together.
    settings.mSamplePeriod = 1.0 / 96000.0;
    settings.mSampleRate = 96000.0;
    settings.mScale = 0x40000000;
    settings.mRecomputeOldStatuses = true;
    settings.mDriverEnabled = true;
    sParametricEQTarget target;
    target.mProcessor = mFPGAMonitorProc.get();
    target.mCoefficientBase = mFPGAMonitorProc ? mFPGAMonitorProc->GetTalkbackHPFCoefBaseAddress(0) : 0;
    mTalkbackHPFDriver = std::make_unique<cParametricEQDriver>(ParametricEQProtocol::TALKBACK_HPF_NAME, settings, target, mStorage);
    mTalkbackHPFIntermediate = MakeNetObject<cParametricEQIntermediate>(ParametricEQProtocol::TALKBACK_HPF_INTERMEDIATE_NAME, 1,
                                                                           ParametricEQProtocol::TALKBACK_HPF_NAME, nullptr);
}

// Runs in the reverse order of creation, so the intermediate is gone before the driver whose
// object it names.
void cAudioCoreDM::DestroyTalkbackHPF()
{
    mTalkbackHPFIntermediate.reset();
    mTalkbackHPFDriver.reset();
}

// The address is kept in the member as well as passed to the driver, so it can be looked up later.
// Without the monitor processor it is marked invalid, and the driver is still made, with a null
// processor.
void cAudioCoreDM::CreateTalkbackDigitalAttenuatorDriver(cNonVolatileStorageManager &storage)
{
    mTalkbackTrimAddress =
        mFPGAMonitorProc ? mFPGAMonitorProc->GetTalkbackTrimParamAddress(0) : cFPGAAudioProc::INVALID_ADDRESS;
    mTalkbackAttenuator =
        std::make_unique<cDigitalAttenuatorDriver>(TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME, nullptr, 0, storage,
                                                   mFPGAMonitorProc.get(), mTalkbackTrimAddress, false, true);
}

// Makes a left and a right EQ for each FX return and one intermediate that names both. Two returns
// share a DSP: the return with index 3 uses DSP 1 and, being odd, the bases 2664 for its left side
// and 2684 for its right, while its objects carry the number 4. Without a DSP manager the EQs are
// still made, with a null DSP.
void cAudioCoreDM::CreateFXReturnPEQ(cDSPManager *dspManager)
{
    sParametricEQSettings settings;
    settings.mBands = 4;
    settings.mDivisor = 8.0;
    // As with the talkback filter, the period has to stay the reciprocal of the rate; here both
    // stand for 48 kHz.
    settings.mSamplePeriod = 1.0 / 48000.0;
    settings.mSampleRate = 48000.0;
    settings.mScale = 0x7FFFFF;
    settings.mAttributesName = ParametricEQProtocol::INPUT_ATTRIBUTES_NAME;
    for (int r = 0; r < NUMBER_OF_FX; ++r)
    {
        sParametricEQTarget target;
        target.mDSP = dspManager ? dspManager->GetFxDSP(UBYTE(r / 2)) : nullptr;
        target.mDSPMailbox = AudioCoreDMDetail::FX_RETURN_EQ_MAILBOX;
        const sAudioObjectName left(ParametricEQProtocol::FX_RETURN_LEFT_PEQ_NAME, r + 1);
        const sAudioObjectName right(ParametricEQProtocol::FX_RETURN_RIGHT_PEQ_NAME, r + 1);
        target.mCoefficientBase =
            r % 2 == 0 ? AudioCoreDMDetail::FX_RETURN_EQ_EVEN_LEFT : AudioCoreDMDetail::FX_RETURN_EQ_ODD_LEFT;
        mFXReturnLeftEQ[r] = std::make_unique<cParametricEQDriver>(left.c_str(), settings, target, mStorage);
        // The target of the left driver is used again with only the base replaced, so the DSP and
        // the mailbox are the same for both sides. Leaving this step out would make the right EQ
        // write over the left one's coefficients.
        target.mCoefficientBase =
            r % 2 == 0 ? AudioCoreDMDetail::FX_RETURN_EQ_EVEN_RIGHT : AudioCoreDMDetail::FX_RETURN_EQ_ODD_RIGHT;
        mFXReturnRightEQ[r] = std::make_unique<cParametricEQDriver>(right.c_str(), settings, target, mStorage);
        mFXReturnEQIntermediates[r] = MakeNetObject<cParametricEQIntermediate>(
            sAudioObjectName(ParametricEQProtocol::FX_RETURN_PEQ_INTERMEDIATE_NAME, r + 1).c_str(), 4, left.c_str(),
            right.c_str());
    }
}

// Each intermediate goes before the two drivers whose objects it names. Resetting an empty entry
// does nothing, so the method may be called again.
void cAudioCoreDM::DestroyFXReturnPEQ()
{
    for (int r = 0; r < NUMBER_OF_FX; ++r)
    {
        mFXReturnEQIntermediates[r].reset();
        mFXReturnLeftEQ[r].reset();
        mFXReturnRightEQ[r].reset();
    }
}

// Answers with the unit of the left EQ, which stands for the whole return; the intermediate is the
// object that names both sides. Null means that the number is out of range, or that the EQs are
// not made yet or already gone.
cParametricEQUnit *cAudioCoreDM::GetFXReturnParametricEQUnit(UBYTE fxReturn) const
{
    if (fxReturn >= NUMBER_OF_FX || !mFXReturnLeftEQ[fxReturn])
        return nullptr;
    return mFXReturnLeftEQ[fxReturn]->GetUnit();
}

cHighPassFilter *cAudioCoreDM::GetInputHPFUnit(UBYTE input) const
{
    const cInputChannel *channel = GetInputChannel(input);
    return channel ? channel->GetHPFUnit() : nullptr;
}

cParametricEQUnit *cAudioCoreDM::GetInputParametricEQUnit(UBYTE input) const
{
    const cInputChannel *channel = GetInputChannel(input);
    return channel ? channel->GetParametricEQUnit() : nullptr;
}

cParametricEQUnit *cAudioCoreDM::GetMixParametricEQUnit(UBYTE mix) const
{
    const cMixChannel *channel = GetMixChannel(mix);
    return channel ? channel->GetParametricEQUnit() : nullptr;
}

// ---------------------------------------------------------------------------
// Input channels, their intermediates and stereo links

bool cAudioCoreDM::IsInputPairStereo(int pair) const
{
    return pair >= 0 && pair < NUMBER_OF_INPUTS / 2 && mInputStereo[pair] != 0;
}

// The work is split into passes because each one needs the one before it complete. Both channels
// of a pair have to exist before they are given pointers to each other, the stereo mode is set
// once the pairs are known, and the unit settings are pushed when the mode is right. Pushing
// earlier would send settings worked out for the wrong mode.
void cAudioCoreDM::CreateInputChannels()
{
    // As many bytes are copied as mInputStereo holds, so the identification's flags have to be of
    // the same element type and at least as many. Later calls of IsInputPairStereo read this copy,
    // not the identification's flags. With no identification object the cleared flags make each
    // pair mono.
    if (gZKIdentification)
        memcpy(mInputStereo, gZKIdentification->GetInputConfiguration().mStereo, sizeof(mInputStereo));
    else
        memset(mInputStereo, 0, sizeof(mInputStereo));

    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        mInputChannels[n] =
            std::make_unique<cInputChannel>(UBYTE(n), mStorage, mFPGAInputProc.get(), mFPGADelayUnit.get(),
                                            GetChannelMapper());
        // This is the right channel of a stereo pair, for example index 5 in pair 2. Its objects
        // are kept from informing others, which is left to the left channel.
        if (n % 2 == 1 && IsInputPairStereo(n / 2))
            mInputChannels[n]->SetAudioObjectsAllowInformOtherObjects(false);
    }
    for (int k = 0; k < NUMBER_OF_INPUTS / 2; ++k)
    {
        // Indexes 2 * k and 2 * k + 1 form pair k. The pointers are set for mono pairs too, so a
        // pair can change its mode later without being joined first.
        mInputChannels[2 * k]->SetPairedInputChannel(mInputChannels[2 * k + 1].get());
        mInputChannels[2 * k + 1]->SetPairedInputChannel(mInputChannels[2 * k].get());
    }
    for (int k = 0; k < NUMBER_OF_INPUTS / 2; ++k)
    {
        mInputChannels[2 * k]->SetStereoMode(IsInputPairStereo(k), false);
        mInputChannels[2 * k + 1]->SetStereoMode(IsInputPairStereo(k), false);
    }
    for (int n = 0; n < NUMBER_OF_INPUTS; n += 2)
    {
        // The left channel is pushed in either mode, the right one only when the pair is mono. In
        // a stereo pair the right channel gets no push of its own here.
        mInputChannels[n]->PushAllUnitSettings();
        if (!IsInputPairStereo(n / 2))
            mInputChannels[n + 1]->PushAllUnitSettings();
    }
}

cInputChannel *cAudioCoreDM::GetInputChannel(int input) const
{
    return input >= 0 && input < NUMBER_OF_INPUTS ? mInputChannels[input].get() : nullptr;
}

// Steps by one for a mono input and by two for a stereo pair. With pair 0 mono and pair 1 stereo
// it makes sets at 0 and 1, one set for both inputs at 2, and goes on at 4; the entries at 3 stay
// empty. Both inputs of a mono pair read the same flag, so a stereo set starts on an even index.
void cAudioCoreDM::CreateInputIntermediates()
{
    int n = 0;
    while (n < NUMBER_OF_INPUTS)
    {
        if (!IsInputPairStereo(n / 2))
        {
            CreateMonoInputIntermediates(UBYTE(n));
            n += 1;
        }
        else
        {
            // The attenuators and the ordering selects have no intermediate that could drive both
            // sides, so their parameters are linked directly from the left object to the right
            // one.
            LinkInputDattens(UBYTE(n), LINK_CREATE);
            LinkProcessingOrderingSelects(UBYTE(n), LINK_CREATE);
            CreateStereoInputIntermediates(UBYTE(n));
            n += 2;
        }
    }
}

// Takes an index from 0 and names the object with index + 1. For a mono channel the second unit is
// null.
cAudioCoreDM::tObject cAudioCoreDM::CreateDelayIntermediate(const char *format, int index, const char *unit,
                                                            const char *unit2)
{
    return MakeNetObject<cDelayIntermediate>(sAudioObjectName(format, index + 1).c_str(), unit, unit2);
}

void cAudioCoreDM::CreateMonoInputIntermediates(UBYTE input)
{
    if (input < NUMBER_OF_INPUTS && mInputChannels[input])
        CreateInputIntermediateSet(input, nullptr);
}

// Both halves have to exist. A left input at the last index has no neighbour to its right, and
// then nothing is made.
void cAudioCoreDM::CreateStereoInputIntermediates(UBYTE leftInput)
{
    if (leftInput + 1 < NUMBER_OF_INPUTS && mInputChannels[leftInput] && mInputChannels[leftInput + 1])
        CreateInputIntermediateSet(leftInput, mInputChannels[leftInput + 1].get());
}

// Makes the intermediates of one input, or of a stereo pair when the right channel is given. They
// are stored at the mono or left index and named with that index + 1, so a pair at inputs 2 and 3
// has its set at entry 2 with objects numbered 3. The caller has checked that the left channel
// exists, since it is dereferenced at once.
void cAudioCoreDM::CreateInputIntermediateSet(int n, const cInputChannel *right)
{
    const cInputChannel &left = *mInputChannels[n];
    auto l = [&](cInputChannel::eUnit u) { return left.GetUnitName(u); };
    // Without a right channel the second name is null, so the same lines below serve mono and
    // stereo sets.
    auto r = [&](cInputChannel::eUnit u) { return right ? right->GetUnitName(u) : nullptr; };
    // The name returned is a temporary that lasts to the end of the statement it is used in.
    // Taking c_str() inside the call is therefore valid, but storing that pointer for a later line
    // is not.
    auto name = [&](const char *format) { return sAudioObjectName(format, n + 1); };
    // The gate, its side-chain select and the EQ: a mono set has the EQ
    // first, a stereo set after them.
    auto eq = [&]() {
        mInputIntermediates[INPUT_INTERMEDIATE_PARAMETRIC_EQ][n] = MakeNetObject<cParametricEQIntermediate>(
            name(ParametricEQProtocol::INPUT_PEQ_INTERMEDIATE_NAME).c_str(), 4, l(cInputChannel::UNIT_PARAMETRIC_EQ),
            r(cInputChannel::UNIT_PARAMETRIC_EQ));
    };
    auto gate = [&]() {
        // The gate relays the mono or left unit only.
        mInputIntermediates[INPUT_INTERMEDIATE_GATE][n] = MakeNetObject<cGateIntermediate>(
            name(GateProtocol::INTERMEDIATE_NAME).c_str(), l(cInputChannel::UNIT_GATE));
        mInputIntermediates[INPUT_INTERMEDIATE_GATE_SIDE_CHAIN_SELECT][n] =
            MakeNetObject<cSideChainSelectIntermediate>(
                name(SideChainSelectProtocol::GATE_INTERMEDIATE_NAME).c_str(),
                l(cInputChannel::UNIT_GATE_SIDE_CHAIN_SOURCE), r(cInputChannel::UNIT_GATE_SIDE_CHAIN_SOURCE));
    };

    mInputIntermediates[INPUT_INTERMEDIATE_VIRTUAL_SOUND_CHECK][n] = MakeNetObject<cVirtualSoundCheckIntermediate>(
        name(ChannelObjectNames::VIRTUAL_SOUND_CHECK_INTERMEDIATE).c_str(), UBYTE(n), right != nullptr);
    // A stereo image needs two sides, so a mono input leaves this entry null and
    // GetInputIntermediate then returns null for it.
    if (right)
        mInputIntermediates[INPUT_INTERMEDIATE_STEREO_IMAGE][n] = MakeNetObject<cStereoImageIntermediate>(
            name(StereoImageProtocol::INTERMEDIATE_NAME).c_str(), UBYTE(n),
            l(cInputChannel::UNIT_STEREO_IMAGE), r(cInputChannel::UNIT_STEREO_IMAGE));
    mInputIntermediates[INPUT_INTERMEDIATE_PREAMP_MODEL][n] = MakeNetObject<cPreampModelIntermediate>(
        name(PreampModelProtocol::INTERMEDIATE_NAME).c_str(), l(cInputChannel::UNIT_PREAMP_MODEL),
        r(cInputChannel::UNIT_PREAMP_MODEL));
    mInputIntermediates[INPUT_INTERMEDIATE_HIGHPASS_FILTER][n] = MakeNetObject<cHighPassFilterIntermediate>(
        name(HighPassFilterProtocol::INTERMEDIATE_NAME).c_str(), l(cInputChannel::UNIT_HIGHPASS_FILTER),
        r(cInputChannel::UNIT_HIGHPASS_FILTER));
    mInputIntermediates[INPUT_INTERMEDIATE_LOWPASS_FILTER][n] = MakeNetObject<cParametricEQIntermediate>(
        name(ParametricEQProtocol::INPUT_LPF_INTERMEDIATE_NAME).c_str(), 1, l(cInputChannel::UNIT_LOWPASS_FILTER),
        r(cInputChannel::UNIT_LOWPASS_FILTER));
    mInputIntermediates[INPUT_INTERMEDIATE_GATE_SIDE_CHAIN_FILTER][n] = MakeNetObject<cSideChainPEQIntermediate>(
        name(ParametricEQProtocol::GATE_SIDE_CHAIN_INTERMEDIATE_NAME).c_str(), 2, l(cInputChannel::UNIT_GATE_SIDE_CHAIN_FILTER),
        r(cInputChannel::UNIT_GATE_SIDE_CHAIN_FILTER));
    // The two orders differ, and the calls must not be merged into one: the sequence in which the
    // objects are made would change for one of the modes.
    if (right)
    {
        gate();
        eq();
    }
    else
    {
        eq();
        gate();
    }
    mInputIntermediates[INPUT_INTERMEDIATE_COMPRESSOR][n] = MakeNetObject<cCompressorIntermediate>(
        name(CompressorProtocol::INPUT_INTERMEDIATE_NAME).c_str(), l(cInputChannel::UNIT_COMPRESSOR),
        r(cInputChannel::UNIT_COMPRESSOR));
    mInputIntermediates[INPUT_INTERMEDIATE_COMPRESSOR_SIDE_CHAIN_SELECT][n] =
        MakeNetObject<cSideChainSelectIntermediate>(
            name(SideChainSelectProtocol::INPUT_COMPRESSOR_INTERMEDIATE_NAME).c_str(),
            l(cInputChannel::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE), r(cInputChannel::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE));
    mInputIntermediates[INPUT_INTERMEDIATE_INSERT_1][n] = MakeNetObject<cInsertIntermediate>(
        name(InsertProtocol::INPUT_1_INTERMEDIATE_NAME).c_str(), l(cInputChannel::UNIT_INSERT_1),
        r(cInputChannel::UNIT_INSERT_1));
    mInputIntermediates[INPUT_INTERMEDIATE_INSERT_2][n] = MakeNetObject<cInsertIntermediate>(
        name(InsertProtocol::INPUT_2_INTERMEDIATE_NAME).c_str(), l(cInputChannel::UNIT_INSERT_2),
        r(cInputChannel::UNIT_INSERT_2));
    mInputIntermediates[INPUT_INTERMEDIATE_DELAY][n] = CreateDelayIntermediate(
        DelayProtocol::INPUT_INTERMEDIATE_NAME, n, l(cInputChannel::UNIT_DELAY), r(cInputChannel::UNIT_DELAY));
}

void cAudioCoreDM::DestroyInputIntermediates()
{
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
        for (int k = 0; k < NUMBER_OF_INPUT_INTERMEDIATES; ++k)
            mInputIntermediates[k][n].reset();
}

// Null is a normal answer for a valid index as well: the right input of a stereo pair has no set
// of its own, and a mono input has no stereo image. Callers that want the pair's object have to
// ask with the left index.
cNetObject *cAudioCoreDM::GetInputIntermediate(eInputIntermediate kind, int input) const
{
    if (kind < 0 || kind >= NUMBER_OF_INPUT_INTERMEDIATES || input < 0 || input >= NUMBER_OF_INPUTS)
        return nullptr;
    return mInputIntermediates[kind][input].get();
}

// Queues one parameter link between two objects that are named by path; nothing is linked in this
// method itself. The request is dropped with a trace when there is no system builder, and without
// one when either path is refused. The remove argument goes straight into the command, so one
// method serves both to make and to undo a link.
void cAudioCoreDM::QueueStereoLink(const char *source, const char *destination, UWORD parameter, UBYTE remove)
{
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder to link \"%s\" to \"%s\"", source, destination);
        return;
    }
    sParameterLinkingCommand command;
    if (!command.SetSourcePath(source) || !command.SetDestinationPath(destination))
        return;
    // The same number is used at both ends because the two objects are of the same kind, the left
    // and the right copy of one unit.
    command.mSourceParam = parameter;
    command.mDestParam = parameter;
    command.mSync = 1;
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

// Queues one link per attenuator parameter. The index counts from 0 and the names from 1, so
// leftInput = 4 links object 5 to object 6. The last input has no right neighbour and is refused.
// To undo the links, call it with the same input and the remove value.
void cAudioCoreDM::LinkInputDattens(UBYTE leftInput, UBYTE remove)
{
    if (leftInput + 1 >= NUMBER_OF_INPUTS)
        return;
    const char *format = cInputChannel::UnitNameFormat(cInputChannel::UNIT_DIGITAL_ATTENUATOR);
    const sAudioObjectName left(format, leftInput + 1);
    const sAudioObjectName right(format, leftInput + 2);
    for (int p = 0; p < AudioCoreDMDetail::DATT_LINKED_PARAMETERS; ++p)
        QueueStereoLink(left.c_str(), right.c_str(), UWORD(AudioCoreDMDetail::DATT_FIRST_LINKED_PARAMETER + p), remove);
}

// Follows the same numbering as LinkInputDattens but has a single parameter to link.
void cAudioCoreDM::LinkProcessingOrderingSelects(UBYTE leftInput, UBYTE remove)
{
    if (leftInput + 1 >= NUMBER_OF_INPUTS)
        return;
    const char *format = cInputChannel::UnitNameFormat(cInputChannel::UNIT_PROCESSING_ORDERING_SELECT);
    QueueStereoLink(sAudioObjectName(format, leftInput + 1).c_str(), sAudioObjectName(format, leftInput + 2).c_str(),
                    AudioCoreDMDetail::ORDERING_SELECT_LINKED_PARAMETER, remove);
}

// The two names differ in the side text alone. For the first stereo aux, numberInType 0, both are
// built from "Stereo Aux" and the number 1, with "Left" and "Right". Links are made here but not
// removed.
void cAudioCoreDM::LinkMixDattens(UBYTE numberInType, const char *typeName)
{
    const char *format = cMixChannel::UnitNameFormat(cMixChannel::UNIT_DIGITAL_ATTENUATOR);
    const sAudioObjectName left(format, typeName, numberInType + 1, AudioCoreDMDetail::SIDE_LEFT);
    const sAudioObjectName right(format, typeName, numberInType + 1, AudioCoreDMDetail::SIDE_RIGHT);
    for (int p = 0; p < AudioCoreDMDetail::DATT_LINKED_PARAMETERS; ++p)
        QueueStereoLink(left.c_str(), right.c_str(), UWORD(AudioCoreDMDetail::DATT_FIRST_LINKED_PARAMETER + p),
                        LINK_CREATE);
}

// ---------------------------------------------------------------------------
// Mix layout, mix channels, send source selects and mix intermediates

void cAudioCoreDM::LayOutMixes(const sMixerConfigurationSettings &configuration, std::vector<sMixLayoutEntry> &mixes,
                               std::vector<sSendSourceSelectEntry> &buses)
{
    // Fills two lists of plain data, from which the mix channels, the send source selects and the
    // mix intermediates are made later. Indexes are handed out in the order of the calls below, so
    // that order decides which mix number a channel gets. With 2 mono groups, 1 stereo group and 1
    // mono FX send, mixes 0 and 1 are the mono groups, 2 and 3 the halves of the stereo group, and
    // 4 is an unused mix whose bus 4 is called Mono FX with number 1.
    mixes.clear();
    buses.clear();
    bool overflowTraced = false;
    // Refuses further mixes once the list is full and traces it once per layout, however many are
    // left out. A refused mix does not get a bus either, so the list of buses cannot grow past
    // NUMBER_OF_MIXES.
    auto fits = [&]() {
        if (mixes.size() < size_t(NUMBER_OF_MIXES))
            return true;
        if (!overflowTraced)
            ERR_TRACE("Mixer configuration needs more than %d mixes; the rest is left out", NUMBER_OF_MIXES);
        overflowTraced = true;
        return false;
    };
    // One mix, with its send source select when `busText` is set.
    auto add = [&](const char *type, int numberInType, const char *side, bool stereo, int manager, const char *busText,
                   int busNumber, bool main, const char *busSide) {
        if (!fits())
            return;
        sMixLayoutEntry entry;
        entry.mMix = UBYTE(mixes.size());
        entry.mTypeName = type;
        entry.mNumberInType = UBYTE(numberInType);
        entry.mSideText = side;
        entry.mStereo = stereo;
        entry.mNameColourManager = manager;
        entry.mMain = main;
        // Compares pointers, not text, so a caller has to pass the TYPE_UNUSED constant itself for
        // the mix to count as a placeholder.
        entry.mPlaceholder = type == AudioCoreDMDetail::TYPE_UNUSED;
        if (busText)
        {
            sSendSourceSelectEntry bus;
            // Buses are counted on their own. Up to the matrices each mix brings a bus and both
            // indexes agree; the matrices are the first mixes without one, and their bus index
            // stays at the entry's default.
            bus.mBus = UBYTE(buses.size());
            bus.mTypeText = busText;
            bus.mNumber = UBYTE(busNumber + 1);
            bus.mSideText = busSide;
            entry.mBus = int(buses.size());
            buses.push_back(bus);
        }
        mixes.push_back(entry);
    };
    auto addMono = [&](const char *type, int count, int manager, bool send) {
        for (int i = 0; i < count; ++i)
            add(type, i, AudioCoreDMDetail::SIDE_NONE, false, manager, send ? type : nullptr, i, false,
                AudioCoreDMDetail::SIDE_NONE);
    };
    auto addStereo = [&](const char *type, int count, int manager, bool send) {
        for (int i = 0; i < count; ++i)
        {
            add(type, i, AudioCoreDMDetail::SIDE_LEFT, true, manager, send ? type : nullptr, i, false,
                AudioCoreDMDetail::SIDE_LEFT);
            // The manager value -1 leaves the right half without a name and colour manager, which
            // CreateLaidOutMix turns into a null pointer. The left half carries the manager for
            // the pair.
            add(type, i, AudioCoreDMDetail::SIDE_RIGHT, true, -1, send ? type : nullptr, i, false,
                AudioCoreDMDetail::SIDE_RIGHT);
        }
    };
    auto addMonoMain = [&](int number) {
        add(AudioCoreDMDetail::TYPE_MAIN, number, AudioCoreDMDetail::SIDE_NONE, false, AudioCoreDMDetail::NCM_MAIN,
            AudioCoreDMDetail::TYPE_MAIN, number, true, AudioCoreDMDetail::SIDE_NONE);
    };
    auto addStereoMain = [&](int number, int rightManager) {
        add(AudioCoreDMDetail::TYPE_MAIN, number, AudioCoreDMDetail::SIDE_LEFT, true, AudioCoreDMDetail::NCM_MAIN,
            AudioCoreDMDetail::TYPE_MAIN, number, true, AudioCoreDMDetail::SIDE_LEFT);
        add(AudioCoreDMDetail::TYPE_MAIN, number, AudioCoreDMDetail::SIDE_RIGHT, true, rightManager,
            AudioCoreDMDetail::TYPE_MAIN, number, true, AudioCoreDMDetail::SIDE_RIGHT);
    };

    addMono("Mono Group", configuration.mNumberOfMonoGroups, AudioCoreDMDetail::NCM_MONO_GROUP, true);
    addStereo("Stereo Group", configuration.mNumberOfStereoGroups, AudioCoreDMDetail::NCM_STEREO_GROUP, true);
    // An FX send takes up a mix number but its mix is a placeholder; the FX name and number belong
    // to its bus. The placeholder is numbered by its position in the list, so two unused mixes do
    // not get the same object names.
    for (int i = 0; i < configuration.mNumberOfMonoFXSends; ++i)
        add(AudioCoreDMDetail::TYPE_UNUSED, int(mixes.size()), AudioCoreDMDetail::SIDE_NONE, false, -1, "Mono FX", i,
            false, AudioCoreDMDetail::SIDE_NONE);
    addMono("Mono Aux", configuration.mNumberOfMonoAuxes, AudioCoreDMDetail::NCM_MONO_AUX, true);
    for (int i = 0; i < configuration.mNumberOfStereoFXSends; ++i)
    {
        add(AudioCoreDMDetail::TYPE_UNUSED, int(mixes.size()), AudioCoreDMDetail::SIDE_NONE, false, -1, "Stereo FX", i,
            false, AudioCoreDMDetail::SIDE_LEFT);
        add(AudioCoreDMDetail::TYPE_UNUSED, int(mixes.size()), AudioCoreDMDetail::SIDE_NONE, false, -1, "Stereo FX", i,
            false, AudioCoreDMDetail::SIDE_RIGHT);
    }
    addStereo("Stereo Aux", configuration.mNumberOfStereoAuxes, AudioCoreDMDetail::NCM_STEREO_AUX, true);

    const int mode = configuration.mMainMixMode;
    const bool stereoMain = configuration.mMainLRStereo;
    // LR gives mains 0 and 1, the other modes in the range add the monos 2 and 3, and 5.1 adds 4
    // and 5. A stereo main uses one number for two mixes, so 5.1 with a stereo main yields 0 Left,
    // 0 Right, 2, 3, 4 Left and 4 Right. The range test depends on the order of the mode values.
    if (mode >= MAIN_MIX_MODE_LR && mode <= MAIN_MIX_MODE_LCR_PLUS)
    {
        if (stereoMain)
            addStereoMain(0, -1);
        else
        {
            addMonoMain(0);
            addMonoMain(1);
        }
        if (mode != MAIN_MIX_MODE_LR)
        {
            addMonoMain(2);
            addMonoMain(3);
        }
        if (mode == MAIN_MIX_MODE_5P1_SURROUND)
        {
            // The right half of the second stereo main takes the main
            // manager too, as peers expect.
            if (stereoMain)
                addStereoMain(4, AudioCoreDMDetail::NCM_MAIN);
            else
            {
                addMonoMain(4);
                addMonoMain(5);
            }
        }
    }
    else if (mode != MAIN_MIX_MODE_NONE)
    {
        ERR_TRACE("Unhandled main mix mode %d: no main mixes laid out", mode);
    }

    addStereo("PAFL", configuration.mNumberOfPAFLs, -1, true);
    addMono("Mono Matrix", configuration.mNumberOfMonoMatrices, AudioCoreDMDetail::NCM_MONO_MATRIX, false);
    addStereo("Stereo Matrix", configuration.mNumberOfStereoMatrices, AudioCoreDMDetail::NCM_STEREO_MATRIX, false);

    // Pads the list so that each mix number has an entry and CreateMixChannels makes a channel for
    // it. The loop condition is the same test that add makes, so add cannot refuse here and the
    // loop ends. The padding has no bus.
    while (mixes.size() < size_t(NUMBER_OF_MIXES))
        add(AudioCoreDMDetail::TYPE_UNUSED, int(mixes.size()), AudioCoreDMDetail::SIDE_NONE, false, -1, nullptr, 0,
            false, AudioCoreDMDetail::SIDE_NONE);
    // Fills the buses that no mix claimed, at least as many as there are matrices. Their number is
    // the position + 1, which keeps the names of their select objects apart.
    while (buses.size() < size_t(NUMBER_OF_MIXES))
    {
        sSendSourceSelectEntry bus;
        bus.mBus = UBYTE(buses.size());
        bus.mTypeText = AudioCoreDMDetail::TYPE_UNUSED;
        bus.mNumber = UBYTE(buses.size() + 1);
        bus.mSideText = AudioCoreDMDetail::SIDE_NONE;
        bus.mPlaceholder = true;
        buses.push_back(bus);
    }
    buses.resize(size_t(NUMBER_OF_MIXES));
}

// Lays out the mixes from the current configuration and makes the objects for them in mix order,
// each mix channel followed by its bus select. busNumber ends one past the last bus that belongs
// to a mix, so the final loop makes the selects of the padding buses. The layout is kept in
// members for CreateMixIntermediates.
void cAudioCoreDM::CreateMixChannels(UBYTE firstResetMix)
{
    LayOutMixes(AudioCoreDMDetail::CurrentMixerConfiguration(), mMixLayout, mBusLayout);
    UBYTE mixNumber = 0;
    UBYTE busNumber = 0;
    while (mixNumber < NUMBER_OF_MIXES && mixNumber < mMixLayout.size())
    {
        if (mMixLayout[mixNumber].mMain)
            CreateMainMixChannels(mixNumber, busNumber, firstResetMix);
        else
            CreateLaidOutMix(mixNumber++, busNumber, firstResetMix);
    }
    for (int b = busNumber; b < NUMBER_OF_MIXES; ++b)
        CreateSendSourceSelect(mBusLayout[size_t(b)]);
}

// Takes the whole run of main mixes that starts at mixNumber and moves both counters on by
// reference. The caller has already tested that the first entry is a main mix, so at least one is
// used up and the caller's loop cannot stall.
void cAudioCoreDM::CreateMainMixChannels(UBYTE &mixNumber, UBYTE &busNumber, UBYTE firstResetMix)
{
    while (mixNumber < NUMBER_OF_MIXES && mixNumber < mMixLayout.size() && mMixLayout[mixNumber].mMain)
        CreateLaidOutMix(mixNumber++, busNumber, firstResetMix);
}

// Makes the mix channel first and then the select of its bus, so the two kinds of object alternate
// in the store. A mix without a bus, such as a matrix, leaves busNumber where it was. The mixes
// have to be made in layout order for busNumber to end up right.
void cAudioCoreDM::CreateLaidOutMix(UBYTE mixNumber, UBYTE &busNumber, UBYTE firstResetMix)
{
    const sMixLayoutEntry &entry = mMixLayout[mixNumber];
    cNetObject *manager = entry.mNameColourManager >= 0 ? mNameColourManagers[entry.mNameColourManager].get() : nullptr;
    mMixChannels[mixNumber] = std::make_unique<cMixChannel>(mixNumber, manager, mStorage, entry.mNumberInType,
                                                            entry.mTypeName, mFPGAMixProc.get(), mFPGADelayUnit.get(),
                                                            GetChannelMapper(), firstResetMix, entry.mSideText);
    if (entry.mBus >= 0)
    {
        const sSendSourceSelectEntry &bus = mBusLayout[size_t(entry.mBus)];
        CreateSendSourceSelect(bus);
        busNumber = UBYTE(bus.mBus + 1);
    }
}

// Each select is given the input mixer driver, which therefore has to be made earlier. Teardown
// deletes the selects with the mix channels, before that driver.
void cAudioCoreDM::CreateSendSourceSelect(const sSendSourceSelectEntry &bus)
{
    mSendSourceSelects[bus.mBus] = std::make_unique<cSendSourceSelectDriver>(
        sAudioObjectName(ChannelObjectNames::SEND_SOURCE_SELECT, bus.mTypeText, bus.mNumber, bus.mSideText).c_str(),
        bus.mBus, mStorage, mInputMixerDriver.get(), false);
}

void cAudioCoreDM::DestroyMixChannels()
{
    AudioCoreDMDetail::ResetAll(mMixChannels);
    AudioCoreDMDetail::ResetAll(mSendSourceSelects);
}

cMixChannel *cAudioCoreDM::GetMixChannel(int mix) const
{
    return mix >= 0 && mix < NUMBER_OF_MIXES ? mMixChannels[mix].get() : nullptr;
}

// Returns the net object inside the driver, not the driver itself, and null for a bus that is out
// of range or has no driver.
cNetObject *cAudioCoreDM::GetSendSourceSelect(int bus) const
{
    return bus >= 0 && bus < NUMBER_OF_MIXES && mSendSourceSelects[bus] ? mSendSourceSelects[bus]->GetAudioObject()
                                                                         : nullptr;
}

void cAudioCoreDM::CreateMixIntermediates()
{
    // The same walk as the layout: one set per mono mix or stereo pair of
    // the named types, none for FX sends and unused mixes.
    for (const sMixLayoutEntry &entry : mMixLayout)
    {
        // The right half of a pair is told by its odd mix number, so a stereo pair has to start on
        // an even one: mixes 2 and 3 give one set, made at 2. The counts of mono mixes laid out
        // ahead of a stereo pair have to add up to an even number for this to hold.
        if (entry.mPlaceholder || (entry.mStereo && entry.mMix % 2 == 1))
            continue;
        CreateMixIntermediatesForMixType(entry.mMix, entry.mStereo, entry.mNumberInType, entry.mTypeName);
        // The mix attenuators have no intermediate in the set either, so the two sides of a pair
        // are linked directly.
        if (entry.mStereo)
            LinkMixDattens(entry.mNumberInType, entry.mTypeName);
    }
}

// Two numberings meet here. The units are named by type, number within the type and side, the
// intermediates by the mix number. If mix 6 is the left half of the first stereo aux, the units
// are Stereo Aux 1 Left and Right, while the intermediates carry the number 7. A stereo pair that
// would reach past the last mix is refused.
void cAudioCoreDM::CreateMixIntermediatesForMixType(UBYTE mix, bool stereo, UBYTE numberInType, const char *typeName)
{
    if (mix >= NUMBER_OF_MIXES || (stereo && mix + 1 >= NUMBER_OF_MIXES))
        return;
    const int number = numberInType + 1;
    auto unit = [&](cMixChannel::eUnit u, const char *side) {
        return sAudioObjectName(cMixChannel::UnitNameFormat(u), typeName, number, side);
    };
    auto name = [&](const char *format) { return sAudioObjectName(format, mix + 1); };
    const char *firstSide = stereo ? AudioCoreDMDetail::SIDE_LEFT : AudioCoreDMDetail::SIDE_NONE;
    // A reference to the member table and not a copy, so the assignments below store the objects
    // in mMixIntermediates.
    tObject(&set)[NUMBER_OF_MIX_INTERMEDIATES][NUMBER_OF_MIXES] = mMixIntermediates;

    // The right-hand names are built for a mono mix too, but null is passed in their place. As
    // named locals they last to the end of the method, unlike the temporaries used further down.
    const sAudioObjectName peqLeft = unit(cMixChannel::UNIT_PARAMETRIC_EQ, firstSide);
    const sAudioObjectName peqRight = unit(cMixChannel::UNIT_PARAMETRIC_EQ, AudioCoreDMDetail::SIDE_RIGHT);
    set[MIX_INTERMEDIATE_PARAMETRIC_EQ][mix] =
        MakeNetObject<cParametricEQIntermediate>(name(ParametricEQProtocol::MIX_PEQ_INTERMEDIATE_NAME).c_str(), 4,
                                                    peqLeft.c_str(), stereo ? peqRight.c_str() : nullptr);
    const sAudioObjectName geqLeft = unit(cMixChannel::UNIT_GRAPHIC_EQ, firstSide);
    const sAudioObjectName geqRight = unit(cMixChannel::UNIT_GRAPHIC_EQ, AudioCoreDMDetail::SIDE_RIGHT);
    set[MIX_INTERMEDIATE_GRAPHIC_EQ][mix] =
        MakeNetObject<cGraphicEqIntermediate>(name(GraphicEQProtocol::INTERMEDIATE_NAME).c_str(),
                                                 geqLeft.c_str(), stereo ? geqRight.c_str() : nullptr);
    const sAudioObjectName compressorLeft = unit(cMixChannel::UNIT_COMPRESSOR, firstSide);
    const sAudioObjectName compressorRight = unit(cMixChannel::UNIT_COMPRESSOR, AudioCoreDMDetail::SIDE_RIGHT);
    set[MIX_INTERMEDIATE_COMPRESSOR][mix] = MakeNetObject<cCompressorIntermediate>(
        name(CompressorProtocol::MIX_INTERMEDIATE_NAME).c_str(), compressorLeft.c_str(),
        stereo ? compressorRight.c_str() : nullptr);
    set[MIX_INTERMEDIATE_COMPRESSOR_SIDE_CHAIN_SELECT][mix] = MakeNetObject<cSideChainSelectIntermediate>(
        name(SideChainSelectProtocol::MIX_COMPRESSOR_INTERMEDIATE_NAME).c_str(),
        unit(cMixChannel::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE, firstSide).c_str(),
        stereo ? unit(cMixChannel::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE, AudioCoreDMDetail::SIDE_RIGHT).c_str()
               : nullptr);
    set[MIX_INTERMEDIATE_INSERT][mix] = MakeNetObject<cInsertIntermediate>(
        name(InsertProtocol::MIX_INTERMEDIATE_NAME).c_str(), unit(cMixChannel::UNIT_INSERT, firstSide).c_str(),
        stereo ? unit(cMixChannel::UNIT_INSERT, AudioCoreDMDetail::SIDE_RIGHT).c_str() : nullptr);
    set[MIX_INTERMEDIATE_DELAY][mix] = CreateDelayIntermediate(
        DelayProtocol::MIX_INTERMEDIATE_NAME, mix, unit(cMixChannel::UNIT_DELAY, firstSide).c_str(),
        stereo ? unit(cMixChannel::UNIT_DELAY, AudioCoreDMDetail::SIDE_RIGHT).c_str() : nullptr);
}

void cAudioCoreDM::DestroyMixIntermediates()
{
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        for (int k = 0; k < NUMBER_OF_MIX_INTERMEDIATES; ++k)
            mMixIntermediates[k][m].reset();
}

// A valid mix can give null as well, since the right half of a stereo pair and the placeholder
// mixes have no set.
cNetObject *cAudioCoreDM::GetMixIntermediate(eMixIntermediate kind, int mix) const
{
    if (kind < 0 || kind >= NUMBER_OF_MIX_INTERMEDIATES || mix < 0 || mix >= NUMBER_OF_MIXES)
        return nullptr;
    return mMixIntermediates[kind][mix].get();
}

// ---------------------------------------------------------------------------
// Teardown

void cAudioCoreDM::DestroyAudioCoreObjects()
{
    // The ties between the patch bay and the channels are cut first, while both sides still exist.
    // What follows is not the exact reverse of creation, so a new object needs its own place here:
    // before whatever it holds a pointer to.
    DisconnectChannelMapperSeams();
    AudioCoreDMDetail::ResetAll(mSourceSelectControllers);
    // The controller brings down its worker thread and has to go before the manager, whose slots
    // that thread works on. The next pair follows the same rule.
    mExternalDeviceController.reset();
    mExternalDeviceManager.reset();
    mSennheiserController.reset();
    mSennheiserManager.reset();
    mIPControllerHolder.reset();
    mMeteringRepeater.reset();
    mSceneSafeManager.reset();
    mPreAmpOptionManager.reset();
    mGlobalGainTracking.reset();
    mMeteringSourcesGlobal.reset();
    mDirectOutputGlobal.reset();
    // The three groups of intermediates go while the channels whose units they name are still
    // there.
    DestroyInputIntermediates();
    DestroyFXReturnPEQ();
    DestroyMixIntermediates();
    // The dynamics manager and the RTA control were both given the patch bay, so both are deleted
    // ahead of it.
    mDynamicsManager.reset();
    // The metering driver lives until further down, so its pointer into the RTA control is taken
    // away before that object is deleted. Otherwise the next tick could write frames into freed
    // memory.
    if (mMeteringDriver)
        mMeteringDriver->SetRTAMeterDataProcessor(nullptr);
    mRTAControlDriver.reset();
    // The channels and units below never call the mapper on their way out.
    mChannelMapperDriver.reset();
    mOutputPolarity.reset();
    // The input channels and the mix channels were given the FPGA processors and the delay unit,
    // so they have to go before those.
    AudioCoreDMDetail::ResetAll(mInputChannels);
    DestroyMixChannels();
    AudioCoreDMDetail::ResetAll(mPEQAttributes);
    mSignalGeneratorDriver.reset();
    mDelaySettings.reset();
    AudioCoreDMDetail::ResetAll(mExternalTalkToPAFL);
    mMeteringDriver.reset();
    mMonitorManagerDriver.reset();
    mMonitorMixerDriver.reset();
    // The four mixers were given the DCA object and, in part, the ganging, follow-pan and MCA
    // objects, so these are deleted after them.
    mInputMixerDriver.reset();
    mMixMixerDriver.reset();
    mFXMixerDriver.reset();
    mFXSendMixerDriver.reset();
    // The FX managers hold the tap tempo object, which follows them.
    AudioCoreDMDetail::ResetAll(mFXManagers);
    mFXGlobalTapTempo.reset();
    mChannelGanging.reset();
    mFollowPanSettings.reset();
    mDCALevelsAndMutes.reset();
    mMCADeltaManager.reset();
    // The input, mix, mixer, monitor and delay objects in this run were built on the one FPGA
    // link, so the link is deleted behind them.
    mFPGAInputProc.reset();
    mFPGAMixProc.reset();
    mFPGAMixer.reset();
    mFPGAMonitorProc.reset();
    mFPGADelayUnit.reset();
    mFPGADriver.reset();
    // The slot links ask the port manager for their cards until it goes.
    for (std::unique_ptr<cPortBPlusStrondDriver> &link : mSlotLinks)
        if (link)
            link->SetPortBPlusManager(nullptr);
    mOptionCardManager.reset();
    mHSLinkStatusDriver.reset();
    mMainPAFLGains.reset();
    AudioCoreDMDetail::ResetAll(mNameColourManagers);
    mIOCustomNameManager.reset();
    DestroyTalkbackHPF();
    mTalkbackAttenuator.reset();
    mMicPreDriver.reset();
    mRackLinkDigitalOutputs.reset();
    mRackLinkDigitalInputs.reset();
    mRackLinkAnalogueInputs.reset();
    // The link was given its device manager through SetDeviceManager, so it goes first and that
    // pointer stays valid until the link's own end.
    mRackLinkDriver.reset();
    mRackLinkDevices.reset();
    // In each slot the socket drivers go before the link they were built on, and the link before
    // its device manager, as with the rack's own link.
    for (int s = 0; s < NUMBER_OF_OPTION_SLOTS; ++s)
    {
        mSlotDigitalOutputs[s].reset();
        mSlotDigitalInputs[s].reset();
        mSlotAnalogueInputs[s].reset();
        mSlotLinks[s].reset();
        mSlotLinkDevices[s].reset();
    }
    // The slot links tell their socket types of boxes until they go.
    AudioCoreDMDetail::ResetAll(mSocketTypes);
    mAutoMicMixer.reset();
    mRoleManager.reset();
    mFDSPDiagnosticManager.reset();
}
