// The rack's audio core: creates, names, links and owns every audio object
// of the rack in one fixed order (the order fixes the layout of the rack's
// non-volatile store), and destroys them in a fixed order.
//
// Names are protocol identifiers: peers, strips, scenes and the editor's
// remote links find the objects by them, character for character.
//
// Create and delete under the dispatch lock, as part of the rack root's
// construction and teardown. The configurations come from gZKIdentification
// (the blank-store defaults, all inputs mono, when there is none).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/StrondStatusManager.h"

#include <QtGlobal>
#include <memory>
#include <vector>

class cAudioCoreConfigurationListener;
class cAudioObject;
class cChannelGangingMaster;
class cExternalDeviceController;
class cExternalDeviceManager;
class cSennheiserMediaControlDeviceController;
class cSennheiserMediaControlManager;
class cChannelSelectorManager;
class cDCALevelsAndMutes;
class cDSPManager;
class cFXSendMixerDriver;
class cEthernetSwitchSetup;
class cFollowPanSettings;
class cFPGADelayUnit;
class cDynamicsManager;
class cFPGADynProc;
class cFPGAInputProc;
class cChannelMapper;
class cChannelMapperUSBDriver;
class cFPGAMixer;
class cFXMixerDriver;
class cMainPAFLGains;
class cMCADeltaManager;
class cMonitorManagerDriver;
class cMonitorMixerDriver;
class cMixMixerDriver;
class cInputMixerDriver;
class cDigitalAttenuatorDriver;
class cFPGAMixProc;
class cFPGAMonitorProc;
class cSignalGeneratorDriver;
class cSendSourceSelectDriver;
class cInputChannel;
class cMixChannel;
class cMixFPGAHSLinkStatusDriver;
class cChannelNameMIDISender;
class cStageBoxMIDIManager;
class cNameColourManager;
class cMeterLevelTodBConvertLookup;
class cMeteringDriver;
class cMeteringRepeaterBase;
class cNetObject;
class cAutoMicMixer;
class cRoleManager;
class cRTAControlDriver;
class cMeteringSourcesGlobal;
class cSceneSafeManager;
class cNonVolatileStorageManager;
class cParametricEQDriver;
class cParametricEQUnit;
class cHighPassFilter;
class cAnalogueInputDriverBase;
class cPEQAttributesNetObject;
class cIPCtlrStageBoxManagerHolder;
class cStageBoxMacAddressManager;
class cStageBoxSceneSafesOrRecallFilter;
class cPortBSocketType;
class cStrondDeviceManager;
class cStageBoxMicPreDriver;
class cStageBoxStrondAnalogueInputDriver;
class cStageBoxStrondDeviceManager;
class cStageBoxStrondDigitalInputDriver;
class cStageBoxStrondDigitalOutputDriver;
class cStrondDriver;
class cPortBPlusManager;
class cPortBPlusStrondDriver;
class cStrondDriverBase;
class cUSBDriverFDSP;
class cUSBManager;
struct sMixerConfigurationSettings;
struct sInputConfigurationSettings;
struct sInputSceneSafeRecallFilter;
struct sMixSceneSafeRecallFilter;
struct sFXSceneSafeRecallFilter;
struct sFXSendSceneSafeRecallFilter;
struct sChannelStripKey;
struct sStageBoxOtherSceneSafeRecallFilter;
struct sIOSceneSafeRecallFilter;
class cChannelMapperInsertTargets;
class cChannelMapperOptionCards;
class cFXGlobalTapTempo;
class cFXManagerDriver;
class cDirectOutputGlobal;
class cDirectOutputDriver;

