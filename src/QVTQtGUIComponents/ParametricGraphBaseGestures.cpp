// The full EQ graphs' selection, gestures and control points.
#include "QVTQtGUIComponents/ParametricGraphBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>
#include <QPainter>

namespace ParametricGraphBaseGesturesDetail
{
// Control points, in pixels before scaling.
constexpr double HANDLE_BOX = 16.0;
// BeginGesture starts its search at this distance, so a press 32 scaled pixels or more from each
// candidate picks nothing.
constexpr double HANDLE_HIT_RADIUS = 32.0;
constexpr double HANDLE_RADIUS = 8.0;
constexpr double HANDLE_PEN = 2.0;
// The values given in Hz fit a logarithmic scale of 4608 steps an octave: 50 to 200 Hz is two
// octaves, and 26007 - 16791 = 9216.
constexpr UWORD BAND_PASS_LOWEST = 16791;  // 50 Hz
constexpr UWORD BAND_PASS_HIGHEST = 53226; // 12 kHz

double Scaling()
{
    return cScreenScaling::GetScalingFactor();
}

QPoint HandleOf(const cCurveData *curve)
{
    return QPoint(curve->GetHandleX(), curve->GetHandleY());
}
} // namespace ParametricGraphBaseGesturesDetail

// At a scaling of 1.3 and a centre of 100, the left edge is int(100 - 10.4) = 89 and the side
// int(20.8) = 20, one pixel to the left of what GetCircleRect gives.
QRect cParametricGraphBase::GetRect(QPoint centre)
{
    using namespace ParametricGraphBaseGesturesDetail;
    const double s = Scaling();
    const int side = int(HANDLE_BOX * s);
    return QRect(int(centre.x() - HANDLE_RADIUS * s), int(centre.y() - HANDLE_RADIUS * s), side, side);
}

