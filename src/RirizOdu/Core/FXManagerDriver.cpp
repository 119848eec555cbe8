/*
 * Turns the actions of one FX unit into memory writes for one of the two engines of a DSP. The
 * constructor copies that engine's address map, sets the output fully wet and then creates the net
 * object, which supplies the gains and the program state. Data writes and status reads go through
 * WriteX, WriteY and ReadX, and code through LoadDSPCode; these are the places that test for a
 * missing DSP. A code change is framed by BeginDSPFXCodeUpdate and EndDSPFXCodeUpdate, which clear
 * and set the engine's bit in a status word both engines share.
 */
#include "RirizOdu/Core/FXManagerDriver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/FXDSPCodeImages.h"
#include "RirizOdu/Core/FXManagerNetObject.h"

namespace FXManagerDriverDetail
{
// The constant initialisation of each DSP configuration, filled in by the
// effect code; configurations 25, 26 and 27 have none.
using tConstantInitialisation = void (cFXManagerDriver::*)();
// The position in the table is the configuration number, so an entry must not be moved or left
// out. Null entries are caught by RunConstantInitialisation.
constexpr tConstantInitialisation CONSTANT_INITIALISATIONS[cFXManagerDriver::NUMBER_OF_CONFIGURATIONS] = {
    &cFXManagerDriver::NullConstIni, // 0
    &cFXManagerDriver::BypassConstIni,
    &cFXManagerDriver::RevConstIni, // 2 reverbs
    &cFXManagerDriver::StdDelayConstIni, // 3 two-tap delay
    &cFXManagerDriver::StdModConstIni, // 4 modulation
    &cFXManagerDriver::StdDelaySubTsConstIni, // 5 sub-tap delay
    &cFXManagerDriver::StdTremConstIni, // 6 tremolo
    &cFXManagerDriver::SubHarmonicSynthConstIni, // 7 sub-harmonic synthesiser
    &cFXManagerDriver::GatedVerbConstIni, // 8 gated reverb
    &cFXManagerDriver::GatedResonatorConstIni, // 9 gated resonator
    &cFXManagerDriver::PhaserModConstIni, // 10 phaser
    &cFXManagerDriver::SpkrMatrixConstIni, // 11 speaker matrix
    &cFXManagerDriver::PitchShiftConstIni, // 12 vocal shifter
    &cFXManagerDriver::PitchShiftConstIni, // 13 pitch doubler
    &cFXManagerDriver::SDRAMTestConstIni, // 14 SDRAM test
    &cFXManagerDriver::SDRAMTestV2ConstIni, // 15 SDRAM test V2
    &cFXManagerDriver::SDRAMTestV3ConstIni, // 16 SDRAM test V3
    &cFXManagerDriver::SDRAMTestV4ConstIni, // 17 SDRAM test V4
    &cFXManagerDriver::StereoDelayConstIni, // 18 stereo delay
    &cFXManagerDriver::DeesserConstIni, // 19 de-esser
    &cFXManagerDriver::RotarySpeakerConstIni, // 20 rotary speaker
    &cFXManagerDriver::TransientDesignerConstIni, // 21 transient designer
    &cFXManagerDriver::DynEQ4ConstIni, // 22 dynamic EQ
    &cFXManagerDriver::MultiBCompConstIni, // 23 four-band compressor
    &cFXManagerDriver::MultiBCompConstIni, // 24 three-band compressor
    nullptr,                         // 25
    nullptr,                         // 26
    nullptr,                         // 27
    &cFXManagerDriver::TapeDelayConstIni, // 28 tape delay
    &cFXManagerDriver::BBDelayConstIni, // 29 bucket-brigade delay
    &cFXManagerDriver::StereoBeatDelayConstIni, // 30 stereo beat delay
    &cFXManagerDriver::EchoConstIni, // 31 echo
    &cFXManagerDriver::DimensionConstIni, // 32 dimension chorus
};

struct sEngineMap
{
    // ENGINE_MAPS fills these members by position, so their order must match its rows.
    ULONG mYCoeffBase, mRampedCoeffBase, mXParamTableBase, mPEQCoeffBase, mFXReturnMuteAddr, mDryGainAddr,
        mWetGainAddr, mEngineControlAddr, mDynamicsBlockBase, mSDRAMBaseAddr;
    ULONG mRegions[7]; // slots 2..8
};
// Row 0 is for even units, row 1 for odd ones. The coefficient blocks adjoin: 0x800 plus 144 words
// ends at 0x890, where engine 1's ramped block starts, and 0x920 plus 144 ends at 0x9B0, where its
// PEQ block starts. Enlarging RAMPED_MEMORY_SIZE alone would make them overlap.
constexpr sEngineMap ENGINE_MAPS[2] = {
    {0x200, 0x800, 0x240, 0x920, 0x604, 0x60E, 0x60F, 2, 0x500, 0x57,
     {0x2000, 0x4000, 0x4000, 0x0C80, 0x0D80, 0x1000, 0x1000}},
    {0x290, 0x890, 0x270, 0x9B0, 0x605, 0x610, 0x611, 3, 0x580, 0x58,
     {0x2000, 0x6000, 0x8000, 0x0D00, 0x0DC0, 0x1800, 0x8000}},
};
} // namespace FXManagerDriverDetail

