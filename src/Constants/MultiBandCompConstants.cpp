/*
 * Supplies the multiband compressor's shared limits and colours, and for each slope mode a record
 * that pairs the mode with its name and twelve filter-section codes. A caller passes a mode to one
 * of the two lookups and gets a reference to a static record, whose pointer leads to the code
 * table. The two families have separate tables, so codes taken from one must not be used with the
 * other.
 */
#include "Constants/MultiBandCompConstants.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"

#include <QColor>

const UWORD MBC_AES_FREQ_MIN = FreqToUWORD(10.0);
const UWORD MBC_AES_FREQ_MAX = FreqToUWORD(20000.0);

const QColor MBC_CROSSOVER_OUT_COLOUR_ALPHA(140, 140, 140, 120);
const QColor DYNAMICS_GR_OUT_COLOUR_ALPHA(173, 173, 173, 120);
const QColor MBC_GRAPH_LINE_GR_IN_COLOR_ALPHA(255, 0, 0, 180);
const QColor MBC_GRAPH_LINE_GR_OUT_COLOR_ALPHA(173, 173, 173, 120);

namespace MultiBandCompConstantsDetail
{
// Four codes repeat three times: two low-pass places, then two high-pass places. A 6 dB slope
// needs one first-order filter, so the second place of each pair is pass-through.
const SLONG DYNAMICS_SIX_TYPES[MultiBandCompConstants::SECTIONS] = {4, 2, 3, 2, 4, 2, 3, 2, 4, 2, 3, 2};
// First order plus second order gives third order, 6 + 12 = 18 dB per octave.
const SLONG DYNAMICS_EIGHTEEN_TYPES[MultiBandCompConstants::SECTIONS] = {4, 5, 3, 1, 4, 5, 3, 1, 4, 5, 3, 1};
// Two second-order sections in a row give 12 + 12 = 24 dB per octave.
const SLONG DYNAMICS_TWENTY_FOUR_TYPES[MultiBandCompConstants::SECTIONS] = {5, 5, 1, 1, 5, 5, 1, 1, 5, 5, 1, 1};
} // namespace MultiBandCompConstantsDetail

// Each FX code is the channel code plus 7, so 4, 2, 3, 2 becomes 11, 9, 10, 9.
const SLONG sMBCompSlopeMode::SLOPE_SIX_TYPES[MultiBandCompConstants::SECTIONS] = {11, 9, 10, 9, 11, 9,
                                                                                   10, 9, 11, 9, 10, 9};
const SLONG sMBCompSlopeMode::SLOPE_EIGHTEEEN_TYPES[MultiBandCompConstants::SECTIONS] = {11, 12, 10, 8, 11, 12,
                                                                                         10, 8, 11, 12, 10, 8};
const SLONG sMBCompSlopeMode::SLOPE_TWENTY_FOUR_TYPES[MultiBandCompConstants::SECTIONS] = {12, 12, 8, 8, 12, 12,
                                                                                           8,  8,  12, 12, 8, 8};
const sMBCompSlopeMode sMBCompSlopeMode::MODE_SIX = {MBC_SLOPE_SIX, QStringLiteral("Slope 6"), SLOPE_SIX_TYPES};
const sMBCompSlopeMode sMBCompSlopeMode::MODE_EIGHTEEEN = {MBC_SLOPE_EIGHTEEN, QStringLiteral("Slope 18"),
                                                           SLOPE_EIGHTEEEN_TYPES};
const sMBCompSlopeMode sMBCompSlopeMode::MODE_TWENTY_FOUR = {MBC_SLOPE_TWENTY_FOUR, QStringLiteral("Slope 24"),
                                                             SLOPE_TWENTY_FOUR_TYPES};

// Indexed directly by the mode's number, so the rows must stay in enum order.
const sDynamicsMBCompSlopeMode DYNAMICS_MBC_SLOPE_MODES[3] = {
    {PRAVEL_MBC_SLOPE_SIX, QStringLiteral("Slope 6"), MultiBandCompConstantsDetail::DYNAMICS_SIX_TYPES},
    {PRAVEL_MBC_SLOPE_EIGHTEEN, QStringLiteral("Slope 18"), MultiBandCompConstantsDetail::DYNAMICS_EIGHTEEN_TYPES},
    {PRAVEL_MBC_SLOPE_TWENTY_FOUR, QStringLiteral("Slope 24"),
     MultiBandCompConstantsDetail::DYNAMICS_TWENTY_FOUR_TYPES},
};

const sMBCompSlopeMode &sMBCompSlopeMode::GetStruct(eMBCompSlopeMode mode)
{
    // Position equals the enum value; reordering either one would return the wrong slopes.
    static const sMBCompSlopeMode *const MODES[3] = {&MODE_SIX, &MODE_EIGHTEEEN, &MODE_TWENTY_FOUR};
    // The unsigned cast turns a negative mode into a huge number, so one comparison rejects both
    // ends.
    if (unsigned(mode) >= 3u)
    {
        ERR_TRACE("Unhandled eMBCompSlopeMode: %d", int(mode));
        return MODE_SIX;
    }
    return *MODES[mode];
}

const sDynamicsMBCompSlopeMode &sDynamicsMBCompSlopeMode::GetStruct(ePravelMBCompSlopeMode mode)
{
    if (unsigned(mode) >= 3u)
    {
        ERR_TRACE("Unhandled ePravelMBCompSlopeMode: %d", int(mode));
        return DYNAMICS_MBC_SLOPE_MODES[0];
    }
    return DYNAMICS_MBC_SLOPE_MODES[mode];
}
