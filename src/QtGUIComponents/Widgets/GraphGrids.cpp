/*
 * Keeps one master set of grid positions and axis labels and cuts each graph's variant out of it
 * by shifting a start pointer or shortening a count. The line records point into the band tables,
 * the legend records point at a line record and into the label tables, and the exported names are
 * pointers and references to those, so nothing is copied. The label texts are QStrings built
 * during static initialisation, so a static initialiser in another source file can't rely on
 * finding them ready.
 */
#include "QtGUIComponents/Widgets/GraphGrids.h"

#include "QtGUIComponents/Widgets/GraphStyleData.h"

// Ascending order matters, because the variants below drop the 20 Hz or the 10 kHz line by leaving
// out the first or last entry. Entries 8, 17 and 26 (21398, 36707, 52014) are also the three light
// lines.
const unsigned short GRAPH_FREQ_BANDS_DARK[GraphGrids::FREQ_BANDS_DARK_COUNT] = {
    10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007, 28702, 30615, 32098, 33310,
    34335, 35223, 36005, 36707, 41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
const int GRAPH_GAIN_BANDS_DARK[GraphGrids::GAIN_BANDS_DARK_COUNT] = {-12, -6, 6, 12};
const unsigned short GRAPH_FREQ_BANDS_LIGHT[GraphGrids::FREQ_BANDS_LIGHT_COUNT] = {21398, 36707, 52014};
// 0 dB isn't among the dark gains, so this is its only line.
const int GRAPH_GAIN_BANDS_LIGHT[GraphGrids::GAIN_BANDS_LIGHT_COUNT] = {0};

namespace GraphGridsDetail
{
using namespace GraphGrids;

// The FX legend is the dynamics legend without its first entry.
const sGraphLegend FREQUENCY_LEGENDS[DYNAMICS_FREQUENCY_LEGEND_COUNT] = {
    {10699, QStringLiteral("20")},  {16791, QStringLiteral("50")}, {21398, QStringLiteral("100")},
    {26007, QStringLiteral("200")}, {32098, QStringLiteral("500")}, {36707, QStringLiteral("1k")},
    {41314, QStringLiteral("2k")},  {47406, QStringLiteral("5k")}, {52014, QStringLiteral("10k")}};
// Positions are the dB values themselves, one for each dark gain line and one for the light line
// at 0.
const sGraphLegend GAIN_LEGENDS[GAIN_LEGEND_COUNT] = {{-12, QStringLiteral("-12")},
                                                      {-6, QStringLiteral("-6")},
                                                      {0, QStringLiteral("0")},
                                                      {6, QStringLiteral("6")},
                                                      {12, QStringLiteral("12")}};

const sGainFreqGraphLineData ALL_LINES(GRAPH_FREQ_BANDS_DARK, GRAPH_GAIN_BANDS_DARK, GRAPH_FREQ_BANDS_LIGHT,
                                       GRAPH_GAIN_BANDS_LIGHT, FREQ_BANDS_DARK_COUNT, GAIN_BANDS_DARK_COUNT,
                                       FREQ_BANDS_LIGHT_COUNT, GAIN_BANDS_LIGHT_COUNT);
// Start and count change together: from entry 1 only 26 entries remain, 30 Hz to 10 kHz, and the
// full count of 27 would read past the end of the table.
const sGainFreqGraphLineData FX_DYN_EQ_LINES(GRAPH_FREQ_BANDS_DARK + 1, GRAPH_GAIN_BANDS_DARK, GRAPH_FREQ_BANDS_LIGHT,
                                             GRAPH_GAIN_BANDS_LIGHT, FREQ_BANDS_DARK_COUNT - 1,
                                             GAIN_BANDS_DARK_COUNT, FREQ_BANDS_LIGHT_COUNT, GAIN_BANDS_LIGHT_COUNT);
// Here the start stays and only the count shrinks, so the last dark line is 51313 (9 kHz). 52014
// is still drawn from the light table, which gives the "10k" label its line.
const sGainFreqGraphLineData DYNAMICS_DYN_EQ_LINES(GRAPH_FREQ_BANDS_DARK, GRAPH_GAIN_BANDS_DARK,
                                                   GRAPH_FREQ_BANDS_LIGHT, GRAPH_GAIN_BANDS_LIGHT,
                                                   FREQ_BANDS_DARK_COUNT - 1, GAIN_BANDS_DARK_COUNT,
                                                   FREQ_BANDS_LIGHT_COUNT, GAIN_BANDS_LIGHT_COUNT);
const sGainFreqGraphLineDataWithLegend FX_DYN_EQ_WITH_LEGEND(&FX_DYN_EQ_LINES, FREQUENCY_LEGENDS + 1, GAIN_LEGENDS,
                                                             FX_FREQUENCY_LEGEND_COUNT, GAIN_LEGEND_COUNT);
const sGainFreqGraphLineDataWithLegend DYNAMICS_DYN_EQ_WITH_LEGEND(&DYNAMICS_DYN_EQ_LINES, FREQUENCY_LEGENDS,
                                                                   GAIN_LEGENDS, DYNAMICS_FREQUENCY_LEGEND_COUNT,
                                                                   GAIN_LEGEND_COUNT);
const sGainFreqGraphLineDataWithLegend DYNAMICS_MBC_WITH_LEGEND(&ALL_LINES, FREQUENCY_LEGENDS, GAIN_LEGENDS,
                                                                DYNAMICS_FREQUENCY_LEGEND_COUNT, GAIN_LEGEND_COUNT);
} // namespace GraphGridsDetail

// These bare pointers carry no length: this one goes with DYNAMICS_FREQUENCY_LEGEND_COUNT (9), the
// next, one entry further on, with FX_FREQUENCY_LEGEND_COUNT (8).
const sGraphLegend *const PRAVEL_FREQUENCY_LEGEND = GraphGridsDetail::FREQUENCY_LEGENDS;
const sGraphLegend *const FREQUENCY_LEGEND = GraphGridsDetail::FREQUENCY_LEGENDS + 1;
const sGraphLegend *const GAIN_LEGEND = GraphGridsDetail::GAIN_LEGENDS;

const sGainFreqGraphLineData &DYN_EQ4_GRAPH_LINE_DATA = GraphGridsDetail::FX_DYN_EQ_LINES;
const sGainFreqGraphLineDataWithLegend &DYN_EQ4_GRAPH_LINE_DATA_WITH_LEGEND = GraphGridsDetail::FX_DYN_EQ_WITH_LEGEND;
const sGainFreqGraphLineData &MBC_GRAPH_LINE_DATA = GraphGridsDetail::ALL_LINES;
const sGainFreqGraphLineData &PRAVEL_DYN_EQ_GRAPH_LINE_DATA = GraphGridsDetail::DYNAMICS_DYN_EQ_LINES;
const sGainFreqGraphLineDataWithLegend &PRAVEL_DYN_EQ_GRAPH_LINE_DATA_WITH_LEGEND =
    GraphGridsDetail::DYNAMICS_DYN_EQ_WITH_LEGEND;
const sGainFreqGraphLineData &PRAVEL_MBC_GRAPH_LINE_DATA = GraphGridsDetail::ALL_LINES;
const sGainFreqGraphLineDataWithLegend &PRAVEL_MBC_GRAPH_LINE_DATA_WITH_LEGEND =
    GraphGridsDetail::DYNAMICS_MBC_WITH_LEGEND;
