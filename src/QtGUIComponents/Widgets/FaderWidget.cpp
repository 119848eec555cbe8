/*
 * Runs a vertical fader whose position, 0 at the bottom to 1 at the top, becomes a knob offset in
 * pixels over the travel, the widget's height less the knob's. Mouse and touch input share one
 * path, BeginGesture, UpdateGesture and FinishGesture, while SetCurrentPos and UpdateToPos set the
 * position from code. Painting only reads the stored offsets and cached pixmaps, so a change of
 * look needs the pixmaps rebuilt through RequestPixmapUpdate, and a change of height needs the
 * travel updated before PlaceKnob runs.
 */
#include "QtGUIComponents/Widgets/FaderWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QCursor>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <cmath>

namespace FaderWidgetDetail
{
constexpr double KNOB_HEIGHT = 40.0;
constexpr float FINE_FACTOR = 0.125f;
} // namespace FaderWidgetDetail

namespace FaderWidgetDetail
{
// The knob's offset above the bottom for a stored position. The position
// is limited before it becomes pixels: a driver may store any float, and
// one far past the top (or an infinity) must show the knob at the top, not
// wrap round to the bottom. A NaN shows at the bottom.
int KnobPosFor(int travel, float position)
{
    // The travel is negative while the widget is shorter than its knob; it then counts as 0.
    const int top = qMax(travel, 0);
    if (std::isnan(position) || position <= 0.0f)
        return 0;
    if (position >= 1.0f)
        return top;
    return qBound(0, int(float(travel) * position), top);
}

// A transparent pixmap of the size; null for an empty size.
QPixmap TransparentPixmap(int w, int h)
{
    if (w <= 0 || h <= 0)
        return QPixmap();
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace FaderWidgetDetail

void cFaderImageData::CreateFader()
{
    if (mFaderWidget == nullptr)
        return;
    const int w = mFaderWidget->width();
    const int h = mFaderWidget->GetFaderKnobHeight();
    QPixmap pixmap = FaderWidgetDetail::TransparentPixmap(w, h);
    if (pixmap.isNull())
    {
        // Storing the null pixmap makes paintEvent skip the knob instead of stretching a stale
        // image.
        mFaderPixmap = pixmap;
        return;
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    // The inset of 1 keeps the outline, 2 wide and centred on this path, inside the pixmap.
    path.addRoundedRect(QRectF(1, 1, w - 2, h - 2), 5, 5, Qt::AbsoluteSize);
    QLinearGradient gradient(QPointF(w / 2.0, 2), QPointF(w / 2.0, h - 2));
    gradient.setColorAt(0, QColor(55, 56, 57));
    gradient.setColorAt(0.2, QColor(0, 0, 0));
    gradient.setColorAt(0.8, QColor(0, 0, 0));
    gradient.setColorAt(1, QColor(55, 56, 57));
    painter.fillPath(path, gradient);
    painter.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Drawn before the outline, which then covers the ends of the line.
    painter.drawLine(QPointF(0, h / 2.0), QPointF(w, h / 2.0));
    painter.setPen(QPen(QColor(102, 102, 102), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(path);
    painter.end();
    mFaderPixmap = pixmap;
}

void cFaderImageData::CreateBackground()
{
    if (mFaderWidget == nullptr)
        return;
    const int w = mFaderWidget->width();
    const int h = mFaderWidget->height();
    QPixmap pixmap = FaderWidgetDetail::TransparentPixmap(w, h);
    if (pixmap.isNull())
    {
        mBackgroundPixmap = pixmap;
        return;
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.addRoundedRect(QRectF(w / 2 - 3, 0.5, 6, h - 1), 3, 3);
    painter.fillPath(path, QColor(0, 0, 0));
    if (mFaderWidget->IsDisplayedAsConnected())
        painter.fillPath(path, QColor(255, 165, 0, 170));
    painter.end();
    mBackgroundPixmap = pixmap;
}

cFaderWidget::cFaderWidget(int controlFlags, QWidget *parent)
    : cUserControl(controlFlags, parent), mImageData(new cFaderImageData),
      mFaderKnobHeight((unsigned char)(int(FaderWidgetDetail::KNOB_HEIGHT * cScreenScaling::GetScalingFactor())))
{
    mImageData->mFaderWidget = this;
    // Until the travel is set from a real height it equals the knob height, with the knob at its
    // top, so the position starts at 1 (40 / 40 at scale 1).
    mFaderTravel.store(mFaderKnobHeight);
    mKnobPos.store(mFaderKnobHeight);
    mPosition.store(mFaderKnobHeight != 0 ? float(mKnobPos.load()) / float(mFaderKnobHeight) : 1.0f);
    setAttribute(Qt::WA_AcceptTouchEvents);
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    // An automatic connection: a request emitted on another thread is queued to the widget's
    // thread, where pixmaps may be painted.
    connect(this, &cFaderWidget::RequestPixmapUpdate, this, &cFaderWidget::UpdatePixmaps);
    connect(this, &cUserControl::ConnectionChanged, this, &cFaderWidget::RequestPixmapUpdate);
}

cFaderWidget::~cFaderWidget()
{
    SignalDeletion();
    delete mImageData;
}

// The height is kept in one byte, so it must lie within 0 to 255. The cached knob image is not
// redrawn here; paintEvent stretches it to the new height until the next rebuild.
void cFaderWidget::SetFaderKnobHeight(int height)
{
    mFaderKnobHeight = (unsigned char)height;
    mFaderTravel.store(this->height() - mFaderKnobHeight);
    PlaceKnob();
}

void cFaderWidget::ReScale()
{
    mFaderTravel.store(height() - mFaderKnobHeight);
    PlaceKnob();
}

// The knob offset counts up from the bottom while y counts down, hence the subtraction: height 240
// and knob 40 give a travel of 200, and position 0.75 an offset of 150 and a top of 50.
QRect cFaderWidget::GetFaderBounds() const
{
    return QRect(0, mFaderTravel.load() - mKnobPos.load(), width(), mFaderKnobHeight);
}

void cFaderWidget::UpdateToPos(float pos)
{
    // The position must be stored before the knob offset. PlaceKnob on another thread reads the
    // position again after placing the knob, so it either sees this value or is followed by the
    // store below; in the other order it could leave the knob at the old position. The raw value
    // is kept, and only the knob is limited.
    mPosition.store(pos);
    mKnobPos.store(FaderWidgetDetail::KnobPosFor(mFaderTravel.load(), pos));
    cDrawingUtility::Update(this);
}

void cFaderWidget::PlaceKnob()
{
    // The position is only read here, never stored again: a driver thread
    // that writes a value meanwhile must keep it, and the knob follows
    // whatever was written last.
    float position = mPosition.load();
    for (;;)
    {
        mKnobPos.store(FaderWidgetDetail::KnobPosFor(mFaderTravel.load(), position));
        const float now = mPosition.load();
        // A NaN never equals itself, so without the second test the loop would not end.
        if (now == position || (std::isnan(now) && std::isnan(position)))
            break;
        position = now;
    }
    cDrawingUtility::Update(this);
}

void cFaderWidget::SetCurrentPos(float pos)
{
    const float old = mPosition.load();
    UpdateToPos(pos);
    if (old != pos)
        emit PositionChanged(pos);
}

void cFaderWidget::SetBypassed(bool bypassed)
{
    if (IsBypassed() == bypassed)
        return;
    cUserControl::SetBypassed(bypassed);
    emit RequestPixmapUpdate();
}

void cFaderWidget::RequestUpdate()
{
    emit RequestPixmapUpdate();
}

// Takes ownership: the old data is deleted here and the new data in the destructor. Null is
// allowed and leaves the widget unpainted. No images are built here; a resize or RequestUpdate
// does that.
void cFaderWidget::SetFaderImageData(cFaderImageData *imageData)
{
    if (imageData == mImageData)
        return;
    delete mImageData;
    mImageData = imageData;
    if (mImageData != nullptr)
        mImageData->mFaderWidget = this;
}

void cFaderWidget::RebuildImages()
{
    if (mImageData != nullptr)
    {
        mImageData->CreateFader();
        mImageData->CreateBackground();
    }
    cDrawingUtility::Update(this);
}

void cFaderWidget::UpdatePixmaps()
{
    RebuildImages();
}

// Dragging starts only for a press on the knob while mouse control is allowed, but a press
// elsewhere still connects an unconnected control. The grab offset is the distance from the knob's
// top to the press: top 50 and a press at 65 give 15, which FinishGesture uses to place the
// cursor.
void cFaderWidget::BeginGesture(QPoint point)
{
    mGestureActive = true;
    mLastGesturePoint = point;
    mGrabOffset = point.y() - (mFaderTravel.load() - mKnobPos.load());
    if ((IsMouseControlForced() || !IsMouseControlSuspended()) && GetFaderBounds().contains(point))
    {
        if (!mDragging)
        {
            mDragging = true;
            emit DraggingChanged(true);
        }
        mDragStartCursorPos = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    if (!IsControlConnected())
        PublicToggleConnection();
    if (IsShownAsConnectedWhileDragged())
        DisplayAsConnectedToExternalControl();
    RebuildImages();
}

void cFaderWidget::UpdateGesture(QPoint point)
{
    const int travel = mFaderTravel.load();
    if (travel <= 0)
    {
        mLastGesturePoint = point;
        return;
    }
    // Moves are relative, so the knob does not jump to the pointer. With a travel of 200, 16
    // pixels up add 0.08, or 0.01 with Ctrl held. The float position keeps steps smaller than a
    // pixel that the knob offset would lose.
    float delta = float(mLastGesturePoint.y() - point.y()) / float(travel);
    if (mModifiers.testFlag(Qt::ControlModifier))
        delta *= FaderWidgetDetail::FINE_FACTOR;
    const float old = mPosition.load();
    const float position = qBound(0.0f, old + delta, 1.0f);
    mPosition.store(position);
    mKnobPos.store(int(float(travel) * position + 0.5f));
    mLastGesturePoint = point;
    if (position != old)
    {
        emit PositionChanged(position);
        cDrawingUtility::Update(this);
    }
}

void cFaderWidget::FinishGesture()
{
    if (mDragging)
    {
        // The hidden cursor reappears on the spot of the knob that was grabbed: with the knob's
        // top now at 20 and a grab offset of 15, at y 35 in the widget. Its x returns to where the
        // drag began.
        const QPoint grab(0, mFaderTravel.load() - mKnobPos.load() + mGrabOffset);
        QCursor::setPos(mDragStartCursorPos.x(), mapToGlobal(grab).y());
        unsetCursor();
    }
    if (IsShownAsConnectedWhileDragged())
        DisplayAsDisconnectedFromExternalControl();
    mGestureActive = false;
    if (mDragging)
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
    RebuildImages();
}

void cFaderWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mModifiers = event->modifiers();
    BeginGesture(event->localPos().toPoint());
}

void cFaderWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mDragging)
        return;
    mModifiers = event->modifiers();
    UpdateGesture(event->localPos().toPoint());
}

void cFaderWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    FinishGesture();
}

bool cFaderWidget::event(QEvent *event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (isEnabled())
            return touchEvent(static_cast<QTouchEvent *>(event));
        return QWidget::event(event);
    default:
        return QWidget::event(event);
    }
}

bool cFaderWidget::touchEvent(QTouchEvent *event)
{
    const QList<QTouchEvent::TouchPoint> &points = event->touchPoints();
    if (points.isEmpty())
        return false;
    const QTouchEvent::TouchPoint &point = points.first();
    if (mTouchTracking && point.id() != mTouchPointId)
    {
        // Another finger: ignored, and the next event's first point is taken.
        event->accept();
        mTouchTracking = false;
        return true;
    }
    mTouchTracking = true;
    mTouchPointId = point.id();
    mModifiers = event->modifiers();
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(point.pos().toPoint());
        break;
    case QEvent::TouchUpdate:
        UpdateGesture(point.pos().toPoint());
        break;
    case QEvent::TouchEnd:
        mTouchTracking = false;
        FinishGesture();
        break;
    default:
        break;
    }
    // Qt sends the later events of a touch only to a widget that accepted its begin, and accepting
    // also keeps Qt from making mouse events out of the touch, which would run the gesture twice.
    event->accept();
    return true;
}

void cFaderWidget::paintEvent(QPaintEvent *)
{
    if (mImageData == nullptr)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const int w = width();
    const int top = mFaderTravel.load() - mKnobPos.load();
    const QRect knob(0, top, w, mFaderKnobHeight);
    if (!mImageData->mScalePixmap.isNull())
        painter.drawPixmap(rect(), mImageData->mScalePixmap);
    if (mImageData->mClipBackgroundToKnob)
    {
        // With the odd-even rule the knob's area, covered by both rectangles, counts as outside,
        // so the background does not show through transparent parts of the knob. Clipping is
        // switched off again before the knob is drawn.
        QPainterPath clip;
        clip.setFillRule(Qt::OddEvenFill);
        clip.addRect(rect());
        clip.addRect(knob);
        painter.setClipPath(clip);
    }
    if (!mImageData->mBackgroundPixmap.isNull())
        painter.drawPixmap(rect(), mImageData->mBackgroundPixmap);
    painter.setClipping(false);
    if (!mImageData->mFaderPixmap.isNull() && (isEnabled() || mShowFaderWhenDisabled))
        painter.drawPixmap(knob, mImageData->mFaderPixmap);
}

void cFaderWidget::resizeEvent(QResizeEvent *event)
{
    cUserControl::resizeEvent(event);
    // The pixmaps are made to the widget's size, so each is rebuilt here, including the scale,
    // which RebuildImages leaves alone.
    if (mImageData != nullptr)
    {
        mImageData->CreateScale();
        mImageData->CreateFader();
        mImageData->CreateBackground();
    }
    cDrawingUtility::Update(this);
    // The position stays and the knob follows the new travel: at 0.75, a travel shrinking from 200
    // to 100 moves the offset from 150 to 75.
    mFaderTravel.store(height() - mFaderKnobHeight);
    PlaceKnob();
}

void cFaderWidget::changeEvent(QEvent *event)
{
    cUserControl::changeEvent(event);
    // Enabling or disabling arrives here and decides whether paintEvent draws the knob.
    cDrawingUtility::Update(this);
}
