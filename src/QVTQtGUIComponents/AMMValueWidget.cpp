/*
 * Turns a press, drag and release into changes of the position and shows them on the meter. Mouse
 * events go to the base class helpers, and the work is done in the gesture overrides: the press
 * either starts a drag or toggles the link, moves count only during a drag, and the release undoes
 * what the press set up.
 */
#include "QVTQtGUIComponents/AMMValueWidget.h"

#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include <QCursor>
#include <QMouseEvent>

cAMMValueWidget::cAMMValueWidget(int controlFlags, QWidget *parent)
    : cUserControlMeter(controlFlags, parent), mText(new cTwinTextWidget(this))
{
    // The text lies over the meter and would otherwise take the presses meant for this widget.
    mText->setAttribute(Qt::WA_TransparentForMouseEvents);
    EnableExternalControlEffect(true);
}

cAMMValueWidget::~cAMMValueWidget()
{
    // Wrappers stop using the control before any of it goes.
    SignalDeletion();
}

void cAMMValueWidget::Init(const sFontStyle &font, const QString &style, int endMargin, int startMargin,
                           bool vertical)
{
    cUserControlMeter::Init(style, endMargin, startMargin, vertical);
    mText->Init(font, font);
    const bool slider = style.contains(QLatin1String("WITH_SLIDER"));
    // With a slider, a height of 64 gives the text 64 * 23 / 32 = 46 pixels. The size is read at
    // this moment, so it must be set before.
    mText->setGeometry(0, 0, width(), slider ? int(height() * TEXT_SHARE_WITH_SLIDER) : height());
}

void cAMMValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject *interpreter)
{
    mText->ConnectToValueInterpreter(interpreter);
}

cTextDisplay *cAMMValueWidget::GetTextDisplay()
{
    return mText->GetValueTextDisplay();
}

void cAMMValueWidget::BeginGesture(QPoint point)
{
    mSavedCursor = QCursor::pos();
    setCursor(Qt::BlankCursor);
    mLastPoint = point;
    // Forced mouse control wins over suspension.
    const bool mouse = IsMouseControlForced() || !IsMouseControlSuspended();
    if (!IsDragging() && mouse)
    {
        mDragging = true;
        emit DraggingChanged(true);
    }
    if (!IsDragging())
        PublicToggleConnection();
    else if (IsShownAsConnectedWhileDragged())
    {
        mShowingConnected = true;
        SetDisplayAsConnectedToExternalControl(true);
    }
    emit Pressed();
}

void cAMMValueWidget::UpdateGesture(QPoint point)
{
    if (!IsDragging())
        return;
    // Screen y grows downwards, hence the minus: 27 pixels right or 27 up both give 0.1, and right
    // and down by equal amounts cancel out.
    double delta = ((point.x() - mLastPoint.x()) - (point.y() - mLastPoint.y())) / FULL_SWEEP;
    if (IsFineAdjustment())
        delta *= FINE_FACTOR;
    const float before = mPosition.load();
    const float after = float(qBound(0.0, double(before) + delta, 1.0));
    if (after != before)
    {
        // Stored first: no change is announced, the driver reads the
        // position on its next tick.
        mPosition.exchange(after);
        SetCurrentPos(after);
    }
    // Moves on even when the position is stuck at an end, so turning back takes effect at once.
    mLastPoint = point;
}

void cAMMValueWidget::EndGesture(QPoint)
{
    QCursor::setPos(mSavedCursor);
    unsetCursor();
    if (IsDragging())
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
    if (mShowingConnected)
    {
        mShowingConnected = false;
        SetDisplayAsConnectedToExternalControl(false);
    }
    // Sent after a link toggle as well, so it pairs with Pressed.
    emit Released();
}

void cAMMValueWidget::mousePressEvent(QMouseEvent *event)
{
    MousePressToGesture(event);
}

void cAMMValueWidget::mouseMoveEvent(QMouseEvent *event)
{
    MouseMoveToGesture(event);
}

void cAMMValueWidget::mouseReleaseEvent(QMouseEvent *event)
{
    MouseReleaseToGesture(event);
}