cFXManagerDriver::cFXManagerDriver(cDSPM5637x *dsp, UBYTE fxNum, cFXGlobalTapTempo *tapTempo,
                                   cNonVolatileStorageManager &storage, cMonitorManager *monitorManager)
    : mDSP(dsp)
    , mFXNum(fxNum)
{
    const FXManagerDriverDetail::sEngineMap &map = FXManagerDriverDetail::ENGINE_MAPS[fxNum & 1];
    mYCoeffBase = map.mYCoeffBase;
    mRampedCoeffBase = map.mRampedCoeffBase;
    mXParamTableBase = map.mXParamTableBase;
    mPEQCoeffBase = map.mPEQCoeffBase;
    mFXReturnMuteAddr = map.mFXReturnMuteAddr;
    mDryGainAddr = map.mDryGainAddr;
    mWetGainAddr = map.mWetGainAddr;
    mEngineControlAddr = map.mEngineControlAddr;
    mDynamicsBlockBase = map.mDynamicsBlockBase;
    mSDRAMBaseAddr = map.mSDRAMBaseAddr;
    // The map's seven values land in slots 2 to 8; slots 0 and 1 keep the zero of their
    // initialiser.
    for (int slot = 2; slot <= 8; ++slot)
        mRegions[slot] = map.mRegions[slot - 2];
    // Unit 0 gets 0x40000, unit 3 gets 0x100000 and unit 5 gets 0x80000. Units 4 apart share a
    // base, while the two engines of one DSP get different areas. The first 0x40000 words are left
    // out.
    mSDRAMBase = SDRAM_AREA_WORDS * (fxNum % 4 + 1);
    // Half of the 0x40000-word area.
    mSDRAMMid = mSDRAMBase + 0x20000;
    // These two writes match the initial mWetDryBypassed of true.
    WriteY(mDryGainAddr, 0);
    WriteY(mWetGainAddr, DSP_UNITY);
    // The net object receives this driver, so the map has to be complete by now. mNetObject stays
    // null until its constructor returns, and calls made from inside that constructor meet the
    // null checks below. The name counts from 1: unit 0 becomes number 1.
    mNetObject = new cFXManagerNetObject(sAudioObjectName(FXManagerProtocol::UNIT_NAME, fxNum + 1).c_str(), this,
                                         dsp, fxNum, tapTempo, storage, monitorManager);
    mAudioObject = mNetObject;
}

cFXManagerDriver::~cFXManagerDriver()
{
    // Cleared first, so a call back into the driver during the destruction finds null instead of a
    // half-destroyed object. The object itself is still reachable through mAudioObject.
    mNetObject = nullptr;
    DestroyAudioObject();
}

void cFXManagerDriver::WriteX(ULONG address, ULONG value)
{
    if (mDSP)
        mDSP->WriteULONGXMem(address, value);
}

void cFXManagerDriver::WriteY(ULONG address, ULONG value)
{
    if (mDSP)
        mDSP->WriteULONGYMem(address, value);
}

