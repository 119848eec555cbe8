// The grids and legends of the gain-over-frequency graphs of the dynamic EQ
// and multiband compressor effects of the FX rack and of the channel
// dynamics processor. Built at start-up, only read afterwards (GUI thread).
//
// Frequencies are frequency words (4608 per octave above 4 Hz, rounded to
// the nearest, so a few are one above what the truncating conversion
// gives); gains are in dB.
#pragma once

struct sGainFreqGraphLineData;
struct sGainFreqGraphLineDataWithLegend;
struct sGraphLegend;

namespace GraphGrids
{
constexpr int FREQ_BANDS_DARK_COUNT = 27; // 20 Hz to 10 kHz
constexpr int GAIN_BANDS_DARK_COUNT = 4;
constexpr int FREQ_BANDS_LIGHT_COUNT = 3;
constexpr int GAIN_BANDS_LIGHT_COUNT = 1;
constexpr int FX_FREQUENCY_LEGEND_COUNT = 8;      // 50 Hz to 10 kHz
constexpr int DYNAMICS_FREQUENCY_LEGEND_COUNT = 9; // 20 Hz to 10 kHz
constexpr int GAIN_LEGEND_COUNT = 5;
} // namespace GraphGrids

// The dark frequency lines of 20, 30 ... 90, 100, 200 ... 900, 1k, 2k ...
// 10k Hz; the dark gain lines -12, -6, 6, 12; the light lines 100 Hz, 1 kHz,
// 10 kHz and 0 dB.
extern const unsigned short GRAPH_FREQ_BANDS_DARK[GraphGrids::FREQ_BANDS_DARK_COUNT];
extern const int GRAPH_GAIN_BANDS_DARK[GraphGrids::GAIN_BANDS_DARK_COUNT];
extern const unsigned short GRAPH_FREQ_BANDS_LIGHT[GraphGrids::FREQ_BANDS_LIGHT_COUNT];
extern const int GRAPH_GAIN_BANDS_LIGHT[GraphGrids::GAIN_BANDS_LIGHT_COUNT];

// "20" (dynamics only), "50", "100" ... "10k".
extern const sGraphLegend *const PRAVEL_FREQUENCY_LEGEND;
extern const sGraphLegend *const FREQUENCY_LEGEND;
// "-12" ... "12", both families.
extern const sGraphLegend *const GAIN_LEGEND;

// The FX four-band dynamic EQ: no 20 Hz line.
extern const sGainFreqGraphLineData &DYN_EQ4_GRAPH_LINE_DATA;
extern const sGainFreqGraphLineDataWithLegend &DYN_EQ4_GRAPH_LINE_DATA_WITH_LEGEND;
// The FX four- and three-band multiband compressors: every line.
extern const sGainFreqGraphLineData &MBC_GRAPH_LINE_DATA;
// The channel dynamics processor: its dynamic EQ has no 10 kHz dark line,
// its multiband compressor every line; both label 20 Hz.
extern const sGainFreqGraphLineData &PRAVEL_DYN_EQ_GRAPH_LINE_DATA;
extern const sGainFreqGraphLineDataWithLegend &PRAVEL_DYN_EQ_GRAPH_LINE_DATA_WITH_LEGEND;
extern const sGainFreqGraphLineData &PRAVEL_MBC_GRAPH_LINE_DATA;
extern const sGainFreqGraphLineDataWithLegend &PRAVEL_MBC_GRAPH_LINE_DATA_WITH_LEGEND;
