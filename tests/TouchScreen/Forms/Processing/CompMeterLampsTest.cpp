// The compressor skins' meter receivers on their own: the LED strip that
// lights up to the highest threshold a level reaches, and the three
// threshold lamps with and without the soft knee, including thresholds at
// the ends of the 16-bit scale.
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"
#include "TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <array>
#include <memory>
#include <vector>

namespace CompMeterLampsTestDetail
{
// 256 steps make one decibel, so -40 * DB is -10240 and a short covers -128 dB to just under +128
// dB.
constexpr short DB = 256;
// The 27J gain-reduction table: unused entry, then -40 ... -1 dB.
const short GR_TABLE[13] = {-32767,  -40 * DB, -30 * DB, -20 * DB, -15 * DB, -10 * DB, -8 * DB,
                            -6 * DB, -5 * DB,  -4 * DB,  -3 * DB,  -2 * DB,  -1 * DB};
// After the unused entry, one threshold lies below 0, one on it and one above, which pins down how
// a level of exactly 0 is treated.
const short SMALL_TABLE[4] = {-32767, -10 * DB, 0, 5 * DB};

// The lamps' states as the last signals left them.
struct sLamps
{
    // The spies count from here on, so set the threshold and knee first if their signals should
    // stay out of the count.
    explicit sLamps(cCompThresholdMeterWidget *widget)
        : mGreen(widget, &cCompThresholdMeterWidget::GreenLEDState),
          mOrange(widget, &cCompThresholdMeterWidget::OrangeLEDState),
          mRed(widget, &cCompThresholdMeterWidget::RedLEDState)
    {
    }
    // Needs at least one signal from each lamp since construction, because last() has nothing to
    // return on an empty spy.
    std::array<bool, 3> Last() const
    {
        return {mGreen.last().at(0).toBool(), mOrange.last().at(0).toBool(), mRed.last().at(0).toBool()};
    }
    // A sum over the lamps: it cannot tell one signal from each from three signals of one lamp.
    int Count() const { return mGreen.count() + mOrange.count() + mRed.count(); }
    QSignalSpy mGreen;
    QSignalSpy mOrange;
    QSignalSpy mRed;
};
} // namespace CompMeterLampsTestDetail

class CompMeterLampsTest : public testing::Test
{
protected:
    // Clearing destroys the earlier widgets, so a driver built on them must not be used after a
    // second call.
    void MakeLEDs(int count)
    {
        mLEDs.clear();
        mPointers.clear();
        for (int i = 0; i < count; ++i)
        {
            mLEDs.push_back(std::make_unique<cLEDWidget>());
            mPointers.push_back(mLEDs.back().get());
        }
    }
    // Index 0 is the LED with the lowest threshold, in the order MakeLEDs created them.
    std::vector<bool> Lit() const
    {
        std::vector<bool> lit;
        for (const auto &led : mLEDs)
            lit.push_back(led->GetState());
        return lit;
    }
    std::vector<std::unique_ptr<cLEDWidget>> mLEDs;
    // Borrowed from mLEDs in the same order, as the plain array the strip driver takes.
    std::vector<cLEDWidget *> mPointers;
};

TEST_F(CompMeterLampsTest, TheStripLightsUpToTheHighestThresholdReached)
{
    using namespace CompMeterLampsTestDetail;
    MakeLEDs(12);
    // Twelve LEDs need thirteen table entries, as LED i lights at entry i + 1. The flag is what
    // UseDisplayValueNoBallistics gives back.
    cCompStripLEDWidgetDriver strip(mPointers.data(), 12, GR_TABLE, true, nullptr);
    EXPECT_TRUE(strip.UseDisplayValueNoBallistics());
    const struct
    {
        short mLevel;
        // The number lit is also the table index reached: -39 dB passes -40 but not -30 and lights
        // one, -257 is one step short of the last threshold and lights eleven.
        int mLit;
    } cases[] = {{-32767, 0}, {-41 * DB, 0}, {-40 * DB, 1}, {-39 * DB, 1}, {-8 * DB, 6},
                 {-1 * DB - 1, 11}, {-1 * DB, 12}, {10 * DB, 12}};
    for (const auto &c : cases)
    {
        strip.NewMeterValueLog(c.mLevel, 0);
        EXPECT_EQ(strip.GetLEDIndex(), c.mLit) << c.mLevel;
        std::vector<bool> expected(12, false);
        for (int i = 0; i < c.mLit; ++i)
            expected[size_t(i)] = true;
        EXPECT_EQ(Lit(), expected) << c.mLevel;
    }
    // The last case left all twelve lit. Connecting again must bring them back without a new
    // level.
    strip.SetConnected(false);
    EXPECT_EQ(Lit(), std::vector<bool>(12, false));
    strip.SetConnected(true);
    EXPECT_EQ(Lit(), std::vector<bool>(12, true));
}

