// The FX unit's tick: the timed program load and the hand-over of changed
// parameters to the loaded program's effect handler.
#include "RirizOdu/Core/FXManagerNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "RirizOdu/Core/FXGlobalTapTempo.h"
#include "RirizOdu/Core/FXManagerDriver.h"
#include "RirizOdu/Core/MonitorManager.h"

// Runs one FX unit from its tick: a requested program load goes first, spread over several ticks
// by timers, and otherwise changed parameters are handed to the driver. A value travels from
// mParameterValues to mParameterPendingValue when it is taken over, and its pending flag stays up
// until it has been dealt with. Each parameter is tried as a PEQ setting before the dispatcher of
// the active program sees it. Handlers may put the unit into a wait state, which holds the tick on
// one parameter until they release it. The scrubbing access table is shared by all units and
// limits which of them can update code together.
const UBYTE cFXManagerNetObject::FX_UNIT_COUSIN_A[NUMBER_OF_FX] = {2, 2, 0, 0, 6, 6, 4, 4,
                                                                  10, 10, 8, 8, 14, 14, 12, 12};
// The two tables name the units that may not hold scrubbing access together with the indexed one.
// Within each group of four the first pair excludes the second: units 0 and 1 both have cousins 2
// and 3, and 2 and 3 have 0 and 1. The relation must stay mutual, as RequestScrubbingAccess checks
// only the asking unit's cousins.
const UBYTE cFXManagerNetObject::FX_UNIT_COUSIN_B[NUMBER_OF_FX] = {3, 3, 1, 1, 7, 7, 5, 5,
                                                                  11, 11, 9, 9, 15, 15, 13, 13};
bool cFXManagerNetObject::sScrubbingAccessCalculated = false;
bool cFXManagerNetObject::sScrubbingAccess[NUMBER_OF_FX] = {};

// One entry per program: the effect code's dispatcher of parameter changes.
// A program without effect code takes the change as done.
const cFXManagerNetObject::tProgramHandler cFXManagerNetObject::PROGRAM_HANDLERS[cFXProgramDefine::NUMBER_OF_PROGRAMS] =
    {
        &cFXManagerNetObject::ClearPendingChange, // 0 Empty Rack
        &cFXManagerNetObject::ClearPendingChange, // 1 Bypass
        &cFXManagerNetObject::ProcessRevParameters, // 2 Classic
        &cFXManagerNetObject::ProcessRevParameters, // 3 Hall
        &cFXManagerNetObject::ProcessRevParameters, // 4 EMT
        &cFXManagerNetObject::ProcessRevParameters, // 5 Room
        &cFXManagerNetObject::ProcessStdDelayParameters, // 6 TwoTapDelay
        &cFXManagerNetObject::ProcessStdModParameters, // 7 Flanger
        &cFXManagerNetObject::ProcessStdModParameters, // 8 Chorus
        &cFXManagerNetObject::ProcessStdModParameters, // 9 Doubler
        &cFXManagerNetObject::ProcessStdDelaySubTsParameters, // 10 TwoTapDelaySubTs
        &cFXManagerNetObject::ProcessStdModParameters, // 11 Tremolo
        &cFXManagerNetObject::ProcessStdModParameters, // 12 symphonic Chorus
        &cFXManagerNetObject::ProcessSubHarmonicSynthParameters, // 13 Sub Harmonic Synth
        &cFXManagerNetObject::ProcessGatedVerbParameters, // 14 GatedVerb
        &cFXManagerNetObject::ProcessGatedVerbParameters, // 15 GatedRes
        &cFXManagerNetObject::ProcessStdModParameters, // 16 Phaser
        &cFXManagerNetObject::ProcessSpkrMatrixParameters, // 17 SpkrMatrix
        &cFXManagerNetObject::ClearPendingChange, // 18 FX V3 Rack
        &cFXManagerNetObject::ClearPendingChange, // 19 SDRAM Test
        &cFXManagerNetObject::ProcessStereoDelayParameters, // 20 StereoDelay
        &cFXManagerNetObject::ProcessDeesserParameters, // 21 Deesser
        &cFXManagerNetObject::ClearPendingChange, // 22 SDRAM Test V2
        &cFXManagerNetObject::ClearPendingChange, // 23 SDRAM Test V3
        &cFXManagerNetObject::ClearPendingChange, // 24 SDRAM Test V4
        &cFXManagerNetObject::ProcessPitchShiftParameters, // 25 VocalShift
        &cFXManagerNetObject::ProcessPitchShiftParameters, // 26 PitchDoubler
        &cFXManagerNetObject::ProcessRotarySpeakerParameters, // 27 Rotator
        &cFXManagerNetObject::ProcessDynamicEQ4Parameters, // 28 Dynamic EQ 4
        &cFXManagerNetObject::ProcessMultiBCompFourParameters, // 29 MultiBC Four
        &cFXManagerNetObject::ProcessMultiBCompThreeParameters, // 30 MultiBCThree
        &cFXManagerNetObject::ProcessTransientDesignerParameters, // 31 Transient
        &cFXManagerNetObject::ProgramNotHandled,  // 32 Overdrive
        &cFXManagerNetObject::ProgramNotHandled,  // 33 Distortion
        &cFXManagerNetObject::ProcessBBDelayParameters, // 34 Bucket Brigade
        &cFXManagerNetObject::ProcessStereoBeatDelayParameters, // 35 Delay
        &cFXManagerNetObject::ProcessEchoParameters, // 36 Echo
        &cFXManagerNetObject::ProgramNotHandled,  // 37 Channel Model
        &cFXManagerNetObject::ProcessTapeDelayParameters, // 38 Tape Delay
        &cFXManagerNetObject::ProcessDimensionParameters, // 39 Dimension Chorus
};

