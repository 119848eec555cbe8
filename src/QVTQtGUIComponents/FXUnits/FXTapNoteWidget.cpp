/*
 * Turns drags and driver values into one position from 0 to 1 and paints the picture it selects.
 * The image set maps the position to a state, and the tempo's longest note decides between the
 * normal and the limit picture. UpdateToPos takes a value without emitting PositionChanged, while
 * UpdateGesture emits it for each change a drag makes. Both repaint only when the picture differs,
 * and CheckDisabled has to follow a change of state, tempo, set or map.
 */
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidget.h"

#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidgetImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

cFXTapNoteWidget::cFXTapNoteWidget(cControlData::ExternalControlFlags flags, QWidget *parent)
    : cUserControl(int(flags), parent)
{
    PrimaryInit();
}

void cFXTapNoteWidget::PrimaryInit()
{
    mImages = nullptr;
    mMouseMoveControlEnabled = true;
    mPressPointer = QPoint();
    mLastGesturePoint = QPoint();
    // Until the first value arrives the drum rests on its last note.
    mPosition.store(1.0f);
    SetMousePressRedirect(false);
    SetMouseReleaseRedirect(false);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

cFXTapNoteWidget::~cFXTapNoteWidget() { SignalDeletion(); }

void cFXTapNoteWidget::Init(cFXTapNoteWidgetImages *images, bool fixedSize)
{
    mImages = images;
    mBPM.store(cFXTapUtility::GetGlobalBPMMax());
    mLimitReached.store(false);
    SetDisplayAsConnectedToExternalControl(false);
    if (fixedSize && images != nullptr)
        MakeRigid(images->GetOverlay().width(), images->GetOverlay().height());
    CheckDisabled();
    RequestRepaint();
}

void cFXTapNoteWidget::SetStateMapForLinearOffsetParam(const sIFXParameterType &type)
{
    if (mImages == nullptr)
        return;
    mImages->SetStateMapForLinearOffsetParam(type);
    // The position is unchanged, but the new map may give it another state, so the limit flag is
    // worked out again.
    CheckDisabled();
    RequestRepaint();
}

void cFXTapNoteWidget::SetBPM(UWORD bpm)
{
    if (mBPM.load() == bpm)
        return;
    mBPM.store(bpm);
    if (CheckDisabled())
        RequestRepaint();
}

bool cFXTapNoteWidget::ComputeLimit(UBYTE state) const
{
    // The bound itself counts as reached: with a maximum note of 5, state 4 is normal and states 5
    // and up are limited.
    return state >= cFXTapUtility::GetMaximumNoteForBPM(mBPM.load());
}

bool cFXTapNoteWidget::CheckDisabled()
{
    const bool limit = ComputeLimit(GetCurrentState());
    // exchange() stores the new flag and hands back the old, so one atomic step both updates it
    // and detects the change.
    return mLimitReached.exchange(limit) != limit;
}

void cFXTapNoteWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

UBYTE cFXTapNoteWidget::GetCurrentState() const
{
    return mImages != nullptr ? mImages->GetCurrentIndex(GetPosition()) : 0;
}

void cFXTapNoteWidget::RequestRepaint()
{
    ++mRepaints;
    cDrawingUtility::Update(this);
}

void cFXTapNoteWidget::UpdateToPos(float position)
{
    // Several positions can share one picture, so states are compared, not positions; a small step
    // is stored without a repaint.
    const UBYTE before = GetCurrentState();
    mPosition.store(position);
    if (GetCurrentState() == before)
        return;
    CheckDisabled();
    RequestRepaint();
}

void cFXTapNoteWidget::BeginGesture(QPoint point)
{
    if (mMouseMoveControlEnabled)
    {
        mPressPointer = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    mLastGesturePoint = point;
    // mDragging has to be settled before the next test: a press that starts no drag toggles the
    // connection instead.
    if (!mDragging && (IsMouseControlForced() || !IsMouseControlSuspended()))
    {
        mDragging = true;
        emit DraggingChanged(true);
    }
    if (mDragging && IsShownAsConnectedWhileDragged())
        DisplayAsConnectedToExternalControl();
    else if (!mDragging)
        PublicToggleConnection();
    emit Pressed();
}

void cFXTapNoteWidget::UpdateGesture(QPoint point)
{
    if (!mDragging || !mMouseMoveControlEnabled)
        return;
    // Right and up both count as positive; screen y grows downwards. 10 px right and 10 px up give
    // 20, a step of 20 / 270 = 0.074, or 0.009 in fine adjustment.
    const int pixels = (point.x() - mLastGesturePoint.x()) + (mLastGesturePoint.y() - point.y());
    // Measured from the last event, not the press, so switching fine adjustment mid-drag causes no
    // jump and reversing at an end stop responds at once.
    mLastGesturePoint = point;
    float step = float(pixels) / PIXELS_FOR_RANGE;
    if (IsFineAdjustment())
        step *= FINE_FACTOR;
    if (mImages != nullptr && mImages->IsDragInverted())
        step = -step;
    const float now = GetPosition();
    const float next = qBound(0.0f, now + step, 1.0f);
    if (next == now)
        return;
    const UBYTE before = GetCurrentState();
    mPosition.exchange(next);
    const UBYTE after = GetCurrentState();
    // Called ahead of the test below so that a changed state cannot short-circuit it away.
    const bool limitChanged = CheckDisabled();
    emit PositionChanged(next);
    if (after != before || limitChanged)
        RequestRepaint();
}

void cFXTapNoteWidget::EndGesture(QPoint)
{
    if (mMouseMoveControlEnabled)
    {
        QCursor::setPos(mPressPointer);
        unsetCursor();
    }
    mDragging = false;
    if (IsShownAsConnectedWhileDragged())
        DisplayAsDisconnectedFromExternalControl();
    emit Released();
}

// The base's translation keeps the event's modifiers for the fine drag.
void cFXTapNoteWidget::mousePressEvent(QMouseEvent *event) { MousePressToGesture(event); }

void cFXTapNoteWidget::mouseReleaseEvent(QMouseEvent *event) { MouseReleaseToGesture(event); }

void cFXTapNoteWidget::mouseMoveEvent(QMouseEvent *event) { MouseMoveToGesture(event); }

void cFXTapNoteWidget::paintEvent(QPaintEvent *)
{
    if (mImages == nullptr)
        return;
    QPainter painter(this);
    const QPixmap image = mImages->GetImage(GetCurrentState(), mLimitReached.load());
    if (!image.isNull())
        painter.drawPixmap(rect(), image);
    if (IsDisplayedAsConnected() && !mImages->GetOverlay().isNull())
        painter.drawPixmap(rect(), mImages->GetOverlay());
}
