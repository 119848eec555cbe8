// The automatic mic mixer's hardware side: taking over changed state, the
// meters, the NOM and D-Classic calculations and the automix gain writes,
// plus the side-chain filters the message side writes.
#include "RirizOdu/Core/AutoMicMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/MeterLevelTodBConvertLookup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace AutoMicMixerOnUSBDetail
{
// Gains count 256 to the dB, as the 20 * 256 * log10 in DGCalcOnUSB shows. The handicap of 512 is
// thus 2 dB, the smoothing step 6 dB, and the attenuation steps 3, 4.5 and 6 dB.
constexpr GAIN QUIET_INPUT = -16383;
constexpr GAIN BEST_MIC_HANDICAP = 512;
constexpr GAIN ADAPTIVE_OPEN = -2559;
constexpr GAIN BEST_MIC_OPEN = -18431;
constexpr GAIN SMOOTHING_FLOOR = -16385;
constexpr GAIN SMOOTHING_STEP = 1536;
constexpr int ATTENUATION_STEPS[3] = {-768, -1152, -1536};
// A Q of one over the square root of two gives both side-chain filters a maximally flat pass band.
constexpr double SC_Q = 0.707106781187;
constexpr double SC_RATE = 96000.0;
constexpr double LOWEST_LPF = 40.0;

// Sums of gains in int, held to the signed 16-bit range so that a large
// priority or duck cannot wrap to a boost.
GAIN Saturate(int gain) { return GAIN(std::max(-32767, std::min(32767, gain))); }

ULONG BiquadWord(double coefficient) { return ULONG(SLONG(std::trunc(coefficient * double(1u << 28))) + 8); }
} // namespace AutoMicMixerOnUSBDetail

// ---------------------------------------------------------------------------
// Passes

bool cAutoMicMixer::USBSetup()
{
    // Without a kick nothing is touched, and a raised flush waits for the next pass that has one.
    if (!TakeKick())
        return false;
    {
        // The flush mutex is held across the whole takeover, so a RaiseFlush arriving meanwhile
        // waits and sets the flag again after it is cleared below. No change is lost that way.
        std::lock_guard<std::mutex> flush(mFlushMutex);
        if (mFlush)
        {
            // The calculations then work on mHardware without this lock; the message side changes
            // mPersistent and is held up only for the copy.
            std::lock_guard<std::mutex> members(mMembersMutex);
            if (mPersistent->mAnyActive || mPersistent->mSendGainsChanged)
                mHardware->GetDirtyMembers(*mPersistent);
            else
            {
                mHardware->mAnyActive = false;
                mHardware->mSendGainsChanged = false;
            }
            mFlush = false;
        }
    }
    // With no active input, changed gains are sent at once and do not wait for the return pass.
    // Sending clears mSendGainsChanged, so this happens once for a change.
    if (!mHardware->mAnyActive && mHardware->mSendGainsChanged)
        SendGainControlMessageToFPGAOnUSB();
    // Due and with a board: the meters are read in the return pass.
    return GetFile() != nullptr;
}

// One metering pass: read levels, calculate each AMM, write the gains that moved. The calculations
// alter mInputLevel and mGatingLevel in place, so they need freshly read meters and must run once
// per AMM.
void cAutoMicMixer::USBReturn()
{
    sCrossThreadMembers &set = *mHardware;
    // The reset zeroes the level arrays, so it has to come before the read that fills them.
    if (set.mResetGating)
    {
        set.mResetGating = false;
        ResetGatingOnUSB();
    }
    ReadMetersOnUSB();
    // The per-AMM arrays are indexed with a, hence the limit to MAX_AMMS whatever number is
    // stored.
    const int amms = std::min<int>(*set.mNumberOfAMMs, MAX_AMMS);
    for (int a = 0; a < amms; ++a)
    {
        if (*set.mMode == 0)
            DGCalcOnUSB(eAMMNumber(a));
        else
        {
            // NOMCalcOnUSB falls back on the last open mic when none is open, so that entry has to
            // be renewed first.
            UpdateLastOpenChannelOnUSB(eAMMNumber(a));
            NOMCalcOnUSB(eAMMNumber(a));
        }
    }
    SendGainControlMessageToFPGAOnUSB();
}