class cAudioCoreDM
{
public:
    static constexpr UBYTE AUDIO_CORE_READY_PIN = 73;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int NUMBER_OF_FX = FXUnitProtocol::NUMBER_OF_FX_UNITS;
    static constexpr int NUMBER_OF_NAME_COLOUR_MANAGERS = 13;
    static constexpr int NUMBER_OF_OPTION_SLOTS = 3;
    static constexpr int NUMBER_OF_SOURCE_SELECT_CONTROLLERS = SourceSelectorProtocol::NUMBER_OF_CONTROLLERS;
    static constexpr int NUMBER_OF_DYNAMICS_UNITS = DynamicsUnitProtocol::NUMBER_OF_UNITS;
    static constexpr int NUMBER_OF_EXTERNAL_TALK_TO_PAFL = 8;
    static constexpr UBYTE LINK_CREATE = 0;
    static constexpr UBYTE LINK_REMOVE = 255;
    // The size of the metering repeater's block.
    static constexpr int METERING_REPEATER_SIZE = 3528;

    // Input intermediates, one set per mono input or stereo pair.
    enum eInputIntermediate
    {
        INPUT_INTERMEDIATE_VIRTUAL_SOUND_CHECK = 0,
        INPUT_INTERMEDIATE_STEREO_IMAGE,
        INPUT_INTERMEDIATE_PREAMP_MODEL,
        INPUT_INTERMEDIATE_HIGHPASS_FILTER,
        INPUT_INTERMEDIATE_LOWPASS_FILTER,
        INPUT_INTERMEDIATE_GATE_SIDE_CHAIN_FILTER,
        INPUT_INTERMEDIATE_GATE,
        INPUT_INTERMEDIATE_GATE_SIDE_CHAIN_SELECT,
        INPUT_INTERMEDIATE_PARAMETRIC_EQ,
        INPUT_INTERMEDIATE_COMPRESSOR,
        INPUT_INTERMEDIATE_COMPRESSOR_SIDE_CHAIN_SELECT,
        INPUT_INTERMEDIATE_INSERT_1,
        INPUT_INTERMEDIATE_INSERT_2,
        INPUT_INTERMEDIATE_DELAY,
        NUMBER_OF_INPUT_INTERMEDIATES
    };
    // Mix intermediates, one set per mono mix or stereo pair.
    enum eMixIntermediate
    {
        MIX_INTERMEDIATE_PARAMETRIC_EQ = 0,
        MIX_INTERMEDIATE_GRAPHIC_EQ,
        MIX_INTERMEDIATE_COMPRESSOR,
        MIX_INTERMEDIATE_COMPRESSOR_SIDE_CHAIN_SELECT,
        MIX_INTERMEDIATE_INSERT,
        MIX_INTERMEDIATE_DELAY,
        NUMBER_OF_MIX_INTERMEDIATES
    };

    // One mix number as the mixer configuration lays it out.
    struct sMixLayoutEntry
    {
        UBYTE mMix = 0;
        const char *mTypeName = "";
        UBYTE mNumberInType = 0;
        const char *mSideText = "";
        bool mStereo = false;        // half of a pair (left on the even mix)
        bool mPlaceholder = false;   // an FX send's or an unused mix number
        int mNameColourManager = -1; // index into the 13 managers, or none
        int mBus = -1;               // its send source select's bus, or none
        bool mMain = false;
    };
    // One bus's send source select.
    struct sSendSourceSelectEntry
    {
        UBYTE mBus = 0;
        const char *mTypeText = "";
        UBYTE mNumber = 0; // printed as is (already counted from 1)
        const char *mSideText = "";
        bool mPlaceholder = false;
    };
    // The link of an option-card slot, by the card it holds.
    struct sSlotLinkSettings
    {
        bool mLinked = false;
        UWORD mFirstValue = 0;
        UWORD mSecondValue = 0;
    };