// Scrubbing access

void cFXManagerNetObject::CalculateScrubbingAccessLogic()
{
    // Clears the table on the first call only; a later call must not wipe out access that a unit
    // holds by then.
    if (sScrubbingAccessCalculated)
        return;
    for (bool &access : sScrubbingAccess)
        access = false;
    sScrubbingAccessCalculated = true;
}

bool cFXManagerNetObject::RequestScrubbingAccess(UBYTE fx)
{
    if (fx >= NUMBER_OF_FX)
        return false;
    // With unit 0 holding access, 2 and 3 are refused while 1 is granted. A refusal changes
    // nothing, so the caller can ask again on its next tick, and a unit that already holds access
    // gets true again.
    if (!sScrubbingAccess[FX_UNIT_COUSIN_A[fx]] && !sScrubbingAccess[FX_UNIT_COUSIN_B[fx]])
        sScrubbingAccess[fx] = true;
    return sScrubbingAccess[fx];
}

void cFXManagerNetObject::ReleaseScrubbingAccess(UBYTE fx)
{
    if (fx < NUMBER_OF_FX)
        sScrubbingAccess[fx] = false;
}

bool cFXManagerNetObject::HoldsScrubbingAccess(UBYTE fx) { return fx < NUMBER_OF_FX && sScrubbingAccess[fx]; }

// Tick

void cFXManagerNetObject::TakeOverParameter(int index)
{
    // Looked up in the loading program, not the active one, because a load takes its parameters
    // over before the active type changes. A slot without a parameter drops its change.
    if (cFXProgramDefine::GetIFXParameter(mLoadingProgramType, ULONG(index)).mType != IFX_PARAM_NULL)
    {
        // Works as a snapshot: a later write to the stored value does not reach the handlers until
        // it is requested and taken over in turn.
        mParameterPendingValue[index] = mParameterValues[index];
        mParameterPendingChange[index] = true;
    }
    else
        mParameterPendingChange[index] = false;
    mParameterUpdateRequested[index] = false;
}

