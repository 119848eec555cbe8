// "FX Manager %02d": the net object of one FX unit. It keeps the unit's
// persistent state in non-volatile storage (the chosen program, the name the
// user gave it, 48 parameter words and the wet/dry settings), answers and
// accepts the unit's 124-byte status so that FX state travels in scenes,
// keeps parameter words inside their program's definition, changes program
// through the timed code load (mute, wait, code, wait, constants and
// parameters, open), and on each tick hands every changed parameter to the
// loaded program's effect handler. It also keeps the engine's twelve PEQ
// bands.
//
// Created and owned by its cFXManagerDriver. Message-dispatch thread only;
// the scrubbing-access table is shared by the sixteen units on that thread.
#pragma once

#include "Common/Misc/MonotonicClock.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "RirizOdu/Core/AudioObject.h"
#include "RirizOdu/Core/FXPEQValues.h"

class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerDriver;
class cMonitorManager;
class cNonVolatileStorageManager;

class cFXManagerNetObject : public cAudioObject
{
public:
    enum eProgramState : UBYTE
    {
        PROGRAM_IDLE = 0,
        PROGRAM_LOADING = 1,
        // A handler applies a change that needs the FX return muted.
        PROGRAM_PARAMETER_WAIT = 2,
    };
    enum eCodeLoadState : UBYTE
    {
        CODE_LOAD_NONE = 0,
        CODE_LOAD_RAMPING_DOWN = 1,
        CODE_LOAD_UPDATING = 2,
    };

    static constexpr UWORD SENTINEL_BEGINNING = 0x4121;
    static constexpr UWORD SENTINEL_END = 0x4238;
    static constexpr int NUMBER_OF_PARAMETERS = cFXProgramDefine::NUMBER_OF_PARAMETERS;
    static constexpr int NUMBER_OF_FX = FXUnitProtocol::NUMBER_OF_FX_UNITS;
    static constexpr int NUMBER_OF_PEQ_BANDS = 12;
    static constexpr int NUMBER_OF_BALANCES = 45;
    static constexpr UWORD DEFAULT_BALANCE = 22;
    static constexpr SWORD DEFAULT_DRY_GAIN = -1024;
    static constexpr qint64 MINIMUM_UPDATE_RAMP_DOWN_DELAY_MS = 120;
    static constexpr qint64 MINIMUM_CODE_UPDATE_DELAY_MS = 80;
    static constexpr SWORD PEQ_GAIN_LIMIT = 3840;
    static const SWORD MIX_BALANCE_GAINS[NUMBER_OF_BALANCES];
    static const UBYTE FX_UNIT_COUSIN_A[NUMBER_OF_FX];
    static const UBYTE FX_UNIT_COUSIN_B[NUMBER_OF_FX];