void cAutoMicMixer::ResetGatingOnUSB()
{
    std::fill(std::begin(mHoldCounter), std::end(mHoldCounter), UBYTE(0));
    std::fill(std::begin(mGatingLevel), std::end(mGatingLevel), GAIN(0));
    std::fill(std::begin(mInputLevel), std::end(mInputLevel), GAIN(0));
    std::fill(std::begin(mOpen), std::end(mOpen), UBYTE(0));
    std::fill(std::begin(mChairOpenCount), std::end(mChairOpenCount), UBYTE(0));
    std::fill(std::begin(mBestMic), std::end(mBestMic), UBYTE(0));
    // -1 stands for no last open mic; 0 would name the first input.
    std::fill(std::begin(mLastOpenChannel), std::end(mLastOpenChannel), SWORD(-1));
}

void cAutoMicMixer::ExtractFDSPMeterDataOnUSB(const UBYTE *block, int bytes, ULONG *meters, int count)
{
    for (int k = 0; k < count; ++k)
    {
        // Each record is padding followed by a big-endian three-byte value: bytes 01 02 03 give
        // 0x010203. A record counts only if all its bytes arrived.
        const int at = READ_ALIGNMENT + k * (PAD_BYTES_PER_METER + BYTES_PER_METER) + PAD_BYTES_PER_METER;
        // Meters a short read did not bring are silence.
        meters[k] = at + BYTES_PER_METER <= bytes
                        ? (ULONG(block[at]) << 16) | (ULONG(block[at + 1]) << 8) | ULONG(block[at + 2])
                        : 0u;
    }
}

// Two blocks are read in a fixed order, the first for the gating levels and the second for the
// input levels. Swapping the reads would swap their meaning.
void cAutoMicMixer::ReadMetersOnUSB()
{
    UBYTE block[AMM_METER_BUFFER_SIZE];
    for (int b = 0; b < 2; ++b)
    {
        int read = 0;
        // With no stream, or with a negative result from Read, the length is 0 and all meters of
        // the block become silence.
        if (const tBoardStreamPtr &file = GetFile())
            read = std::max(0, file->Read(block, AMM_METER_BUFFER_SIZE));
        ExtractFDSPMeterDataOnUSB(block, read, mRawMeters[b], NUMBER_OF_INPUTS);
    }
    const cMeterLevelTodBConvertLookup *lookup = gMeterTodBLookup;
    for (int k = 0; k < NUMBER_OF_INPUTS; ++k)
    {
        // The shift reduces the 24-bit meter to 18 bits for the lookup, so 0xFFFFFF becomes
        // 0x3FFFF. A missing lookup table yields OFF_GAIN, which is turned into CLOSED_GAIN below,
        // the floor the calculations compare against.
        GAIN gating = lookup ? lookup->GetdBFromMeter(mRawMeters[0][k] >> 6) : OFF_GAIN;
        GAIN level = lookup ? lookup->GetdBFromMeter(mRawMeters[1][k] >> 6) : OFF_GAIN;
        mGatingLevel[k] = gating == OFF_GAIN ? CLOSED_GAIN : gating;
        mInputLevel[k] = level == OFF_GAIN ? CLOSED_GAIN : level;
    }
}

// ---------------------------------------------------------------------------
// NOM

void cAutoMicMixer::UpdateLastOpenChannelOnUSB(eAMMNumber amm)
{
    const sCrossThreadMembers &set = *mHardware;
    SWORD &last = mLastOpenChannel[amm];
    // An entry is kept for as long as its input is active. Otherwise the lowest-numbered active
    // input assigned to this AMM takes its place, or -1 if there is none.
    if (last >= 0 && set.mActive[last])
        return;
    last = -1;
    if (set.mActiveCount[amm] == 0)
        return;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        if (set.mActive[input] && set.mInputToAMM[input] == amm)
        {
            last = SWORD(input);
            return;
        }
}

UBYTE cAutoMicMixer::CalculateAdaptiveThresholdOnUSB(eAMMNumber amm) { return GateOnUSB(amm, false); }

UBYTE cAutoMicMixer::CalculateBestMicOnUSB(eAMMNumber amm) { return GateOnUSB(amm, true); }

