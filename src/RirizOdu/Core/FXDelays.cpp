// The two-tap delays (full rate and sub-rate) and the stereo and stereo
// beat delays. A delay time never jumps: over five ticks the DSP moves from
// one pair of read pointers to the other through ramped gain words, and the
// sub-rate delay mutes its return while it changes rate.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXDelayTables.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"
#include "RirizOdu/Core/FXWordConversions.h"

#include <algorithm>
#include <initializer_list>

namespace FXDelaysDetail
{
using FXDelayTables::REGENERATION;
using FXDelayTables::WIDTH;

// The sub-rate delay runs at full rate up to this many samples, at half
// rate up to twice as many.
constexpr SLONG FULL_RATE_SAMPLES = 32640;
// At 48 kHz this is 1.36 s. Halved it gives 32640, so a delay word at half rate stays within the
// same limit as one at full rate.
constexpr SLONG HALF_RATE_SAMPLES = 65280;
// The stereo delays' SDRAM lines hold 0x20000 samples; 2.7 s is the longest.
constexpr SLONG STEREO_DELAY_LIMIT = 129600;

// A time word in seconds as samples at 48 kHz.
SLONG TimeWordToSamples(UWORD word) { return SLONG(UWORDToTime(word) * 1000.0 * 48.0); }

// The divisor of the sub-rate delay line for its longer delay.
UBYTE SubTsDivisor(SLONG offset)
{
    if (offset > HALF_RATE_SAMPLES)
        ERR_TRACE("Out of bounds Delay Offset %d", int(offset));
    // The limit itself still runs at full rate: 32640 samples give divisor 1, while 32641 give 2
    // and a delay word of 16320, since the callers divide in integers.
    return offset <= FULL_RATE_SAMPLES ? 1 : 2;
}
} // namespace FXDelaysDetail

// Shared words

void cFXManagerDriver::WriteModeWords(ULONG address, SLONG mode, SLONG left, SLONG right)
{
    // Both words are cleared before one is set, so the pair never holds unity twice while the
    // choice changes over.
    WriteY(address, 0);
    WriteY(address + 1, 0);
    // With left 4800 and right 9600, mode 0 sets the second word and any other mode the first.
    // Equal times, as when the sides are linked, pick the second word in every mode.
    const bool second = (mode == 0 && right >= left) || (mode != 0 && left >= right);
    WriteY(address + (second ? 1 : 0), DSP_UNITY);
}

// Callers pass the parameter type and the address of their own regeneration word, because the
// layouts of the delay programs differ. The changed flag is cleared here, so a caller has nothing
// left to do.
void cFXManagerDriver::WriteRegeneration(ULONG type, ULONG address)
{
    // The bound matters because the step, less one, indexes a table of 20: step 1 reads the OFF
    // entry and step 20 reads -256, which is -1 dB.
    const SLONG n = BoundedStep(type, 0, 1, 20);
    ClearChanged(type, 0);
    WriteY(address, GainWord(FXDelaysDetail::REGENERATION[n - 1]));
}

// Fills two words in a row, the near side at the address and the far side after it. Step 1 gives
// both sides -1536 (-6 dB); step 20 gives the near side 0 dB and turns the far side off.
void cFXManagerDriver::WriteOutputWidth(ULONG type, ULONG address)
{
    const SLONG n = BoundedStep(type, 0, 1, 20);
    ClearChanged(type, 0);
    WriteY(address, GainWord(FXDelaysDetail::WIDTH[n - 1][0]));
    WriteY(address + 1, GainWord(FXDelaysDetail::WIDTH[n - 1][1]));
}