void cFXManagerNetObject::RequestParameterChanges()
{
    for (int i = 0; i < NUMBER_OF_PARAMETERS; ++i)
        if (mParameterUpdateRequested[i])
            TakeOverParameter(i);
}

void cFXManagerNetObject::ActionTick()
{
    // A waiting parameter or a running load has the tick to itself. New requests stay flagged
    // meanwhile, so a load requested during a load starts on a tick after the current one has
    // finished.
    switch (mProgramState)
    {
    case PROGRAM_PARAMETER_WAIT:
        ProcessFXParameter(mWaitingParameterIndex);
        return;
    case PROGRAM_LOADING:
        LoadFXDSPProgram();
        return;
    default:
        break;
    }
    if (mProgramLoadRequested)
    {
        // Latched before the loop, since TakeOverParameter reads it. A further change of the
        // selected program does not disturb this load.
        mLoadingProgramType = *mProgramType;
        // Takes over the whole set, requested or not, because the program starts with all of its
        // parameters.
        for (int i = 0; i < NUMBER_OF_PARAMETERS; ++i)
            TakeOverParameter(i);
        LoadFXDSPProgram();
        mProgramLoadRequested = false;
        return;
    }
    // Must run before RequestParameterChanges, which clears the update requests this call looks at
    // and picks up the delay times it writes on the same tick.
    UpdateFXGlobalTapTempo(mActiveProgramTypeIndex);
    RequestParameterChanges();
    for (int i = 0; i < NUMBER_OF_PARAMETERS; ++i)
    {
        if (!mParameterPendingChange[i])
            continue;
        ProcessFXParameter(i);
        // The handler needs more ticks, so the index is kept for the resume at the top. Later
        // parameters keep their pending flags and are reached once the unit is idle again.
        if (mProgramState == PROGRAM_PARAMETER_WAIT)
        {
            mWaitingParameterIndex = i;
            break;
        }
    }
}

// Program load

void cFXManagerNetObject::ClearFXMonitorListen()
{
    if (!mMonitorManager)
        return;
    for (UBYTE bus = 0; bus < 2; ++bus)
    {
        const ULONG point = mMonitorListenSourcePoint[bus];
        // The mask ignores the two lowest bits, so points 0x0C to 0x0F match and 0x10 does not.
        // Only a listen on this very unit is cleared.
        if ((point & 0xFC) == 0x0C && mMonitorListenFXNum[bus] == mFXNum)
            mMonitorManager->ClearFXMonitorListen(mFXNum, UBYTE(point), bus);
    }
}

void cFXManagerNetObject::LoadFXDSPProgram()
{
    const qint64 now = mClock();
    // True only on the first call of a load; the calls after it find PROGRAM_LOADING and go on
    // with the current step. The return is muted here so that the delay below covers its ramp.
    if (mProgramState == PROGRAM_IDLE)
    {
        mProgramState = PROGRAM_LOADING;
        mCodeLoadTimeMs = now;
        mCodeLoadState = CODE_LOAD_RAMPING_DOWN;
        if (mDriver)
            mDriver->MuteDSPFXReturn();
    }
    // Repeated on each call of the load, so a listen point chosen halfway through is cleared too.
    ClearFXMonitorListen();
    switch (mCodeLoadState)
    {
    case CODE_LOAD_RAMPING_DOWN:
        // Access is asked for only once the delay has passed, which keeps cousin units free during
        // the ramp. If it is refused the step stays as it is and the next tick asks again, with
        // the return still muted.
        if (now - mCodeLoadTimeMs < MINIMUM_UPDATE_RAMP_DOWN_DELAY_MS || !RequestScrubbingAccess(mFXNum))
            return;
        if (mDriver)
        {
            mDriver->BeginDSPFXCodeUpdate(mFXNum);
            mDriver->CleanRampedMemory();
        }
        mCodeLoadState = CODE_LOAD_UPDATING;
        // Restarted so that the second delay counts from the beginning of the code update and not
        // from the mute.
        mCodeLoadTimeMs = now;
        return;
    case CODE_LOAD_UPDATING:
        if (now - mCodeLoadTimeMs < MINIMUM_CODE_UPDATE_DELAY_MS)
            return;
        CompleteLoadFXDSPProgram();
        mCodeLoadState = CODE_LOAD_NONE;
        return;
    default:
        ERR_TRACE("mCodeLoadState: %d  is an invalid state", int(mCodeLoadState));
        return;
    }
}