TEST_F(CompMeterLampsTest, AfterConstructionTheLEDsAtOrBelowNoughtAreLitAndAnEmptyStripLightsNothing)
{
    using namespace CompMeterLampsTestDetail;
    MakeLEDs(3);
    cCompStripLEDWidgetDriver strip(mPointers.data(), 3, SMALL_TABLE, false, nullptr);
    // No level has been sent yet: -10 dB and 0 are lit, +5 dB is not.
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(strip.UseDisplayValueNoBallistics());
    cCompStripLEDWidgetDriver empty(mPointers.data(), 0, SMALL_TABLE, false, nullptr);
    // +10 dB is above each threshold in the table, yet with no LEDs the index has to stay 0.
    empty.NewMeterValueLog(10 * DB, 0);
    EXPECT_EQ(empty.GetLEDIndex(), 0);
}

TEST_F(CompMeterLampsTest, TheLampsCompareTheLevelWithTheThreshold)
{
    using namespace CompMeterLampsTestDetail;
    // Threshold gain 0 dB is -18 dB on the meter scale (4608 below).
    const short t = -cCompThresholdMeterWidget::METER_OFFSET;
    const struct
    {
        // With the hard knee, a level equal to the threshold is still green. The soft knee opens a
        // window of 1536, or 6 dB, to each side; its lower edge is green and its upper edge
        // already red.
        bool mSoft;
        short mLevel;
        std::array<bool, 3> mLamps;
    } cases[] = {{false, short(t - 1), {true, false, false}},  {false, t, {true, false, false}},
                 {false, short(t + 1), {false, false, true}},  {true, short(t - 1536), {true, false, false}},
                 {true, short(t - 1535), {false, true, false}}, {true, t, {false, true, false}},
                 {true, short(t + 1535), {false, true, false}}, {true, short(t + 1536), {false, false, true}}};
    for (const auto &c : cases)
    {
        // A fresh widget for each case, so that no lamp state carries over from the one before.
        cCompThresholdMeterWidget lamps(nullptr);
        lamps.SetThreshold(0);
        lamps.SetKnee(c.mSoft ? 1 : 0);
        sLamps spy(&lamps);
        lamps.NewMeterValueLog(c.mLevel, 0);
        // One level makes each lamp report once, lit or dark.
        ASSERT_EQ(spy.Count(), 3);
        EXPECT_EQ(spy.Last(), c.mLamps) << c.mSoft << " " << c.mLevel;
    }
}

TEST_F(CompMeterLampsTest, ThresholdsAtTheEndsOfTheScaleDoNotWrap)
{
    using namespace CompMeterLampsTestDetail;
    cCompThresholdMeterWidget lamps(nullptr);
    lamps.SetKnee(1);
    // A threshold gain near the bottom stays at the bottom of the scale, so
    // a level at the top is far above it and lights red, not green.
    lamps.SetThreshold(-32000);
    // -32000 - 4608 is -36608, which does not fit a short; wrapped round it would read 28928.
    EXPECT_EQ(lamps.GetThreshold(), -32768);
    sLamps spy(&lamps);
    lamps.NewMeterValueLog(32000, 0);
    EXPECT_EQ(spy.Last(), (std::array<bool, 3>{false, false, true}));
    // Near the top the soft window's upper edge would pass 32767.
    lamps.SetThreshold(32767);
    EXPECT_EQ(lamps.GetThreshold(), 32767 - cCompThresholdMeterWidget::METER_OFFSET);
    // 1000 above the threshold of 28159 is inside the 1536 window, so orange.
    lamps.NewMeterValueLog(32767 - cCompThresholdMeterWidget::METER_OFFSET + 1000, 0);
    EXPECT_EQ(spy.Last(), (std::array<bool, 3>{false, true, false}));
    lamps.NewMeterValueLog(-32767, 0);
    EXPECT_EQ(spy.Last(), (std::array<bool, 3>{true, false, false}));
}

TEST_F(CompMeterLampsTest, TheSameThresholdOrKneeAgainEmitsNothingAndDisconnectingDarkensAll)
{
    using namespace CompMeterLampsTestDetail;
    cCompThresholdMeterWidget lamps(nullptr);
    lamps.SetThreshold(100);
    lamps.SetKnee(1);
    sLamps spy(&lamps);
    lamps.SetThreshold(100);
    // Any further non-zero knee is the same soft knee, so going from 1 to 5 is no change.
    lamps.SetKnee(5);
    EXPECT_EQ(spy.Count(), 0);
    lamps.SetConnected(false);
    // The spies were empty until now, so these three values come from disconnecting alone.
    EXPECT_EQ(spy.Last(), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(lamps.size(), QSize(1, 1));
}
