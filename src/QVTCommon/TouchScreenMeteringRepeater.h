// A metering repeater for a touch screen: follows the surface's selected
// channel and adds the selected channel's compressor meters as the
// compressor screens read them (raw values with a new-selection flag), and
// can mirror another repeater.
//
// A net object of the dispatch thread; create and delete under the
// dispatch lock.
#pragma once

#include "QVTCommon/MeteringRepeaterBase.h"

class cTouchScreenMeteringRepeater : public cMeteringRepeaterBase
{
public:
    cTouchScreenMeteringRepeater(const char *name, bool ownBallistics, UWORD numberOfParameters);

    // Links another repeater's blocks 0x1000-0x1008 one to one, its three
    // ballistics with sync, and its peak reset.
    void CreateMirrorAssignments(const char *source, UBYTE remove, bool datagram);

    eChannelStripType GetSelectedStripType() const { return mSelectedStripType; }
    // Raised by a selection: the first side-chain and compressor meters
    // after it say they start a new channel.
    bool IsNewSideChainSelection() const { return mNewSideChainSelection; }
    bool IsNewCompressorSelection() const { return mNewCompressorSelection; }

protected:
    void RepeatMeteringInputMetering1(cJTNetMessage &message) override;
    void RepeatMeteringInputMetering2(cJTNetMessage &message) override;
    void RepeatMeteringMixMetering(cJTNetMessage &message) override;
    void ChannelSelectSwitchPressed(cJTNetMessage &message) override;

private:
    // The compressor output meters from one block: `stride` values per
    // channel, the post-compressor value at `offset`.
    void PublishCompressorOutput(const cJTNetMessage &block, int stride, int offset, int count);
    bool IsCompressorMixSelected() const;
    UBYTE TakeSideChainFlag();

    eChannelStripType mSelectedStripType = NO_CHANNEL_STRIP;
    bool mNewSideChainSelection = false;
    bool mNewCompressorSelection = false;
};