// Updates the open state and hold counter of each input assigned to an AMM, and counts open chairs
// for the ducking in NOMCalcOnUSB. The two modes differ only in when an ordinary mic passes.
UBYTE cAutoMicMixer::GateOnUSB(eAMMNumber amm, bool bestMic)
{
    using namespace AutoMicMixerOnUSBDetail;
    const sCrossThreadMembers &set = *mHardware;
    mChairOpenCount[amm] = 0;
    const int per = set.mChannelsPerAMM;
    const int count = set.mAssignedCount[amm];
    if (count == 0)
        return 0;
    int open = 0;
    int chairs = 0;
    for (int k = 0; k < count; ++k)
    {
        // mCompactInputs has a row of per slots for each AMM, with the assigned inputs first. With
        // 8 slots, entry 2 of AMM 1 is at 10.
        const int x = set.mCompactInputs[amm * per + k];
        if (x < 0 || x >= NUMBER_OF_INPUTS)
            continue;
        // A muted or inactive input closes at once, without hold, and does not become the last
        // open mic.
        if (!set.mActive[x] || set.mAMMMute[x])
        {
            mOpen[x] = 0;
            continue;
        }
        // In best-mic mode only the input chosen by NOMCalcOnUSB can pass, and it still has to be
        // above a low floor.
        const bool passes = bestMic ? mGatingLevel[x] >= BEST_MIC_OPEN && mBestMic[amm] == x
                                    : mGatingLevel[x] >= ADAPTIVE_OPEN;
        // A chair opens on its input level against the chair threshold, not on the gating level,
        // and gets its own hold time.
        if (set.mChair[x] && mInputLevel[x] > set.mChairThresholdGain)
        {
            mOpen[x] = 1;
            ++open;
            mHoldCounter[x] = CHAIR_HOLD_TIME;
            mChairOpenCount[amm] = UBYTE(++chairs);
        }
        else if (!set.mChair[x] && passes)
        {
            mOpen[x] = 1;
            ++open;
            mHoldCounter[x] = UBYTE(*set.mHoldTime);
        }
        else if (mOpen[x])
        {
            // The counter is refilled while the mic passes and runs down afterwards. From 3 it
            // goes to 2 and 1 with the mic still open, and closes it on reaching 0 in the third
            // pass.
            if (mHoldCounter[x] > 0)
                --mHoldCounter[x];
            if (mHoldCounter[x] > 0)
            {
                ++open;
                if (set.mChair[x])
                    mChairOpenCount[amm] = UBYTE(++chairs);
            }
            else
            {
                // If several mics close in the same pass, the last one in the list is remembered.
                mLastOpenChannel[amm] = SWORD(x);
                mOpen[x] = 0;
                if (open > 0)
                    --open;
                if (set.mChair[x] && chairs > 0)
                    mChairOpenCount[amm] = UBYTE(--chairs);
            }
        }
    }
    return UBYTE(open);
}