// Without a DSP the read gives 0, so a status word then looks as if no bit were set.
ULONG cFXManagerDriver::ReadX(ULONG address) { return mDSP ? mDSP->ReadULONGXMem(address) : 0; }

ULONG cFXManagerDriver::GainWord(SWORD gain) { return ULONG(COEFF_LOOKUP.GetCoeffSd23(gain)); }

// Does not look at the bypass flag; WetDry and BypassWetDry decide whether it may run.
void cFXManagerDriver::WriteGains(SWORD wet, SWORD dry)
{
    WriteY(mDryGainAddr, GainWord(dry));
    WriteY(mWetGainAddr, GainWord(wet));
}

void cFXManagerDriver::BypassWetDry(bool bypass)
{
    mWetDryBypassed = bypass;
    if (bypass)
    {
        WriteY(mDryGainAddr, 0);
        WriteY(mWetGainAddr, DSP_UNITY);
        return;
    }
    // WetDry drops gains while bypassed, so the current ones are fetched from the net object when
    // the bypass ends. Without a net object only the flag changes.
    if (mNetObject)
        WriteGains(mNetObject->GetWetGain(), mNetObject->GetDryGain());
}

void cFXManagerDriver::WetDry(SWORD wet, SWORD dry)
{
    if (!mWetDryBypassed)
        WriteGains(wet, dry);
}

void cFXManagerDriver::SetRecallFilter(bool safe)
{
    if (mNetObject)
        mNetObject->SetRecallFilterFromDriver(safe);
}

void cFXManagerDriver::MuteDSPFXReturn() { WriteY(mFXReturnMuteAddr, 0); }

void cFXManagerDriver::UnMuteDSPFXReturn() { WriteY(mFXReturnMuteAddr, DSP_UNITY); }

ULONG cFXManagerDriver::GetDSPFXCodeUpdateStatus() { return ReadX(CODE_UPDATE_STATUS_ADDR); }

void cFXManagerDriver::SetDSPFXCodeUpdateStatus(ULONG value) { WriteX(CODE_UPDATE_STATUS_ADDR, value); }

void cFXManagerDriver::BeginDSPFXCodeUpdate(UBYTE fxNum)
{
    // Read, modify, write, because the other engine's bit must survive. For unit 3 a status of 3
    // becomes 1. The bit follows the argument but the SDRAM address follows this driver, so fxNum
    // must be the unit's own number.
    SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() & ~(1u << (fxNum & 1)));
    // The base is handed over only after the bit is cleared.
    WriteX(mSDRAMBaseAddr, mSDRAMBase);
}

void cFXManagerDriver::EndDSPFXCodeUpdate(UBYTE fxNum)
{
    // Sets the bit again and leaves the other one alone: for unit 3 a status of 1 becomes 3.
    SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() | (1u << (fxNum & 1)));
}

void cFXManagerDriver::LoadDSPCode(const ULONG *words, ULONG address, UWORD count)
{
    if (mDSP && words)
        mDSP->LoadPMemConst(words, address, count);
}

// An unknown index falls back to the mute image, so the engine does not keep running the previous
// program. Loading the sub-tap delay also discards its remembered mode.
void cFXManagerDriver::LoadProgramCode(ULONG codeIndex)
{
    const sFXDSPCodeImage *image = FXDSPCodeImages::GetImage(codeIndex);
    if (!image)
    {
        ERR_TRACE("mFXNum %d Code = %u out of range)", int(mFXNum), unsigned(codeIndex));
        image = FXDSPCodeImages::GetImage(FXDSPCodeImages::FX_MUTE_CODE);
    }
    else if (codeIndex == FXDSPCodeImages::FX_GENERIC_DLY_SUB_TS_CODE)
        InvalidateSubTsMode();
    // The count is the same for each image, so an image must supply at least LOAD_WORDS words.
    // They go to address 2048 for even units and 3072 for odd ones.
    LoadDSPCode(image->mWords, GetCodeAddress(), FXDSPCodeImages::LOAD_WORDS);
}