    // `slotLinks` points at the three option-card slot status managers.
    // `usbManager`, `dspManager`, `macAddressManager`, the status managers
    // and `ethernetSwitch` may be null (no board, no Ethernet switch).
    cAudioCoreDM(cUSBManager *usbManager, cDSPManager *dspManager, cNonVolatileStorageManager &storage,
                 const cStageBoxSceneSafesOrRecallFilter &sceneFilter, cStageBoxMacAddressManager *macAddressManager,
                 cStrondStatusManager *rackLink, cStrondStatusManager **slotLinks, bool mainBoardIs17,
                 cEthernetSwitchSetup *ethernetSwitch);
    virtual ~cAudioCoreDM();
    cAudioCoreDM(const cAudioCoreDM &) = delete;
    cAudioCoreDM &operator=(const cAudioCoreDM &) = delete;

    // Lets the option-card manager create the net objects of the cards in
    // the three slots; the rack root calls it last in its start-up. The
    // global meter pick-off points take their region of the store here.
    void CreateNetObjects(cNonVolatileStorageManager &storage);

    // The slot link for a card id: 17 and 25 linked (2304, 2560), 27 not
    // linked (1792, 2048); any other card not linked, slot 0 with (0, 0),
    // later slots with the values of the slot before.
    static sSlotLinkSettings SlotLinkSettingsForCard(UWORD cardId, int slotIndex, const sSlotLinkSettings &previous);
    // The mix layout of a configuration: 64 mix numbers, 64 buses.
    static void LayOutMixes(const sMixerConfigurationSettings &configuration, std::vector<sMixLayoutEntry> &mixes,
                            std::vector<sSendSourceSelectEntry> &buses);

    // Channel level.
    void CreateInputIntermediates();
    void CreateMonoInputIntermediates(UBYTE input);
    void CreateStereoInputIntermediates(UBYTE leftInput);
    void DestroyInputIntermediates();
    void CreateMixChannels(UBYTE firstResetMix);
    void CreateMainMixChannels(UBYTE &mixNumber, UBYTE &busNumber, UBYTE firstResetMix);
    void DestroyMixChannels();
    void CreateMixIntermediates();
    void CreateMixIntermediatesForMixType(UBYTE mix, bool stereo, UBYTE numberInType, const char *typeName);
    void DestroyMixIntermediates();
    void LinkInputDattens(UBYTE leftInput, UBYTE remove);
    void LinkProcessingOrderingSelects(UBYTE leftInput, UBYTE remove);
    void LinkMixDattens(UBYTE numberInType, const char *typeName);

    void CreateTalkbackHPF();
    void CreateTalkbackDigitalAttenuatorDriver(cNonVolatileStorageManager &storage);
    void CreateFXReturnPEQ(cDSPManager *dspManager);
    void DestroyFXReturnPEQ();
    void DestroyTalkbackHPF();
    // FX return 0 to 15: the parametric EQ unit behind its left driver.
    cParametricEQUnit *GetFXReturnParametricEQUnit(UBYTE fxReturn) const;
    // Input 0 to 127's filter and EQ units and mix 0 to 63's EQ unit; null
    // for another number or a channel not built.
    cHighPassFilter *GetInputHPFUnit(UBYTE input) const;
    cParametricEQUnit *GetInputParametricEQUnit(UBYTE input) const;
    cParametricEQUnit *GetMixParametricEQUnit(UBYTE mix) const;

