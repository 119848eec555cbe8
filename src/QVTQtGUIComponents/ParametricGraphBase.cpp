// The full EQ graphs' curves, sizes and driver interfaces.
#include "QVTQtGUIComponents/ParametricGraphBase.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/CurveData.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QEvent>
#include <QMetaObject>
#include <QThread>

namespace ParametricGraphBaseDetail
{
// Gains count in 1/256 dB: 15 * 256 = 3840 = 0xF00.
constexpr GAIN BAND_GAIN_LIMIT = 0xF00; // 15 dB
// Frequencies are on a logarithmic scale, where a factor of ten is about 15308 steps: 20 to 200 Hz
// is 10699 to 26007, and 2 to 20 kHz is 41314 to 56622.
constexpr UWORD FREQUENCY_LOW = 10699;  // 20 Hz
constexpr UWORD FREQUENCY_HIGH = 56622; // 20 kHz
constexpr int FOUR_BANDS = 4;
constexpr int TWELVE_BANDS = 12;
// A shelf band offers its shelf first, then bell and the pass filter.
constexpr UBYTE SHELF_TYPE_COUNT = 3;
const UBYTE LOW_SHELF_TYPES[SHELF_TYPE_COUNT] = {1, 0, 4};
const UBYTE HIGH_SHELF_TYPES[SHELF_TYPE_COUNT] = {2, 0, 3};

struct sFourBand
{
    const UBYTE *mTypes; // nullptr: bell only
    UWORD mFreqMin;
    UWORD mFreqMax;
};
const sFourBand FOUR_BAND_SET_UPS[FOUR_BANDS] = {
    {LOW_SHELF_TYPES, 10699, 26007},  // 20 to 200 Hz
    {nullptr, 14420, 36707},          // 35 Hz to 1 kHz
    {nullptr, 32098, 54709},          // 500 Hz to 15 kHz
    {HIGH_SHELF_TYPES, 41314, 56622}, // 2 to 20 kHz
};
} // namespace ParametricGraphBaseDetail

cParametricGraphBase::cParametricGraphBase(QWidget *parent) : cParametricWidgetBase(parent) {}

cParametricGraphBase::~cParametricGraphBase()
{
    // The lock that also guards the exchange of the bands: code holding it never meets a
    // half-destroyed set.
    cSyscallPollLocker lock;
    mBands.clear();
    mHPFBand.reset();
    mLPFBand.reset();
}

void cParametricGraphBase::Redraw()
{
    cDrawingUtility::Update(this);
}

void cParametricGraphBase::CompleteSetUp()
{
    // Queued, because the setters that emit these signals may run on another thread, while the
    // handlers change state used for painting. The connections are not unique, so a second call
    // would make each handler run twice per signal.
    connect(this, &cParametricGraphBase::BypassSignal, this, &cParametricGraphBase::BypassEvent,
            Qt::QueuedConnection);
    connect(this, &cParametricGraphBase::BandPassSignal, this, &cParametricGraphBase::BandPassEvent,
            Qt::QueuedConnection);
    mSetUp = true;
}

void cParametricGraphBase::InitBasedOnNumberOfBands(UBYTE bands)
{
    // The new bands are built before the lock is taken, and the lock is held for the swap only. As
    // it is declared after the vector, it is released before the old bands are destroyed. Pointers
    // to the old bands are dead from then on.
    std::vector<std::unique_ptr<cPEQBand>> fresh;
    for (UBYTE band = 0; band < bands; ++band)
        fresh.push_back(std::make_unique<cPEQBand>(this));
    cSyscallPollLocker lock;
    mBands.swap(fresh);
}

void cParametricGraphBase::SetUpFourBands()
{
    using namespace ParametricGraphBaseDetail;
    InitBasedOnNumberOfBands(UBYTE(FOUR_BANDS));
    for (int i = 0; i < FOUR_BANDS; ++i)
    {
        const sFourBand &setUp = FOUR_BAND_SET_UPS[i];
        cPEQBand *band = mBands[size_t(i)].get();
        // A null list leaves the band with the types it was constructed with.
        if (setUp.mTypes != nullptr)
            band->SetAvailableEQTypes(SHELF_TYPE_COUNT, setUp.mTypes);
        band->SetRange(setUp.mFreqMin, setUp.mFreqMax, -BAND_GAIN_LIMIT, BAND_GAIN_LIMIT);
        // The index counts from 0 but the four-band colour names from 1.
        band->SetColour(cProjectGraphicsFactory::GetEqBandColour(QStringLiteral("PEQ_BAND_%1").arg(i + 1)));
    }
}