// Shares gain by the number of open mics: adjust levels, choose the best mic, gate, then set the
// gains. A solo or a bypass ends it early.
void cAutoMicMixer::NOMCalcOnUSB(eAMMNumber amm)
{
    using namespace AutoMicMixerOnUSBDetail;
    sCrossThreadMembers &set = *mHardware;
    const int per = set.mChannelsPerAMM;
    const int count = set.mAssignedCount[amm];
    const bool bestMicOn = set.mBMO[amm] != 0;
    const auto input = [&](int k) { return int(set.mCompactInputs[amm * per + k]); };
    const auto valid = [](int x) { return x >= 0 && x < NUMBER_OF_INPUTS; };
    // Only a gain that moves is marked for writing.
    const auto setGain = [&set](int x, GAIN gain) {
        if (set.mSendGain[x] != gain)
            set.SetSendGain(x, gain);
    };

    for (int k = 0; k < count; ++k)
    {
        // Runs before the choice below. Challengers lose 512, so with the best mic at -5120 an
        // input at -4700 counts as -5212 and loses, while one at -4600 counts as -5112 and takes
        // over. This stops two similar mics from swapping back and forth.
        const int x = input(k);
        if (!valid(x) || !set.mActive[x])
            continue;
        if (mInputLevel[x] < QUIET_INPUT)
            mGatingLevel[x] = CLOSED_GAIN;
        else if (bestMicOn && mBestMic[amm] != x)
            mInputLevel[x] = Saturate(mInputLevel[x] - BEST_MIC_HANDICAP);
    }
    if (bestMicOn && count != 0)
    {
        // Chairs do not compete. If no input is above CLOSED_GAIN the previous best mic stays, and
        // on a tie the earlier one in the list wins.
        GAIN loudest = CLOSED_GAIN;
        for (int k = 0; k < count; ++k)
        {
            const int x = input(k);
            if (valid(x) && set.mActive[x] && !set.mChair[x] && mInputLevel[x] > loudest)
            {
                loudest = mInputLevel[x];
                mBestMic[amm] = UBYTE(x);
            }
        }
    }
    // The gate runs before the bypass test, so hold counters and open states stay current while an
    // AMM is bypassed and its gains are left alone.
    const int open = bestMicOn ? CalculateBestMicOnUSB(amm) : CalculateAdaptiveThresholdOnUSB(amm);
    if (set.mBypass[amm])
        return;

    const SWORD solo = set.mSolo[amm];
    if (solo >= 0)
    {
        for (int k = 0; k < count; ++k)
        {
            const int x = input(k);
            if (!valid(x))
                continue;
            // The soloed input gets full gain even when muted. Other inputs that are active and
            // not muted are closed; the rest keep their gain.
            if (x == solo)
                setGain(x, 0);
            else if (set.mActive[x] && !set.mAMMMute[x])
                setGain(x, CLOSED_GAIN);
        }
        return;
    }

    const int duck = mChairOpenCount[amm] != 0 ? *set.mChairDuck : 0;
    int step = ATTENUATION_STEPS[0];
    if (*set.mAttenPerOpenMic <= 2)
        step = ATTENUATION_STEPS[*set.mAttenPerOpenMic];
    else if (!mAttenuationTraced)
    {
        // Refused on the way in; a value that still gets here is told once.
        mAttenuationTraced = true;
        ERR_TRACE("Unhandled mAttenPerOpenMic: %d", int(*set.mAttenPerOpenMic));
    }
    // Costs about one step for each doubling of open mics. With a step of -768, two open mics give
    // -770 and four give -1541.
    const int g = open < 2 ? 0 : int(std::trunc(std::log10(double(open)) * 10.0 / 3.0 * step));

    // With nothing open the last mic to close stays on; an AMM that has no
    // such mic still closes its muted inputs below.
    const SWORD last = mLastOpenChannel[amm];
    if (open == 0 && valid(last))
    {
        // With nothing open g is 0, so the last mic stays at full gain unless it is muted.
        setGain(last, set.mAMMMute[last] ? CLOSED_GAIN : Saturate(g));
        return;
    }
    for (int k = 0; k < count; ++k)
    {
        const int x = input(k);
        if (!valid(x))
            continue;
        // Mute comes before the gate, and the gate before the chair. Chairs are spared the duck:
        // with g at -770 and a duck of -2560, an open chair gets -770 and another open mic -3330.
        if (set.mActive[x])
        {
            GAIN gain;
            if (set.mAMMMute[x])
                gain = CLOSED_GAIN;
            else if (!mOpen[x])
                gain = *set.mOffAttenuation;
            else if (set.mChair[x])
                gain = Saturate(g);
            else
                gain = Saturate(g + duck);
            setGain(x, gain);
        }
        else if (set.mAMMMute[x])
            setGain(x, CLOSED_GAIN);
    }
}

// ---------------------------------------------------------------------------
// D-Classic

