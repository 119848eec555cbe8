/*
 * Turns presses, drags and releases, from mouse and gesture alike, into a state byte, and draws
 * the button and label that go with it. Press, Release and the hold timer move the state through
 * SetState, which stores it, derives the display state and emits StateChangedSignal.
 * StateChangeReceived then refreshes label and picture on the widget's own thread. Painting and
 * label read the display state, which differs from the current one when the switch is inverted.
 * Images are fetched by style and size, again after a resize; with none set, the button is drawn
 * by hand.
 */
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>

#include <cmath>

namespace SwitchWidgetDetail
{
// A state byte holds 0 to 255, so 256 states is the largest count whose last state still fits.
constexpr int MAX_STATES = 256;
} // namespace SwitchWidgetDetail

cSwitchWidget::cSwitchWidget(QWidget *parent) : cSwitchControlWidget(parent)
{
    // The state travels in queued signals from the dispatch thread.
    static const int stateType = qRegisterMetaType<UBYTE>("UBYTE");
    Q_UNUSED(stateType)
    // The size before layout, which SetStyle recognises.
    resize(1, 1);
    // The connection type is automatic: an emit on the widget's own thread runs the slot at once,
    // one from another thread queues it, which needs the argument type registered above.
    connect(this, &cSwitchWidget::StateChangedSignal, this, &cSwitchWidget::StateChangeReceived);
}

cSwitchWidget::~cSwitchWidget()
{
    // Emitted while this class's members still exist; the label and the timer are children and go
    // later, in the base class destructors.
    emit AboutToBeDeleted();
}

QSize cSwitchWidget::sizeHint() const
{
    return QSize(40, 20);
}

