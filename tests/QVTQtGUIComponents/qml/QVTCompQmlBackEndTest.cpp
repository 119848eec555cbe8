/*
 * Checks the curve that cQVTCompQmlBackEnd computes for a compressor graph, and the two
 * PeakLimiter76 gain tables. The graph tests set type, ratio, threshold or gains, call
 * updateLineCalculation(), then read one row per pixel column from getYPixelCoords(). The table
 * test needs no graph: it compares raw words in which 0x8000 is 0 dB and 256 steps make 1 dB.
 */
#include "Constants/PeakLimiter76Points.h"
#include "QVTQtGUIComponents/qml/QVTCompQmlBackEnd.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>

namespace QVTCompQmlBackEndTestDetail
{
class cCompGraphTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // 92 x 92 pixels over the range of -92 dB to 0 dB give one pixel per dB: column i is an
        // input of i - 92 dB and row r an output of -r dB. The expected numbers in the tests
        // depend on this size.
        mGraph.setHeightInPixels(92);
        mGraph.setWidthInPixels(92);
    }
    cQVTCompQmlBackEnd mGraph;
};

TEST_F(cCompGraphTest, UnityRatioDrawsTheDiagonalWithTheHandleAtTheThreshold)
{
    mGraph.setRatio(0); // 1 : 1
    mGraph.setThreshold(-20.0f);
    mGraph.updateLineCalculation();
    const QList<qreal> rows = mGraph.getYPixelCoords();
    ASSERT_EQ(rows.size(), 92);
    for (int i = 0; i < rows.size(); ++i)
        ASSERT_NEAR(rows[i], 92 - i, 1e-3) << i;
    // The curve's threshold is shifted by -18 dB: -38 dB is column 54.
    const QPointF handle = mGraph.thresholdDragPoint();
    // Both pixel centres next to the edge at 54 are accepted. The y check starts from the x that
    // was returned, so it fits either one.
    EXPECT_TRUE(handle.x() == 53.5 || handle.x() == 54.5) << handle.x();
    EXPECT_NEAR(handle.y(), 92 - (handle.x() + 0.5), 1e-3);
}

TEST_F(cCompGraphTest, RatiosFlattenTheCurveAboveTheThreshold)
{
    struct sCase
    {
        int mType;
        int mRatio;
        double mSlope; // output change per input dB above the threshold
    };
    // Standard 2 : 1 is entry 16; type 7 is a fixed 80 : 1.
    const sCase cases[] = {{0, 16, 0.5}, {7, 0, 0.0125}, {1, 39, 1.0 / 40.0}};
    // Columns 80 and 90 both lie above the threshold at column 74, so their row difference over 10
    // dB of input gives the slope: 5 rows for 2 : 1, 0.125 for 80 : 1 and 0.25 for 40 : 1.
    for (const sCase &row : cases)
    {
        mGraph.setType(row.mType);
        mGraph.setRatio(row.mRatio);
        mGraph.setThreshold(0.0f); // -18 dB on the curve: column 74
        mGraph.updateLineCalculation();
        const QList<qreal> rows = mGraph.getYPixelCoords();
        ASSERT_EQ(rows.size(), 92);
        EXPECT_NEAR(rows[40], 52.0, 1e-3) << "below the threshold nothing changes";
        // Rows grow downwards: output dB = -row.
        EXPECT_NEAR((rows[80] - rows[90]) / 10.0, row.mSlope, 1e-3) << row.mType;
    }
}

TEST_F(cCompGraphTest, DuckerDropsByTheDepthFromTheThresholdColumn)
{
    mGraph.setType(cQVTCompQmlBackEnd::DUCKER);
    mGraph.setThreshold(-26.0f); // column (46 / 92) * 92 = 46
    mGraph.setDepth(23.0f);      // 23 rows down
    mGraph.updateLineCalculation();
    const QList<qreal> rows = mGraph.getYPixelCoords();
    ASSERT_EQ(rows.size(), 92);
    // Column 45 is still on the diagonal at row 47, while column 46 falls from row 46 to row 69,
    // so the drop starts exactly in the threshold column.
    EXPECT_EQ(rows[45], 92 - 45);
    EXPECT_EQ(rows[46], 92 + 23 - 46);
}

