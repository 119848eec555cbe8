#include "Constants/MultiBandCompConstants.h"

#include <gtest/gtest.h>

#include <QColor>

#include <vector>

namespace
{
std::vector<SLONG> Types(const SLONG *types)
{
    return std::vector<SLONG>(types, types + MultiBandCompConstants::SECTIONS);
}

std::vector<SLONG> Repeated(std::vector<SLONG> four)
{
    std::vector<SLONG> all;
    for (int i = 0; i < 3; ++i)
        all.insert(all.end(), four.begin(), four.end());
    return all;
}
} // namespace

TEST(MultiBandCompConstants, BothFamiliesHaveTheThreeSlopesWithTheirOwnSectionCodes)
{
    struct sRow
    {
        const char *mName;
        std::vector<SLONG> mFX;
        std::vector<SLONG> mDynamics;
    };
    const sRow rows[] = {
        {"Slope 6", {11, 9, 10, 9}, {4, 2, 3, 2}},
        {"Slope 18", {11, 12, 10, 8}, {4, 5, 3, 1}},
        {"Slope 24", {12, 12, 8, 8}, {5, 5, 1, 1}},
    };
    for (int mode = 0; mode < 3; ++mode)
    {
        const sMBCompSlopeMode &fx = sMBCompSlopeMode::GetStruct(eMBCompSlopeMode(mode));
        const sDynamicsMBCompSlopeMode &dynamics = sDynamicsMBCompSlopeMode::GetStruct(ePravelMBCompSlopeMode(mode));
        EXPECT_EQ(fx.Mode, mode);
        EXPECT_EQ(dynamics.Mode, mode);
        EXPECT_EQ(fx.Name, rows[mode].mName);
        EXPECT_EQ(dynamics.Name, rows[mode].mName);
        EXPECT_EQ(Types(fx.SectionTypes), Repeated(rows[mode].mFX));
        EXPECT_EQ(Types(dynamics.SectionTypes), Repeated(rows[mode].mDynamics));
        // Each dynamics code is the FX code less 7.
        for (int s = 0; s < MultiBandCompConstants::SECTIONS; ++s)
            EXPECT_EQ(fx.SectionTypes[s] - 7, dynamics.SectionTypes[s]);
    }
    EXPECT_EQ(&sMBCompSlopeMode::GetStruct(MBC_SLOPE_EIGHTEEN), &sMBCompSlopeMode::MODE_EIGHTEEEN);
}

TEST(MultiBandCompConstants, AnUnknownSlopeGivesSlope6)
{
    EXPECT_EQ(sMBCompSlopeMode::GetStruct(eMBCompSlopeMode(3)).Name, "Slope 6");
    EXPECT_EQ(sMBCompSlopeMode::GetStruct(eMBCompSlopeMode(-1)).Name, "Slope 6");
    EXPECT_EQ(sDynamicsMBCompSlopeMode::GetStruct(ePravelMBCompSlopeMode(3)).Name, "Slope 6");
}

TEST(MultiBandCompConstants, RangeAndColours)
{
    EXPECT_EQ(MBC_AES_FREQ_MIN, 6091);
    EXPECT_EQ(MBC_AES_FREQ_MAX, 56621);
    EXPECT_EQ(MBC_CROSSOVER_OUT_COLOUR_ALPHA, QColor(140, 140, 140, 120));
    EXPECT_EQ(DYNAMICS_GR_OUT_COLOUR_ALPHA, QColor(173, 173, 173, 120));
    EXPECT_EQ(MBC_GRAPH_LINE_GR_IN_COLOR_ALPHA, QColor(255, 0, 0, 180));
    EXPECT_EQ(MBC_GRAPH_LINE_GR_OUT_COLOR_ALPHA, QColor(173, 173, 173, 120));
    EXPECT_EQ(MultiBandCompConstants::ZERO_GAIN_ABS_COMPLEX, std::complex<double>(1.0, 0.0));
}
