/*
 * Takes in fixed-layout blocks of meter values, applies attack, decay and peak hold to most of
 * them, and publishes the results as separate parameter points before passing the block itself on.
 * EntrypointMessage picks a handler by method; a block handler checks the length, lets BeginBlock
 * decide whether the load calls for skipping, then ramps and publishes. Display, peak and hold
 * count live in the sMeteringData arrays from one block to the next. Presence flags and most
 * points of the selected channel are derived from those arrays, not from the message, so they
 * follow the blocks that refresh them.
 */
#include "QVTCommon/MeteringRepeaterBase.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

#include <algorithm>
#include <cstring>

namespace MeteringRepeaterBaseDetail
{
// The input block 1 values per channel are types 2, 1, 3, 4, 5: the
// ramped array of each position.
constexpr int INPUT_BLOCK_1_TYPES[MeteringProtocol::INPUT_BLOCK_1_VALUES] = {2, 1, 3, 4, 5};
// The monitor block's value order.
constexpr SLONG MONITOR_BLOCK_TYPES[MeteringProtocol::MONITOR_BLOCK_VALUES] = {23, 22, 42, 21, 19, 20, 61, 62};
// Index among the monitor DSP meters of the one value that RepeatMonitorDSPAndFX publishes without
// ramping.
constexpr int MONITOR_DSP_RAW_VALUE = 23;
// Index into MONITOR_BLOCK_TYPES, the entry of type 42, which RepeatMonitorProcessing passes
// through without ramping.
constexpr int TAP_TEMPO_POSITION = 2;
// FX input positions of a pair that are type 33, always 0/0.
constexpr int FX_SPARE_EVEN = 14;
constexpr int FX_SPARE_ODD = 15;
// The flags after the selected-channel points, 0x1D9B to 0x1DA0.
enum eSelectedFlag
{
    ATTENUATION = 0,
    PEQ = 1,
    COMPRESSOR = 2,
    PAFL_LEFT = 3,
    PAFL_RIGHT = 4,
    // The left PAFL flag goes out under two parameters. With a shared slot, the first UpdateFlag
    // would store the new value and the second would see no change and stay silent.
    PAFL_LEFT_AGAIN = 5
};
} // namespace MeteringRepeaterBaseDetail

// The three pointers start on the object's own storage whatever ownBallistics says, so the steps
// and the hold time can be read before SetBallisticsStorage points them elsewhere.
cMeteringRepeaterBase::cMeteringRepeaterBase(const char *name, bool ownBallistics, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters)
    , mOwnBallistics{MeteringProtocol::DEFAULT_ATTACK_STEP, MeteringProtocol::DEFAULT_DECAY_STEP,
                     MeteringProtocol::DEFAULT_HOLD_TIME}
    , mOwnsBallistics(ownBallistics)
    , mAttack(&mOwnBallistics.mAttack)
    , mDecay(&mOwnBallistics.mDecay)
    , mHold(&mOwnBallistics.mHold)
{
    if (mOwnsBallistics)
        MeterDisplayPeakReset();
}

cMeteringRepeaterBase::~cMeteringRepeaterBase() = default;

// Copies bytes instead of dereferencing a cast pointer, because the storage is untyped and need
// not be aligned for a SWORD. The word is in the machine's own byte order.
SWORD cMeteringRepeaterBase::LoadStoredWord(const void *where)
{
    SWORD value;
    std::memcpy(&value, where, sizeof(value));
    return value;
}

void cMeteringRepeaterBase::StoreStoredWord(void *where, SWORD value)
{
    std::memcpy(where, &value, sizeof(value));
}

// Redirects the three words to memory the caller owns, which must stay valid as long as this
// object uses it. It is all or nothing: one null pointer leaves the current three in place. The
// present values are not copied over, so whatever the new storage holds takes effect with the next
// ramped value.
void cMeteringRepeaterBase::SetBallisticsStorage(void *attack, void *decay, void *hold)
{
    if (attack == nullptr || decay == nullptr || hold == nullptr)
    {
        ERR_TRACE("%s: no storage for the ballistics, keeping them in memory", GetName());
        return;
    }
    mAttack = attack;
    mDecay = decay;
    mHold = hold;
}

SWORD cMeteringRepeaterBase::GetAttackStep() const { return LoadStoredWord(mAttack); }
SWORD cMeteringRepeaterBase::GetDecayStep() const { return LoadStoredWord(mDecay); }
// The hold time is unsigned but shares the signed storage of the steps. The casts keep its bits:
// 40000 is stored as -25536 and comes back as 40000.
UWORD cMeteringRepeaterBase::GetHoldTime() const { return UWORD(LoadStoredWord(mHold)); }

void cMeteringRepeaterBase::StoreBallistics(SWORD attack, SWORD decay, UWORD hold)
{
    StoreStoredWord(mAttack, attack);
    StoreStoredWord(mDecay, decay);
    StoreStoredWord(mHold, SWORD(hold));
}

// Writes through the pointers, so storage given to SetBallisticsStorage receives the defaults too.
// Peaks held under the old hold time are dropped before the listeners hear the new values.
void cMeteringRepeaterBase::LoadDefaults()
{
    StoreBallistics(MeteringProtocol::DEFAULT_ATTACK_STEP, MeteringProtocol::DEFAULT_DECAY_STEP,
                    MeteringProtocol::DEFAULT_HOLD_TIME);
    MeterDisplayPeakReset();
    InformBallistics();
}