void cSwitchWidget::Repaint()
{
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetStyle(const QString &style, bool labelFollowsPress)
{
    mStyle = style;
    mLabelFollowsPress = labelFollowsPress;
    // The flag is only ever raised here: a later style without the marker leaves the switch
    // momentary.
    if (style.contains(QLatin1String("MOMENTARY_")))
        mMomentary = true;
    SetNumberOfStates(UWORD(cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates(style)));
    // Images depend on the size, so a widget still at the constructor's 1 x 1 waits. The pending
    // flag makes the next resizeEvent fetch them.
    if (parentWidget() != nullptr && size() != QSize(1, 1))
        CreateSwitchImages();
    else
        mImagesPending = true;
}

void cSwitchWidget::SetSwitchImages(cSwitchImages *images)
{
    // The pointer is kept, not the images, so the set must outlive its use here. Null returns the
    // switch to painting by hand and leaves the number of states as it was.
    mSwitchImages = images;
    if (images != nullptr)
        SetNumberOfStates(UWORD(images->GetNumberOfStates()));
    Repaint();
}

void cSwitchWidget::SetManualOnColour(const QColor &colour)
{
    // The colour is stored even when images are set, but only PaintByHand draws with it. No
    // repaint is requested, so a new colour shows at the next paint.
    mManualOnColour = colour;
    if (mSwitchImages != nullptr)
        ERR_TRACE("SetManualOnColour called but mSwitchImages have been set. Manual painting ignored.");
}

void cSwitchWidget::SetFonts(const sFontStyle &off, const sFontStyle &on)
{
    SetFonts(off, on, off);
}

// The first call builds the label and later calls only restyle it. Alignment and orientation set
// earlier were kept in members and are applied to the new label here.
void cSwitchWidget::SetFonts(const sFontStyle &off, const sFontStyle &on, const sFontStyle &disabled)
{
    mOffFont = off;
    mOnFont = on;
    mDisabledFont = disabled;
    if (mLabel != nullptr)
    {
        UpdateLabel();
        return;
    }
    const sFontStyle &style = !isEnabled() ? mDisabledFont : (mDisplayState != 0 ? mOnFont : mOffFont);
    mLabel = new cTextDisplay(mDisplayState != 0 ? mOnText : mOffText, style, this);
    if (mLabelAlignmentSet)
        mLabel->SetAlignment(mLabelAlignment);
    if (mRotateVertically)
        mLabel->SetTextOrientation(Qt::Vertical);
    PlaceLabel();
    // A child created after its parent is already on screen stays hidden until it is shown
    // explicitly.
    mLabel->show();
}

void cSwitchWidget::PlaceLabel()
{
    if (mLabel == nullptr)
        return;
    // A label that follows the press drops by one pixel while the button is down. With the default
    // offset, a 40 x 20 widget gets a 36 x 18 label at (2, 1), or (2, 2) when pressed.
    const int y = mLabelFollowsPress && mPressed ? 2 : 1;
    mLabel->setGeometry(mLabelXOffset, y, width() - 4, height() - 2);
}

QString cSwitchWidget::GetLabelText() const
{
    return mDisplayState != 0 ? mOnText : mOffText;
}

void cSwitchWidget::SetLabelText(QString Label)
{
    SetLabelText(Label, Label);
}

void cSwitchWidget::SetLabelText(const QString &off, const QString &on)
{
    // The label must exist before its text can be shown, so a missing one is built with the
    // default style for all three looks.
    if (mLabel == nullptr)
    {
        ERR_TRACE("Call to SetLabelText() for unconstructed label! (use SetFonts() initially). Using default styles "
                  "for now.");
        const sFontStyle &style = cFontManager::Instance()->GetDefaultLabelStyle();
        SetFonts(style, style, style);
    }
    mOffText = off;
    mOnText = on;
    UpdateLabel();
    // The off text doubles as the object name, which the traces print, but a name already given is
    // kept.
    if (objectName().isEmpty())
    {
        QString name = off;
        ClearObjectNameIllegalChars(name);
        setObjectName(name);
    }
}

void cSwitchWidget::UpdateLabel()
{
    if (mLabel == nullptr)
        return;
    // Disabled outranks on and off for the font, while the text still follows the display state.
    // Any state other than 0 counts as on.
    const sFontStyle &style = !isEnabled() ? mDisabledFont : (mDisplayState != 0 ? mOnFont : mOffFont);
    mLabel->SetFontStyle(style);
    mLabel->SetText(mDisplayState != 0 ? mOnText : mOffText);
    if (mLabelFollowsPress)
        PlaceLabel();
}

void cSwitchWidget::SetAlignment(Qt::Alignment alignment)
{
    mLabelAlignmentSet = true;
    mLabelAlignment = alignment;
    if (mLabel != nullptr)
        mLabel->SetAlignment(alignment);
}

void cSwitchWidget::SetLabelXOffset(int offset)
{
    mLabelXOffset = offset;
    PlaceLabel();
    Repaint();
}

void cSwitchWidget::SetRotateVirticaly(bool rotate)
{
    if (rotate == mRotateVertically)
        return;
    mRotateVertically = rotate;
    // While images are pending nothing is fetched: the coming resize does it with the new
    // rotation. Without a style there is nothing to ask the factory for, and images given by the
    // caller stay.
    if (!mStyle.isEmpty() && !mImagesPending)
        CreateSwitchImages();
    if (mLabel != nullptr)
        mLabel->SetTextOrientation(rotate ? Qt::Vertical : Qt::Horizontal);
    Repaint();
}

void cSwitchWidget::SetOffsets(int horizontal, int vertical)
{
    // The pair is spread over the four sides: SetOffsets(3, 5) gives top 5, right 3, bottom 5 and
    // left 3.
    SetOffsets(vertical, horizontal, vertical, horizontal);
}

void cSwitchWidget::SetOffsets(int top, int right, int bottom, int left)
{
    mTopOffset = top;
    mRightOffset = right;
    mBottomOffset = bottom;
    mLeftOffset = left;
    Repaint();
}

// Every advance takes the state modulo the count, so a count of 0 is
// refused as well as one a state byte cannot reach.
void cSwitchWidget::SetNumberOfStates(UWORD states)
{
    if (states > SwitchWidgetDetail::MAX_STATES)
    {
        ERR_TRACE("NumberOfStates must be less that 256, the maximum number of discrete states a UBYTE can have");
        return;
    }
    if (states == 0)
    {
        ERR_TRACE("NumberOfStates must be at least 1; keeping %d for %s", int(mNumberOfStates),
                  objectName().toLocal8Bit().constData());
        return;
    }
    mNumberOfStates = states;
}

void cSwitchWidget::SetPressAndHoldMode(bool pressAndHold)
{
    mPressAndHoldMode = pressAndHold;
    // The timer is built once and kept when the mode is switched off; StartPressAndHold checks the
    // mode, so the idle timer does not start again.
    if (pressAndHold && mPressAndHoldTimer == nullptr)
    {
        mPressAndHoldTimer = new QTimer(this);
        mPressAndHoldTimer->setSingleShot(true);
        mPressAndHoldTimer->setInterval(PRESS_AND_HOLD_MS);
        connect(mPressAndHoldTimer, &QTimer::timeout, this, &cSwitchWidget::PressAndHoldTimeout);
    }
}

void cSwitchWidget::StartPressAndHold()
{
    if (mPressAndHoldMode && mPressAndHoldTimer != nullptr)
        mPressAndHoldTimer->start();
}

void cSwitchWidget::StopPressAndHold()
{
    if (mPressAndHoldTimer != nullptr && mPressAndHoldTimer->isActive())
        mPressAndHoldTimer->stop();
}

bool cSwitchWidget::IsPressAndHoldRunning() const
{
    return mPressAndHoldTimer != nullptr && mPressAndHoldTimer->isActive();
}

void cSwitchWidget::SetInverted(bool inverted)
{
    mInverted = inverted;
    // The display state has to be derived first, because UpdateLabel picks font and text from it.
    SetDisplayState();
    UpdateLabel();
    Repaint();
}

void cSwitchWidget::SetDisplayState()
{
    // Inversion shows the next state instead of the current one. With two states 0 shows as 1 and
    // 1 as 0; with three, 2 wraps round to 0.
    mDisplayState = mInverted ? UBYTE((mCurrentState + 1) % mNumberOfStates) : mCurrentState;
}

void cSwitchWidget::CreateSwitchImages()
{
    // Paint turns the picture a quarter, so a rotated widget asks for the sides swapped: one of 20
    // x 40 fetches images of 40 x 20.
    const QSize imageSize = mRotateVertically ? QSize(height(), width()) : size();
    mSwitchImages = cSwitchImageFactory::Instance()->GetSwitchImages(imageSize, mStyle);
}

void cSwitchWidget::ResizeSwitchImages()
{
    if (mSwitchImages != nullptr && !mStyle.isEmpty())
        CreateSwitchImages();
}

UBYTE cSwitchWidget::NextState() const
{
    // The sum is taken as an int before the modulo, so with 256 states 255 gives 256 % 256 = 0 and
    // does not overflow the byte.
    return UBYTE((mCurrentState + 1) % mNumberOfStates);
}

void cSwitchWidget::SetState(UBYTE State)
{
    // Setting the state it already has emits nothing, so listeners hear of changes only.
    if (State == mCurrentState)
        return;
    if (State >= mNumberOfStates)
    {
        ERR_TRACE("SwitchValue out of range (%d), mNumberOfStates: %d,  mCurrentState: %d", int(State),
                  int(mNumberOfStates), int(mCurrentState));
        ERR_TRACE("For: %s", objectName().toLocal8Bit().constData());
        return;
    }
    // Both members are written before the signal goes out, since slots that run directly,
    // StateChangeReceived among them, read the display state.
    mCurrentState = State;
    SetDisplayState();
    StateChanged();
}

// Runs on the thread that called SetState, so an override must not touch widgets directly.
void cSwitchWidget::StateChanged()
{
    emit StateChangedSignal(mCurrentState);
}

void cSwitchWidget::StateChangeReceived()
{
    UpdateLabel();
    Repaint();
}

void cSwitchWidget::PressAndHoldTimeout()
{
    // A held radio switch only reports the press and leaves its own state alone; other switches
    // advance by one state.
    if (mRadioSwitch)
    {
        emit Pressed();
        return;
    }
    SetState(NextState());
    Repaint();
}

bool cSwitchWidget::IsInsideMargin(QPoint point) const
{
    // A 40 x 20 widget accepts x from -20 to 59 and y from -20 to 39, edges included.
    return rect().adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN).contains(point);
}

