// The editor's "Metering Repeater": a touch-screen repeater whose attack,
// decay and hold live in the surface's non-volatile storage, and which
// works out which two meters of the rack's data are the peaks of the PAFL
// bus the surface listens to.
//
// The surface tells it the PAFL bus it listens to and the channel it has
// selected (MeteringProtocol); neither is passed on.
//
// A net object: SetPAFLNumber and NewMixerConfiguration run on the dispatch
// thread; create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreenMeteringRepeater.h"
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

class cEditorMeteringRepeater : public cTouchScreenMeteringRepeater
{
public:
    static constexpr UWORD BEGINNING_SENTINEL = 0x5F5A;
    static constexpr UWORD END_SENTINEL = 0x7D3E;
    // Attack, decay and hold, in that order in the storage.
    static constexpr int METER_SETTING_COUNT = 3;
    static constexpr int FIRST_BLOCK_METER_COUNT = 32;

    enum ePAFLPeakMeterBlock
    {
        PAFL_PEAK_IN_FIRST_BLOCK = 0,
        PAFL_PEAK_IN_MIX_BLOCK = 1
    };

    // Where the counts come from: the rack discovery object's copy of the
    // mixer configuration. Without a source the counts are zero.
    using tMixCountsSource = std::function<sPAFLMixCounts()>;
    cEditorMeteringRepeater(const char *name, cNonVolatileStorageManager &storage,
                            tMixCountsSource mixCounts = tMixCountsSource(),
                            tStereoSource stereo = tStereoSource());
    ~cEditorMeteringRepeater() override;

    void SetPAFLNumber(UBYTE paflNumber) override;
    void NewMixerConfiguration();
    void AssignPAFLPeakMeteringIndexes();

    // The stored words: attack and decay as signed steps, hold in updates.
    UWORD GetMeterSetting(int index) const;
    void SetMeterSetting(int index, UWORD value);

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    ePAFLPeakMeterBlock GetPAFLPeakMeterBlock() const { return mPAFLPeakMeterBlock; }
    UBYTE GetLeftPAFLPeakIndex() const { return mLeftPAFLPeakIndex; }
    UBYTE GetRightPAFLPeakIndex() const { return mRightPAFLPeakIndex; }
    // The indexes are bytes and may point past the block they select (the
    // sum wraps at 256); readers of meters check here first.
    bool ArePAFLPeakIndexesInBlock(int blockMeterCount) const;

private:
    tMixCountsSource mMixCounts;
    UWORD *mBeginningSentinel;
    UWORD *mMeterSettings[METER_SETTING_COUNT];
    UWORD *mEndSentinel;
    UBYTE mPAFLNumber = 0;
    ePAFLPeakMeterBlock mPAFLPeakMeterBlock = PAFL_PEAK_IN_FIRST_BLOCK;
    UBYTE mLeftPAFLPeakIndex = 0;
    UBYTE mRightPAFLPeakIndex = 1;
};
