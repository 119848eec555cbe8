// "AutoMicMixer": the rack's automatic mic mixers. Up to four AMMs share 64
// AMM channels, each holding one mono input of the 128; every assigned,
// active input gets an automix gain computed many times a second (NOM
// gating or D-Classic gain sharing) and written into the FPGA input
// processor.
//
// Two halves share state only through two copies of sCrossThreadMembers:
// - the message side (the "OnSyscall" operations, dispatch thread) answers
//   parameters, keeps the settings in non-volatile storage, assigns inputs,
//   informs listeners and writes each input's AMM input gain coefficient;
// - the hardware side (the "OnUSB" operations, wherever the board link
//   serves its drivers) takes over changed state, reads the two meter
//   blocks, runs the calculation per AMM and writes the automix gains.
// A change made on the message side goes into a private copy first and is
// committed under the members mutex, so the hardware side never sees it
// half made. Parameter numbers: AutoMicMixerProtocol.h.
#pragma once

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/AudioObject.h"

#include <memory>
#include <mutex>

class cNonVolatileStorageManager;
class cFPGAInputProc;

class cAutoMicMixer : public cAudioObject, public cUSBDriverBase
{
public:
    // AMM 1 to 4, and none. The touch screen's manager keeps its own.
    enum eAMMNumber : SLONG
    {
        AMM_1 = 0,
        AMM_2 = 1,
        AMM_3 = 2,
        AMM_4 = 3,
        AMM_NONE = 4,
    };

    static constexpr int NUMBER_OF_INPUTS = AutoMicMixerProtocol::NUMBER_OF_INPUTS;
    static constexpr int NUMBER_OF_CHANNELS = AutoMicMixerProtocol::NUMBER_OF_AMM_CHANNELS;
    static constexpr int MAX_AMMS = AutoMicMixerProtocol::MAX_AMMS;
    static constexpr UWORD EMPTY_CHANNEL = AutoMicMixerProtocol::UNASSIGNED_INPUT;
    static constexpr UBYTE NO_CHANNEL = 255;

    static constexpr UWORD SENTINEL_BEGINNING = 0x4A62;
    static constexpr UWORD SENTINEL_END = 0x2B8F;
    static constexpr UBYTE AMM_VERSION = AutoMicMixerProtocol::AMM_VERSION;
    static constexpr int NUMBER_OF_COEFFS_PER_BIQUAD = 5;
    static constexpr int NUMBER_OF_AMM_BIQUADS = 2;
    static constexpr int AMM_NUMBER_OF_COEFFS = 10;
    static constexpr int HYSTERESIS = 1024;
    static constexpr UBYTE CHAIR_HOLD_TIME = 50;
    static constexpr GAIN ChairThresholdLookUp[10] = {-5120,  -6400,  -7680,  -8704,  -10240,
                                                      -11520, -12800, -15360, -16384, -18432};
    static constexpr UWORD FDSP_METERS_BASE_ADDRESS = 0xE000;
    static constexpr UWORD FDSP_TOGGLE_METER_BANK_ADDRESS = 0xE300;
    static constexpr int READ_ALIGNMENT = 2;
    static constexpr int PAD_BYTES_PER_METER = 3;
    static constexpr int BYTES_PER_METER = 3;
    static constexpr int AMM_METER_BUFFER_SIZE = 770;
    static constexpr UWORD INPUT_AMM_1_BASE_ADDRESS = 0xE400;
    static constexpr UWORD INPUT_AMM_2_BASE_ADDRESS = 0xE500;
    static constexpr UWORD INPUT_GAIN_ADDRESS_OFFSET = 46;
    static constexpr UWORD OUTPUT_GAIN_ADDRESS_OFFSET = 2;
    static constexpr UWORD ATTACK_ADDRESS = 47;
    static constexpr UWORD RELEASE_ADDRESS = 48;
    static constexpr UWORD SC_HPF_BASE_ADDRESS = 25;
    static constexpr UWORD SC_LPF_BASE_ADDRESS = 30;
    // Board-link service order and kick period.
    static constexpr UBYTE SERVICE_ORDER = 16;
    static constexpr UBYTE RELOAD_COUNT = 1;
    static constexpr ULONG UNITY_COEFFICIENT = 1u << 28;
    static constexpr GAIN CLOSED_GAIN = -24576;
    static constexpr GAIN OFF_GAIN = -32767;