void cSwitchWidget::Press()
{
    if (!isEnabled())
        return;
    mPressed = true;
    // Suspension stops the user from changing the state, yet the pressed look and the signals
    // carry on.
    if (!mMouseControlSuspended)
    {
        if (mMomentary)
        {
            // A momentary switch goes to 1 while held. With a single state, 1 would be out of
            // range, so it stays at 0.
            SetState(mNumberOfStates == 1 ? 0 : 1);
        }
        else if (mPressActivated)
        {
            // A radio switch that shows as on does not advance when pressed, so a press cannot
            // turn it off.
            if (mRadioSwitch && mDisplayState != 0)
            {
            }
            else if (mPressAndHoldMode)
            {
                StartPressAndHold();
            }
            else
            {
                SetState(NextState());
            }
        }
    }
    UpdateLabel();
    Repaint();
    // Here Pressed is held back until the timer runs out. Starting the timer a second time merely
    // restarts the interval, and this call also covers a radio switch that is already on.
    if (mRadioSwitch && mPressAndHoldMode)
    {
        StartPressAndHold();
        return;
    }
    emit Pressed();
}

// Only crossing the margin matters. Dragging out shows the button as up and stops the hold timer,
// and dragging back in starts a full interval again. The state is not touched, so a momentary
// switch stays on until Release.
void cSwitchWidget::Move(QPoint point)
{
    const bool inside = IsInsideMargin(point);
    if (inside && !mPressed)
    {
        mPressed = true;
        StartPressAndHold();
    }
    else if (!inside && mPressed)
    {
        mPressed = false;
        StopPressAndHold();
    }
    else
    {
        return;
    }
    UpdateLabel();
    Repaint();
}