void cFXManagerNetObject::CompleteLoadFXDSPProgram()
{
    // Must be read before the next line makes the two equal. Reloading the same program skips the
    // code but still repeats the presets, the constants and the parameters.
    const bool newCode = mLoadingProgramType != mActiveProgramTypeIndex;
    // Set ahead of everything below, because ProcessFXParameter and the lookups used by handlers
    // go by the active type.
    mActiveProgramTypeIndex = mLoadingProgramType;
    if (newCode && mDriver)
        mDriver->LoadProgramCode(cFXProgramDefine::GetDSPCode(mActiveProgramTypeIndex));
    const ULONG configuration = cFXProgramDefine::GetDSPConfig(mActiveProgramTypeIndex);
    // Comes before the parameter loop so that parameters which set a PEQ have the last word over
    // the preset.
    PresetPEQsForConfiguration(configuration);
    if (mDriver)
        mDriver->RunConstantInitialisation(configuration);
    // The state is still PROGRAM_LOADING, so EnableParameterLoadingIfIdle has no effect and the
    // pending parameters are all handled in this one pass.
    for (int i = 0; i < NUMBER_OF_PARAMETERS; ++i)
        if (mParameterPendingChange[i])
            ProcessFXParameter(i);
    if (mDriver)
    {
        mDriver->UnMuteDSPFXReturn();
        mDriver->EndDSPFXCodeUpdate(mFXNum);
    }
    // Held since the ramp-down ended. Without the release the cousin units could not get past that
    // step of their own loads.
    ReleaseScrubbingAccess(mFXNum);
    mProgramState = PROGRAM_IDLE;
}

// Parameters

bool cFXManagerNetObject::ProcessPEQParameter(const sIFXCCParameter &parameter, UWORD value)
{
    const ULONG program = mActiveProgramTypeIndex;
    // The word is an offset from 0x8000: 0x8010 is 16 above it and gives -256 as a cut and 256 as
    // a boost, while 0x8000 itself gives 0 for both.
    const UWORD cut = GainToUWORD(GAIN(-16 * (SLONG(value) - 0x8000)));
    const UWORD boost = GainToUWORD(GAIN(16 * (SLONG(value) - 0x8000)));
    // True means the parameter is finished and the caller clears its flag; false passes it on to
    // the program's dispatcher. The empty and test types count as finished.
    switch (parameter.mType)
    {
    case IFX_PARAM_NULL:
    case IFX_PARAM_TEST_PARAM_LG:
        return true;
    case 3:
    case 66:
        SetPEQFreq(2, value);
        return true;
    case 4:
        SetPEQFreq(3, value);
        return true;
    case 15:
    case 60:
        SetPEQFreq(0, value);
        return true;
    case 17:
    case 59:
    case 65:
        SetPEQFreq(1, value);
        return true;
    case 49:
        SetPEQFreq(6, value);
        return true;
    case 5:
        // Below 20 Hz the cut is off.
        if (value < 10699)
        {
            // A word of 10698 makes band 4 a bell with gain word 0x8000 and leaves its frequency
            // alone; 10699 sets the frequency and turns the band into a high-pass filter.
            SetPEQGain(4, 0x8000);
            SetPEQType(4, FX_BIQUAD_BELL);
        }
        else
        {
            SetPEQFreq(4, value);
            SetPEQType(4, FX_BIQUAD_HPF_BUTTERWORTH);
        }
        return true;
    case 16:
        SetPEQGain(2, cut);
        return true;
    case 48:
        SetPEQGain(0, boost);
        return true;
    // From here to type 31 the band depends on the program as well. Types 28 and 29 use bands 1
    // and 2 in the two-tap delay but 0 and 1 elsewhere; types 30 and 31 share band 2 in the stereo
    // delay and band 3 elsewhere.
    case 22:
        SetPEQFreq(program == IFX_TWO_TAP_DELAY_SUB_TS ? 2 : 0, value);
        return true;
    case 28:
        SetPEQFreq(program == IFX_TWO_TAP_DELAY ? 1 : 0, value);
        return true;
    case 29:
        SetPEQFreq(program == IFX_TWO_TAP_DELAY ? 2 : 1, value);
        return true;
    case 30:
        SetPEQFreq(program == IFX_STEREO_DELAY ? 2 : 3, value);
        return true;
    case 31:
        SetPEQGain(program == IFX_STEREO_DELAY ? 2 : 3, cut);
        return true;
    default:
        return false;
    }
}