void cAutoMicMixer::DGCalcOnUSB(eAMMNumber amm)
{
    using namespace AutoMicMixerOnUSBDetail;
    // Gives each input its level less the summed power of all active ones, so the shares add up to
    // a constant total. Two inputs at -2560 sum to about -1789, and each gets -771, some 3 dB
    // down.
    sCrossThreadMembers &set = *mHardware;
    const int per = set.mChannelsPerAMM;
    const int count = set.mAssignedCount[amm];
    if (count == 0)
        return;
    double sum = 0.0;
    for (int k = 0; k < count; ++k)
    {
        const int x = set.mCompactInputs[amm * per + k];
        if (x < 0 || x >= NUMBER_OF_INPUTS || !set.mActive[x])
            continue;
        GAIN v = CLOSED_GAIN;
        // An input or priority at the floor stays there; otherwise a high priority could lift a
        // silent input.
        if (mInputLevel[x] > CLOSED_GAIN && set.mPriority[x] > CLOSED_GAIN)
            v = Saturate(int(mInputLevel[x]) + set.mPriority[x]);
        mInputLevel[x] = v;
        // 5120 is 20 * 256, so this turns the gain into a linear amplitude, which is squared to
        // add powers.
        const double linear = std::pow(10.0, double(v) / 5120.0);
        sum += linear * linear;
    }
    // The sum is zero when no input is active, and the logarithm must not see that.
    const double total = sum > 0.0 ? 20.0 * 256.0 * std::log10(std::sqrt(sum)) : 0.0;
    const int t = int(std::trunc(-total));
    for (int k = 0; k < count; ++k)
    {
        const int x = set.mCompactInputs[amm * per + k];
        if (x < 0 || x >= NUMBER_OF_INPUTS)
            continue;
        const GAIN g = Saturate(int(mInputLevel[x]) + t);
        // Kept for the display before mute, bypass and smoothing come into play.
        mDGGain[x] = g;
        GAIN send = set.mSendGain[x];
        if (set.mActive[x] && !set.mAMMMute[x] && !set.mBypass[amm])
            send = g;
        // Rises pass at once, falls of less than 1536 are held. From -500, a new -1900 is ignored
        // and a new -2100 goes through, which keeps the gains from fluttering with speech. Moves
        // entirely below the floor are not sent, and a muted input goes to CLOSED_GAIN.
        const GAIN previous = set.mPrevSendGain[x];
        if (send <= SMOOTHING_FLOOR && previous <= SMOOTHING_FLOOR)
            send = previous;
        else if (send >= previous)
            send = set.mAMMMute[x] ? CLOSED_GAIN : send;
        else if (int(previous) - send < SMOOTHING_STEP)
            send = previous;
        else if (set.mAMMMute[x])
            send = CLOSED_GAIN;
        if (send != set.mSendGain[x])
            set.SetSendGain(x, send);
    }
}

// ---------------------------------------------------------------------------
// Writes

void cAutoMicMixer::SendGainControlMessageToFPGAOnUSB()
{
    sCrossThreadMembers &set = *mHardware;
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        // A gain is written if it moved, if it was marked, or if all are to be rewritten.
        if (!set.mRewriteAllGains && set.mSendGain[i] == set.mPrevSendGain[i] && !set.mSendGainChanged[i])
            continue;
        set.mPrevSendGain[i] = set.mSendGain[i];
        set.mSendGainChanged[i] = false;
        if (mInputProc)
            mInputProc->WriteCoefficientMemory(UWORD(mChannelBase[i] + OUTPUT_GAIN_ADDRESS_OFFSET),
                                               AutomixCoefficient(set, i, set.mSendGain[i]));
    }
    set.mRewriteAllGains = false;
    set.mSendGainsChanged = false;
    // The display copy has its own mutex and is filled in one piece. NOM mode shows the gains
    // sent, D-Classic the calculated ones.
    std::lock_guard<std::mutex> lock(mDisplayMutex);
    mDisplayGainsChanged = true;
    memcpy(mDisplayGains, *set.mMode ? set.mSendGain : mDGGain, sizeof mDisplayGains);
}

void cAutoMicMixer::UpdateAndCalculateSCCoeffsOnSyscall()
{
    using namespace AutoMicMixerOnUSBDetail;
    if (!mInputProc)
        return;
    const double f1 = UWORDToFreq(*mHPFFrequency);
    // The low-pass never goes below 40 Hz, whatever frequency is stored.
    const double f2 = std::max(UWORDToFreq(*mLPFFrequency), LOWEST_LPF);
    const double period = 1.0 / SC_RATE;
    // Passed as the scale of the filter designs; 1 leaves the coefficients undivided.
    const double gain = 1.0;
    const auto write = [this](UWORD base, double b0, double b1, double b2, double c1, double c2) {
        // The memory order is b2, b1, b0, c2, c1, not the order in which the designs return them.
        const double words[NUMBER_OF_COEFFS_PER_BIQUAD] = {b2, b1, b0, c2, c1};
        for (int k = 0; k < NUMBER_OF_COEFFS_PER_BIQUAD; ++k)
            mInputProc->WriteConstantsMemoryAsULONG(UWORD(base + k), BiquadWord(words[k]));
    };
    double b0 = 0, b1 = 0, b2 = 0, c1 = 0, c2 = 0;
    cBiquadFunctions::HPF(SC_Q, f1, gain, period, SC_RATE, b0, b1, b2, c1, c2);
    write(SC_HPF_BASE_ADDRESS, b0, b1, b2, c1, c2);
    cBiquadFunctions::LPF(SC_Q, f2, gain, period, SC_RATE, b0, b1, b2, c1, c2);
    write(SC_LPF_BASE_ADDRESS, b0, b1, b2, c1, c2);
}
