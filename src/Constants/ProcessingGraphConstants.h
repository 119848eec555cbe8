// Constants of the processing graphs: the gate graph's range, the gain
// points of the graphic EQ scales, the colours of the filter bands in small
// graphs and the compressor graph's ratio drag. Built at start-up, only
// read afterwards.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QList>

class QColor;

// The gate graph spans -72 dB to +20 dB on both axes.
constexpr float GATE_GRAPH_MIN_DB = -72.0f;
constexpr float GATE_GRAPH_MAX_DB = 20.0f;
constexpr float GATE_GRAPH_DB_RANGE = GATE_GRAPH_MAX_DB - GATE_GRAPH_MIN_DB;

// Gain words (0x8000 = 0 dB, 256 per dB) of the scale lines of a graphic
// EQ of 3, 5, 9 or 13 points, all from -12 dB to +12 dB.
extern const QList<UWORD> THREE_GEQ_GAIN_POINTS;
extern const QList<UWORD> FIVE_GEQ_GAIN_POINTS;
extern const QList<UWORD> NINE_GEQ_GAIN_POINTS;
extern const QList<UWORD> THIRTEEN_GEQ_GAIN_POINTS;
constexpr UWORD GEQ_SCALE_BOTTOM = 0x7400;
constexpr UWORD GEQ_SCALE_TOP = 0x8C00;

extern const QColor HPFBandSmallColour;
extern const QColor LPFBandSmallColour;

constexpr float COMPRESSOR_GRAPH_RATIO_SLOPE_SCALE = 1.0f;
constexpr int COMPRESSOR_GRAPH_RATIO_STEPS = 40;
// The ratio index a drag of the compressor graph's ratio point gives: 40
// for a level line, 0 for a rise of 45 degrees or more; a point below the
// threshold point counts as level. dx is the threshold-to-ratio distance;
// 0 is traced and gives 0.
int CompressorGraphRatioIndex(double dx, double dy);