void cParametricGraphBase::SetUpTwelveBands()
{
    using namespace ParametricGraphBaseDetail;
    InitBasedOnNumberOfBands(UBYTE(TWELVE_BANDS));
    for (int i = 0; i < TWELVE_BANDS; ++i)
    {
        cPEQBand *band = mBands[size_t(i)].get();
        // Only the outermost bands can be shelves; all twelve share the full frequency range.
        if (i == 0)
            band->SetAvailableEQTypes(SHELF_TYPE_COUNT, LOW_SHELF_TYPES);
        else if (i == TWELVE_BANDS - 1)
            band->SetAvailableEQTypes(SHELF_TYPE_COUNT, HIGH_SHELF_TYPES);
        band->SetRange(FREQUENCY_LOW, FREQUENCY_HIGH, -BAND_GAIN_LIMIT, BAND_GAIN_LIMIT);
        const QString colour = QStringLiteral("PEQ_12BAND_%1").arg(i, 2, 10, QLatin1Char('0'));
        band->SetColour(cProjectGraphicsFactory::GetEqBandColour(colour));
    }
}

void cParametricGraphBase::InitBasedOnSize()
{
    // Has to come first: the curves' widths and the handle's place below are worked out from the
    // resized graph.
    GetGraph()->Resize(size());
    for (cCurveData *curve : Curves())
        curve->SetPixelWidth(GetGraph());
    // On the 0 dB row to the nearest pixel, where the flat overview lies.
    mBandPassHandle = QPoint(int(GetGraph()->GetGraphPosFromFreq(mBandPassFreq)), int(GetGraph()->YOrigin() + 0.5f));
    mOverviewDirty = true;
}

// The pointers are borrowed and last only until the bands are replaced or the widget goes. Missing
// filters are left out, so no entry is null.
std::vector<cCurveData *> cParametricGraphBase::Curves() const
{
    std::vector<cCurveData *> curves;
    if (mHPFBand != nullptr)
        curves.push_back(mHPFBand.get());
    if (mLPFBand != nullptr)
        curves.push_back(mLPFBand.get());
    for (const std::unique_ptr<cPEQBand> &band : mBands)
        curves.push_back(band.get());
    return curves;
}

void cParametricGraphBase::resizeEvent(QResizeEvent *event)
{
    cParametricWidgetBase::resizeEvent(event);
    InitBasedOnSize();
    mScaleDirty = true;
    Redraw();
}

void cParametricGraphBase::changeEvent(QEvent *event)
{
    cParametricWidgetBase::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
    {
        // The scale is drawn afresh for the new enabled state, not just repainted.
        mScaleDirty = true;
        Redraw();
    }
}

void cParametricGraphBase::SetFillSeparateCurves(bool FillCurves)
{
    mFillSeparateCurves = FillCurves;
    Redraw();
}

cPFBand *cParametricGraphBase::GetPreampHPFBand()
{
    if (mHPFBand == nullptr)
        ERR_TRACE("HPF not available - will return null!");
    return mHPFBand.get();
}

cPFBand *cParametricGraphBase::GetPreampLPFBand()
{
    if (mLPFBand == nullptr)
        ERR_TRACE("LPF not available - will return null!");
    return mLPFBand.get();
}

void cParametricGraphBase::RecalculateBands()
{
    // A marked band without buffers is passed over and keeps its mark, so it is calculated once it
    // has a width. The overview is only made stale when a band was really recalculated.
    for (const std::unique_ptr<cPEQBand> &band : mBands)
        if (band->IsCalculationNeeded() && band->IsPixelWidthSet())
        {
            band->UpdateSPlaneCalculation(GetGraph());
            mOverviewDirty = true;
        }
}

void cParametricGraphBase::RecalculateCurves()
{
    // A hidden filter is skipped and stays marked; showing it again requests the calculation anew.
    // The casts give the two filters the common type that the list needs.
    for (cPFBand *filter : {static_cast<cPFBand *>(mHPFBand.get()), static_cast<cPFBand *>(mLPFBand.get())})
        if (filter != nullptr && filter->IsVisible() && filter->IsCalculationNeeded() && filter->IsPixelWidthSet())
            filter->UpdateSPlaneCalculation(GetGraph());
    RecalculateBands();
}

// ------------------------------------------------------------ driver interfaces

cPEQBand *cParametricGraphBase::Band(UBYTE band) const
{
    if (band >= mBands.size())
    {
        ERR_TRACE("Band out of range!");
        return nullptr;
    }
    return mBands[band].get();
}