void cFXManagerNetObject::ProcessFXParameter(int index)
{
    if (index < 0 || index >= NUMBER_OF_PARAMETERS)
        return;
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(mActiveProgramTypeIndex, ULONG(index));
    // A fixed parameter takes its value from the program definition, whatever was stored or
    // pending.
    const UWORD value = parameter.mControlMode == cFXProgramDefine::CONTROL_FIXED ? UWORD(parameter.mFixedValue)
                                                                                 : mParameterPendingValue[index];
    if (ProcessPEQParameter(parameter, value))
    {
        mParameterPendingChange[index] = false;
        return;
    }
    const tProgramHandler handler = mActiveProgramTypeIndex < cFXProgramDefine::NUMBER_OF_PROGRAMS
                                        ? PROGRAM_HANDLERS[mActiveProgramTypeIndex]
                                        : &cFXManagerNetObject::ProgramNotHandled;
    (this->*handler)(index, parameter, value);
    switch (mProgramState)
    {
    case PROGRAM_PARAMETER_WAIT:
        return;
    case PROGRAM_IDLE:
    case PROGRAM_LOADING:
        // A flag still set here would bring the same parameter back on each tick, so it is traced
        // and dropped. In the wait state above it is kept, because the handler has not finished.
        // ProgramNotHandled clears nothing and therefore ends here as well.
        if (mParameterPendingChange[index])
        {
            mParameterPendingChange[index] = false;
            ERR_TRACE(mProgramState == PROGRAM_IDLE ? "mParameterPendingChange not invalidated, PROGRAM_IDLE, Index: "
                                                      "%d  Type: %d, SubType: %d"
                                                    : "mParameterPendingChange not invalidated, PROGRAM_LOADING, "
                                                      "Index: %d  Type: %d, SubType: %d",
                      index, int(parameter.mType), int(parameter.mSubType));
        }
        return;
    default:
        ERR_TRACE("Unhandled State: %d", int(mProgramState));
        return;
    }
}

void cFXManagerNetObject::ClearPendingChange(int index, const sIFXCCParameter &, UWORD)
{
    mParameterPendingChange[index] = false;
}

void cFXManagerNetObject::ProgramNotHandled(int, const sIFXCCParameter &, UWORD)
{
    ERR_TRACE("FX %d, mActiveProgramTypeIndex %d not handled", int(mFXNum), int(mActiveProgramTypeIndex));
}

// What the effect handlers use

UWORD cFXManagerNetObject::GetParameterValue(ULONG type, ULONG subType) const
{
    // Follows the fixed-or-pending choice of ProcessFXParameter, so a handler that reads several
    // parameters sees the values taken over and not newer stored ones.
    const UBYTE index = cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, type, subType);
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(mActiveProgramTypeIndex, index);
    return parameter.mControlMode == cFXProgramDefine::CONTROL_FIXED ? UWORD(parameter.mFixedValue)
                                                                    : mParameterPendingValue[index];
}