    // What the audio core holds.
    cUSBDriverFDSP *GetFPGADriver() const { return mFPGADriver.get(); }
    cMixFPGAHSLinkStatusDriver *GetHSLinkStatusDriver() const { return mHSLinkStatusDriver.get(); }
    cFPGAMixer *GetFPGAMixer() const { return mFPGAMixer.get(); }
    cInputMixerDriver *GetInputMixerDriver() const { return mInputMixerDriver.get(); }
    cFXMixerDriver *GetFXMixerDriver() const { return mFXMixerDriver.get(); }
    cMixMixerDriver *GetMixMixerDriver() const { return mMixMixerDriver.get(); }
    cDCALevelsAndMutes *GetDCALevelsAndMutes() const { return mDCALevelsAndMutes.get(); }
    cFXSendMixerDriver *GetFXSendMixerDriver() const { return mFXSendMixerDriver.get(); }
    // The rack's 64 local preamps and the 64 of the expander on its link;
    // null until their drivers exist.
    // The 64 local preamps and the inputs of the rack's own link, which
    // MIDI reaches.
    cAnalogueInputDriverBase *GetLocalPreampDriver() const;
    cAnalogueInputDriverBase *GetExpanderPreampDriver() const;
    cMainPAFLGains *GetMainPAFLGains() const { return mMainPAFLGains.get(); }
    cMCADeltaManager *GetMCADeltaManager() const { return mMCADeltaManager.get(); }
    cMonitorMixerDriver *GetMonitorMixerDriver() const { return mMonitorMixerDriver.get(); }
    cMonitorManagerDriver *GetMonitorManagerDriver() const { return mMonitorManagerDriver.get(); }
    // "Channel Ganging": told of new mixer and input stereo configurations.
    cChannelGangingMaster *GetChannelGanging() const { return mChannelGanging.get(); }
    // The patch bay, null once torn down.
    cChannelMapper *GetChannelMapper() const;
    cChannelSelectorManager *GetChannelSelectorManager() const { return mChannelSelectorManager.get(); }
    // The option-card port: the cards of the rack's three slots.
    cPortBPlusManager *GetPortBPlusManager() const { return mOptionCardManager.get(); }
    cFPGAInputProc *GetFPGAInputProc() const { return mFPGAInputProc.get(); }
    cFPGAMixProc *GetFPGAMixProc() const { return mFPGAMixProc.get(); }
    cFPGADynProc *GetFPGADynProc() const { return mFPGADynProc.get(); }
    cDynamicsManager *GetDynamicsManager() const { return mDynamicsManager.get(); }
    cRTAControlDriver *GetRTAControlDriver() const { return mRTAControlDriver.get(); }
    cFPGAMonitorProc *GetFPGAMonitorProc() const { return mFPGAMonitorProc.get(); }
    cFXGlobalTapTempo *GetFXGlobalTapTempo() const { return mFXGlobalTapTempo.get(); }
    // FX units 0..15; null for any other.
    cFXManagerDriver *GetFXManagerDriver(int fx) const;
    // Not inserted, an FX unit runs fully wet; inserted, with its own wet
    // and dry gains.
    void FXIsInserted(UBYTE fx, bool inserted);
    // The FX return mixer and the FX send mixer follow the patch bay's
    // short return and short send of FX unit `fx`.
    void FXHasShortReturn(UBYTE fx, bool shortReturn);
    void FXHasShortSend(UBYTE fx, bool shortSend);
    cFPGADelayUnit *GetFPGADelayUnit() const { return mFPGADelayUnit.get(); }
    cInputChannel *GetInputChannel(int input) const;
    cMixChannel *GetMixChannel(int mix) const;
    cNetObject *GetSendSourceSelect(int bus) const;
    // The rack's own remote I/O link and the links behind its three
    // option-card slots (slot 0 to 2); null for another slot.
    cStrondDriver *GetRackLinkDriver() const { return mRackLinkDriver.get(); }
    cStrondDriverBase *GetSlotLinkDriver(int slot) const;
    // The device manager of the rack's own links, which keeps its offline
    // boxes.
    cStrondDeviceManager *GetStrondDeviceManager() const;
    cStageBoxStrondDeviceManager *GetStageBoxStrondDeviceManager() const { return mRackLinkDevices.get(); }
    // The rack's local preamps and the drivers of the own link (slot -1) and
    // of option-card slots 0 to 2; null for another slot.
    cStageBoxMicPreDriver *GetMicPreDriver() const { return mMicPreDriver.get(); }
    cStageBoxStrondAnalogueInputDriver *GetStrondAnalogueInputDriver(int slot) const;
    cStageBoxStrondDigitalInputDriver *GetStrondDigitalInputDriver(int slot) const;
    cStageBoxStrondDigitalOutputDriver *GetStrondDigitalOutputDriver(int slot) const;
    // Slot 0 to 2's socket types; null for another slot.
    cPortBSocketType *GetPortBSocketType(int slot) const;
    // A box at a rack location (0 the own links, 1 to 3 the slots) changes:
    // the channel selectors move the preamp links of the channels it feeds.
    // Once the box's new status is known the patch bay also puts the input
    // trims of its cards back to unity where they lost digital assistance;
    // a location beyond 3 is traced and skipped.
    void StrondDeviceStatusChanging(int location);
    void StrondDeviceStatusChanged(int location, const cStrondStatusManager::sStrondDeviceStatus &status);
    // Manager 0 (inputs) to 12 (monitors), in creation order.
    cNameColourManager *GetNameColourManager(int index) const;
    // Hands the rack's MIDI manager to the name and colour managers of strip
    // types 1 to 13 (the monitor manager sends no MIDI).
    void SetNameColourMIDIManager(cChannelNameMIDISender *manager);
    // Hands the rack's MIDI manager (null: none) to the name and colour
    // managers and to every input's high-pass filter and parametric EQ, each
    // mix's and each FX return's parametric EQ; mix channels made again for
    // a new configuration get it too.
    void SetStageBoxMIDIManager(cStageBoxMIDIManager *manager);
    cNetObject *GetInputIntermediate(eInputIntermediate kind, int input) const;
    cNetObject *GetMixIntermediate(eMixIntermediate kind, int mix) const;
    const std::vector<sMixLayoutEntry> &GetMixLayout() const { return mMixLayout; }
    const sSlotLinkSettings &GetSlotLinkSettings(int slotIndex) const;
    // The store's next free offset when the mix channels were created.
    qint64 GetMixStorageMark() const { return mMixStorageMark; }
    // The coefficient address each attenuator on the monitor processor got.
    UWORD GetExternalTalkToPAFLAddress(int n) const;
    UWORD GetTalkbackTrimAddress() const { return mTalkbackTrimAddress; }

