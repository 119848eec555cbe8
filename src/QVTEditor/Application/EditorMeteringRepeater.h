// The editor's metering repeater: keeps its three meter settings in the
// surface's non-volatile storage and works out which two meters of the
// rack's data are the peaks of the PAFL bus the surface listens to.
//
// A net object: SetPAFLNumber and NewMixerConfiguration run on the dispatch
// thread; create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObject.h"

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

    // Where the counts come from: the rack discovery object's copy of the
    // mixer configuration. Without a source the counts are zero.
    using tMixCountsSource = std::function<sPAFLMixCounts()>;

    cEditorMeteringRepeater(const char *name, cNonVolatileStorageManager &storage,
                            tMixCountsSource mixCounts = tMixCountsSource());
    ~cEditorMeteringRepeater() override;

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

private:
    void QueueSourceLinks(const char *sourceName, UWORD firstSource, UWORD firstOwn, int count, UBYTE remove,
                          bool datagram);

    tMixCountsSource mMixCounts;
    UWORD *mBeginningSentinel;
    UWORD *mMeterSettings[METER_SETTING_COUNT];
    UWORD *mEndSentinel;
    UBYTE mPAFLNumber = 0;
    ePAFLPeakMeterBlock mPAFLPeakMeterBlock = PAFL_PEAK_IN_FIRST_BLOCK;
    UBYTE mLeftPAFLPeakIndex = 0;
    UBYTE mRightPAFLPeakIndex = 1;
};