ULONG cFXManagerNetObject::GetParameterSubType(ULONG type) const
{
    // The first match in index order wins, so for a type present with several sub-types this gives
    // the lowest slot.
    for (ULONG i = 0; i < ULONG(NUMBER_OF_PARAMETERS); ++i)
    {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(mActiveProgramTypeIndex, i);
        if (parameter.mType == type)
            return parameter.mSubType;
    }
    ERR_TRACE("SubType not found");
    return IFX_SUB_INVALID;
}

void cFXManagerNetObject::ClearParameterChanged(ULONG type, ULONG subType)
{
    if (!cFXProgramDefine::HasParameterIndex(mActiveProgramTypeIndex, type, subType))
    {
        // Traces the missing parameter; no other index is touched.
        cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, type, subType);
        return;
    }
    mParameterPendingChange[cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, type, subType)] = false;
}

void cFXManagerNetObject::EnableParameterLoadingIfIdle()
{
    // Entered from idle only. During a load the state must stay PROGRAM_LOADING, or ActionTick
    // would stop calling the load steps.
    if (mProgramState == PROGRAM_IDLE)
        mProgramState = PROGRAM_PARAMETER_WAIT;
}

void cFXManagerNetObject::ConditionalUnmuteAndIdle()
{
    // Outside the wait state nothing is unmuted, so a handler run by a load cannot open the return
    // before CompleteLoadFXDSPProgram does.
    if (mProgramState != PROGRAM_PARAMETER_WAIT)
        return;
    mProgramState = PROGRAM_IDLE;
    if (mDriver)
        mDriver->UnMuteDSPFXReturn();
}

void cFXManagerNetObject::ConditionalIdle()
{
    if (mProgramState == PROGRAM_PARAMETER_WAIT)
        mProgramState = PROGRAM_IDLE;
}

// Global tap tempo

void cFXManagerNetObject::UpdateFXGlobalTapTempo(ULONG program)
{
    const UWORD globalMs = mGlobalTapTempo ? mGlobalTapTempo->GetGlobalMs() : mLastGlobalTapMs;
    const bool globalChanged = globalMs != mLastGlobalTapMs;
    // Stored before the early returns, so a tempo change made while the lock is off is not seen as
    // new later. Switching the lock on is noticed by its own update request instead. Without a
    // tempo source the last value is compared with itself and never counts as changed.
    mLastGlobalTapMs = globalMs;
    if (!cFXTapUtility::HasGlobalLockParameter(program))
        return;
    const UBYTE lock = cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_LOCK_GLOBAL, IFX_SUB_NULL);
    if (!IsGlobalLockOn(mParameterValues[lock]))
        return;
    if (!mParameterUpdateRequested[lock] && !globalChanged)
        return;
    const UWORD ms = cFXProgramDefine::RangeLimitValue(globalMs, cFXTapUtility::GetGlobalMsParameterMin(program),
                                                       cFXTapUtility::GetGlobalMsParameterMax(program));
    const UBYTE left = cFXTapUtility::GetGlobalMsLeftParameterIndex(program);
    if (mParameterValues[left] != ms)
    {
        mParameterValues[left] = ms;
        mParameterUpdateRequested[left] = true;
        // The left delay goes through the range rules because ForceTapNotes derives the longest
        // allowed note from it.
        ForceParameterIntoRange(left);
        InformParameter(UWORD(FXManagerProtocol::P_FIRST_VALUE + left));
    }
    const UBYTE right = cFXTapUtility::GetGlobalMsRightParameterIndex(program);
    if (mParameterValues[right] != ms)
    {
        mParameterValues[right] = ms;
        mParameterUpdateRequested[right] = true;
        InformParameter(UWORD(FXManagerProtocol::P_FIRST_VALUE + right));
    }
}
