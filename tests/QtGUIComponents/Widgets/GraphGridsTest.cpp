/*
 * Checks the constant tables behind the graph grids: line positions, line counts and legends.
 * Frequencies are stored as words on a logarithmic scale and gains as plain values. The tables are
 * reached by pointer and a separate count, so they are copied into vectors that compare in one
 * step, length included.
 */
#include "QtGUIComponents/Widgets/GraphGrids.h"

#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
std::vector<int> Words(const unsigned short *words, int count) { return std::vector<int>(words, words + count); }

std::vector<QString> Texts(const sGraphLegend *legends, int count)
{
    std::vector<QString> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(legends[i].mText);
    return texts;
}
} // namespace

TEST(GraphGrids, FrequencyWordsLieWithinOneStepOfTheirFrequencies)
{
    const double hertz[] = {20,  30,  40,  50,  60,   70,   80,   90,   100,  200,  300,  400,  500, 600,
                            700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
    // An octave is 4608 words and word 0 is 4 Hz. For 1 kHz, log2(1000 / 4) * 4608 = 36706.3, and
    // the stored 36707 is within the tolerance of 1. The array hertz has 27 entries, so the count
    // must not exceed that.
    for (int i = 0; i < GraphGrids::FREQ_BANDS_DARK_COUNT; ++i)
        EXPECT_LE(std::abs(GRAPH_FREQ_BANDS_DARK[i] - std::log2(hertz[i] / 4.0) * 4608), 1.0) << hertz[i];
    EXPECT_EQ(GRAPH_FREQ_BANDS_DARK[17], 36707) << "1 kHz";
}

TEST(GraphGrids, EachGraphDrawsItsOwnShareOfTheLines)
{
    struct sRow
    {
        const char *mName;
        const sGainFreqGraphLineData &mLines;
        int mFirstDark;
        int mLastDark;
    };
    // In words, 10699 is 20 Hz, 13395 is 30 Hz, 51313 is 9 kHz and 52014 is 10 kHz. The two tables
    // with 26 lines each lack one end of the full 27: the first starts at 30 Hz, the third stops
    // at 9 kHz.
    const sRow rows[] = {
        {"FX dynamic EQ", DYN_EQ4_GRAPH_LINE_DATA, 13395, 52014},
        {"FX multiband", MBC_GRAPH_LINE_DATA, 10699, 52014},
        {"dynamics dynamic EQ", PRAVEL_DYN_EQ_GRAPH_LINE_DATA, 10699, 51313},
        {"dynamics multiband", PRAVEL_MBC_GRAPH_LINE_DATA, 10699, 52014},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        const auto &lines = row.mLines;
        EXPECT_EQ(lines.mFreqLinesDark[0], row.mFirstDark);
        EXPECT_EQ(lines.mFreqLinesDark[lines.mNumFreqLinesDark - 1], row.mLastDark);
        EXPECT_EQ(std::vector<int>(lines.mGainLinesDark, lines.mGainLinesDark + lines.mNumGainLinesDark),
                  (std::vector<int>{-12, -6, 6, 12}));
        // The light lines mark the decades 100 Hz, 1 kHz and 10 kHz.
        EXPECT_EQ(Words(lines.mFreqLinesLight, lines.mNumFreqLinesLight), (std::vector<int>{21398, 36707, 52014}));
        EXPECT_EQ(std::vector<int>(lines.mGainLinesLight, lines.mGainLinesLight + lines.mNumGainLinesLight),
                  std::vector<int>{0});
    }
    EXPECT_EQ(DYN_EQ4_GRAPH_LINE_DATA.mNumFreqLinesDark, 26);
    EXPECT_EQ(MBC_GRAPH_LINE_DATA.mNumFreqLinesDark, 27);
    EXPECT_EQ(PRAVEL_DYN_EQ_GRAPH_LINE_DATA.mNumFreqLinesDark, 26);
}

TEST(GraphGrids, OnlyTheDynamicsGraphsLabel20Hz)
{
    const auto &fx = DYN_EQ4_GRAPH_LINE_DATA_WITH_LEGEND;
    // Compares addresses: the legend refers to the line table itself and not to a copy.
    EXPECT_EQ(fx.mLineData, &DYN_EQ4_GRAPH_LINE_DATA);
    EXPECT_EQ(Texts(fx.mFreqLegends, fx.mNumFreqLegends),
              (std::vector<QString>{"50", "100", "200", "500", "1k", "2k", "5k", "10k"}));
    EXPECT_EQ(fx.mFreqLegends[0].mPosition, 16791);
    EXPECT_EQ(Texts(fx.mGainLegends, fx.mNumGainLegends), (std::vector<QString>{"-12", "-6", "0", "6", "12"}));
    EXPECT_EQ(fx.mGainLegends[0].mPosition, -12);
    for (const auto *dynamics : {&PRAVEL_DYN_EQ_GRAPH_LINE_DATA_WITH_LEGEND, &PRAVEL_MBC_GRAPH_LINE_DATA_WITH_LEGEND})
    {
        // The label for 20 Hz makes nine where the FX graph has eight.
        ASSERT_EQ(dynamics->mNumFreqLegends, 9);
        EXPECT_EQ(dynamics->mFreqLegends[0].mText, "20");
        EXPECT_EQ(dynamics->mFreqLegends[0].mPosition, 10699);
        EXPECT_EQ(dynamics->mNumGainLegends, 5);
    }
    EXPECT_EQ(PRAVEL_MBC_GRAPH_LINE_DATA_WITH_LEGEND.mLineData, &PRAVEL_MBC_GRAPH_LINE_DATA);
}