    // --- Reconfiguration, filters and channel names --------------------
    // (AudioCoreReconfiguration.cpp.) Dispatch thread, inside the message
    // that changed the configuration; the new one is already current.
    void NewMixerConfiguration(const sMixerConfigurationSettings &old);
    // Re-creates the mix channels and send source selects at the mix
    // storage mark; mixes from FirstMixToReset on take their defaults.
    void CreateAndResetMixChannels(const sMixerConfigurationSettings &old);
    // The first mix whose place in the layout (type, number within the
    // type, side) differs between the two configurations; 64 when none.
    static UBYTE FirstMixToReset(const sMixerConfigurationSettings &old, const sMixerConfigurationSettings &now);
    void NewInputStereoConfiguration(const sInputConfigurationSettings &old);
    // Every input channel takes its pair's current stereo mode.
    void SetInputStereoPairings(bool reconfiguring);
    // The combined recall filter (global safes, `filter`, the role's) handed
    // to every owner; a manual update's scope to the name managers.
    void SetRecallFilters(const cStageBoxSceneSafesOrRecallFilter &filter, UBYTE roleId);
    void SetUpdateFilters(const cStageBoxSceneSafesOrRecallFilter &filter);
    void InputRecallFilterChanged(UBYTE input, const sInputSceneSafeRecallFilter &record);
    void MixRecallFilterChanged(UBYTE mix, const sMixSceneSafeRecallFilter &record);
    // FX unit `fx` and both halves of its return EQ.
    void FXRecallFilterChanged(UBYTE fx, const sFXSceneSafeRecallFilter &record);
    // FX send record `fxSend`: the send points of that send's buses and its
    // name, by the current numbers of mono and stereo FX sends.
    void FXSendRecallFilterChanged(UBYTE fxSend, const sFXSendSceneSafeRecallFilter &record);
    void OtherRecallFilterChanged(const sStageBoxOtherSceneSafeRecallFilter &record);
    // A preamp's safe by socket: the rack's own 64 preamps; the own link's
    // 64 with their digital pairs (an even socket names pair socket / 2);
    // an option-card slot's (0 to 2) 128 the same way.
    void IORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter &record);
    void StrondIORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter &record);
    void PortBPlusStrondIORecallFilterChanged(UBYTE slot, UBYTE socket, const sIOSceneSafeRecallFilter &record);
    const cStageBoxSceneSafesOrRecallFilter &GetCombinedRecallFilter() const { return *mCombinedRecallFilter; }
    // Names and colours by strip; no manager for the strip: null or 0.
    const char *GetChannelName(const sChannelStripKey &key) const;
    void SetChannelName(const sChannelStripKey &key, const char *name);
    UBYTE GetChannelColour(const sChannelStripKey &key) const;
    void SetChannelColour(const sChannelStripKey &key, UBYTE colour);
    // The editor's switch while a real unit is connected: the offline core
    // does not repeat the follow-on actions the unit performs itself. GUI
    // thread; takes the dispatch lock.
    void SetSuppressEditorLocalDependencies(bool suppress, bool sennheiserFlag);
    bool IsSuppressingEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }
    // Told last by both reconfigurations; null for none. Not owned.
    void SetConfigurationListener(cAudioCoreConfigurationListener *listener) { mConfigurationListener = listener; }
    // "RirizOdu IP Ctlr Manager Holder".
    cIPCtlrStageBoxManagerHolder *GetIPCtlrManagerHolder() const { return mIPControllerHolder.get(); }
    void AssignInputInsert1(UBYTE input, bool assigned, bool internalReturn);
    void AssignInputInsert2(UBYTE input, bool assigned, bool internalReturn);
    void AssignMixInsert(UBYTE mix, bool assigned, bool internalReturn);
    void MuteExternalInput(UBYTE mix, SWORD gain);
    void UnMuteExternalInput(UBYTE mix);
    cDirectOutputGlobal *GetDirectOutputGlobal() const;
    cDirectOutputDriver *GetDirectOutputDriver(int input) const;