void cSwitchWidget::Release(QPoint point)
{
    // Stopped before the enabled check, so a switch disabled during the press does not act on a
    // timeout afterwards.
    StopPressAndHold();
    if (!isEnabled())
        return;
    mPressed = false;
    const bool inside = IsInsideMargin(point);
    if (!mMouseControlSuspended)
    {
        // A momentary switch returns to 0 wherever the finger is lifted, or it would stay on after
        // a drag away. A switch acting on release advances only when let go inside the margin.
        if (mMomentary)
            SetState(0);
        else if (!mPressActivated && inside)
            SetState(NextState());
    }
    UpdateLabel();
    Repaint();
    if (inside)
        emit Released();
}

void cSwitchWidget::BeginGesture(QPoint)
{
    Press();
}

void cSwitchWidget::UpdateGesture(QPoint point)
{
    Move(point);
}

void cSwitchWidget::EndGesture(QPoint point)
{
    Release(point);
}

void cSwitchWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Press();
}

void cSwitchWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        Move(event->pos());
}

void cSwitchWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Release(event->pos());
}

void cSwitchWidget::resizeEvent(QResizeEvent *event)
{
    cSwitchControlWidget::resizeEvent(event);
    PlaceLabel();
    // Pending images are made even though none exist yet; ResizeSwitchImages would skip them, as
    // it only replaces a set already present.
    if (mImagesPending)
    {
        mImagesPending = false;
        CreateSwitchImages();
    }
    else
    {
        ResizeSwitchImages();
    }
}

void cSwitchWidget::changeEvent(QEvent *event)
{
    cSwitchControlWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
    {
        UpdateLabel();
        Repaint();
    }
}