    // The state both halves keep. The persistent set's table and setting
    // pointers point into non-volatile storage (not owned); every other set
    // owns heap storage. The dirty flags say which parts a commit moves.
    struct sCrossThreadMembers
    {
        enum eTable
        {
            TABLE_CHANNELS,
            TABLE_ACTIVE,
            TABLE_SOLO,
            TABLE_PRIORITY,
            TABLE_BMO,
            TABLE_BYPASS,
            TABLE_CHAIR,
            NUMBER_OF_TABLES
        };
        // The heap storage of a set that does not live in the store.
        struct sOwned;

        // A heap set with zeroed storage.
        sCrossThreadMembers();
        // The persistent set: pointers assigned by the owner.
        explicit sCrossThreadMembers(bool storage);
        // A heap copy with every value and dirty flag of `other`.
        sCrossThreadMembers(const sCrossThreadMembers &other);
        sCrossThreadMembers &operator=(const sCrossThreadMembers &) = delete;
        ~sCrossThreadMembers();

        void AllocateHeapMemory();
        void CopyMembers(const sCrossThreadMembers &other);
        void CopyDirty(const sCrossThreadMembers &other);
        // Takes over the dirty parts of `source`, clearing its flags and
        // raising this set's.
        void GetDirtyMembers(sCrossThreadMembers &source);
        void SetAllDirty(bool dirty);

        void SetAMMChannel(int channel, int input);
        void UnSetAMMChannel(int channel, int input);
        void ReCalculateAMMChannelIndex();
        void ReInitialiseAMMChannelIndex();
        void CheckAreAnyAMMActive();
        void SetSendGain(int input, GAIN gain);
        void SetPrevSendGain(int input, GAIN gain);
        bool TreatInputChannelAsBypassedAMM(int input) const;
        int AMMOfChannel(int channel) const { return mChannelsPerAMM ? channel / mChannelsPerAMM : AMM_NONE; }

        UWORD *mAMMChannels = nullptr;
        UBYTE *mActive = nullptr;
        SWORD *mSolo = nullptr;
        GAIN *mPriority = nullptr;
        UBYTE *mBMO = nullptr;
        UBYTE *mBypass = nullptr;
        UBYTE *mChair = nullptr;
        bool mTableDirty[NUMBER_OF_TABLES] = {};

        UBYTE *mMode = nullptr;
        SWORD *mHoldTime = nullptr;
        UBYTE *mAttenPerOpenMic = nullptr;
        SWORD *mChairDuck = nullptr;
        UBYTE *mFollowFader = nullptr;
        UBYTE *mNumberOfAMMs = nullptr;
        SWORD *mOffAttenuation = nullptr;
        SWORD *mChairSensitivity = nullptr;
        GAIN mChairThresholdGain = 0;

        UBYTE mInputToChannel[NUMBER_OF_INPUTS] = {};
        SLONG mInputToAMM[NUMBER_OF_INPUTS] = {};
        SWORD mCompactInputs[NUMBER_OF_CHANNELS] = {};
        UBYTE mAssignedCount[MAX_AMMS] = {};
        UBYTE mAMMMute[NUMBER_OF_INPUTS] = {};
        GAIN mFaderGain[NUMBER_OF_INPUTS] = {};
        UBYTE mActiveCount[MAX_AMMS] = {};
        GAIN mPrevSendGain[NUMBER_OF_INPUTS] = {};
        GAIN mSendGain[NUMBER_OF_INPUTS] = {};
        bool mAnyActive = false;
        bool mResetGating = false;
        bool mSendGainsChanged = false;
        UBYTE mChannelsPerAMM = 32;

        bool mCompactDirty = false;
        bool mAssignedCountDirty = false;
        bool mFaderGainDirty = false;
        bool mAMMMuteDirty = false;
        bool mActiveCountDirty = false;
        bool mPrevSendGainDirty[NUMBER_OF_INPUTS] = {};
        bool mPrevSendGainSummary = false;
        bool mSendGainDirty[NUMBER_OF_INPUTS] = {};
        bool mSendGainChanged[NUMBER_OF_INPUTS] = {};
        bool mRewriteAllGains = false;
        bool mStorage = false;