// Makes one tick of a time change and returns whether the caller may go on to its remaining words
// and changed flags. The four offsets are relative to mYCoeffBase and differ by program; the two
// gain words are at +0 and +1 of the ramped block. Unity there selects the first pair, zero the
// second.
bool cFXManagerDriver::WritePointerPairs(eRampState ramp, ULONG firstLeft, ULONG firstRight, ULONG secondLeft,
                                         ULONG secondRight, SLONG left, SLONG right)
{
    const ULONG c = mYCoeffBase, r = mRampedCoeffBase;
    switch (ramp)
    {
    // Between changes the gains rest at zero, so the first pair is not the one in use and can take
    // the new times. They are written before the gains that lead to them.
    case RAMP_START:
        WriteY(c + firstLeft, ULONG(left));
        WriteY(c + firstRight, ULONG(right));
        WriteY(r + 0, DSP_UNITY);
        WriteY(r + 1, DSP_UNITY);
        return false;
    // The first pair now carries the sound, so the second can take the new times as well. Bringing
    // the gains back to zero leaves both pairs equal and the first free for the next change.
    case RAMP_STEP_3:
        WriteY(c + secondLeft, ULONG(left));
        WriteY(c + secondRight, ULONG(right));
        WriteY(r + 0, 0);
        WriteY(r + 1, 0);
        return false;
    // These ticks touch neither pointers nor gains, which leaves the gain ramp time to run before
    // the other pair is rewritten.
    case RAMP_STEP_2:
    case RAMP_STEP_4:
        return true;
    case RAMP_DONE:
        if (mNetObject)
            mNetObject->ConditionalIdle();
        return true;
    // Any other state writes both pairs at once. As they hold the same times, the position of the
    // gains makes no difference to the delay, and zero is the resting value that RAMP_START
    // expects.
    default:
        WriteY(c + firstLeft, ULONG(left));
        WriteY(c + firstRight, ULONG(right));
        WriteY(c + secondLeft, ULONG(left));
        WriteY(c + secondRight, ULONG(right));
        WriteY(r + 0, 0);
        WriteY(r + 1, 0);
        // A direct write ends any ramp.
        if (mNetObject)
            mNetObject->ConditionalIdle();
        return true;
    }
}

// Two-tap delay

void cFXManagerDriver::StdDelayConstIni()
{
    WritePointerTable();
    // In order: first left, second left, first right, second right, matching the offsets that
    // StdDelayTime passes. With the gains at zero the second pair counts, so the start values in
    // use are 4096 samples left and 24576 right (512 ms).
    const ULONG c[4] = {768, 4096, 2816, 24576};
    for (ULONG k = 0; k < 4; ++k)
        WriteY(mYCoeffBase + k, c[k]);
    // The ramp gains at +0 and +1 rest at zero, the width at +2 starts with the near side alone,
    // the mode words at +4 select the first, and the regeneration at +6 stays silent until
    // StdDelayRegen runs.
    const ULONG r[7] = {0, 0, DSP_UNITY, 0, DSP_UNITY, 0, 0};
    for (ULONG k = 0; k < 7; ++k)
        WriteY(mRampedCoeffBase + k, r[k]);
}

// Parameters are read again on every tick, so the second pair may take a newer time than the first
// did. While linked, the right time parameter is not read at all.
void cFXManagerDriver::StdDelayTime()
{
    const eRampState ramp = NewOffsetRampState();
    const SLONG mode = FXStepNumber(Parameter(25, 0));
    const bool linked = FXStepNumber(Parameter(32, 0)) != 0;
    const SLONG left = BoundedStep(23, 0, 5, 680) * FXWordConversions::SAMPLES_PER_MS;
    const SLONG right = linked ? left : BoundedStep(24, 0, 5, 680) * FXWordConversions::SAMPLES_PER_MS;
    // Leaving here keeps the changed flags set; they are cleared on the ticks for which
    // WritePointerPairs returns true.
    if (!WritePointerPairs(ramp, 0, 2, 1, 3, left, right))
        return;
    WriteModeWords(mRampedCoeffBase + 4, mode, left, right);
    ClearChanged(23, 0);
    ClearChanged(24, 0);
    ClearChanged(25, 0);
    ClearChanged(32, 0);
}

void cFXManagerDriver::StdDelayRegen() { WriteRegeneration(26, mRampedCoeffBase + 6); }

void cFXManagerDriver::StdDelayOutputWidth() { WriteOutputWidth(27, mRampedCoeffBase + 2); }

// Sub-rate two-tap delay

void cFXManagerDriver::StdDelaySubTsConstIni()
{
    WritePointerTable();
    const ULONG c[6] = {768, 4096, 2816, 24576, 1, 1};
    for (ULONG k = 0; k < 6; ++k)
        WriteY(mYCoeffBase + k, c[k]);
    // Both rate gains, at +0 and +1, start at zero. StdDelaySubTsTime sets one of them to unity in
    // a direct write or a rate change.
    const ULONG r[10] = {0, 0, 0, 0, 0, DSP_UNITY, 0, DSP_UNITY, 0, 0};
    for (ULONG k = 0; k < 10; ++k)
        WriteY(mRampedCoeffBase + k, r[k]);
}