// Unlike Band, takes any int and returns null without a trace, so it suits an index that may stand
// for no band.
cPEQBand *cParametricGraphBase::GetBand(int band) const
{
    return band >= 0 && size_t(band) < mBands.size() ? mBands[size_t(band)].get() : nullptr;
}

void cParametricGraphBase::PlaceHandle(cCurveData *curve, bool column, bool row)
{
    // Not clamped: a value from outside the graph keeps its point outside
    // until the user drags it.
    if (!curve->IsPixelWidthSet())
        return;
    if (column)
        curve->SetHandleX(int(GetGraph()->GetGraphPosFromFreq(curve->GetFreq())));
    // The graph wants dB: a stored gain of 384 is placed at 1.5.
    if (row)
        curve->SetHandleY(int(GetGraph()->GetGraphPosFromGain(curve->GetGain() / 256.0)));
    Redraw();
}

void cParametricGraphBase::PlaceHandleLater(cCurveData *curve, bool column, bool row)
{
    // On the GUI thread the point moves at once. From elsewhere the call is queued and carries no
    // value: PlaceHandle reads the curve when it runs, so several waiting calls all end at the
    // newest setting.
    if (QThread::currentThread() == thread())
    {
        PlaceHandle(curve, column, row);
        return;
    }
    // The graph belongs to the GUI thread; the curve lives as long as the
    // widget, and a call still queued when the widget goes is dropped.
    QMetaObject::invokeMethod(
        this, [this, curve, column, row] { PlaceHandle(curve, column, row); }, Qt::QueuedConnection);
}

void cParametricGraphBase::SetGain(UBYTE band, SWORD gain)
{
    cPEQBand *curve = Band(band);
    if (curve == nullptr)
        return;
    // Stored before the calculation is requested, so that the calculation cannot start from the
    // old gain. A gain moves the point's row only. The signal is emitted on the caller's thread,
    // possibly before the point has moved.
    curve->SetGain(gain);
    mOverviewDirty = true;
    RequestSPlaneCalculation(curve);
    PlaceHandleLater(curve, false, true);
    emit GainChanged(band, gain);
}

SWORD cParametricGraphBase::GetGraphGain(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    // An unknown band reads as 0, here and in the getters below, which a caller cannot tell from a
    // real 0.
    return curve != nullptr ? curve->GetGain() : SWORD(0);
}

void cParametricGraphBase::SetFreq(UBYTE band, UWORD freq)
{
    cPEQBand *curve = Band(band);
    if (curve == nullptr)
        return;
    curve->SetFreq(freq);
    mOverviewDirty = true;
    RequestSPlaneCalculation(curve);
    // A frequency moves the point sideways only, so a gain placed meanwhile is left alone.
    PlaceHandleLater(curve, true, false);
    emit FrequencyChanged(band, freq);
}

UWORD cParametricGraphBase::GetGraphFreq(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetFreq() : UWORD(0);
}

void cParametricGraphBase::SetWidthIndex(UBYTE band, UWORD width)
{
    cPEQBand *curve = Band(band);
    if (curve == nullptr)
        return;
    // The width changes the curve's shape but not its point, so no handle is placed.
    curve->SetWidth(width);
    mOverviewDirty = true;
    RequestSPlaneCalculation(curve);
}

UWORD cParametricGraphBase::GetWidthIndex(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetWidth() : UWORD(0);
}

void cParametricGraphBase::SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum)
{
    cPEQBand *curve = Band(band);
    if (curve == nullptr)
        return;
    // The limits themselves count at once; their pixel positions follow on the GUI thread, which
    // owns the graph.
    curve->SetFreqRange(minimum, maximum);
    // The point stays where it is and nothing changes on screen: only the
    // next drag meets the new limits.
    QMetaObject::invokeMethod(
        this, [curve] { curve->SetFreqRangeCoords(); }, Qt::QueuedConnection);
}

UWORD cParametricGraphBase::GetFreqRangeMin(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetFreqRangeMin() : UWORD(0);
}

UWORD cParametricGraphBase::GetFreqRangeMax(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetFreqRangeMax() : UWORD(0);
}

void cParametricGraphBase::SetEQType(UBYTE band, UBYTE type)
{
    cPEQBand *curve = Band(band);
    if (curve == nullptr)
        return;
    curve->SetEQType(type);
    mOverviewDirty = true;
    // Sent before the forced gain, so listeners learn of the new type first and of its GainChanged
    // afterwards.
    emit EQTypeChanged(band);
    // Through the virtual setter, so the forced gain reaches the point and
    // the driver's next tick like any other.
    GAIN forced = 0;
    if (cPEQBand::ForcedGain(type, forced))
        SetGain(band, forced);
}

