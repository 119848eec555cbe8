// The key side of a dynamics unit: the crossover sections that split the
// compressor's key signal into its bands, the all-pass key filters of the
// dynamic-EQ bands, and the notice that a whole new state follows.
#include "RirizOdu/Core/DynamicsUnit.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/BiquadFunctions.h"

namespace DynamicsUnitSideChainDetail
{
constexpr double KEY_FILTER_RATE = 96000.0;
constexpr double KEY_FILTER_PERIOD = 1.0 / KEY_FILTER_RATE;
constexpr double KEY_BUTTERWORTH_Q = 0.707106781187;
constexpr UWORD KEY_LOWEST_SETTING = 0x8000;

// Entries of the address list.
constexpr int ENTRY_MBC_SIDE_CHAIN = 16;
constexpr int ENTRY_DYN_EQ_KEY_FILTER = 22;

// A section in design order (b0, b1, b2, c1, c2).
struct sKeySection
{
    double mC[5] = {1.0, 0.0, 0.0, 0.0, 0.0};

    static sKeySection Flat(double b0)
    {
        sKeySection section;
        section.mC[0] = b0;
        return section;
    }
    static sKeySection Crossover(bool highPass, bool firstOrder, double f)
    {
        sKeySection s;
        double *c = s.mC;
        if (firstOrder && highPass)
            cBiquadFunctions::HPRC(f, 1.0, KEY_FILTER_PERIOD, KEY_FILTER_RATE, c[0], c[1], c[2], c[3], c[4]);
        else if (firstOrder)
            cBiquadFunctions::LPRC(f, 1.0, KEY_FILTER_PERIOD, KEY_FILTER_RATE, c[0], c[1], c[2], c[3], c[4]);
        else if (highPass)
            cBiquadFunctions::HPF(KEY_BUTTERWORTH_Q, f, 1.0, KEY_FILTER_PERIOD, KEY_FILTER_RATE, c[0], c[1], c[2],
                                  c[3], c[4]);
        else
            cBiquadFunctions::LPF(KEY_BUTTERWORTH_Q, f, 1.0, KEY_FILTER_PERIOD, KEY_FILTER_RATE, c[0], c[1], c[2],
                                  c[3], c[4]);
        return s;
    }
};
} // namespace DynamicsUnitSideChainDetail

void cDynamicsUnit::RefreshMBC4SideChainFilters()
{
    using DynamicsUnitSideChainDetail::sKeySection;
    const bool firstOrder = !IsSwitchOn(mPoints[PRAVEL_POINT_MBC_SLOPE]);
    const double f1 = FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_1]);
    const double f2 = FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_2]);
    const double f3 = FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_3]);
    auto wide = [this](int band) { return mFlags[FLAGS_MBC_WIDE_KEY][band] != 0; };
    auto section = [&](int band, bool highPass, double f) {
        return wide(band) ? sKeySection() : sKeySection::Crossover(highPass, firstOrder, f);
    };
    const sKeySection sections[NUMBER_OF_PRAVEL_MBC_SC_BIQUADS] = {
        section(0, false, f1), section(1, true, f1), section(1, false, f2),
        section(2, true, f2),  section(2, false, f3), section(3, true, f3)};
    for (int s = 0; s < NUMBER_OF_PRAVEL_MBC_SC_BIQUADS; ++s)
        WriteBiquad(DynamicsUnitSideChainDetail::ENTRY_MBC_SIDE_CHAIN + s, sections[s].mC);
}

void cDynamicsUnit::RefreshMBC3SideChainFilters()
{
    using DynamicsUnitSideChainDetail::sKeySection;
    // The middle crossover is not used: band 2 has no sections and entries
    // 19 and 20 keep what they held.
    const bool firstOrder = !IsSwitchOn(mPoints[PRAVEL_POINT_MBC_SLOPE]);
    const double f1 = FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_1]);
    const double f2 = FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_3]);
    auto section = [&](int band, bool highPass, double f) {
        return mFlags[FLAGS_MBC_WIDE_KEY][band] ? sKeySection() : sKeySection::Crossover(highPass, firstOrder, f);
    };
    const int entry = DynamicsUnitSideChainDetail::ENTRY_MBC_SIDE_CHAIN;
    WriteBiquad(entry + 0, section(0, false, f1).mC);
    WriteBiquad(entry + 1, section(1, true, f1).mC);
    WriteBiquad(entry + 2, section(1, false, f2).mC);
    WriteBiquad(entry + 5, section(3, true, f2).mC);
}

void cDynamicsUnit::RefreshDynEQSideChainFilter(int band)
{
    using DynamicsUnitSideChainDetail::sKeySection;
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        ERR_TRACE("unhandled Band: %d", band);
        return;
    }
    const UWORD width = mPoints[PRAVEL_POINT_DYN_EQ_WIDTH + band];
    const double q = DynEQWidthQ((int(width) - int(DynamicsUnitSideChainDetail::KEY_LOWEST_SETTING)) / 16);
    const double f = FrequencyFromCode(mPoints[PRAVEL_POINT_DYN_EQ_FREQUENCY + band]);
    sKeySection section = sKeySection::Flat(-1.0);
    if (!mFlags[FLAGS_DYN_EQ_WIDE_KEY][band])
    {
        double *c = section.mC;
        const bool shelf = !IsSwitchOn(width);
        const double T = DynamicsUnitSideChainDetail::KEY_FILTER_PERIOD;
        if (shelf && band == 0)
            cBiquadFunctions::AllpassLPF(f, 1.0, T, c[0], c[1], c[2], c[3], c[4]);
        else if (shelf && band == NUMBER_OF_BANDS - 1)
            cBiquadFunctions::AllpassHPF(f, 1.0, T, c[0], c[1], c[2], c[3], c[4]);
        else
            cBiquadFunctions::AllpassBPF(q, f, 1.0, T, c[0], c[1], c[2], c[3], c[4]);
    }
    WriteBiquad(DynamicsUnitSideChainDetail::ENTRY_DYN_EQ_KEY_FILTER + band, section.mC);
}

void cDynamicsUnit::WarnUIOfSetStatus()
{
    if (mIsLeftOfPair && mPairedUnit)
        mPairedUnit->WarnUIOfSetStatus();
    mMessage.SetLength(0);
    mMessage.mConnectionId = 0;
    mMessage.mSource = GetHandle();
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mMethod = P_NEW_STATE_NOTICE;
    InformOtherObjects(mMessage);
}