void cFXManagerDriver::CleanRampedMemory()
{
    // Each pass clears one word of both blocks in both memories, 576 writes in all.
    for (ULONG i = 0; i < RAMPED_MEMORY_SIZE; ++i)
    {
        WriteY(mRampedCoeffBase + i, 0);
        WriteX(mRampedCoeffBase + i, 0);
        WriteY(mPEQCoeffBase + i, 0);
        WriteX(mPEQCoeffBase + i, 0);
    }
}

void cFXManagerDriver::RunConstantInitialisation(ULONG configuration)
{
    // The range is tested before the table is indexed. Configuration 33 gives null here and 25
    // gives null from the table, so both take the traced exit.
    const FXManagerDriverDetail::tConstantInitialisation initialisation =
        configuration < NUMBER_OF_CONFIGURATIONS ? FXManagerDriverDetail::CONSTANT_INITIALISATIONS[configuration]
                                                 : nullptr;
    if (!initialisation)
    {
        ERR_TRACE("mFXNum %d Code = %u out of range)", int(mFXNum), unsigned(configuration));
        return;
    }
    (this->*initialisation)();
}

void cFXManagerDriver::NullConstIni() { WriteX(mEngineControlAddr, 0); }

void cFXManagerDriver::BypassConstIni() { WriteX(mEngineControlAddr, 0); }

void cFXManagerDriver::SetSendAssignment(UBYTE left, UBYTE right)
{
    // The full unit number is used, not just the engine bit, so each unit has its own pair of
    // words. Unit 3 with left 5 writes 357 to 0x207, and its right source goes to 0x208.
    WriteX(SEND_SOURCE_BASE + 2u * mFXNum, SEND_SOURCE_OFFSET + left);
    WriteX(SEND_SOURCE_BASE + 2u * mFXNum + 1, SEND_SOURCE_OFFSET + right);
}

void cFXManagerDriver::SetSendUnassigned()
{
    // Written without SEND_SOURCE_OFFSET. Assigned sources start at 352, so 26 cannot be mistaken
    // for one.
    WriteX(SEND_SOURCE_BASE + 2u * mFXNum, SEND_UNASSIGNED);
    WriteX(SEND_SOURCE_BASE + 2u * mFXNum + 1, SEND_UNASSIGNED);
}

// Each call moves the ramp on by one step, so it should be called once per step. A full ramp
// answers RAMP_START, steps 2, 3 and 4, then RAMP_DONE. RAMP_DIRECT means that no ramp is running
// for this change.
cFXManagerDriver::eRampState cFXManagerDriver::NewOffsetRampState()
{
    if (!mNetObject)
        return RAMP_DIRECT;
    switch (mNetObject->GetIFXProgramState())
    {
    case cFXManagerNetObject::PROGRAM_IDLE:
        mNetObject->EnableParameterLoadingIfIdle();
        // Finding the program idle restarts the ramp, whatever step an earlier one had reached.
        mOffsetRampState = RAMP_START;
        return mOffsetRampState;
    case cFXManagerNetObject::PROGRAM_PARAMETER_WAIT:
        switch (mOffsetRampState)
        {
        case RAMP_START:
        case RAMP_STEP_2:
        case RAMP_STEP_3:
            // Relies on the enumerators having consecutive values: RAMP_START, 1, becomes
            // RAMP_STEP_2, 2.
            mOffsetRampState = eRampState(mOffsetRampState + 1);
            return mOffsetRampState;
        case RAMP_STEP_4:
            // RAMP_DONE is not stored. The state stays at RAMP_STEP_4, so further calls in this
            // program state keep answering RAMP_DONE until an idle program starts a new ramp.
            return RAMP_DONE;
        // Reached when the program waits for parameters although no ramp was started here, as with
        // RAMP_IDLE.
        default:
            ERR_TRACE("Invalid RampState %d", int(mOffsetRampState));
            return RAMP_DIRECT;
        }
    case cFXManagerNetObject::PROGRAM_LOADING:
        return RAMP_DIRECT;
    default:
        ERR_TRACE("Unknown State");
        return RAMP_DIRECT;
    }
}

void cFXManagerDriver::InvalidateSubTsMode()
{
    // Restores the pair of values the member is initialised with, so nothing carries over from an
    // earlier load of the sub-tap program.
    mSubTsMode[0] = 0;
    mSubTsMode[1] = 0xFF;
}