// Clears only the peaks; the displays keep their level and fall at the decay rate. The next value
// above NO_SIGNAL becomes the new peak and reloads the hold count. The presence flags read the
// peaks, so a channel without new signal loses its flag at the next evaluation.
void cMeteringRepeaterBase::MeterDisplayPeakReset()
{
    // The arrays differ in shape but lie contiguously in memory, so one flat run from the first
    // element covers each. The counts come from sizeof and follow a change of dimensions.
    auto reset = [](sMeteringData *first, size_t count) {
        for (size_t i = 0; i < count; ++i)
            first[i].mPeak = MeteringProtocol::NO_SIGNAL;
    };
    reset(&mInput[0][0], sizeof(mInput) / sizeof(sMeteringData));
    reset(&mMix[0][0], sizeof(mMix) / sizeof(sMeteringData));
    reset(&mMonitorDSP[0], sizeof(mMonitorDSP) / sizeof(sMeteringData));
    reset(&mFXInput[0][0], sizeof(mFXInput) / sizeof(sMeteringData));
    reset(&mDynamics[0][0], sizeof(mDynamics) / sizeof(sMeteringData));
    reset(&mMonitor[0][0], sizeof(mMonitor) / sizeof(sMeteringData));
}

// Moves the display one step towards value without passing it. The decay step is added, so it has
// to be negative to fall. With attack 120, a display of -400 and a steady value of -100,
// successive calls give -280, -160 and -100; with decay -50, a drop to -180 then gives -150 and
// -180. An unlimited step jumps straight to the value.
void cMeteringRepeaterBase::RampMeter(sMeteringData &data, SWORD value, SWORD attack, SWORD decay, UWORD hold)
{
    // Wider than the stored word, so that adding a step near either end of its range cannot wrap
    // before min or max limits the sum.
    SLONG display = data.mDisplay;
    if (display < value)
        display = attack == MeteringProtocol::UNLIMITED_ATTACK ? value : std::min<SLONG>(display + attack, value);
    else
        display = decay == MeteringProtocol::UNLIMITED_DECAY ? value : std::max<SLONG>(display + decay, value);
    data.mDisplay = SWORD(display);
    // The hold is counted in calls, not in time units. With hold 3, a new peak loads 3; three
    // further values that do not exceed it bring the count to 2, 1 and 0, and on the third the
    // peak falls to the current value and the count is reloaded. A count of zero never expires, so
    // such a peak stays until a higher value or a reset.
    if (data.mPeak < value)
    {
        data.mPeak = value;
        data.mHoldCount = hold;
    }
    else if (data.mHoldCount != 0 && --data.mHoldCount == 0)
    {
        data.mPeak = value;
        data.mHoldCount = hold;
    }
}

// Reads the stored words anew for each value, so a changed step or hold time needs no further
// notice to the meters.
void cMeteringRepeaterBase::Ramp(sMeteringData &data, SWORD value)
{
    RampMeter(data, value, GetAttackStep(), GetDecayStep(), GetHoldTime());
}

// Judged by the held peak, not by the display, so a short burst still counts as present until its
// hold runs out.
bool cMeteringRepeaterBase::Present(const sMeteringData &data)
{
    return data.mPeak >= MeteringProtocol::PRESENT_LEVEL;
}

// ---------------------------------------------------------------------------
// Messages