    cFXManagerNetObject(const char *name, cFXManagerDriver *driver, cDSPM5637x *dsp, UBYTE fxNum,
                        cFXGlobalTapTempo *tapTempo, cNonVolatileStorageManager &storage,
                        cMonitorManager *monitorManager);
    ~cFXManagerNetObject() override;
    cFXManagerNetObject(const cFXManagerNetObject &) = delete;
    cFXManagerNetObject &operator=(const cFXManagerNetObject &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The clock of the load waits; tests give their own.
    void SetClock(tMonotonicMsClock clock) { mClock = std::move(clock); }

    // The stored state.
    ULONG GetProgramType() const { return *mProgramType; }
    const char *GetProgramName() const { return mProgramName; }
    UWORD GetStoredParameterValue(int index) const;
    UWORD GetWetDryBalance() const { return *mWetDryBalance; }
    SWORD GetWetGain() const { return *mWetGain; }
    SWORD GetDryGain() const { return *mDryGain; }
    UBYTE GetStatusVersion() const { return *mStatusVersion; }
    UBYTE GetFXNum() const { return mFXNum; }
    eCodeLoadState GetCodeLoadState() const { return mCodeLoadState; }
    bool IsProgramLoadRequested() const { return mProgramLoadRequested; }

    // What the effect handlers use.
    ULONG GetProgType() const { return mActiveProgramTypeIndex; }
    UWORD GetParameterValue(ULONG type, ULONG subType) const;
    ULONG GetParameterSubType(ULONG type) const;
    void ClearParameterChanged(ULONG type, ULONG subType);
    eProgramState GetIFXProgramState() const { return mProgramState; }
    void EnableParameterLoadingIfIdle();
    void ConditionalUnmuteAndIdle();
    void ConditionalIdle();
    void GetWetDryGains(SWORD &dry, SWORD &wet, UBYTE fxNum) const;
    void InformOtherObjectsOfNewFXParameterSetting(int index);
    void RestoreWetDry();
    void SetRecallFilterFromDriver(bool safe) { SetRecallFilter(safe); }

    // The FX PEQ. A band above 11 is traced and nothing changes.
    void SetPEQGain(UBYTE band, UWORD gain);
    void SetPEQFreq(UBYTE band, UWORD freq);
    void SetPEQQ(UBYTE band, UWORD q);
    void SetPEQType(UBYTE band, eFXBiquadType type);
    void ConfigureOnePEQ(const sPEQValues *values, UBYTE band);
    void ConfigureEightPEQs(const sPEQValues *values);
    void ConfigurePEQs(const sPEQValues *values);
    void RefreshFXPEQBand(UBYTE band);
    // The band presets of a DSP configuration; configurations without any
    // change nothing.
    void PresetPEQsForConfiguration(ULONG configuration);
    sPEQValues GetPEQBand(UBYTE band) const;
    // Coefficients divided by the type's scale, as b0, b1, b2, -a1, -a2. A
    // type above 19 is traced and leaves the outputs as they were.
    static bool CalculateFXPEQCoeffs(ULONG type, double gainDb, double frequency, double q, double &b0, double &b1,
                                     double &b2, double &c1, double &c2);

    // Scrubbing access: FX n gets it when neither unit of the neighbouring
    // DSP that shares its SDRAM holds it.
    static bool RequestScrubbingAccess(UBYTE fx);
    static void ReleaseScrubbingAccess(UBYTE fx);
    static bool HoldsScrubbingAccess(UBYTE fx);

    // Reverbs, gated reverb and resonator, two-tap and stereo delays: the
    // clock of the effects' muted waits.
    qint64 NowMs() const { return mClock(); }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    // Loading defaults is no store method of an FX unit.
    void CopyDefaultToCurrentStore() override {}

private:
    using tProgramHandler = void (cFXManagerNetObject::*)(int index, const sIFXCCParameter &parameter, UWORD value);
    static const tProgramHandler PROGRAM_HANDLERS[cFXProgramDefine::NUMBER_OF_PROGRAMS];

    void ResetStorage();
    void CreateAssignments();
    void SetStatus(const cJTNetMessage &message, UWORD connectionId, UWORD handle);
    void SetProgramName(const cJTNetMessage &message, int offset);
    void SetParameterFromMessage(cJTNetMessage &message);
    void SetWetDry(const cJTNetMessage &message);
    void SetWetGain(const cJTNetMessage &message);
    void SetDryGain(const cJTNetMessage &message);
    void ExtractMonitorSourceInfoFromMessage(const cJTNetMessage &message, int bus);
    void PackageParameter(UWORD parameter);
    void PackageRange(int index);
    void InformParameter(UWORD parameter);
    bool ForceParameterIntoRange(int index);
    bool ForceGatedVerbTimes(int index, ULONG type);
    bool ForceCrossovers(int index, ULONG type);
    bool ForceTapNotes(int index, const sIFXCCParameter &parameter);
    void SetAndAnnounce(int index, UWORD value);
    void TakeOverParameter(int index);
    void RequestParameterChanges();
    void LoadFXDSPProgram();
    void CompleteLoadFXDSPProgram();
    void ClearFXMonitorListen();
    void ProcessFXParameter(int index);
    bool ProcessPEQParameter(const sIFXCCParameter &parameter, UWORD value);
    void UpdateFXGlobalTapTempo(ULONG program);
    void WriteGainsUnlessBypassed();
    // A lock-to-global word from 0x7FF1 to 0x800F is off.
    static bool IsGlobalLockOn(UWORD word) { return word < 0x7FF1 || word > 0x800F; }

    // Program dispatch entries.
    void ClearPendingChange(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProgramNotHandled(int index, const sIFXCCParameter &parameter, UWORD value);

    // Reverbs, gated reverb and resonator, two-tap and stereo delays.
    void ProcessRevParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessGatedVerbParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessStdDelayParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessStdDelaySubTsParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessStereoDelayParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessStereoBeatDelayParameters(int index, const sIFXCCParameter &parameter, UWORD value);

    static bool sScrubbingAccessCalculated;
    static bool sScrubbingAccess[NUMBER_OF_FX];
    static void CalculateScrubbingAccessLogic();

    cFXManagerDriver *mDriver;
    cFXGlobalTapTempo *mGlobalTapTempo;
    cMonitorManager *mMonitorManager;
    cDSPM5637x *mDSP;
    UBYTE mFXNum;
    tMonotonicMsClock mClock;

    sPEQValues mPEQBands[NUMBER_OF_PEQ_BANDS];
    ULONG mPEQBandAddress[NUMBER_OF_PEQ_BANDS] = {};
    ULONG mPEQMailboxAddr;

    ULONG mMonitorListenSourcePoint[2] = {};
    UBYTE mMonitorListenFXNum[2] = {};

    // Non-volatile region.
    UWORD *mBeginSentinel;
    ULONG *mProgramType;
    UWORD *mParameterValues;
    char *mProgramName;
    UWORD *mWetDryBalance;
    SWORD *mWetGain;
    SWORD *mDryGain;
    UBYTE *mStatusVersion;
    UWORD *mEndSentinel;

    UWORD mLastGlobalTapMs = 0;
    ULONG mLoadingProgramType = 0;
    ULONG mActiveProgramTypeIndex = IFX_NO_PROGRAM;
    bool mProgramLoadRequested = true;
    bool mParameterUpdateRequested[NUMBER_OF_PARAMETERS] = {};
    bool mParameterPendingChange[NUMBER_OF_PARAMETERS] = {};
    UWORD mParameterPendingValue[NUMBER_OF_PARAMETERS] = {};
    eProgramState mProgramState = PROGRAM_IDLE;
    eCodeLoadState mCodeLoadState = CODE_LOAD_NONE;
    qint64 mCodeLoadTimeMs = 0;
    int mWaitingParameterIndex = 0;

    // modulation and dynamics effects
    void ProcessStdModParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessDynamicEQ4Parameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessMultiBCompFourParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessMultiBCompThreeParameters(int index, const sIFXCCParameter &parameter, UWORD value);

    // tape, bucket-brigade and modulated delays
    void ProcessTapeDelayParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessBBDelayParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessEchoParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessDimensionParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessRotarySpeakerParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessPitchShiftParameters(int index, const sIFXCCParameter &parameter, UWORD value);

    // de-esser, transient designer, speaker matrix and sub-harmonic synthesiser
    void ProcessDeesserParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessTransientDesignerParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessSpkrMatrixParameters(int index, const sIFXCCParameter &parameter, UWORD value);
    void ProcessSubHarmonicSynthParameters(int index, const sIFXCCParameter &parameter, UWORD value);
};

// Bands first .. first + count - 1 of an FX unit, each from `values` at the
// same band position, as ConfigureOnePEQ does.
void FXConfigurePEQs(cFXManagerNetObject &unit, const sPEQValues *values, UBYTE first, UBYTE count);
