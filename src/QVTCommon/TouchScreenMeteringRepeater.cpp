/*
 * Adds the selected channel's compressor values to the metering that the base class repeats. Each
 * override lets the base handle the block first, then picks the selected channel's raw values out
 * of it and publishes them under fixed parameters. A channel selection raises two one-shot flags,
 * and the next output and side-chain values each carry theirs as a 1, marking the first values of
 * the new selection.
 */
#include "QVTCommon/TouchScreenMeteringRepeater.h"

#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

#include <algorithm>

cTouchScreenMeteringRepeater::cTouchScreenMeteringRepeater(const char *name, bool ownBallistics,
                                                           UWORD numberOfParameters)
    : cMeteringRepeaterBase(name, ownBallistics, numberOfParameters)
{
}

// Each group is linked under the same parameter number at both ends, so this object mirrors the
// numbering of its source.
void cTouchScreenMeteringRepeater::CreateMirrorAssignments(const char *source, UBYTE remove, bool datagram)
{
    using namespace MeteringProtocol;
    QueueLinks(source, P_FIRST_BLOCK, P_FIRST_BLOCK, NUMBER_OF_FORWARDED_BLOCKS, remove, datagram, 0);
    QueueLinks(source, P_ATTACK_STEP, P_ATTACK_STEP, 3, remove, datagram, 0xFF);
    QueueLinks(source, P_RESET_PEAKS, P_RESET_PEAKS, 1, remove, datagram, 0);
}

void cTouchScreenMeteringRepeater::ChannelSelectSwitchPressed(cJTNetMessage &message)
{
    // A refused selection leaves the strip type and both flags as they were.
    if (!SelectChannel(message))
        return;
    mSelectedStripType = eChannelStripType(message.GetDataBufferUBYTE(0));
    // Two flags are needed because an input's output and side-chain come from different blocks;
    // with a single one, whichever block came first would use up the mark for the other.
    mNewSideChainSelection = true;
    mNewCompressorSelection = true;
}

UBYTE cTouchScreenMeteringRepeater::TakeSideChainFlag()
{
    const UBYTE flag = mNewSideChainSelection ? 1 : 0;
    mNewSideChainSelection = false;
    return flag;
}

// Values lie channel after channel, so channel 2 at offset 3 is read from index 2 * stride + 3.
// The caller must have checked the block's length and that the selected number is below count.
void cTouchScreenMeteringRepeater::PublishCompressorOutput(const cJTNetMessage &block, int stride, int offset,
                                                           int count)
{
    using namespace MeteringProtocol;
    const int number = GetSelectedNumber();
    const SWORD left = RawValue(block, stride * number + offset);
    SWORD output = left;
    SWORD right = 0;
    // A stereo selection on the last channel has no right neighbour to read, so it is published as
    // mono.
    const bool stereo = IsSelectionStereo() && number + 1 < count;
    if (stereo)
    {
        right = RawValue(block, stride * (number + 1) + offset);
        // The pair is shown by its higher side: left -200 and right -150 give -150.
        output = std::max(left, right);
    }
    const UBYTE flag = mNewCompressorSelection ? 1 : 0;
    mNewCompressorSelection = false;
    PublishRaw(P_SELECTED_COMPRESSOR_OUTPUT, output, flag);
    PublishRaw(P_SELECTED_COMPRESSOR_LEFT, left, flag);
    if (stereo)
        PublishRaw(P_SELECTED_COMPRESSOR_RIGHT, right, flag);
}

void cTouchScreenMeteringRepeater::RepeatMeteringInputMetering1(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    cMeteringRepeaterBase::RepeatMeteringInputMetering1(message);
    // A short block would be read past its end, so it stops here, after the base class has had it.
    if (IsSkipping() || message.GetLength() < BlockLength(0) || GetSelection() != SELECTED_INPUT ||
        GetSelectedNumber() >= INPUTS)
        return;
    // Type 4, the fourth value of each channel.
    PublishCompressorOutput(message, INPUT_BLOCK_1_VALUES, 3, INPUTS);
}

void cTouchScreenMeteringRepeater::RepeatMeteringInputMetering2(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    cMeteringRepeaterBase::RepeatMeteringInputMetering2(message);
    if (IsSkipping() || message.GetLength() < BlockLength(1) || GetSelection() != SELECTED_INPUT ||
        GetSelectedNumber() >= INPUTS)
        return;
    // Type 7, the compressor's side-chain.
    PublishRaw(P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW,
               RawValue(message, INPUT_BLOCK_2_VALUES * GetSelectedNumber() + 1), TakeSideChainFlag());
}

// A stereo pair must fit whole, so its left side may be at most MIXES - 2, while a mono mix may be
// the last one, MIXES - 1.
bool cTouchScreenMeteringRepeater::IsCompressorMixSelected() const
{
    if (GetSelection() != SELECTED_MIX || !IsMixProcessorStripType(mSelectedStripType))
        return false;
    const int limit = IsSelectionStereo() ? MeteringProtocol::MIXES - 1 : MeteringProtocol::MIXES;
    return GetSelectedNumber() < limit;
}

void cTouchScreenMeteringRepeater::RepeatMeteringMixMetering(cJTNetMessage &message)
{
    using namespace MeteringProtocol;
    cMeteringRepeaterBase::RepeatMeteringMixMetering(message);
    if (IsSkipping() || message.GetLength() < BlockLength(2) || !IsCompressorMixSelected())
        return;
    // Type 14 (the fifth value) and the side-chain, type 17 (the eighth).
    PublishCompressorOutput(message, MIX_BLOCK_VALUES, 4, MIXES);
    // The side-chain is read from the selected mix alone, even for a stereo pair.
    PublishRaw(P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW, RawValue(message, MIX_BLOCK_VALUES * GetSelectedNumber() + 7),
               TakeSideChainFlag());
}
