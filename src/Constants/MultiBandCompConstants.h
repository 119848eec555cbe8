// Constants of a multiband compressor, for the rack units that run one and
// the touch-screen widgets that draw one: the channel dynamics processor's
// and the FX rack's. The crossover spacing ratios are the rule both the
// rack and the graphs keep, so they hold it from here. Both families share
// the values (unity gains, the graph's frequency range, the colours of the
// crossover curves and the gain-reduction polygon) and the three crossover
// slope modes; only the codes of the filter-section types differ between
// them. Built at start-up, only read afterwards.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

#include <complex>

class QColor;

namespace MultiBandCompConstants
{
constexpr double ZERO_GAIN_ABS = 1.0;
constexpr double ZERO_GAIN = 1.0;
const std::complex<double> ZERO_GAIN_ABS_COMPLEX(1.0, 0.0);
constexpr int SECTIONS = 12;
// Neighbouring crossovers stay at least this ratio apart, below and above.
// Their product is not quite 1, and the spacing rule relies on these exact
// values.
constexpr double MBC_LOWER_FREQ_BARRIER = 0.414;
constexpr double MBC_HIGHER_FREQ_BARRIER = 2.414;
} // namespace MultiBandCompConstants

// The graph's frequency axis, as frequency words: 10 Hz and 20 kHz.
extern const UWORD MBC_AES_FREQ_MIN;
extern const UWORD MBC_AES_FREQ_MAX;

extern const QColor MBC_CROSSOVER_OUT_COLOUR_ALPHA;   // the band curves, both families
extern const QColor DYNAMICS_GR_OUT_COLOUR_ALPHA;     // the channel family's gain-reduction polygon
extern const QColor MBC_GRAPH_LINE_GR_IN_COLOR_ALPHA; // the FX family's gain-reduction polygon
extern const QColor MBC_GRAPH_LINE_GR_OUT_COLOR_ALPHA;

// The slope modes of the FX family.
enum eMBCompSlopeMode : int
{
    MBC_SLOPE_SIX = 0,
    MBC_SLOPE_EIGHTEEN = 1,
    MBC_SLOPE_TWENTY_FOUR = 2
};

// The slope modes of the channel dynamics family (same numbers).
enum ePravelMBCompSlopeMode : int
{
    PRAVEL_MBC_SLOPE_SIX = 0,
    PRAVEL_MBC_SLOPE_EIGHTEEN = 1,
    PRAVEL_MBC_SLOPE_TWENTY_FOUR = 2
};

// One slope mode: its name and the filter type of each crossover section.
// Section-type codes, (channel family, FX family): second-order high-pass
// (1, 8), pass-through (2, 9), first-order high-pass (3, 10), first-order
// low-pass (4, 11), second-order low-pass (5, 12).
struct sMBCompSlopeMode
{
    eMBCompSlopeMode Mode;
    QString Name;
    const SLONG *SectionTypes; // MultiBandCompConstants::SECTIONS codes

    static const SLONG SLOPE_SIX_TYPES[MultiBandCompConstants::SECTIONS];
    static const SLONG SLOPE_EIGHTEEEN_TYPES[MultiBandCompConstants::SECTIONS];
    static const SLONG SLOPE_TWENTY_FOUR_TYPES[MultiBandCompConstants::SECTIONS];
    static const sMBCompSlopeMode MODE_SIX;
    static const sMBCompSlopeMode MODE_EIGHTEEEN;
    static const sMBCompSlopeMode MODE_TWENTY_FOUR;

    // Modes 0 to 2; any other is traced and gives "Slope 6".
    static const sMBCompSlopeMode &GetStruct(eMBCompSlopeMode mode);
};

struct sDynamicsMBCompSlopeMode
{
    ePravelMBCompSlopeMode Mode;
    QString Name;
    const SLONG *SectionTypes;

    // Modes 0 to 2; any other is traced and gives "Slope 6".
    static const sDynamicsMBCompSlopeMode &GetStruct(ePravelMBCompSlopeMode mode);
};

extern const sDynamicsMBCompSlopeMode DYNAMICS_MBC_SLOPE_MODES[3];