// Follows the same ramp as WritePointerPairs but does it itself, as the words must be divided by
// the current rate and a change of rate needs the engine stopped. The ramp gains are at +3 and +4
// here.
void cFXManagerDriver::StdDelaySubTsTime()
{
    using namespace FXDelaysDetail;
    const eRampState ramp = NewOffsetRampState();
    const SLONG mode = FXStepNumber(Parameter(25, 0));
    const bool linked = FXStepNumber(Parameter(32, 0)) != 0;
    const SLONG left = TimeWordToSamples(Parameter(45, 0));
    const SLONG right = linked ? left : TimeWordToSamples(Parameter(46, 0));
    // Both sides share one divisor, so the longer side decides. Left 9600 with right 48000 gives
    // divisor 2 and the words 4800 and 24000.
    const SLONG offset = std::max(left, right);
    const ULONG c = mYCoeffBase, r = mRampedCoeffBase;
    // Both are references to members because they must outlast the call: RAMP_START decides them,
    // and the later ticks of the same ramp act on them.
    UBYTE &pending = mSubTsMode[0];
    UBYTE &divisor = mSubTsMode[1];
    // Until a divisor is chosen the delay words are taken at full rate.
    auto d = [&divisor] { return SLONG(divisor == 2 ? 2 : 1); };
    // The divisor word and the two rate gains belong together: divisor 1 puts unity at +0, divisor
    // 2 at +1, and the other gain is zero.
    auto writeRateGains = [&] {
        WriteY(c + 5, ULONG(d()));
        WriteY(r + 0, d() == 1 ? DSP_UNITY : 0);
        WriteY(r + 1, d() == 2 ? DSP_UNITY : 0);
    };
    switch (ramp)
    {
    case RAMP_START:
    {
        const UBYTE wanted = SubTsDivisor(offset);
        if (wanted == divisor)
        {
            pending = 0;
            WriteY(c + 0, ULONG(left / d()));
            WriteY(c + 2, ULONG(right / d()));
            WriteY(r + 3, DSP_UNITY);
            WriteY(r + 4, DSP_UNITY);
        }
        else
        {
            // A change of rate is made with the return muted.
            pending = 1;
            // No pointer is written on this tick, since the line still runs at the old rate. The
            // new divisor is stored now so that RAMP_STEP_3 divides by it.
            MuteDSPFXReturn();
            divisor = wanted;
        }
        return;
    }
    case RAMP_STEP_3:
        if (pending)
        {
            // Rate, gains and pointers must change as one, so the engine is stopped first.
            // SetEngineRunning clears only the bit of this engine, and RAMP_DONE sets it going
            // again.
            SetEngineRunning(false);
            writeRateGains();
            WriteY(c + 0, ULONG(left / d()));
            WriteY(c + 2, ULONG(right / d()));
            WriteY(r + 3, DSP_UNITY);
            WriteY(r + 4, DSP_UNITY);
            // The ramp gains are written to X as well as Y here. The lines below then set only Y
            // to zero, so X is left at unity.
            WriteX(r + 3, DSP_UNITY);
            WriteX(r + 4, DSP_UNITY);
        }
        // Done with or without a change of rate: the second pair takes the new times and the gains
        // return to their resting zero, ready for the next RAMP_START.
        WriteY(c + 1, ULONG(left / d()));
        WriteY(c + 3, ULONG(right / d()));
        WriteY(r + 3, 0);
        WriteY(r + 4, 0);
        return;
    case RAMP_STEP_2:
    case RAMP_STEP_4:
        break;
    case RAMP_DONE:
        if (pending)
        {
            if (mNetObject)
                mNetObject->ConditionalUnmuteAndIdle();
            SetEngineRunning(true);
        }
        if (mNetObject)
            mNetObject->ConditionalIdle();
        break;
    // A direct write picks the divisor and writes everything on one tick, without muting. It also
    // sets the rate gains, which a ramp at an unchanged rate leaves as they are.
    default:
        divisor = SubTsDivisor(offset);
        writeRateGains();
        WriteY(c + 0, ULONG(left / d()));
        WriteY(c + 2, ULONG(right / d()));
        WriteY(c + 1, ULONG(left / d()));
        WriteY(c + 3, ULONG(right / d()));
        WriteY(r + 3, 0);
        WriteY(r + 4, 0);
        if (mNetObject)
            mNetObject->ConditionalIdle();
        break;
    }
    // Each side's time goes out twice. On RAMP_STEP_2 of a rate change these words already use the
    // new divisor, under the muted return. The mode words below need only the order of the sides,
    // so they compare undivided times.
    WriteY(c + 6, ULONG(left / d()));
    WriteY(c + 7, ULONG(left / d()));
    WriteY(c + 8, ULONG(right / d()));
    WriteY(c + 9, ULONG(right / d()));
    WriteModeWords(r + 7, mode, left, right);
    ClearChanged(45, 0);
    ClearChanged(46, 0);
    ClearChanged(25, 0);
    ClearChanged(32, 0);
}

