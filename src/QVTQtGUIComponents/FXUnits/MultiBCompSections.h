// The crossover filter sections of the FX multiband compressor graph. Each
// crossover has four analogue sections: two make the low-pass edge of the
// band below it, two the high-pass edge of the band above. Which filter a
// section is follows from its place (0 to 11) in the slope mode's table of
// FX section kinds (8 second-order high-pass, 9 unity, 10 first-order
// high-pass, 11 first-order low-pass, 12 second-order low-pass; any other
// kind is unity). The coefficients and the evaluation are the ones the
// dynamics page's graph uses; only the kind codes differ. The graph owns
// the sections and guards their frequencies and coefficient flags with its
// section lock. GUI thread.
#pragma once

#include "Constants/MultiBandCompConstants.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompSPlaneStruct.h"

#include <complex>
#include <vector>

class cMultiBCompSPlanePEQBand;

// b2, b1, b0 over a2, a1, a0; all 1.0 (unity) by default.
struct sMBCompSPlaneStruct : public sDynamicsMBCompSPlaneStruct
{
    // The FX codes of the section kinds.
    static constexpr SLONG FX_HIGH_PASS_2 = 8;
    static constexpr SLONG FX_LOW_PASS_2 = 12;

    sMBCompSPlaneStruct() = default;
    // The section's kind in the mode's table at its frequency; damping
    // 1.41421356237219 in "Slope 24", else 1.
    sMBCompSPlaneStruct(const cMultiBCompSPlanePEQBand *section, const sMBCompSlopeMode *mode);
};

class cMultiBCompSPlanePEQBand
{
public:
    cMultiBCompSPlanePEQBand(UBYTE index, UBYTE band);
    virtual ~cMultiBCompSPlanePEQBand() = default;

    // A response of `pixels` zeroed columns.
    void SetPixelWidth(UWORD pixels);
    // A different word marks the coefficients dirty.
    void SetFreq(UWORD frequency);
    void SetSPlaneStructDirty() { mCoefficientsDirty = true; }
    // Nothing unless the coefficients are dirty; then rebuilds them for the
    // mode (a mode beyond the three is traced and built as "Slope 6") and
    // marks the response dirty.
    void UpdateSPlaneStruct(eMBCompSlopeMode mode);

    UBYTE mIndex;
    UBYTE mBand;
    UWORD mFrequency = 0;
    UWORD mPixelCount = 0;
    sMBCompSPlaneStruct mCoefficients;
    std::vector<std::complex<double>> mResponse;
    bool mCoefficientsDirty = true;
    bool mResponseDirty = true;
    // How often the response was evaluated (for measuring, never reset).
    ULONG mResponseRuns = 0;
};