    private:
        void PointAt(sOwned &owned);
        std::unique_ptr<sOwned> mOwned;
    };

    // Registers "AutoMicMixer", takes its 20 regions of `storage`, writes
    // every channel's unity automix gain, makes its links and joins the
    // board link. Dispatch lock held.
    cAutoMicMixer(cNonVolatileStorageManager &storage, const sInputConfigurationSettings &inputConfiguration,
                  cFPGAInputProc *inputProc, cUSBManager *usbManager);
    ~cAutoMicMixer() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Board-link side: the set-up pass takes over changed state; it asks for
    // the return pass whenever it was due and a board is there. The return
    // pass reads the meters, computes and writes the gains.
    bool USBSetup() override;
    void USBReturn() override;

    // Audio-core calls (dispatch thread).
    void NewInputStereoConfiguration(const sInputConfigurationSettings &configuration);
    void NewMixConfiguration();
    void CreatePAFLAssignments();
    // SetRecallFilter (cAudioObject): while safed, method 14 is ignored.

    // Views for tests and the set-up forms (dispatch thread).
    const sCrossThreadMembers &GetPersistentMembers() const { return *mPersistent; }
    const sCrossThreadMembers &GetHardwareMembers() const { return *mHardware; }
    UBYTE GetPAFLSourcePoint() const { return *mPAFLSource; }
    UWORD GetHPFFrequencyWord() const { return *mHPFFrequency; }
    UWORD GetLPFFrequencyWord() const { return *mLPFFrequency; }
    bool IsOpen(int input) const { return mOpen[input] != 0; }
    UBYTE GetHoldCounter(int input) const { return mHoldCounter[input]; }
    SWORD GetLastOpenChannel(int amm) const { return mLastOpenChannel[amm]; }
    UBYTE GetBestMic(int amm) const { return mBestMic[amm]; }
    GAIN GetDisplayGain(int input) const;
    bool ChannelIsSoloedOnSyscall(int input, const sCrossThreadMembers &set) const;
    // The status as the store methods carry it (STATUS_LENGTH bytes).
    void PackStatus(cJTNetMessage &message) const;

    // The two coefficient rules.
    static ULONG AutomixCoefficient(const sCrossThreadMembers &set, int input, GAIN gain);
    static GAIN CalculateAMMInputGainFromLocal(const sCrossThreadMembers &set, int input);

private:
    // --- storage, status and messages
    void Reset();
    void AllocateStorage(cNonVolatileStorageManager &storage);
    void CreateStaticAssignments();
    void LinkPAFL(bool remove);
    void SetStatus(const cJTNetMessage &message) override { SetStatus(message, false); }
    void SetStatus(const cJTNetMessage &message, bool fromParameter);
    bool DecodeStatus(const cJTNetMessage &message, sCrossThreadMembers &set);
    void PackageStatus() override { PackStatus(mMessage); }
    void CopyDefaultToCurrentStore() override {}
    void InformAllParameters();
    // The value a listener of `parameter` gets; false for one without.
    bool FillValue(UWORD parameter, cJTNetMessage &message);
    void Inform(UWORD parameter);
    void InformBool(UWORD parameter, bool value);
    void InformWord(UWORD parameter, UWORD value);
    bool PackOutputGainMessage(cJTNetMessage &message, bool force);
    void SendAMMChannelsMessageOnSyscall(cJTNetMessage &message);
    bool CheckLength(const cJTNetMessage &message, int needed);
    void HandleParameter(cJTNetMessage &message, int n);
    void HandleSingleSetting(cJTNetMessage &message, int n);
    void RaiseFlush();
    void Commit(sCrossThreadMembers &temporary);
    void SetAMMInputPAFLSource(const cJTNetMessage &message);
    void SetHPFFreq(const cJTNetMessage &message, bool low);

