/*
 * Pins the graphic equaliser gain scales, the gate graph range, two filter colours and the index a
 * compressor ratio drag gives.
 */
#include "Constants/ProcessingGraphConstants.h"

#include <gtest/gtest.h>

#include <QColor>

TEST(ProcessingGraphConstants, GraphicEQScalesRunFromMinusToPlus12dBThroughZero)
{
    struct sRow
    {
        const QList<UWORD> &mPoints;
        int mSize;
        int mZeroAt;
    };
    const sRow rows[] = {{THREE_GEQ_GAIN_POINTS, 3, 1},
                         {FIVE_GEQ_GAIN_POINTS, 5, 2},
                         {NINE_GEQ_GAIN_POINTS, 9, 4},
                         {THIRTEEN_GEQ_GAIN_POINTS, 13, 6}};
    for (const sRow &row : rows)
    {
        ASSERT_EQ(row.mPoints.size(), row.mSize);
        EXPECT_EQ(row.mPoints.first(), GEQ_SCALE_BOTTOM);
        EXPECT_EQ(row.mPoints.last(), GEQ_SCALE_TOP);
        EXPECT_EQ(row.mPoints[row.mZeroAt], 0x8000);
        // Evenly spaced.
        const int step = (GEQ_SCALE_TOP - GEQ_SCALE_BOTTOM) / (row.mSize - 1);
        // The step is a whole-number division, so this also needs the scale's range to divide
        // evenly by the gaps, 12 of them for 13 points.
        for (int i = 1; i < row.mSize; ++i)
            EXPECT_EQ(row.mPoints[i] - row.mPoints[i - 1], step);
    }
    EXPECT_FLOAT_EQ(GATE_GRAPH_DB_RANGE, 92.0f);
    EXPECT_EQ(HPFBandSmallColour, QColor(110, 189, 70));
    EXPECT_EQ(LPFBandSmallColour, QColor(243, 235, 40));
}

TEST(ProcessingGraphConstants, TheRatioDragGivesAnIndexByItsSlope)
{
    // The index falls from 40 to 0 as the second argument climbs to the first: 50 of 100 is half
    // way, hence 20. Beyond either end it stays at the limit.
    EXPECT_EQ(CompressorGraphRatioIndex(100.0f, 0.0f), 40);
    EXPECT_EQ(CompressorGraphRatioIndex(100.0f, -30.0f), 40) << "below the threshold point";
    EXPECT_EQ(CompressorGraphRatioIndex(100.0f, 100.0f), 0);
    EXPECT_EQ(CompressorGraphRatioIndex(100.0f, 250.0f), 0);
    EXPECT_EQ(CompressorGraphRatioIndex(100.0f, 50.0f), 20);
    // A first argument of 0 leaves no slope to divide by; the answer must then be 0.
    EXPECT_EQ(CompressorGraphRatioIndex(0.0f, 50.0f), 0);
}