TEST_F(cCompGraphTest, A76UsesItsTablesAndMakeUpFollowsTheModel)
{
    mGraph.setMakeUpGain(10.0f);
    EXPECT_EQ(mGraph.yPixelMakeupGain(), -10);
    // The 76 output gain is remembered but has no effect until the type is AMPLIFIER_76.
    mGraph.setAmplifier76OutGain(4.0f);
    EXPECT_EQ(mGraph.yPixelMakeupGain(), -10);
    mGraph.setType(cQVTCompQmlBackEnd::AMPLIFIER_76);
    EXPECT_EQ(mGraph.yPixelMakeupGain(), -4);
    mGraph.setType(0);
    EXPECT_EQ(mGraph.yPixelMakeupGain(), -10) << "back from 76 the make-up gain counts again";

    mGraph.setType(cQVTCompQmlBackEnd::AMPLIFIER_76);
    mGraph.setAmplifier76Ratio(2);
    mGraph.setAmplifier76InGain(10.0f);
    mGraph.updateLineCalculation();
    const QList<qreal> rows = mGraph.getYPixelCoords();
    ASSERT_EQ(rows.size(), 92);
    for (qreal row : rows)
        EXPECT_GE(row, 0.0) << "never above 0 dB";

    testing::internal::CaptureStdout();
    mGraph.setAmplifier76Ratio(7);
    mGraph.updateLineCalculation();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Unhandled A76 Ratio: 7"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("ERROR"), std::string::npos) << printed;
    // These are words around 32768 with 256 steps per dB: 22528 is -40 dB, 12288 is -80 dB and
    // 37376 is +18 dB.
    EXPECT_EQ(mGraph.minA76InputOffsetDB(), 22528);
    EXPECT_EQ(mGraph.maxA76InputOffsetDB(), 37376);
    EXPECT_EQ(mGraph.minA76OutputOffsetDB(), 12288);
    EXPECT_EQ(mGraph.maxA76OutputOffsetDB(), 37376);
}

TEST_F(cCompGraphTest, BadInputsAreTracedAndLeaveTheCurveAlone)
{
    cTraceCollector traces;
    mGraph.setRatio(500);
    mGraph.updateLineCalculation();
    EXPECT_EQ(traces.Count("Compressor ratio index out of range: 500"), 1);
    ASSERT_EQ(mGraph.getYPixelCoords().size(), 92);

    QSignalSpy rowsChanged(&mGraph, &cQVTCompQmlBackEnd::yPixelCoordsChanged);
    mGraph.setType(10);
    mGraph.updateLineCalculation();
    EXPECT_EQ(traces.Count("Unhandled Comp Type: 10"), 1);
    EXPECT_EQ(rowsChanged.count(), 0);
    EXPECT_EQ(mGraph.getYPixelCoords().size(), 92);

    mGraph.setType(0);
    // No updateLineCalculation() follows, so the zero width has to empty the list and emit the
    // signal by itself.
    mGraph.setWidthInPixels(0);
    EXPECT_TRUE(mGraph.getYPixelCoords().isEmpty());
    EXPECT_EQ(rowsChanged.count(), 1) << "an empty curve is still announced";
    EXPECT_EQ(mGraph.minDB(), -92.0);
    EXPECT_EQ(mGraph.maxDB(), 0.0);
}

TEST(PeakLimiter76PointsSet, TablesRiseFromTheirLowestGainToEighteenDecibels)
{
    const auto &input = PeakLimiter76InputPoints();
    const auto &output = PeakLimiter76OutputPoints();
    EXPECT_EQ(input[63], 0x8000);
    EXPECT_EQ(output[63], 0x8000);
    for (int i = 1; i < PeakLimiter76Points::NUMBER_OF_POINTS; ++i)
    {
        EXPECT_LT(input[i - 1], input[i]) << i;
        EXPECT_LT(output[i - 1], output[i]) << i;
    }
    // -1.2, 9.3 and 17.7 dB truncate to whole 1/256 dB steps.
    EXPECT_NE(std::find(input.begin(), input.end(), UWORD(0x8000 - 307)), input.end());
    // 9.3 * 256 = 2380.8 is stored as 2380. A table rounded to the nearest step would hold 2381
    // and fail here.
    EXPECT_NE(std::find(input.begin(), input.end(), UWORD(0x8000 + 2380)), input.end());
    EXPECT_NE(std::find(input.begin(), input.end(), UWORD(0x8000 + 4531)), input.end());
    EXPECT_EQ(output[125], 0x8000 + 4548);
}
} // namespace QVTCompQmlBackEndTestDetail