void cFXManagerDriver::StdDelaySubTsRegen() { WriteRegeneration(26, mRampedCoeffBase + 9); }

void cFXManagerDriver::StdDelaySubTsOutputWidth() { WriteOutputWidth(27, mRampedCoeffBase + 5); }

// Stereo delays

void cFXManagerDriver::StereoConstIni()
{
    WriteX(mEngineControlAddr, 0);
    const ULONG table[13] = {mFXNum & 1u, mPEQCoeffBase, 0, 0, 0, mRegions[5], mRegions[6], 0, 0, 0, 0, 0, 0};
    for (ULONG k = 0; k < 13; ++k)
        WriteX(mXParamTableBase + k, table[k]);
    // Each side has a group of three: its SDRAM start, then its first and second pointer. That is
    // why the time code uses offsets 1 and 4 for the first pair and 2 and 5 for the second. Words
    // +8 to +11 repeat the second pointers.
    const ULONG c[12] = {mSDRAMBase, 768, 4096, mSDRAMMid, 2816, 24576, mSDRAMBase, mSDRAMMid, 4096, 4096, 24576, 24576};
    for (ULONG k = 0; k < 12; ++k)
        WriteY(mYCoeffBase + k, c[k]);
    const ULONG r[7] = {0, 0, DSP_UNITY, 0, 0, 0, 0};
    for (ULONG k = 0; k < 7; ++k)
        WriteY(mRampedCoeffBase + k, r[k]);
}

void cFXManagerDriver::StereoDelayConstIni() { StereoConstIni(); }

void cFXManagerDriver::StereoBeatDelayConstIni() { StereoConstIni(); }

void cFXManagerDriver::StereoDelayTime()
{
    using namespace FXDelaysDetail;
    const eRampState ramp = NewOffsetRampState();
    const SLONG mode = FXStepNumber(Parameter(25, 0));
    const bool linked = FXStepNumber(Parameter(32, 0)) != 0;
    SLONG left = TimeWordToSamples(Parameter(91, 0));
    SLONG right = linked ? left : TimeWordToSamples(Parameter(92, 0));
    // The SDRAM lines end beyond 2.7 s; the FX manager's ranges keep the
    // times inside, and a time outside is held at the longest.
    for (SLONG *samples : {&left, &right})
        if (*samples > STEREO_DELAY_LIMIT || *samples < 0)
        {
            ERR_TRACE("FX %d stereo delay of %d samples held at %d", int(mFXNum), int(*samples),
                      int(STEREO_DELAY_LIMIT));
            *samples = *samples < 0 ? 0 : STEREO_DELAY_LIMIT;
        }
    // Only the times inside the limit get this far, and a linked right side was copied before the
    // limit was applied, so both sides are held alike.
    if (!WritePointerPairs(ramp, 1, 4, 2, 5, left, right))
        return;
    const ULONG c = mYCoeffBase, r = mRampedCoeffBase;
    WriteY(c + 8, ULONG(left));
    WriteY(c + 9, ULONG(left));
    WriteY(c + 10, ULONG(right));
    WriteY(c + 11, ULONG(right));
    WriteModeWords(r + 4, mode, left, right);
    ClearChanged(91, 0);
    ClearChanged(92, 0);
    ClearChanged(25, 0);
    ClearChanged(32, 0);
}

void cFXManagerDriver::StereoDelayRegen() { WriteRegeneration(26, mRampedCoeffBase + 6); }

void cFXManagerDriver::StereoDelayOutputWidth() { WriteOutputWidth(27, mRampedCoeffBase + 2); }

