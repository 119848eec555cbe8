// The analysers' filter banks as the monitor processor receives them: where
// each band's biquad goes, its word order and its coefficient words.
#include "RirizOdu/Core/RTAControlNetObject/RTAControlDriver.h"

#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/USBDriverFDSP.h"

#include <gtest/gtest.h>

#include <vector>

namespace RTAFilterBankTestDetail
{
using D = cRTAControlDriver;

// What leaves for the processor: the low four bits cleared, the first
// word's lowest bit set.
ULONG Sent(ULONG word, bool first) { return (word & ~0xFu) | (first ? 1u : 0u); }

// The driver under test writes through a real monitor processor into mLink, which keeps the
// commands; the tests then check addresses and words in the order they were sent.
class RTAFilterBank : public testing::Test
{
protected:
    void SetUp() override { mLink.SetOpen(true); }
    std::vector<sFDSPCommand> Biquads(const cFPGAMonitorProc &)
    {
        std::vector<sFDSPCommand> words;
        // A biquad is recognised by its five words alone, so other writes drop out and an index
        // into the result counts biquads in sending order.
        for (const sFDSPCommand &c : mLink.TakeCommands())
            if (c.mKind == FDSP_COMMAND_WORDS && c.mWords.size() == 5)
                words.push_back(c);
        return words;
    }
    cUSBDriverFDSP mLink;
};

TEST(RTAFilterBankWords, ACoefficientIsItsTruncatedThirtyBitFractionPlus127)
{
    struct sCase
    {
        double mCoefficient;
        SLONG mWord;
    };
    // 0.5 x 2^30 is 2^29, and 127 is added after truncation. 1e-10 x 2^30 is about 0.107, which
    // truncates to 0 and leaves the same 127 as a coefficient of zero.
    const sCase cases[] = {{0.5, (1 << 29) + 127}, {-0.5, -(1 << 29) + 127}, {0.0, 127}, {1e-10, 127}};
    for (const sCase &c : cases)
        EXPECT_EQ(SLONG(D::CoefficientWord(c.mCoefficient)), c.mWord) << c.mCoefficient;
}

TEST_F(RTAFilterBank, EveryBandOfBothAnalysersGoesToItsSlotInWordOrderB2B1B0F2F1)
{
    cFPGAMonitorProc monitor(&mLink);
    // Whatever building the monitor has sent is thrown away, so that index 0 is the first band's
    // biquad.
    mLink.TakeCommands();
    D::InitaliseAllRTA(&monitor);
    const std::vector<sFDSPCommand> biquads = Biquads(monitor);
    // Two analysers of 61 bands each, the first analyser's 61 in front.
    ASSERT_EQ(biquads.size(), 122u);
    struct sCase
    {
        int mBand;
        int mChannel;
        // The cases fit this pattern: bands 0 to 7 go in pairs to slots 0 and 1 of the four
        // channels, then slots 2 to 15 take fourteen bands a channel. Band 49 is 8 + 2 x 14 + 13,
        // so it lands on the third channel, 6, in slot 2 + 13 = 15.
        int mSlot;
    };
    // The second analyser's bands, as the channels 4 to 7 hold them.
    const sCase cases[] = {{0, 4, 0}, {1, 4, 1}, {2, 5, 0}, {7, 7, 1}, {8, 4, 2}, {21, 4, 15},
                           {22, 5, 2}, {49, 6, 15}, {50, 7, 2}, {60, 7, 12}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mBand);
        const sFDSPCommand &command = biquads[size_t(61 + c.mBand)];
        EXPECT_EQ(command.mProcessor, FPGA_MONITOR_PROCESSOR);
        EXPECT_EQ(command.mAddress, monitor.GetRTABandCoefBaseAddress(c.mChannel, c.mSlot));
        double b0 = 0, b1 = 0, b2 = 0, f1 = 0, f2 = 0;
        cBiquadFunctions::BandPass1_3_Octave(5.8, D::BAND_CENTRE_FREQUENCIES[c.mBand], 1.0 / 96000.0, b0, b1, b2, f1,
                                             f2);
        // The band pass has b2 = -b0 and b1 = 0, so the second word is the 127 of a zero
        // coefficient, sent as 112 once its low four bits are cleared.
        const std::vector<ULONG> expected = {Sent(D::CoefficientWord(-b0), true), Sent(127, false),
                                             Sent(D::CoefficientWord(b0), false), Sent(D::CoefficientWord(f2), false),
                                             Sent(D::CoefficientWord(f1), false)};
        EXPECT_EQ(command.mWords, expected);
    }
    // The first analyser's bands sit on channels 0 to 3 in the same places.
    EXPECT_EQ(biquads[60].mAddress, monitor.GetRTABandCoefBaseAddress(3, 12));
    EXPECT_EQ(biquads[0].mAddress, monitor.GetRTABandCoefBaseAddress(0, 0));
}

TEST_F(RTAFilterBank, TheMonoLayoutFillsEachChannelInTurn)
{
    cFPGAMonitorProc monitor(&mLink);
    mLink.TakeCommands();
    D::InitaliseMonoRTA(&monitor, 0);
    const std::vector<sFDSPCommand> biquads = Biquads(monitor);
    ASSERT_EQ(biquads.size(), 61u);
    // Here band n sits on channel n / 16, slot n % 16: band 60 is channel 3, slot 12.
    EXPECT_EQ(biquads[15].mAddress, monitor.GetRTABandCoefBaseAddress(0, 15));
    EXPECT_EQ(biquads[16].mAddress, monitor.GetRTABandCoefBaseAddress(1, 0));
    EXPECT_EQ(biquads[60].mAddress, monitor.GetRTABandCoefBaseAddress(3, 12));
}

TEST_F(RTAFilterBank, TheLegacyLayoutTakesItsRowsByChannelParity)
{
    cFPGAMonitorProc monitor(&mLink);
    mLink.TakeCommands();
    D::InitaliseLegacyStereoRTA(&monitor, 0);
    const std::vector<sFDSPCommand> biquads = Biquads(monitor);
    ASSERT_EQ(biquads.size(), 64u);
    // A row holds k, f1, f2 in that order, while the processor is sent f2 before f1, hence index 2
    // before index 1 below.
    const double *first = D::LEGACY_COEFFICIENTS[0];
    // Channel 0, slot 0: the first row, written -k, 0, k, f2, f1.
    EXPECT_EQ(biquads[0].mWords,
              (std::vector<ULONG>{Sent(D::CoefficientWord(-first[0]), true), Sent(127, false),
                                  Sent(D::CoefficientWord(first[0]), false), Sent(D::CoefficientWord(first[2]), false),
                                  Sent(D::CoefficientWord(first[1]), false)}));
    // Channel 1, slot 15: row 31.
    const double *last = D::LEGACY_COEFFICIENTS[31];
    // Biquad 31 is 1 x 16 + 15; word 2 is the one that carries k unnegated.
    EXPECT_EQ(biquads[31].mWords[2], Sent(D::CoefficientWord(last[0]), false));
    EXPECT_EQ(biquads[31].mAddress, monitor.GetRTABandCoefBaseAddress(1, 15));
}
} // namespace RTAFilterBankTestDetail