UBYTE cParametricGraphBase::GetEQType(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetEQType() : UBYTE(0);
}

void cParametricGraphBase::SetBandBypass(UBYTE band, UBYTE bypass)
{
    if (cPEQBand *curve = Band(band))
        curve->SetBandBypass(bypass);
    mOverviewDirty = true;
    Redraw();
}

UBYTE cParametricGraphBase::GetBandBypass(UBYTE band)
{
    const cPEQBand *curve = Band(band);
    return curve != nullptr ? curve->GetBandBypass() : UBYTE(0);
}

void cParametricGraphBase::SetBypass(bool bypass)
{
    // The flag holds from here on; the scale is marked later, when the queued BypassEvent runs.
    mBypass = bypass;
    emit BypassSignal();
}

void cParametricGraphBase::SetBandPass(bool bandPass)
{
    for (const std::unique_ptr<cPEQBand> &band : mBands)
    {
        // The bands switch at once, so until BandPassEvent has run they may already be calculated
        // in the new mode while mBandPass still holds the old one.
        band->SetBandPass(bandPass);
        RequestSPlaneCalculation(band.get());
    }
    // The widget's own flag, and with it the selection, change on the GUI
    // thread in BandPassEvent.
    emit BandPassSignal(bandPass);
}

void cParametricGraphBase::SetBandPassFreq(UWORD freq)
{
    mBandPassFreq = freq;
    for (const std::unique_ptr<cPEQBand> &band : mBands)
    {
        band->SetBandPassFreq(freq);
        RequestSPlaneCalculation(band.get());
    }
    mOverviewDirty = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reads the member when it runs, so with several calls waiting the last frequency
            // wins. Only the column moves; the row was set in InitBasedOnSize.
            mBandPassHandle.setX(int(GetGraph()->GetGraphPosFromFreq(mBandPassFreq)));
            Redraw();
        },
        Qt::QueuedConnection);
}

UWORD cParametricGraphBase::GetBandPassFreq()
{
    return mBandPassFreq;
}

UWORD cParametricGraphBase::GetHPFGraphFreq()
{
    return mHPFBand != nullptr ? mHPFBand->GetFreq() : UWORD(0);
}

eHighPassType cParametricGraphBase::GetHPFType()
{
    // A graph without a high-pass filter reports this type, just as it reports frequency 0.
    return mHPFBand != nullptr ? mHPFBand->GetHPFType() : HPF_12DB_BUTTERWORTH;
}

void cParametricGraphBase::SetHPFFreq(UWORD freq)
{
    // Unlike SetFreq for the bands, an unchanged value ends here, without a new calculation or a
    // move of the point.
    if (mHPFBand == nullptr || mHPFBand->GetFreq() == freq)
        return;
    mHPFBand->SetFreq(freq);
    RequestSPlaneCalculation(mHPFBand.get());
    PlaceHandleLater(mHPFBand.get(), true, false);
}

void cParametricGraphBase::SetHPFType(eHighPassType type)
{
    if (mHPFBand != nullptr)
        mHPFBand->SetHPFType(type);
}

void cParametricGraphBase::SetHPFBypass(UBYTE bypass)
{
    if (mHPFBand == nullptr)
        return;
    // Any value other than 0 bypasses. The curve's values stay valid, so a repaint is enough.
    mHPFBand->SetBypass(bypass != 0);
    Redraw();
}

UWORD cParametricGraphBase::GetLPFGraphFreq()
{
    return mLPFBand != nullptr ? mLPFBand->GetFreq() : UWORD(0);
}

void cParametricGraphBase::SetLPFFreq(UWORD freq)
{
    // The same steps as for the high-pass filter: store, request the calculation, then move the
    // point sideways.
    if (mLPFBand == nullptr || mLPFBand->GetFreq() == freq)
        return;
    mLPFBand->SetFreq(freq);
    RequestSPlaneCalculation(mLPFBand.get());
    PlaceHandleLater(mLPFBand.get(), true, false);
}

void cParametricGraphBase::SetLPFBypass(UBYTE bypass)
{
    if (mLPFBand == nullptr)
        return;
    mLPFBand->SetBypass(bypass != 0);
    Redraw();
}

void cParametricGraphBase::BypassEvent()
{
    // The bypassed look is part of the scale.
    mScaleDirty = true;
    Redraw();
}

void cParametricGraphBase::BandPassEvent(bool BandPass)
{
    // A repeat of the current mode must not get further, or it would clear the user's selection.
    if (BandPass == mBandPass)
        return;
    mSelectedBand = NO_BAND_SELECTED;
    mBandPass = BandPass;
    mOverviewDirty = true;
    Redraw();
}