void cSwitchWidget::paintEvent(QPaintEvent *)
{
    // Only the button is left out; the label is a child widget and paints itself.
    if (mTransparent)
        return;
    if (mSwitchImages != nullptr)
    {
        // Disabled outranks pressed, so a button disabled while held shows its disabled image.
        const int display = !isEnabled() ? cSwitchImages::eDisplayDisabled
                            : mPressed   ? cSwitchImages::eDisplayDown
                                         : cSwitchImages::eDisplayUp;
        mSwitchImages->Paint(this, mDisplayState, display, mTopOffset, mRightOffset, mBottomOffset, mLeftOffset,
                             mRotateVertically);
        return;
    }
    QPainter painter(this);
    PaintByHand(painter);
}

// Builds the button in a pixmap of its own, so that the disabled tint and the pressed shrink apply
// to the finished picture, then draws it at the left and top offsets.
void cSwitchWidget::PaintByHand(QPainter &painter)
{
    const int w = width() - mLeftOffset - mRightOffset;
    const int h = height() - mTopOffset - mBottomOffset;
    if (w < 3 || h < 3)
        return;
    const bool on = mDisplayState != 0;
    QColor base;
    QLinearGradient body;
    if (on)
    {
        base = QColor(255, 255, 255, 190);
        body = QLinearGradient(0, 0, w - 1, h - 1);
        QColor top = mManualOnColour;
        top.setAlpha(255);
        body.setColorAt(0, top);
        // darker(200) halves the brightness, so the on body runs from the full colour to half of
        // it. The off body uses 450 and 500, about 22 and 20 per cent.
        body.setColorAt(1, mManualOnColour.darker(200));
    }
    else
    {
        base = QColor(0, 0, 0);
        body = QLinearGradient((w - 1) / 2, 0, (w - 1) / 2, h - 1);
        QColor top = mManualOnColour.darker(450);
        top.setAlpha(128);
        body.setColorAt(0, top);
        body.setColorAt(1, mManualOnColour.darker(500));
    }
    QLinearGradient highlight((w - 1) / 2, 0, (w - 1) / 2, h / 2);
    highlight.setColorAt(0, QColor(255, 255, 255, 180));
    highlight.setColorAt(1, QColor(255, 255, 255, 90));
    const int radius = (h - 1) / 5;
    QPainterPath shape;
    // The inset of 1.5 is half the 3 pixel pen, which keeps the outline inside the pixmap. For w =
    // 40 the pixmap is 39 wide, the shape spans 1.5 to 37.5 and the outline ends at 39.
    shape.addRoundedRect(QRectF(1.5, 1.5, w - 1 - 3, h - 1 - 3), radius, radius);

    QPixmap button(w - 1, h - 1);
    button.fill(Qt::transparent);
    {
        QPainter buttonPainter(&button);
        buttonPainter.setRenderHint(QPainter::Antialiasing);
        buttonPainter.fillPath(shape, base);
        buttonPainter.setPen(QPen(QColor(0, 0, 0), 3.0));
        buttonPainter.setBrush(body);
        buttonPainter.drawPath(shape);
        buttonPainter.fillPath(shape, highlight);
    }
    QPixmap result = button;
    if (!isEnabled())
    {
        QPixmap tint = button;
        {
            QPainter tintPainter(&tint);
            // SourceIn keeps the grey only where the button has pixels, so the transparent corners
            // stay clear.
            tintPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tintPainter.fillRect(tint.rect(), QColor(50, 50, 50, 180));
        }
        QPainter overlay(&result);
        overlay.drawPixmap(0, 0, tint);
    }
    else if (mPressed)
    {
        // The pressed look is the same picture at 95 per cent, centred: 39 x 19 becomes 37 x 18,
        // drawn at (1, 0).
        const QSize scaled(int(std::lround(button.width() * 0.95)), int(std::lround(button.height() * 0.95)));
        QPixmap pressed(button.size());
        pressed.fill(Qt::transparent);
        {
            QPainter pressedPainter(&pressed);
            pressedPainter.setRenderHint(QPainter::SmoothPixmapTransform);
            pressedPainter.drawPixmap(QRect(QPoint((button.width() - scaled.width()) / 2,
                                                   (button.height() - scaled.height()) / 2),
                                            scaled),
                                      button);
        }
        result = pressed;
    }
    painter.drawPixmap(mLeftOffset, mTopOffset, result);
}