void cMeteringRepeaterBase::EntrypointMessage(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    switch (message.mMethod)
    {
    case P_INPUT_BLOCK_1: RepeatMeteringInputMetering1(message); return;
    case P_INPUT_BLOCK_2: RepeatMeteringInputMetering2(message); return;
    case P_MIX_BLOCK: RepeatMeteringMixMetering(message); return;
    case P_MONITOR_DSP_FX_BLOCK: RepeatMonitorDSPAndFX(message); return;
    case P_DYNAMICS_BLOCK_1: RepeatDynamics1(message); return;
    case P_DYNAMICS_BLOCK_2: RepeatDynamics2(message); return;
    case P_MONITOR_BLOCK: RepeatMonitorProcessing(message); return;
    case P_RTA_DATA_IN: RepeatRTABlock(message, P_RTA_DATA); return;
    case P_SONOGRAM_DATA_IN: RepeatRTABlock(message, P_SONOGRAM_DATA); return;
    case P_CHANNEL_SELECTION: ChannelSelectSwitchPressed(message); return;
    // One handler serves the three ballistics and looks at the method again to tell them apart.
    case P_ATTACK_STEP:
    case P_DECAY_STEP:
    case P_HOLD_TIME: SetBallistic(message); return;
    // The request is passed on after the local reset, so objects linked to this parameter receive
    // it too.
    case P_RESET_PEAKS:
        MeterDisplayPeakReset();
        InformOtherObjects(message);
        return;
    case P_PAFL_NUMBER:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: PAFL number without a value", GetName());
            return;
        }
        SetPAFLNumber(message.GetDataBufferUBYTE(0));
        return;
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_GET_CURRENT_STORE: ReplyStatus(message); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: LoadDefaults(); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

// A longer message passes, and the handlers read only the part they know. They call this before
// BeginBlock, so a short block does not touch the busy state or the skip count and is not
// forwarded either.
bool cMeteringRepeaterBase::CheckBlockLength(const cJTNetMessage &message, UWORD length)
{
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("%s: meter block 0x%04X of %d bytes, %d expected; dropped", GetName(), unsigned(message.mMethod),
              int(message.GetLength()), int(length));
    return false;
}

// Decides whether the values of this block are processed. The busy state is judged only at input
// block 1 and kept until the next one, so the blocks in between share its verdict; a block can
// also be skipped alone when the buffer exceeds SKIP_MESSAGES. Skipping leaves the ramps where
// they stand, while the handlers still forward the block. It must run before a handler reads
// mSkipping.
void cMeteringRepeaterBase::BeginBlock(const cJTNetMessage &message)
{
    const ULONG buffered = SyscallGetNumberOfMessagesInBuffer();
    if (message.mMethod == MeteringProtocol::P_INPUT_BLOCK_1)
        mBusy = buffered > BUSY_MESSAGES;
    mSkipping = mBusy || buffered > SKIP_MESSAGES;
    if (mSkipping)
        ++mSkippedBlocks;
}

// Without listeners the message is not even filled. The callers have ramped the meter by then, so
// a listener that joins later gets a level already in motion. The display takes bytes 0 and 1, the
// peak bytes 2 and 3, in the one mInformMessage that the publishing methods share.
void cMeteringRepeaterBase::PublishMeter(UWORD parameter, SWORD display, SWORD peak)
{
    if (!HasListeners(parameter))
        return;
    mInformMessage.SetLength(MeteringProtocol::RAMPED_POINT_LENGTH);
    mInformMessage.SetDataBufferSWORD(display, 0);
    mInformMessage.SetDataBufferSWORD(peak, 2);
    Publish(parameter, mInformMessage);
}

// Sends a value without ballistics. The block handlers pass flag 0; SelectChannel builds the same
// layout with flag 1 for the zeros it sends on a new selection.
void cMeteringRepeaterBase::PublishRaw(UWORD parameter, SWORD value, UBYTE flag)
{
    if (!HasListeners(parameter))
        return;
    mInformMessage.SetLength(MeteringProtocol::RAW_POINT_LENGTH);
    mInformMessage.SetDataBufferSWORD(value, 0);
    mInformMessage.SetDataBufferUBYTE(flag, 2);
    Publish(parameter, mInformMessage);
}

void cMeteringRepeaterBase::PublishFlag(UWORD parameter, UBYTE value)
{
    if (!HasListeners(parameter))
        return;
    mInformMessage.SetLength(MeteringProtocol::FLAG_POINT_LENGTH);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    Publish(parameter, mInformMessage);
}

// Publishes on a change only, which keeps steady flags off the network. The new value is stored
// even when nobody listens, so UpdateNewObject can later answer with the current state.
void cMeteringRepeaterBase::UpdateFlag(UBYTE &flag, bool present, UWORD parameter)
{
    const UBYTE value = present ? 1 : 0;
    if (flag == value)
        return;
    flag = value;
    PublishFlag(parameter, value);
}

void cMeteringRepeaterBase::RepeatMeteringInputMetering1(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    if (!CheckBlockLength(message, BlockLength(0)))
        return;
    BeginBlock(message);
    if (!mSkipping)
        for (int n = 0; n < INPUTS; ++n)
            for (int k = 0; k < INPUT_BLOCK_1_VALUES; ++k)
            {
                // The message is ordered by channel, the points by position, and the array by type
                // less one. For k = 1 and n = 2 the value is number 5 * 2 + 1 = 11 of the block;
                // it is type 1, so it goes to mInput[0][2] and out at FIRST_INPUT_POINT + INPUTS +
                // 2.
                sMeteringData &meter = mInput[MeteringRepeaterBaseDetail::INPUT_BLOCK_1_TYPES[k] - 1][n];
                Ramp(meter, RawValue(message, INPUT_BLOCK_1_VALUES * n + k));
                PublishMeter(UWORD(FIRST_INPUT_POINT + INPUTS * k + n), meter.mDisplay, meter.mPeak);
            }
    // Outside the skip test: readers further on get the block even when its points were not
    // published here.
    InformOtherObjects(message);
}

void cMeteringRepeaterBase::RepeatMeteringInputMetering2(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    if (!CheckBlockLength(message, BlockLength(1)))
        return;
    BeginBlock(message);
    if (!mSkipping)
        for (int n = 0; n < INPUTS; ++n)
        {
            for (int k = 0; k < 2; ++k) // side-chains, types 6 and 7
            {
                sMeteringData &meter = mInput[5 + k][n];
                Ramp(meter, RawValue(message, INPUT_BLOCK_2_VALUES * n + k));
                PublishMeter(UWORD(FIRST_INPUT_POINT + INPUTS * (5 + k) + n), meter.mDisplay, meter.mPeak);
            }
            // Gain reductions have no ballistics and no stored state; they go out as they arrive.
            const SWORD gate = RawValue(message, INPUT_BLOCK_2_VALUES * n + 2);
            const SWORD compressor = RawValue(message, INPUT_BLOCK_2_VALUES * n + 3);
            PublishRaw(UWORD(FIRST_INPUT_POINT + INPUTS * 7 + n), gate, 0);
            PublishRaw(UWORD(FIRST_INPUT_POINT + INPUTS * 8 + n), compressor, 0);
            // The selected channel's gain reductions must be sent here, while the raw values are
            // at hand. Its other points are read from the arrays later, in SelectedChannelPoints.
            if (mSelection == SELECTED_INPUT && mSelectedNumber == n)
            {
                PublishRaw(P_SELECTED_GATE_GAIN_REDUCTION, gate, 0);
                PublishRaw(P_SELECTED_COMPRESSOR_GAIN_REDUCTION, compressor, 0);
            }
        }
    InformOtherObjects(message);
    // The flags depend on types 1 to 5, which input block 1 ramps. Evaluating them here gives one
    // pass for the two input blocks; after a skipped block they are worked out from the peaks
    // already held.
    InputFlags();
}

void cMeteringRepeaterBase::RepeatMeteringMixMetering(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    if (!CheckBlockLength(message, BlockLength(2)))
        return;
    BeginBlock(message);
    if (!mSkipping)
        for (int n = 0; n < MIXES; ++n)
        {
            for (int k = 0; k < 8; ++k) // types 10 to 17
            {
                // Row k holds type 10 + k, so the rows named in MixFlags and SelectedChannelPoints
                // are types less ten.
                sMeteringData &meter = mMix[k][n];
                Ramp(meter, RawValue(message, MIX_BLOCK_VALUES * n + k));
                PublishMeter(UWORD(FIRST_MIX_POINT + MIXES * k + n), meter.mDisplay, meter.mPeak);
            }
            const SWORD compressor = RawValue(message, MIX_BLOCK_VALUES * n + 8);
            PublishRaw(UWORD(FIRST_MIX_POINT + MIXES * 8 + n), compressor, 0);
            if (mSelection == SELECTED_MIX && mSelectedNumber == n)
                PublishRaw(P_SELECTED_COMPRESSOR_GAIN_REDUCTION, compressor, 0);
        }
    InformOtherObjects(message);
    MixFlags();
    // These two points carry constant silence. UpdateNewObject does not answer for them, so a new
    // listener gets them with the next accepted mix block, skipped or not.
    PublishMeter(P_SILENCE_METER, NO_SIGNAL, NO_SIGNAL);
    PublishFlag(P_SILENCE_FLAG, 0);
}

void cMeteringRepeaterBase::RepeatMonitorDSPAndFX(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    using namespace MeteringRepeaterBaseDetail;
    if (!CheckBlockLength(message, BlockLength(3)))
        return;
    // The block is three runs laid end to end: the monitor DSP meters, the FX inputs pair by pair,
    // and the FX outputs. The index of each later run is built from the sizes of those before it.
    BeginBlock(message);
    if (!mSkipping)
    {
        for (int i = 0; i < MONITOR_DSP_METERS; ++i)
        {
            sMeteringData &meter = mMonitorDSP[i];
            const SWORD value = RawValue(message, i);
            if (i == MONITOR_DSP_RAW_VALUE)
            {
                // Sends the incoming value as the display, next to the peak in the record, and
                // leaves the record itself unchanged.
                PublishMeter(UWORD(FIRST_MONITOR_DSP_POINT + i), value, meter.mPeak);
                continue;
            }
            Ramp(meter, value);
            PublishMeter(UWORD(FIRST_MONITOR_DSP_POINT + i), meter.mDisplay, meter.mPeak);
        }
        for (int pair = 0; pair < FX_PAIRS; ++pair)
            for (int q = 0; q < FX_INPUT_VALUES_PER_PAIR; ++q)
            {
                const UWORD point = UWORD(FIRST_FX_INPUT_POINT + FX_INPUT_VALUES_PER_PAIR * pair + q);
                // The spare positions keep their places in the message and in the point numbering,
                // so the offsets of the values and pairs after them still hold.
                if (q == FX_SPARE_EVEN || q == FX_SPARE_ODD)
                {
                    PublishMeter(point, 0, 0);
                    continue;
                }
                sMeteringData &meter = mFXInput[pair][q];
                Ramp(meter, RawValue(message, MONITOR_DSP_METERS + FX_INPUT_VALUES_PER_PAIR * pair + q));
                PublishMeter(point, meter.mDisplay, meter.mPeak);
            }
        // Index of the first FX output value, past the monitor DSP meters and the inputs of all
        // pairs.
        const int outputs = MONITOR_DSP_METERS + FX_PAIRS * FX_INPUT_VALUES_PER_PAIR;
        for (int i = 0; i < FX_PAIRS * FX_OUTPUT_VALUES_PER_PAIR; ++i)
            PublishRaw(UWORD(FIRST_FX_OUTPUT_POINT + i), RawValue(message, outputs + i), 0);
    }
    InformOtherObjects(message);
    FXFlags();
}

void cMeteringRepeaterBase::RepeatDynamics1(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    if (!CheckBlockLength(message, BlockLength(4)))
        return;
    BeginBlock(message);
    if (!mSkipping)
        for (int n = 0; n < DYNAMICS_UNITS; ++n)
            for (int k = 0; k < DYNAMICS_BLOCK_1_VALUES; ++k)
            {
                const UWORD point = UWORD(FIRST_DYNAMICS_POINT + DYNAMICS_UNITS * k + n);
                const SWORD value = RawValue(message, DYNAMICS_BLOCK_1_VALUES * n + k);
                // Row k is type 43 + k, so k = 5 is type 48 and goes out raw. The point number is
                // worked out before this test because raw and ramped values share one numbering.
                if (k >= 4 && k <= 7) // gain reductions, types 47 to 50
                {
                    PublishRaw(point, value, 0);
                    continue;
                }
                sMeteringData &meter = mDynamics[k][n];
                Ramp(meter, value);
                PublishMeter(point, meter.mDisplay, meter.mPeak);
            }
    InformOtherObjects(message);
}

void cMeteringRepeaterBase::RepeatDynamics2(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    if (!CheckBlockLength(message, BlockLength(5)))
        return;
    BeginBlock(message);
    if (!mSkipping)
        for (int n = 0; n < DYNAMICS_UNITS; ++n)
            for (int k = 0; k < DYNAMICS_BLOCK_2_VALUES; ++k)
            {
                // Rows continue where the first dynamics block ends, so both blocks share
                // mDynamics and one run of points. Position 2 of this block becomes row 12, which
                // is type 55.
                const int type = DYNAMICS_BLOCK_1_VALUES + k; // 43 + type is the meter type
                const UWORD point = UWORD(FIRST_DYNAMICS_POINT + DYNAMICS_UNITS * type + n);
                const SWORD value = RawValue(message, DYNAMICS_BLOCK_2_VALUES * n + k);
                if (k >= 2 && k <= 5) // gain reductions, types 55 to 58
                {
                    PublishRaw(point, value, 0);
                    continue;
                }
                sMeteringData &meter = mDynamics[type][n];
                Ramp(meter, value);
                PublishMeter(point, meter.mDisplay, meter.mPeak);
            }
    InformOtherObjects(message);
    // When the blocks arrive in their numbered order, the input, mix and FX arrays have been
    // through their own blocks by now, so the selected channel is read from one set. After a
    // skipped block the last stored levels are sent again.
    SelectedChannelPoints();
}

void cMeteringRepeaterBase::RepeatMonitorProcessing(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    using namespace MeteringRepeaterBaseDetail;
    if (!CheckBlockLength(message, BlockLength(6)))
        return;
    BeginBlock(message);
    if (!mSkipping)
        for (int e = 0; e < MONITOR_ENTRIES; ++e)
            for (int k = 0; k < MONITOR_BLOCK_VALUES; ++k)
            {
                // The point number is looked up from type and entry instead of being counted up,
                // so MONITOR_BLOCK_TYPES has to keep the order of the values in the block.
                const UWORD point = cMeteringUtility::GetMonitorProcParamPoint(MONITOR_BLOCK_TYPES[k], UBYTE(e));
                sMeteringData &meter = mMonitor[k][e];
                const SWORD value = RawValue(message, MONITOR_BLOCK_VALUES * e + k);
                // Ramping would turn the jumps of this value into slopes, so it replaces the
                // display directly.
                if (k == TAP_TEMPO_POSITION)
                {
                    PublishMeter(point, value, meter.mPeak);
                    continue;
                }
                Ramp(meter, value);
                PublishMeter(point, meter.mDisplay, meter.mPeak);
            }
    InformOtherObjects(message);
}

void cMeteringRepeaterBase::RepeatRTABlock(cJTNetMessage &message, UWORD parameter)
{
    // Relayed as they come: their readers check the records.
    BeginBlock(message);
    if (!mSkipping && HasListeners(parameter))
    {
        // Publish is given the incoming message itself, without a copy of its data. The addressing
        // fields are saved and put back so that InformOtherObjects starts from the message as it
        // came.
        const UWORD connection = message.mConnectionId;
        const UWORD destination = message.mDestination;
        const UWORD source = message.mSource;
        const UWORD method = message.mMethod;
        Publish(parameter, message);
        message.mConnectionId = connection;
        message.mDestination = destination;
        message.mSource = source;
        message.mMethod = method;
    }
    InformOtherObjects(message);
}

// ---------------------------------------------------------------------------
// Flags and the selected channel

void cMeteringRepeaterBase::InputFlags()
{
    using namespace MeteringProtocol;
    for (int n = 0; n < INPUTS; ++n)
    {
        // The side-chains, types 6 and 7, do not make an input count as present.
        bool present = false;
        for (int type = 0; type < 5; ++type) // types 1 to 5
            present = present || Present(mInput[type][n]);
        UpdateFlag(mInputPresent[n], present, UWORD(P_INPUT_PRESENT + n));
    }
}

void cMeteringRepeaterBase::MixFlags()
{
    using namespace MeteringProtocol;
    for (int n = 0; n < MIXES; ++n)
    {
        // Types 10, 13, 15 and 12; one of them at the present level is enough. The other mix rows
        // have no say in the flag.
        const bool present = Present(mMix[0][n]) || Present(mMix[3][n]) || Present(mMix[5][n]) || Present(mMix[2][n]);
        UpdateFlag(mMixPresent[n], present, UWORD(P_MIX_PRESENT + n));
    }
}

void cMeteringRepeaterBase::FXFlags()
{
    using namespace MeteringProtocol;
    for (int unit = 0; unit < FX_UNITS; ++unit)
    {
        // Two units share one row of FX inputs, the even unit using the lower positions of each
        // group. Unit 5 reads pair 2 as the odd one: sends at 3 and 4, returns at 8, 9, 12 and 13.
        // Unit 4 reads the same row at 0, 1, 6, 7, 10 and 11.
        const sMeteringData *pair = mFXInput[unit / 2];
        const bool odd = (unit & 1) != 0;
        // Stereo send left and right (a mono send, type 26, never counts).
        const bool send = Present(pair[odd ? 3 : 0]) || Present(pair[odd ? 4 : 1]);
        // Returns before and after their EQ, left and right.
        const bool back = Present(pair[odd ? 8 : 6]) || Present(pair[odd ? 9 : 7]) || Present(pair[odd ? 12 : 10]) ||
                          Present(pair[odd ? 13 : 11]);
        UpdateFlag(mFXSendPresent[unit], send, UWORD(P_FX_SEND_PRESENT + unit));
        UpdateFlag(mFXReturnPresent[unit], back, UWORD(P_FX_RETURN_PRESENT + unit));
    }
}

// Publishes the left side at parameter and, for a stereo selection, the right side at the next
// one. Returns whether either has signal. The caller must have checked mSelectedNumber against
// count, since the left side is read without a test.
bool cMeteringRepeaterBase::SelectedPair(const sMeteringData *meters, int count, UWORD parameter)
{
    const sMeteringData &left = meters[mSelectedNumber];
    PublishMeter(parameter, left.mDisplay, left.mPeak);
    bool present = Present(left);
    // A right side past the block reads as mono.
    if (mSelectionStereo && mSelectedNumber + 1 < count)
    {
        const sMeteringData &right = meters[mSelectedNumber + 1];
        PublishMeter(UWORD(parameter + 1), right.mDisplay, right.mPeak);
        present = present || Present(right);
    }
    return present;
}

// Folds a stereo pair into one point by taking the higher side: -300 and -120 give -120. Display
// and peak are compared separately and may come from different sides.
void cMeteringRepeaterBase::SelectedSideChain(const sMeteringData *meters, int count, UWORD parameter)
{
    SWORD display = meters[mSelectedNumber].mDisplay;
    SWORD peak = meters[mSelectedNumber].mPeak;
    if (mSelectionStereo && mSelectedNumber + 1 < count)
    {
        display = std::max(display, meters[mSelectedNumber + 1].mDisplay);
        peak = std::max(peak, meters[mSelectedNumber + 1].mPeak);
    }
    PublishMeter(parameter, display, peak);
}

// The index is tested here because SetPAFLPeakMeters stores it unchecked and the two arrays differ
// in length; one out of range reads as no signal. In the mix block the source is row 5, type 15.
bool cMeteringRepeaterBase::PAFLPresent(UBYTE index) const
{
    if (mPAFLInMonitorBlock)
        return index < MeteringProtocol::MONITOR_DSP_METERS && Present(mMonitorDSP[index]);
    return index < MeteringProtocol::MIXES && Present(mMix[5][index]);
}

void cMeteringRepeaterBase::SelectedChannelPoints()
{
    using namespace MeteringProtocol;
    using namespace MeteringRepeaterBaseDetail;
    // Starting from false lets a flag go out when nothing is selected, or when the selected type
    // has no such stage.
    bool attenuation = false;
    bool peq = false;
    bool compressor = false;
    if (mSelection == SELECTED_INPUT && mSelectedNumber < INPUTS)
    {
        attenuation = SelectedPair(mInput[0], INPUTS, P_SELECTED_POST_ATTENUATION);
        peq = SelectedPair(mInput[2], INPUTS, P_SELECTED_POST_PEQ);
        compressor = SelectedPair(mInput[3], INPUTS, P_SELECTED_POST_COMPRESSOR);
        // The level after the delay is published, but no flag depends on it, so the result is
        // dropped.
        SelectedPair(mInput[4], INPUTS, P_SELECTED_POST_DELAY);
        SelectedSideChain(mInput[5], INPUTS, P_SELECTED_GATE_SIDE_CHAIN);
        SelectedSideChain(mInput[6], INPUTS, P_SELECTED_COMPRESSOR_SIDE_CHAIN);
    }
    else if (mSelection == SELECTED_MIX && mSelectedNumber < MIXES)
    {
        attenuation = SelectedPair(mMix[0], MIXES, P_SELECTED_POST_ATTENUATION);
        peq = SelectedPair(mMix[2], MIXES, P_SELECTED_POST_PEQ);
        compressor = SelectedPair(mMix[4], MIXES, P_SELECTED_POST_COMPRESSOR);
        SelectedPair(mMix[3], MIXES, P_SELECTED_POST_GEQ);
        SelectedSideChain(mMix[7], MIXES, P_SELECTED_COMPRESSOR_SIDE_CHAIN);
    }
    else if (mSelection == SELECTED_FX_RETURN && mSelectedNumber < FX_UNITS)
    {
        // An FX return has no selected meter points of its own here. Its only flag comes from the
        // two positions after the EQ of its half of the pair.
        const sMeteringData *pair = mFXInput[mSelectedNumber / 2];
        const bool odd = (mSelectedNumber & 1) != 0;
        peq = Present(pair[odd ? 12 : 10]) || Present(pair[odd ? 13 : 11]);
    }
    // The PAFL flags do not depend on the selection and are worked out in each pass. The left
    // result is sent twice, each time against its own remembered value.
    const bool left = PAFLPresent(mLeftPAFLIndex);
    const bool right = PAFLPresent(mRightPAFLIndex);
    UpdateFlag(mSelectedPresent[ATTENUATION], attenuation, P_SELECTED_ATTENUATION_PRESENT);
    UpdateFlag(mSelectedPresent[PEQ], peq, P_SELECTED_PEQ_PRESENT);
    UpdateFlag(mSelectedPresent[COMPRESSOR], compressor, P_SELECTED_COMPRESSOR_PRESENT);
    UpdateFlag(mSelectedPresent[PAFL_LEFT], left, P_PAFL_LEFT_PRESENT);
    UpdateFlag(mSelectedPresent[PAFL_RIGHT], right, P_PAFL_RIGHT_PRESENT);
    UpdateFlag(mSelectedPresent[PAFL_LEFT_AGAIN], left, P_PAFL_LEFT_PRESENT_AGAIN);
}

void cMeteringRepeaterBase::ChannelSelectSwitchPressed(cJTNetMessage &) {}

// Asks the mStereo callback when one is set. Without it a channel counts as mono, and the trace is
// written once instead of at each selection.
bool cMeteringRepeaterBase::IsChannelStereo(eChannelStripType type, UBYTE number)
{
    if (mStereo)
        return mStereo(type, number);
    if (!mStereoUnwiredTraced)
    {
        mStereoUnwiredTraced = true;
        ERR_TRACE("%s: not wired: selection stereo", GetName());
    }
    return false;
}

// Reads the strip type from byte 0 and the number from byte 2. A message that is too short returns
// false and keeps the earlier selection; a number out of range is still accepted and returns true,
// with nothing selected.
bool cMeteringRepeaterBase::SelectChannel(const cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    if (message.GetLength() < CHANNEL_SELECTION_LENGTH)
    {
        ERR_TRACE("%s: channel selection of %d bytes refused", GetName(), int(message.GetLength()));
        return false;
    }
    const eChannelStripType type = eChannelStripType(message.GetDataBufferUBYTE(0));
    const UBYTE number = message.GetDataBufferUBYTE(2);
    // Cleared before the switch, so a case that does not accept the number leaves nothing selected
    // instead of the previous channel.
    mSelection = SELECTED_NOTHING;
    mSelectionStereo = false;
    switch (type)
    {
    case INPUT_CHANNEL:
        // A number outside its type selects nothing.
        if (number < INPUTS)
        {
            mSelection = SELECTED_INPUT;
            mSelectionStereo = IsChannelStereo(type, number);
        }
        break;
    case FX_RETURN_CHANNEL:
        if (number < FX_UNITS)
            mSelection = SELECTED_FX_RETURN;
        mSelectionStereo = true;
        break;
    case STEREO_IEM_CHANNEL: mSelectionStereo = true; break;
    default:
        if (IsMixProcessorStripType(type) && number < MIXES)
        {
            mSelection = SELECTED_MIX;
            mSelectionStereo = IsChannelStereo(type, number);
        }
        break;
    }
    // Stored even when nothing was selected; the readers test mSelection before they use the
    // number.
    mSelectedNumber = number;
    // The gain-reduction meters of the channel selected before must not
    // stay lit on the new one until its first block arrives.
    for (UWORD parameter : {P_SELECTED_GATE_GAIN_REDUCTION, P_SELECTED_COMPRESSOR_GAIN_REDUCTION})
    {
        // The layout of PublishRaw, with value 0 and flag 1 where values from a block carry 0.
        mInformMessage.SetLength(RAW_POINT_LENGTH);
        mInformMessage.SetDataBufferSWORD(0, 0);
        mInformMessage.SetDataBufferUBYTE(1, 2);
        Publish(parameter, mInformMessage);
    }
    return true;
}

// Chooses which array and which two entries feed the PAFL flags. Nothing is published here; the
// change shows at the next SelectedChannelPoints.
void cMeteringRepeaterBase::SetPAFLPeakMeters(bool monitorBlock, UBYTE left, UBYTE right)
{
    mPAFLInMonitorBlock = monitorBlock;
    mLeftPAFLIndex = left;
    mRightPAFLIndex = right;
}

void cMeteringRepeaterBase::SetPAFLNumber(UBYTE) {}

// ---------------------------------------------------------------------------
// Ballistics and status

void cMeteringRepeaterBase::SetBallistic(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    if (message.GetLength() < BALLISTICS_LENGTH)
    {
        ERR_TRACE("%s: ballistics 0x%04X of %d bytes refused", GetName(), unsigned(message.mMethod),
                  int(message.GetLength()));
        return;
    }
    // The steps travel in an unsigned form that UWORDToGain turns into signed gain; the hold time
    // is a plain count and is stored as it is.
    const UWORD word = message.GetDataBufferUWORD(0);
    switch (message.mMethod)
    {
    case P_ATTACK_STEP: StoreStoredWord(mAttack, UWORDToGain(word)); break;
    case P_DECAY_STEP: StoreStoredWord(mDecay, UWORDToGain(word)); break;
    // EntrypointMessage sends just three methods here, so this branch is P_HOLD_TIME. Dropping the
    // peaks makes the next value above NO_SIGNAL load the new hold time instead of waiting out the
    // old count.
    default:
        StoreStoredWord(mHold, SWORD(word));
        MeterDisplayPeakReset();
        break;
    }
    InformOtherObjects(message);
}

void cMeteringRepeaterBase::SetStatus(const cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s: status of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    // Byte 0 is the layout version; attack, decay and hold follow as words at 1, 3 and 5. Another
    // version is refused before anything is stored, so the current ballistics survive.
    if (message.GetDataBufferUBYTE(0) != CURRENT_STATUS_VERSION)
    {
        ERR_TRACE("Surface Metering Repeater - Mismatch version numbers");
        return;
    }
    StoreBallistics(UWORDToGain(message.GetDataBufferUWORD(1)), UWORDToGain(message.GetDataBufferUWORD(3)),
                    message.GetDataBufferUWORD(5));
    MeterDisplayPeakReset();
    InformBallistics();
}

// Writes the same layout that SetStatus reads, with the steps converted back by GainToUWORD, so a
// reply can later be sent in again as a status.
void cMeteringRepeaterBase::ReplyStatus(const cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(CURRENT_STATUS_VERSION, 0);
    mMessage.SetDataBufferUWORD(GainToUWORD(GetAttackStep()), 1);
    mMessage.SetDataBufferUWORD(GainToUWORD(GetDecayStep()), 3);
    mMessage.SetDataBufferUWORD(GetHoldTime(), 5);
    mMessage.mSource = GetHandle();
    SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
}

void cMeteringRepeaterBase::InformBallistics()
{
    using namespace MeteringProtocol;
    // The two arrays are matched by index, so a change of order in one needs the same change in
    // the other.
    const UWORD words[3] = {GainToUWORD(GetAttackStep()), GainToUWORD(GetDecayStep()), GetHoldTime()};
    const UWORD parameters[3] = {P_ATTACK_STEP, P_DECAY_STEP, P_HOLD_TIME};
    for (int i = 0; i < 3; ++i)
    {
        mInformMessage.SetLength(BALLISTICS_LENGTH);
        mInformMessage.SetDataBufferUWORD(words[i], 0);
        Publish(parameters[i], mInformMessage);
    }
}

// Copies length bytes into mMessage, so the caller must supply at least that many. The callers
// here send either one ballistics word or one flag byte.
void cMeteringRepeaterBase::SendCurrentValue(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             const UBYTE *bytes, UWORD length)
{
    mMessage.SetLength(length);
    std::memcpy(mMessage.GetDataBuffer(), bytes, length);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// Answers a new listener with the current ballistics word or presence flag. Flags need this
// because UpdateFlag sends only changes: without it a steady flag would stay unknown to the
// newcomer.
void cMeteringRepeaterBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    using namespace MeteringProtocol;
    UBYTE bytes[2];
    // The range test relies on the three ballistics methods having consecutive numbers, with the
    // hold time last.
    if (sourceMethod >= P_ATTACK_STEP && sourceMethod <= P_HOLD_TIME)
    {
        const UWORD word = sourceMethod == P_ATTACK_STEP  ? GainToUWORD(GetAttackStep())
                           : sourceMethod == P_DECAY_STEP ? GainToUWORD(GetDecayStep())
                                                          : GetHoldTime();
        // High byte first, so a word of 0x0123 is sent as 01 23.
        bytes[0] = UBYTE(word >> 8);
        bytes[1] = UBYTE(word);
        SendCurrentValue(connectionId, handle, destinationMethod, bytes, BALLISTICS_LENGTH);
        return;
    }
    const UBYTE *flag = nullptr;
    if (sourceMethod >= P_INPUT_PRESENT && sourceMethod < P_INPUT_PRESENT + INPUTS)
        flag = &mInputPresent[sourceMethod - P_INPUT_PRESENT];
    else if (sourceMethod >= P_MIX_PRESENT && sourceMethod < P_MIX_PRESENT + MIXES)
        flag = &mMixPresent[sourceMethod - P_MIX_PRESENT];
    else if (sourceMethod >= P_FX_SEND_PRESENT && sourceMethod < P_FX_SEND_PRESENT + FX_UNITS)
        flag = &mFXSendPresent[sourceMethod - P_FX_SEND_PRESENT];
    else if (sourceMethod >= P_FX_RETURN_PRESENT && sourceMethod < P_FX_RETURN_PRESENT + FX_UNITS)
        flag = &mFXReturnPresent[sourceMethod - P_FX_RETURN_PRESENT];
    // Meter points wait for the next block.
    if (flag != nullptr)
        SendCurrentValue(connectionId, handle, destinationMethod, flag, FLAG_POINT_LENGTH);
}

// ---------------------------------------------------------------------------
// Links

void cMeteringRepeaterBase::CreateAssignments(const char *source, UBYTE remove, bool datagram)
{
    // Block n of the source is linked to block n of this object, which needs both sides to number
    // their blocks consecutively and in the same order.
    QueueLinks(source, MeteringProtocol::SOURCES_P_FIRST_BLOCK, MeteringProtocol::P_FIRST_BLOCK,
               MeteringProtocol::NUMBER_OF_BLOCKS, remove, datagram, 0);
}

void cMeteringRepeaterBase::CreateRTAAssignments(const char *source, UBYTE remove, bool datagram)
{
    // The 2 covers P_METER_DATA and the parameter after it, linked to P_RTA_DATA_IN and the one
    // after that.
    QueueLinks(source, RTAControlProtocol::P_METER_DATA, MeteringProtocol::P_RTA_DATA_IN, 2, remove, datagram, 0);
}

// Queues count links between consecutive parameters: with count 3, firstSource to firstSource + 2
// are linked to firstOwn to firstOwn + 2. Without a system builder, or when a path does not fit
// the command, it traces the reason and queues nothing.
void cMeteringRepeaterBase::QueueLinks(const char *source, UWORD firstSource, UWORD firstOwn, int count,
                                       UBYTE remove, bool datagram, UBYTE sync)
{
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("No system builder to link %s to %s", source, GetName());
        return;
    }
    sParameterLinkingCommand command;
    if (!command.SetSourcePath(source) || !command.SetDestinationPath(GetName()))
    {
        ERR_TRACE("Meter source name too long: %s", source);
        return;
    }
    command.mRemove = remove;
    // Every reader takes any non-zero flag as datagrams; asked for, it is 0xFF.
    command.mDataGram = datagram ? 0xFF : 0;
    command.mSync = sync;
    // The paths and flags stay the same for the whole run, so one command is filled once and only
    // its two parameter numbers change.
    for (int n = 0; n < count; ++n)
    {
        command.mSourceParam = UWORD(firstSource + n);
        command.mDestParam = UWORD(firstOwn + n);
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}