private:
    using tObject = tNetObjectPtr<cNetObject>;

    void CreateAudioCoreObjects(cUSBManager *usbManager, cDSPManager *dspManager,
                                const cStageBoxSceneSafesOrRecallFilter &sceneFilter, cStrondStatusManager *rackLink,
                                cStrondStatusManager **slotLinks, bool mainBoardIs17,
                                cEthernetSwitchSetup *ethernetSwitch);
    void DestroyAudioCoreObjects();
    void CreateNameColourManagers();
    void CreateFXManagers(cDSPManager *dspManager);
    void CreateRackLinkObjects(bool mainBoardIs17);
    void CreateOptionCardSlotLinks();
    void CreateInputChannels();
    // The intermediates of input n, mono (`right` null) or with its right
    // partner.
    void CreateInputIntermediateSet(int n, const cInputChannel *right);
    // Mix `mixNumber` of the layout with its send source select, if any.
    void CreateLaidOutMix(UBYTE mixNumber, UBYTE &busNumber, UBYTE firstResetMix);
    void CreateSendSourceSelect(const sSendSourceSelectEntry &bus);
    tObject CreateDelayIntermediate(const char *format, int index, const char *unit, const char *unit2);
    void QueueStereoLink(const char *source, const char *destination, UWORD parameter, UBYTE remove);
    bool IsInputPairStereo(int pair) const;
    // Hands the patch bay the seams the audio core serves, once every
    // channel exists, and has it assign every channel's inserts from the
    // stored patch; takes the seams back before the channels go.
    void ConnectChannelMapperSeams();
    void DisconnectChannelMapperSeams();
    int NameColourManagerForStrip(const sChannelStripKey &key, UBYTE &channel) const;

    cNonVolatileStorageManager &mStorage;
    cStageBoxMacAddressManager *mMacAddressManager;
    cUSBManager *mUSBManager;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mCombinedRecallFilter;

    tObject mZerodBInput;
    // The meter table; gMeterTodBLookup while it is this one's.
    std::unique_ptr<cMeterLevelTodBConvertLookup> mMeterTodBLookup;
    tNetObjectPtr<cChannelSelectorManager> mChannelSelectorManager;
    tNetObjectPtr<cPortBSocketType> mSocketTypes[NUMBER_OF_OPTION_SLOTS];
    std::unique_ptr<cMixFPGAHSLinkStatusDriver> mHSLinkStatusDriver;
    std::unique_ptr<cPortBPlusManager> mOptionCardManager;
    tNetObjectPtr<cNameColourManager> mNameColourManagers[NUMBER_OF_NAME_COLOUR_MANAGERS];
    tObject mIOCustomNameManager;
    std::unique_ptr<cUSBDriverFDSP> mFPGADriver;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    tNetObjectPtr<cMainPAFLGains> mMainPAFLGains;
    tNetObjectPtr<cDCALevelsAndMutes> mDCALevelsAndMutes;
    tNetObjectPtr<cMCADeltaManager> mMCADeltaManager;
    tNetObjectPtr<cChannelGangingMaster> mChannelGanging;
    tNetObjectPtr<cFollowPanSettings> mFollowPanSettings;
    std::unique_ptr<cInputMixerDriver> mInputMixerDriver;
    std::unique_ptr<cFXMixerDriver> mFXMixerDriver;
    std::unique_ptr<cFXSendMixerDriver> mFXSendMixerDriver;
    std::unique_ptr<cFPGAMixProc> mFPGAMixProc;
    std::unique_ptr<cMixMixerDriver> mMixMixerDriver;
    std::unique_ptr<cFPGAInputProc> mFPGAInputProc;
    std::unique_ptr<cFPGADynProc> mFPGADynProc;
    std::unique_ptr<cFPGAMonitorProc> mFPGAMonitorProc;
    std::unique_ptr<cMonitorMixerDriver> mMonitorMixerDriver;
    std::unique_ptr<cDigitalAttenuatorDriver> mExternalTalkToPAFL[NUMBER_OF_EXTERNAL_TALK_TO_PAFL];
    UWORD mExternalTalkToPAFLAddress[NUMBER_OF_EXTERNAL_TALK_TO_PAFL] = {};
    std::unique_ptr<cSignalGeneratorDriver> mSignalGeneratorDriver;
    tNetObjectPtr<cFXGlobalTapTempo> mFXGlobalTapTempo;
    std::unique_ptr<cParametricEQDriver> mTalkbackHPFDriver;
    tObject mTalkbackHPFIntermediate;
    std::unique_ptr<cFPGADelayUnit> mFPGADelayUnit;
    std::unique_ptr<cMonitorManagerDriver> mMonitorManagerDriver;
    std::unique_ptr<cFXManagerDriver> mFXManagers[NUMBER_OF_FX];
    std::unique_ptr<cChannelMapperUSBDriver> mChannelMapperDriver;
    tObject mOutputPolarity;
    std::unique_ptr<cRTAControlDriver> mRTAControlDriver;
    tNetObjectPtr<cDynamicsManager> mDynamicsManager;
    std::unique_ptr<cStageBoxMicPreDriver> mMicPreDriver;
    std::unique_ptr<cStageBoxStrondDeviceManager> mRackLinkDevices;
    std::unique_ptr<cStrondDriver> mRackLinkDriver;
    std::unique_ptr<cStageBoxStrondAnalogueInputDriver> mRackLinkAnalogueInputs;
    std::unique_ptr<cStageBoxStrondDigitalInputDriver> mRackLinkDigitalInputs;
    std::unique_ptr<cStageBoxStrondDigitalOutputDriver> mRackLinkDigitalOutputs;
    std::unique_ptr<cStrondDeviceManager> mSlotLinkDevices[NUMBER_OF_OPTION_SLOTS];
    std::unique_ptr<cPortBPlusStrondDriver> mSlotLinks[NUMBER_OF_OPTION_SLOTS];
    sSlotLinkSettings mSlotLinkSettings[NUMBER_OF_OPTION_SLOTS];
    std::unique_ptr<cStageBoxStrondAnalogueInputDriver> mSlotAnalogueInputs[NUMBER_OF_OPTION_SLOTS];
    std::unique_ptr<cStageBoxStrondDigitalInputDriver> mSlotDigitalInputs[NUMBER_OF_OPTION_SLOTS];
    std::unique_ptr<cStageBoxStrondDigitalOutputDriver> mSlotDigitalOutputs[NUMBER_OF_OPTION_SLOTS];
    // The meter reader and its "Metering Sources".
    std::unique_ptr<cMeteringDriver> mMeteringDriver;
    tObject mDelaySettings;
    tNetObjectPtr<cPEQAttributesNetObject> mPEQAttributes[3];

    std::unique_ptr<cInputChannel> mInputChannels[NUMBER_OF_INPUTS];
    UBYTE mInputStereo[NUMBER_OF_INPUTS / 2] = {};
    tObject mInputIntermediates[NUMBER_OF_INPUT_INTERMEDIATES][NUMBER_OF_INPUTS];

    std::unique_ptr<cParametricEQDriver> mFXReturnLeftEQ[NUMBER_OF_FX];
    std::unique_ptr<cParametricEQDriver> mFXReturnRightEQ[NUMBER_OF_FX];
    tObject mFXReturnEQIntermediates[NUMBER_OF_FX];

    qint64 mMixStorageMark = 0;
    std::vector<sMixLayoutEntry> mMixLayout;
    std::vector<sSendSourceSelectEntry> mBusLayout;
    std::unique_ptr<cMixChannel> mMixChannels[NUMBER_OF_MIXES];
    cStageBoxMIDIManager *mStageBoxMIDIManager = nullptr;
    std::unique_ptr<cSendSourceSelectDriver> mSendSourceSelects[NUMBER_OF_MIXES];
    tObject mMixIntermediates[NUMBER_OF_MIX_INTERMEDIATES][NUMBER_OF_MIXES];

    tObject mDirectOutputGlobal;
    tNetObjectPtr<cMeteringSourcesGlobal> mMeteringSourcesGlobal;
    tObject mPreAmpOptionManager;
    tObject mGlobalGainTracking;
    tNetObjectPtr<cSceneSafeManager> mSceneSafeManager;
    std::unique_ptr<cDigitalAttenuatorDriver> mTalkbackAttenuator;
    UWORD mTalkbackTrimAddress = 0;
    tNetObjectPtr<cMeteringRepeaterBase> mMeteringRepeater;
    // Its managers take their store regions in CreateNetObjects.
    tNetObjectPtr<cIPCtlrStageBoxManagerHolder> mIPControllerHolder;
    tObject mSourceSelectControllers[NUMBER_OF_SOURCE_SELECT_CONTROLLERS];
    cAudioCoreConfigurationListener *mConfigurationListener = nullptr;
    tNetObjectPtr<cAutoMicMixer> mAutoMicMixer;
    tNetObjectPtr<cRoleManager> mRoleManager;
    tNetObjectPtr<cExternalDeviceManager> mExternalDeviceManager;
    std::unique_ptr<cExternalDeviceController> mExternalDeviceController;
    tNetObjectPtr<cSennheiserMediaControlManager> mSennheiserManager;
    std::unique_ptr<cSennheiserMediaControlDeviceController> mSennheiserController;
    tObject mFDSPDiagnosticManager;

    std::unique_ptr<cChannelMapperInsertTargets> mInsertTargets;
    std::unique_ptr<cChannelMapperOptionCards> mOptionCardsSeam;
    bool mSuppressEditorLocalDependencies = false;
};