// One handler serves all parameters of the unit, so any change rewrites the filters, width and
// regeneration and then runs a ramp. It steps mOffsetRampState itself, guided by the program state
// of the net object.
void cFXManagerDriver::StereoBeatDelayParamChanged()
{
    using namespace FXDelaysDetail;
    const UWORD leftMs = Parameter(216, 89);
    const UWORD rightMs = Parameter(216, 90);
    const SLONG mode = FXStepNumber(Parameter(217, 0));
    const SLONG regeneration = BoundedStep(218, 0, 1, 20);
    const SLONG width = BoundedStep(219, 0, 1, 20);
    const UWORD highPass = Parameter(220, 0);
    const UWORD lowPass = Parameter(221, 0);
    const UWORD damping = Parameter(222, 0);
    const SLONG slope = BoundedStep(223, 0, 1, 10);
    const bool linked = FXStepNumber(Parameter(224, 0)) != 0;
    const SLONG leftNote = BoundedStep(225, 89, 0, 14);
    const SLONG rightNote = BoundedStep(225, 90, 0, 14);
    const bool beats = FXStepNumber(Parameter(226, 0)) != 0;

    if (mNetObject)
    {
        mNetObject->SetPEQFreq(0, highPass);
        mNetObject->SetPEQFreq(1, lowPass);
        mNetObject->SetPEQFreq(2, damping);
        // The slope step becomes a cut in whole dB: step 3 gives -768, which is -3 dB.
        mNetObject->SetPEQGain(2, GainToUWORD(GAIN(-256 * slope)));
    }
    // Written directly, because WriteOutputWidth and WriteRegeneration would clear their changed
    // flags at once, while here the flags are kept until the end of the ramp.
    WriteY(mRampedCoeffBase + 2, GainWord(WIDTH[width - 1][0]));
    WriteY(mRampedCoeffBase + 3, GainWord(WIDTH[width - 1][1]));
    WriteY(mRampedCoeffBase + 6, GainWord(REGENERATION[regeneration - 1]));

    const SLONG xl = DelaySamples(beats, leftMs, leftMs, leftNote);
    const SLONG xr = DelaySamples(beats, rightMs, leftMs, rightNote);
    const SLONG z = linked ? xl : xr;
    // A side longer than its SDRAM line keeps its words.
    const bool leftFits = xl >= 0 && xl <= STEREO_DELAY_LIMIT;
    const bool rightFits = z >= 0 && z <= STEREO_DELAY_LIMIT;
    const ULONG c = mYCoeffBase, r = mRampedCoeffBase;
    // Writes the pointer and ramp gain of each side that fits; with both set, the word after it,
    // the second pointer, gets the same time.
    auto writeSides = [&](ULONG leftWord, ULONG rightWord, ULONG gain, bool both) {
        if (leftFits)
        {
            WriteY(c + leftWord, ULONG(xl));
            if (both)
                WriteY(c + leftWord + 1, ULONG(xl));
            WriteY(r + 0, gain);
        }
        if (rightFits)
        {
            WriteY(c + rightWord, ULONG(z));
            if (both)
                WriteY(c + rightWord + 1, ULONG(z));
            WriteY(r + 1, gain);
        }
    };

    bool direct = false;
    // Without a net object there is no ramp to follow, so it counts as loading and gets the direct
    // write.
    switch (mNetObject ? mNetObject->GetIFXProgramState() : cFXManagerNetObject::PROGRAM_LOADING)
    {
    // An idle program starts a new ramp: the first pair takes the new times and the gains go to
    // unity. The calls that follow find the program waiting and each move the state on by one.
    case cFXManagerNetObject::PROGRAM_IDLE:
        mNetObject->EnableParameterLoadingIfIdle();
        mOffsetRampState = RAMP_START;
        writeSides(1, 4, DSP_UNITY, false);
        return;
    case cFXManagerNetObject::PROGRAM_PARAMETER_WAIT:
        switch (mOffsetRampState)
        {
        case RAMP_START:
            mOffsetRampState = RAMP_STEP_2;
            return;
        case RAMP_STEP_2:
            mOffsetRampState = RAMP_STEP_3;
            writeSides(2, 5, 0, false);
            return;
        case RAMP_STEP_3:
            mOffsetRampState = RAMP_STEP_4;
            return;
        case RAMP_STEP_4:
            mNetObject->ConditionalIdle();
            break;
        default:
            ERR_TRACE("Invalid RampState %d", int(mOffsetRampState));
            direct = true;
            // A direct write ends the ramp.
            mNetObject->ConditionalIdle();
            break;
        }
        break;
    case cFXManagerNetObject::PROGRAM_LOADING:
        direct = true;
        break;
    default:
        ERR_TRACE("Unknown State");
        direct = true;
        break;
    }
    // With both pairs equal and the gains at zero, this leaves the same resting state as a
    // finished ramp.
    if (direct)
        writeSides(1, 4, 0, true);
    if (leftFits)
    {
        WriteY(c + 8, ULONG(xl));
        WriteY(c + 9, ULONG(xl));
    }
    if (rightFits)
    {
        WriteY(c + 10, ULONG(z));
        WriteY(c + 11, ULONG(z));
    }
    WriteModeWords(r + 4, mode, xl, z);
    // Reached only after the last ramp step or a direct write; the earlier ticks return with all
    // these flags still set.
    const ULONG flags[13][2] = {{216, 89}, {216, 90}, {217, 0}, {224, 0}, {219, 0}, {218, 0}, {221, 0},
                                {220, 0},  {222, 0},  {223, 0}, {226, 0}, {225, 89}, {225, 90}};
    for (const auto &flag : flags)
        ClearChanged(flag[0], flag[1]);
}
