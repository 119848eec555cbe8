// One band of the FX multiband compressor graph: the sections whose
// responses multiply into its filter, its make-up gain, threshold and ratio
// as the panel last gave them, whether it is switched in, its colours, and
// per frequency column its combined response, its y in the crossover view,
// its static function (combined x make-up gain, or the combined response
// alone while the band is out) and its potential function (static x the
// gain a full-scale signal would get). Five dirty flags say what the next
// paint recomputes; the graph widget does the computing. The gain lock
// guards the static flag and computation, the threshold lock the potential
// gain's and potential function's; values are written before the flag is
// raised under its lock. Owned by the graph. GUI thread.
#pragma once

#include "Constants/MultiBandCompConstants.h"
#include "JTNet/Core/JTNetTypes.h"

#include <QColor>
#include <QMutex>

#include <complex>
#include <vector>

class cMultiBCompBand
{
public:
    static constexpr double ZERO_GAIN_ABS = MultiBandCompConstants::ZERO_GAIN_ABS;
    static constexpr UBYTE FILL_ALPHA = 120;
    // The potential gain is never taken below this, in dB.
    static constexpr double POTENTIAL_FLOOR_DB = -18.0;

    // The section list is not copied: it outlives the band.
    cMultiBCompBand(const UBYTE *sections, UBYTE sectionCount, UBYTE band);
    virtual ~cMultiBCompBand() = default;
    cMultiBCompBand(const cMultiBCompBand &) = delete;
    cMultiBCompBand &operator=(const cMultiBCompBand &) = delete;

    // The four arrays with `pixels` zeroed columns.
    void SetPixelWidth(UWORD pixels);
    // The fill is the colour at FILL_ALPHA; an invalid colour gives both
    // invalid.
    void SetLineColour(const QColor &colour);
    // Each stores a value that differs (a NaN always does), raises its flag
    // and returns whether it changed. Threshold in dB, gain linear, ratio
    // multiplier 1 - 1/R.
    bool SetThreshold(double dB);
    bool SetGain(double gain);
    bool SetRatioMultiplier(double multiplier);

    mutable QMutex mGainLock;
    mutable QMutex mThresholdLock;
    const UBYTE *mSections;
    UBYTE mSectionCount;
    UBYTE mBand;
    double mGain = ZERO_GAIN_ABS;
    double mThreshold = 0.0;
    double mRatioMultiplier = 0.0;
    std::complex<double> mPotentialGain{0.0, 0.0};
    UWORD mPixelCount = 0;
    std::vector<std::complex<double>> mCombined;
    std::vector<double> mCrossOverRows;
    std::vector<std::complex<double>> mStaticFunction;
    std::vector<std::complex<double>> mPotentialFunction;
    bool mBandIn = false;
    QColor mLineColour;
    QColor mFillColour;
    bool mFunctionDirty = true;
    bool mCrossOverRowsDirty = true;
    bool mStaticDirty = true;
    bool mPotentialGainDirty = true;
    bool mPotentialFunctionDirty = true;
    // How often each stage ran (for measuring, never reset).
    ULONG mFunctionRuns = 0;
    ULONG mCrossOverRowRuns = 0;
    ULONG mStaticRuns = 0;
    ULONG mPotentialFunctionRuns = 0;
};
