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

// Whether a type's gain means anything; -1 for types past the table.
int UsesGain(UBYTE type)
{
    static const bool TABLE[8] = {true, true, true, false, false, true, false, false};
    return type < 8 ? int(TABLE[type]) : -1;
}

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
        for (int i = 0; i < mNumberOfAvailableTypes; ++i)
            if (mAvailableTypes[i] == type)
                mEQTypeIndex = UBYTE(i);
        const int usesGain = PEQBandDetail::UsesGain(type);
        if (usesGain >= 0)
            mUsesGain = usesGain != 0;
    }
    if (mPixelWidthSet && mOwner != nullptr)
        mOwner->RequestSPlaneCalculation(this);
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
    if (count == 0 || types == nullptr)
        return;
    {
        QMutexLocker lock(&mTypeLock);
        mNumberOfAvailableTypes = count;
        mAvailableTypes = types;
    }
    SetEQType(types[0]);
}

void cPEQBand::UpdateDoesEQTypeUseGain()
{
    QMutexLocker lock(&mTypeLock);
    const int usesGain = PEQBandDetail::UsesGain(mEQType);
    if (usesGain >= 0)
        mUsesGain = usesGain != 0;
}

void cPEQBand::SetBandPass(bool bandPass)
{
    WriteLocked(mBypassLock, mBandPass, bandPass);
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
    WriteLocked(mBypassLock, mBandBypass, bypass);
}

UBYTE cPEQBand::GetBandBypass() const
{
    return ReadLocked(mBypassLock, mBandBypass);
}

void cPEQBand::UpdateSPlaneCalculation(const cPEQGraph *graph)
{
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
        section = {0, bandwidth, 0, 1, bandwidth, w0 * w0};
    }
    else
    {
        const double w0 = PEQBandDetail::TWO_PI * UWORDToFreq(GetFreq());
        section = PEQBandSection(PEQBandDetail::DrawnType(GetEQType()), w0, GetGain(), GetWidth());
    }
    const QVector<double> &omega = graph->GetOmega();
    const QVector<double> &omegaSquared = graph->GetOmegaSquared();
    const int columns = std::min(omega.size(), GetPositions().size());
    for (int i = 0; i < columns; ++i)
        StoreMagnitude(i, std::abs(section.At(omega[i], omegaSquared[i])), graph);
}
