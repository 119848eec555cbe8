// The editor's metering repeater: keeps its three meter settings in the
// surface's non-volatile storage and works out which two meters of the
// rack's data are the peaks of the PAFL bus the surface listens to.
//
// The surface tells it the PAFL bus it listens to and the channel it has
// selected (MeteringRepeaterProtocol); neither is passed on.
//
// A net object: SetPAFLNumber and NewMixerConfiguration run on the dispatch
// thread; create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <array>
#include <functional>

class cNonVolatileStorageManager;

// The counts of the rack's mixer configuration that place the PAFL meters
// in the mix meter block: bytes 0 to 5 of the configuration (the odd ones
// count stereo mixes) and the number of main-mix channels.
struct sPAFLMixCounts
{
    std::array<UBYTE, 6> mMixCounts{};
    int mMainMixChannels = 0;
};

class cEditorMeteringRepeater : public cNetObject
{
public:
    static constexpr UWORD BEGINNING_SENTINEL = 0x5F5A;
    static constexpr UWORD END_SENTINEL = 0x7D3E;
    static constexpr int METER_SETTING_COUNT = 3;
    static constexpr int FIRST_BLOCK_METER_COUNT = 32;
    // The meter points of a touch-screen repeater, 0x1000 to 0x1DCB: the
    // channel, mix, FX and monitor meter blocks, gain reductions, peaks, the
    // mono main's silence flag and the selected channel's four compressor
    // meters.
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3532;

    enum ePAFLPeakMeterBlock
    {
        PAFL_PEAK_IN_FIRST_BLOCK = 0,
        PAFL_PEAK_IN_MIX_BLOCK = 1
    };

    // What the surface has selected, as the meters of the selected channel
    // read it.
    enum eSelection
    {
        SELECTED_NOTHING = 0,
        SELECTED_INPUT = 1,
        SELECTED_MIX = 2,
        SELECTED_FX_RETURN = 3
    };

    // Where the counts come from: the rack discovery object's copy of the
    // mixer configuration. Without a source the counts are zero.
    using tMixCountsSource = std::function<sPAFLMixCounts()>;
    // Whether input `number` (its pair) or mix `number` is stereo in the
    // rack's configurations. Without a source every selection is mono, and
    // the first selection traces that it is not wired.
    using tStereoSource = std::function<bool(eChannelStripType type, UBYTE number)>;

    cEditorMeteringRepeater(const char *name, cNonVolatileStorageManager &storage,
                            tMixCountsSource mixCounts = tMixCountsSource(),
                            tStereoSource stereo = tStereoSource());
    ~cEditorMeteringRepeater() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // Link a unit's meter sources (parameters 0x1001 to 0x1007) or RTA
    // control object (0x1012 and 0x1013) to this repeater (0x1000 to 0x1006,
    // or 0x1007 and 0x1008): one way, without sync, as datagrams when asked.
    void CreateAssignments(const char *sourceName, UBYTE remove, bool datagram);
    void CreateRTAAssignments(const char *sourceName, UBYTE remove, bool datagram);

    void SetPAFLNumber(UBYTE paflNumber);
    void NewMixerConfiguration();
    void AssignPAFLPeakMeteringIndexes();

    // Restores the factory meter settings (all zero: meters at their
    // default pick-off points and ballistics).
    void LoadDefaults();

    UWORD GetMeterSetting(int index) const;
    void SetMeterSetting(int index, UWORD value);

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    ePAFLPeakMeterBlock GetPAFLPeakMeterBlock() const { return mPAFLPeakMeterBlock; }
    UBYTE GetLeftPAFLPeakIndex() const { return mLeftPAFLPeakIndex; }
    UBYTE GetRightPAFLPeakIndex() const { return mRightPAFLPeakIndex; }
    // The indexes are bytes and may point past the block they select (the
    // sum wraps at 256); readers of meters check here first.
    bool ArePAFLPeakIndexesInBlock(int blockMeterCount) const;

    eSelection GetSelection() const { return mSelection; }
    UBYTE GetSelectedNumber() const { return mSelectedNumber; }
    bool IsSelectionStereo() const { return mSelectionStereo; }
    eChannelStripType GetSelectedStripType() const { return mSelectedStripType; }
    // Raised by a selection: the first side-chain and compressor meters
    // after it say they start a new channel.
    bool IsNewSideChainSelection() const { return mNewSideChainSelection; }
    bool IsNewCompressorSelection() const { return mNewCompressorSelection; }

private:
    void ChannelSelectSwitchPressed(const cJTNetMessage &message);
    bool IsStereo(eChannelStripType type, UBYTE number);
    void QueueSourceLinks(const char *sourceName, UWORD firstSource, UWORD firstOwn, int count, UBYTE remove,
                          bool datagram);

    tMixCountsSource mMixCounts;
    tStereoSource mStereo;
    bool mStereoUnwiredTraced = false;
    UWORD *mBeginningSentinel;
    UWORD *mMeterSettings[METER_SETTING_COUNT];
    UWORD *mEndSentinel;
    UBYTE mPAFLNumber = 0;
    ePAFLPeakMeterBlock mPAFLPeakMeterBlock = PAFL_PEAK_IN_FIRST_BLOCK;
    UBYTE mLeftPAFLPeakIndex = 0;
    UBYTE mRightPAFLPeakIndex = 1;
    eSelection mSelection = SELECTED_NOTHING;
    UBYTE mSelectedNumber = 0;
    bool mSelectionStereo = false;
    eChannelStripType mSelectedStripType = NO_CHANNEL_STRIP;
    bool mNewSideChainSelection = false;
    bool mNewCompressorSelection = false;
};