QRect cParametricGraphBase::GetCircleRect(QPoint centre)
{
    using namespace ParametricGraphBaseGesturesDetail;
    // The half side is truncated once and then doubled, so the square stays symmetric about the
    // point: at 1.3, half is 10 and the square runs from 90 for a centre of 100.
    const int half = int(HANDLE_RADIUS * Scaling());
    return QRect(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
}

// ------------------------------------------------------------ control points

void cParametricGraphBase::DrawHandle(QPainter &painter, const cCurveData *curve, bool selected) const
{
    using namespace ParametricGraphBaseGesturesDetail;
    const QColor colour = curve->GetColour();
    painter.setPen(QPen(colour, HANDLE_PEN * Scaling(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Without a brush just the ring is drawn; the selected point is filled with a lighter shade of
    // its own colour.
    painter.setBrush(selected ? QBrush(colour.lighter(150)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(GetCircleRect(HandleOf(curve)));
}

void cParametricGraphBase::DrawBandPassHandle(QPainter &painter) const
{
    using namespace ParametricGraphBaseGesturesDetail;
    // Read once, because the flag is atomic and may change during the paint; ring and fill then
    // agree.
    const bool bypassed = mBypass;
    painter.setPen(QPen(bypassed ? QColor(82, 87, 92) : QColor(255, 255, 120, 180), HANDLE_PEN * Scaling(),
                        Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QColor fill = bypassed ? QColor(200, 200, 200, 80) : QColor(255, 255, 120, 180);
    painter.setBrush(mSelectedBand == BAND_PASS_SELECTED ? QBrush(fill.lighter(150)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(GetCircleRect(mBandPassHandle));
}

void cParametricGraphBase::DrawControlPointsForBands(int selected, QPainter &painter) const
{
    // The other selection values are negative and equal no index, so DrawControlPoints can hand
    // over mSelectedBand as it stands.
    for (size_t i = 0; i < mBands.size(); ++i)
        DrawHandle(painter, mBands[i].get(), int(i) == selected);
}

void cParametricGraphBase::DrawControlPoints(QPainter &painter) const
{
    if (!isEnabled())
        return;
    // BeginGesture tests the same flag first, so the one point drawn in this mode is also the one
    // a press takes.
    if (mBandPass)
    {
        DrawBandPassHandle(painter);
        return;
    }
    if (mHPFBand != nullptr && mHPFBand->IsVisible())
        DrawHandle(painter, mHPFBand.get(), mSelectedBand == HPF_BAND_SELECTED);
    if (mLPFBand != nullptr && mLPFBand->IsVisible())
        DrawHandle(painter, mLPFBand.get(), mSelectedBand == LPF_BAND_SELECTED);
    DrawControlPointsForBands(mSelectedBand, painter);
}

// ------------------------------------------------------------ selection

void cParametricGraphBase::SelectBand(SWORD band, bool emitSignal)
{
    // A refused selection leaves the old one in place, with no signal and no repaint.
    if (!AcceptsSelection(band))
        return;
    // Stored before the signals go out, so a directly connected slot that asks for the selected
    // band gets the new one.
    mSelectedBand = band;
    if (emitSignal)
    {
        // NO_BAND_SELECTED matches none of these branches, so clearing the selection emits nothing
        // even when a signal is asked for.
        if (band == BAND_PASS_SELECTED)
            emit BandPassSelected();
        else if (band == LPF_BAND_SELECTED)
            emit LPFBandSelected();
        else if (band == HPF_BAND_SELECTED)
            emit HPFBandSelected();
        else if (band >= 0)
            emit PEQBandSelected(SBYTE(band));
    }
    Redraw();
}

void cParametricGraphBase::ExternalSelectPEQBand(UBYTE Band)
{
    if (Band >= mBands.size())
    {
        ERR_TRACE("Unhandled band:%d", int(Band));
        return;
    }
    // Selecting without a signal keeps a selection that came from outside from being echoed back
    // to its source.
    SelectBand(SWORD(Band), false);
}

void cParametricGraphBase::ExternalSelectHPFBand()
{
    SelectBand(HPF_BAND_SELECTED, false);
}

void cParametricGraphBase::ExternalSelectLPFBand()
{
    SelectBand(LPF_BAND_SELECTED, false);
}

void cParametricGraphBase::ExternalSelectBandPassBand()
{
    SelectBand(BAND_PASS_SELECTED, false);
}

// ------------------------------------------------------------ gestures

void cParametricGraphBase::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && mSetUp)
        BeginGesture(event->pos());
}

void cParametricGraphBase::mouseMoveEvent(QMouseEvent *event)
{
    // A move event reports no button of its own, so the held buttons are tested here, unlike in
    // the press handler.
    if ((event->buttons() & Qt::LeftButton) != 0 && isEnabled() && mSetUp)
        UpdateGesture(event->pos());
}

// The selection stays after a drag.
void cParametricGraphBase::mouseReleaseEvent(QMouseEvent *) {}

// Nothing is left to commit, since UpdateGesture has already applied each move to the curve.
void cParametricGraphBase::EndGesture(QPoint) {}

void cParametricGraphBase::BeginGesture(QPoint point)
{
    using namespace ParametricGraphBaseGesturesDetail;
    if (mBandPass)
    {
        // The offset keeps the point from jumping to the pointer: with the point at (120, 60) and
        // a press at (110, 70) it is (10, -10), and a move to (115, 70) puts the point at (125,
        // 60).
        mDragOffset = mBandPassHandle - point;
        SelectBand(BAND_PASS_SELECTED, true);
        return;
    }
    // Comparing the two null tests with != is true when exactly one filter exists. With no bands
    // either, there is nothing to choose between, so a press anywhere takes that filter.
    if (mBands.empty() && (mHPFBand == nullptr) != (mLPFBand == nullptr))
    {
        const cCurveData *filter = mHPFBand != nullptr ? static_cast<const cCurveData *>(mHPFBand.get())
                                                       : static_cast<const cCurveData *>(mLPFBand.get());
        mDragOffset = HandleOf(filter) - point;
        SelectBand(mHPFBand != nullptr ? HPF_BAND_SELECTED : LPF_BAND_SELECTED, true);
        return;
    }
    UWORD best = UWORD(int(HANDLE_HIT_RADIUS * Scaling()));
    SWORD winner = NO_BAND_SELECTED;
    QPoint winnerHandle;
    const auto consider = [&](const cCurveData *curve, SWORD selection) {
        const int d = int(cUIUtility::GetLocationDelta(point, GetRect(HandleOf(curve))).mDistance);
        // Strictly nearer wins, in whole pixels, so on a tie the curve considered earlier keeps
        // the press: high-pass, low-pass, then the bands by index.
        if (d < int(best))
        {
            best = UWORD(d);
            winner = selection;
            winnerHandle = HandleOf(curve);
        }
    };
    if (mHPFBand != nullptr && mHPFBand->IsVisible())
        consider(mHPFBand.get(), HPF_BAND_SELECTED);
    if (mLPFBand != nullptr && mLPFBand->IsVisible())
        consider(mLPFBand.get(), LPF_BAND_SELECTED);
    for (size_t i = 0; i < mBands.size(); ++i)
        consider(mBands[i].get(), SWORD(i));
    if (winner != NO_BAND_SELECTED)
        mDragOffset = winnerHandle - point;
    // A press that hits nothing asks for the selection to be cleared, silently; once it is,
    // UpdateGesture ignores the moves that follow.
    SelectBand(winner, winner != NO_BAND_SELECTED);
}

void cParametricGraphBase::UpdateGesture(QPoint point)
{
    using namespace ParametricGraphBaseGesturesDetail;
    if (mSelectedBand == NO_BAND_SELECTED)
        return;
    const QPoint moved = point + mDragOffset;
    if (mSelectedBand == BAND_PASS_SELECTED)
    {
        // The left edge is tested before the cast, as a negative x would wrap to a large unsigned
        // position.
        UWORD freq = moved.x() < 0         ? BAND_PASS_LOWEST
                     : moved.x() > width() ? BAND_PASS_HIGHEST
                                           : GetGraph()->GetFreqFromGraphPos(UWORD(moved.x()));
        // A position inside the widget but beyond the limits is ignored rather than clamped, so
        // the point stays at its last accepted frequency.
        if (freq < BAND_PASS_LOWEST || freq > BAND_PASS_HIGHEST)
            return;
        SetBandPassFreq(freq);
        return;
    }
    cCurveData *curve = nullptr;
    bool movesGain = false;
    if (mSelectedBand == HPF_BAND_SELECTED)
        curve = mHPFBand.get();
    else if (mSelectedBand == LPF_BAND_SELECTED)
        curve = mLPFBand.get();
    else if (cPEQBand *band = GetBand(mSelectedBand))
    {
        curve = band;
        // Types without gain, like both filters, follow the pointer sideways only and keep their
        // row and gain.
        movesGain = band->DoesEQTypeUseGain();
    }
    if (curve == nullptr)
        return;
    curve->SetHandleX(moved.x());
    if (movesGain)
        curve->SetHandleY(moved.y());
    // This comes after the coordinates are set and before they are converted, so gain and
    // frequency are read from the sanitised position and not from the raw pointer.
    curve->SanitiseCoords();
    if (movesGain)
        curve->SetGain(GAIN(int(GetGraph()->GetGainFromGraphPos(curve))));
    curve->SetFreq(GetGraph()->GetFreqFromGraphPos(curve));
    // No signal: the driver finds the change on its next tick.
    mOverviewDirty = true;
    RequestSPlaneCalculation(curve);
}
