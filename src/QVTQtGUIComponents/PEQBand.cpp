/*
 * Holds the settings of one EQ band and turns them into a magnitude for each graph column. Setters
 * store under one of two locks, and most then ask for a new curve, either through the owner or by
 * raising mCalculationNeeded. UpdateSPlaneCalculation() copies the settings, builds one filter
 * section from them and evaluates it at the graph's frequencies.
 */
#include "QVTQtGUIComponents/PEQBand.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ParametricWidgetBase.h"
#include "QtGUIComponents/qml/EQResponseSection.h"

#include <QMutexLocker>

#include <cmath>

namespace PEQBandDetail
{
constexpr double TWO_PI = 6.283185308;
// The listening band-pass: unity gain at its centre.
constexpr double BAND_PASS_Q = 2.9;
const UBYTE ONLY_BELL[1] = {0};

// Types past the last known one leave whether the band uses gain as it was.
constexpr UBYTE LAST_KNOWN_TYPE = 7;

// The fixed-depth shelves draw as the plain shelves.
UBYTE DrawnType(UBYTE type)
{
    return type == 6 ? UBYTE(1) : type == 7 ? UBYTE(2) : type;
}
} // namespace PEQBandDetail

cPEQBand::cPEQBand(cParametricWidgetBase *owner) : cCurveData(owner), mAvailableTypes(PEQBandDetail::ONLY_BELL)
{
    SetEQType(0);
}

void cPEQBand::SetEQType(UBYTE type)
{
    {
        QMutexLocker lock(&mTypeLock);
        mEQType = type;
        // No early exit: with duplicates the last match wins, and with no match the old index
        // stays.
        for (int i = 0; i < mNumberOfAvailableTypes; ++i)
            if (mAvailableTypes[i] == type)
                mEQTypeIndex = UBYTE(i);
        if (type <= PEQBandDetail::LAST_KNOWN_TYPE)
            mUsesGain = TypeUsesGain(type);
    }
    // The lock is released by now, so a calculation that calls GetEQType() does not wait on it.
    // Before the pixel width is set there is nothing to calculate into.
    if (mPixelWidthSet && mOwner != nullptr)
        mOwner->RequestSPlaneCalculation(this);
}

bool cPEQBand::TypeUsesGain(UBYTE type)
{
    static const bool TABLE[PEQBandDetail::LAST_KNOWN_TYPE + 1] = {true, true, true, false, false, true, false, false};
    return type <= PEQBandDetail::LAST_KNOWN_TYPE && TABLE[type];
}

bool cPEQBand::ForcedGain(UBYTE type, GAIN &gain)
{
    // Gain is in steps of 1/256 dB: -2304 / 256 = -9. The caller's gain is left untouched when the
    // result is false.
    constexpr GAIN FIXED_SHELF_GAIN = -2304; // -9 dB
    if (type == 6 || type == 7)
        gain = FIXED_SHELF_GAIN;
    else if (type == 3 || type == 4)
        gain = 0;
    else
        return false;
    return true;
}

UBYTE cPEQBand::GetEQType() const
{
    return ReadLocked(mTypeLock, mEQType);
}

UBYTE cPEQBand::GetEQTypeIndex() const
{
    return ReadLocked(mTypeLock, mEQTypeIndex);
}

bool cPEQBand::DoesEQTypeUseGain() const
{
    return ReadLocked(mTypeLock, mUsesGain);
}

void cPEQBand::SetAvailableEQTypes(UBYTE count, const UBYTE *types)
{
    // An empty or null list is ignored, and the band keeps its former list and type.
    if (count == 0 || types == nullptr)
        return;
    {
        QMutexLocker lock(&mTypeLock);
        mNumberOfAvailableTypes = count;
        mAvailableTypes = types;
    }
    // Called outside the block because SetEQType() takes the same lock itself.
    SetEQType(types[0]);
}

void cPEQBand::UpdateDoesEQTypeUseGain()
{
    // Works out the flag again from the stored type, without touching the index or asking for a
    // new curve.
    QMutexLocker lock(&mTypeLock);
    if (mEQType <= PEQBandDetail::LAST_KNOWN_TYPE)
        mUsesGain = TypeUsesGain(mEQType);
}

void cPEQBand::SetBandPass(bool bandPass)
{
    WriteLocked(mBypassLock, mBandPass, bandPass);
    // Raised after the value is stored, so a calculation that sees the flag also finds the new
    // setting.
    mCalculationNeeded = true;
}

bool cPEQBand::GetBandPass() const
{
    return ReadLocked(mBypassLock, mBandPass);
}

void cPEQBand::SetBandPassFreq(UWORD freq)
{
    WriteLocked(mBypassLock, mBandPassFreq, freq);
    mCalculationNeeded = true;
}

UWORD cPEQBand::GetBandPassFreq() const
{
    return ReadLocked(mBypassLock, mBandPassFreq);
}

void cPEQBand::SetBandBypass(UBYTE bypass)
{
    // Asks for no recalculation, since the magnitudes do not depend on the bypass.
    WriteLocked(mBypassLock, mBandBypass, bypass);
}

UBYTE cPEQBand::GetBandBypass() const
{
    return ReadLocked(mBypassLock, mBandBypass);
}

void cPEQBand::UpdateSPlaneCalculation(const cPEQGraph *graph)
{
    // Cleared before the settings are read: a change that arrives during the calculation raises it
    // again and is not lost.
    mCalculationNeeded = false;
    // The driver writes these on the dispatch thread: each group is copied
    // under its own lock once, and the columns use the copies.
    bool bandPass = false;
    UWORD bandPassFreq = 0;
    {
        QMutexLocker lock(&mBypassLock);
        bandPass = mBandPass;
        bandPassFreq = mBandPassFreq;
    }
    sEQResponseSection section{};
    if (bandPass)
    {
        const double w0 = PEQBandDetail::TWO_PI * UWORDToFreq(bandPassFreq);
        const double bandwidth = w0 / PEQBandDetail::BAND_PASS_Q;
        // Coefficients run from s squared down to the constant, numerator first. At the centre the
        // s squared and constant terms of the denominator cancel, leaving bandwidth over
        // bandwidth, a gain of 1.
        section = {0, bandwidth, 0, 1, bandwidth, w0 * w0};
    }
    else
    {
        const double w0 = PEQBandDetail::TWO_PI * UWORDToFreq(GetFreq());
        // The gain is used as stored; a type's forced gain is not applied here.
        section = PEQBandSection(PEQBandDetail::DrawnType(GetEQType()), w0, GetGain(), GetWidth());
    }
    const QVector<double> &omega = graph->GetOmega();
    const QVector<double> &omegaSquared = graph->GetOmegaSquared();
    // The shorter of the two sizes limits the loop, so neither the graph's tables nor the position
    // buffer is overrun.
    const int columns = std::min(omega.size(), GetPositions().size());
    for (int i = 0; i < columns; ++i)
        StoreMagnitude(i, std::abs(section.At(omega[i], omegaSquared[i])), graph);
}