    // --- assignment and channel states (message side)
    bool AssignInputToAMMOnSyscall(int input, int amm, int column, sCrossThreadMembers &set);
    bool UnassignInputFromAMMOnSyscall(int input, sCrossThreadMembers &set);
    void SetAMMChannelsOnSyscall(cJTNetMessage &message);
    void SetNumberOfAMMsOnSyscall(cJTNetMessage &message);
    void SetActiveIPsOnSyscall(cJTNetMessage &message, int input);
    void UpdateActiveInputStateOnSyscall(bool active, int input, sCrossThreadMembers &set);
    void SetChannelSoloFromMessage(cJTNetMessage &message, int input);
    bool SetChannelSoloOnSyscall(bool on, int input, sCrossThreadMembers &set);
    void SetChairChannelFromMessage(cJTNetMessage &message, int input);
    bool SetChairChannelOnSyscall(bool on, int input, sCrossThreadMembers &set);
    void SetPriorityLevel(cJTNetMessage &message, int input);
    void SetBMO(cJTNetMessage &message, int amm);
    void SetBypass(cJTNetMessage &message, int amm);
    void SetChannelMute(const cJTNetMessage &message, int input, bool byDCA);
    void SetAMMFaderGain(cJTNetMessage &message, int input);
    void ValidateInputStereoStatusOnSyscall(sCrossThreadMembers &set);
    void UpdateInputsToProcessOnSyscall(sCrossThreadMembers &set);
    void ResetIntermediatesOnSyscall(sCrossThreadMembers &set);
    void ResetActiveInputStateOnSyscall(sCrossThreadMembers &set);
    void WriteAMMInputGainFromLocal(const sCrossThreadMembers &set, int input);
    void UpdateAndCalculateSCCoeffsOnSyscall();
    bool IsStereo(int input) const;

    // --- calculation (hardware side)
    void ResetGatingOnUSB();
    void ReadMetersOnUSB();
    void ExtractFDSPMeterDataOnUSB(const UBYTE *block, int bytes, ULONG *meters, int count);
    void NOMCalcOnUSB(eAMMNumber amm);
    UBYTE CalculateAdaptiveThresholdOnUSB(eAMMNumber amm);
    UBYTE CalculateBestMicOnUSB(eAMMNumber amm);
    UBYTE GateOnUSB(eAMMNumber amm, bool bestMic);
    void UpdateLastOpenChannelOnUSB(eAMMNumber amm);
    void DGCalcOnUSB(eAMMNumber amm);
    void SendGainControlMessageToFPGAOnUSB();

    sInputConfigurationSettings mInputConfiguration;
    cFPGAInputProc *mInputProc;
    std::unique_ptr<sCrossThreadMembers> mPersistent;
    std::unique_ptr<sCrossThreadMembers> mHardware;

    UWORD *mSentinelBeginning = nullptr;
    UWORD *mHPFFrequency = nullptr;
    UWORD *mLPFFrequency = nullptr;
    UBYTE *mPAFLSource = nullptr;
    UWORD *mSentinelEnd = nullptr;

    // Hardware-side gating state.
    ULONG mRawMeters[2][NUMBER_OF_INPUTS] = {};
    GAIN mGatingLevel[NUMBER_OF_INPUTS] = {};
    GAIN mInputLevel[NUMBER_OF_INPUTS] = {};
    UBYTE mOpen[NUMBER_OF_INPUTS] = {};
    UBYTE mHoldCounter[NUMBER_OF_INPUTS] = {};
    UBYTE mChairOpenCount[MAX_AMMS] = {};
    UBYTE mBestMic[MAX_AMMS] = {};
    SWORD mLastOpenChannel[MAX_AMMS] = {-1, -1, -1, -1};
    GAIN mDGGain[NUMBER_OF_INPUTS] = {};
    bool mAttenuationTraced = false;
    int mLinkedPAFLBuses = 0;

    // Message-side mute inputs from the input mixer.
    UBYTE mChannelMuted[NUMBER_OF_INPUTS] = {};
    UBYTE mDCAMuted[NUMBER_OF_INPUTS] = {};
    UWORD mChannelBase[NUMBER_OF_INPUTS] = {};

    std::mutex mMembersMutex;
    std::mutex mFlushMutex;
    bool mFlush = false;
    mutable std::mutex mDisplayMutex;
    bool mDisplayGainsChanged = false;
    GAIN mDisplayGains[NUMBER_OF_INPUTS] = {};
};
