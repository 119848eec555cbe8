/*
 * Holds a switch's state as a control position: the current state is worked out from mPosition
 * through the state map whenever it is needed. Touches arrive through BeginGesture and EndGesture
 * and move the switch by SetState, while a driver's values arrive through UpdateToPos. Both routes
 * meet in StateChanged, which refreshes the label, emits the signal and asks for a paint. The
 * label is optional and comes into being with the first SetFonts.
 */
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QEvent>
#include <QMouseEvent>

namespace UserControlSwitchDetail
{
UBYTE StatesOf(const cSwitchImages *images)
{
    // The cast to UBYTE would wrap a large count, 300 to 44 for instance, so the count is held to
    // 1..255 first. Without images the switch starts with a single state.
    const int states = images != nullptr ? images->GetNumberOfStates() : 1;
    return UBYTE(states < 1 ? 1 : (states > 255 ? 255 : states));
}
} // namespace UserControlSwitchDetail

cUserControlSwitch::cUserControlSwitch(cSwitchImages *images, cControlData::ExternalControlFlags flags, QWidget *parent)
    : cUserControl(int(flags), parent), cStateMapable(UserControlSwitchDetail::StatesOf(images)), mImages(images)
{
    // Makes TakesTouches() hold even while mouse control is suspended.
    SetMouseControlForced(true);
    mPosition.store(0.0f);
}

cUserControlSwitch::cUserControlSwitch(UBYTE numberOfStates, cControlData::ExternalControlFlags flags, QWidget *parent)
    : cUserControl(int(flags), parent), cStateMapable(numberOfStates < 1 ? 1 : numberOfStates)
{
    SetMouseControlForced(true);
    mPosition.store(0.0f);
}

// Signalled while the object is still a whole switch; its members and bases are destroyed after
// this body.
cUserControlSwitch::~cUserControlSwitch() { SignalDeletion(); }

void cUserControlSwitch::SetSwitchImages(cSwitchImages *images)
{
    // Swaps the pictures only: the number of states does not follow the new set.
    mImages = images;
    Repaint();
}

UBYTE cUserControlSwitch::NextState() const
{
    const UWORD states = GetNumberOfStateMapStates();
    // The sum is an int, so state 255 does not wrap before the modulo. With three states the order
    // is 0, 1, 2, 0.
    return states == 0 ? 0 : UBYTE((GetCurrentState() + 1) % states);
}

void cUserControlSwitch::SetState(UBYTE State)
{
    // Setting the state already shown emits nothing, which is what ends the exchange between two
    // switches that set each other.
    if (State == GetCurrentState())
        return;
    if (State >= GetNumberOfStateMapStates())
    {
        ERR_TRACE("SwitchValue out of range (%d)", int(State));
        return;
    }
    mPosition.store(GetStatePosition(State));
    StateChanged();
}

void cUserControlSwitch::AdvanceState()
{
    if (GetNumberOfStateMapStates() > 1)
        SetState(NextState());
}

void cUserControlSwitch::UpdateToPos(float position)
{
    // The position is stored at once on the caller's thread, but StateChanged runs directly only
    // on the GUI thread and is queued from elsewhere. It reads the state when it runs, so a quick
    // 0, 1, 0 from a driver can report state 0 twice. A move within one state is stored without a
    // signal.
    const UBYTE before = GetCurrentState();
    mPosition.store(position);
    if (GetCurrentState() != before)
        QMetaObject::invokeMethod(this, [this] { StateChanged(); }, Qt::AutoConnection);
}

void cUserControlSwitch::StateChanged()
{
    UpdateLabel();
    emit StateChangedSignal(GetCurrentState());
    Repaint();
}

void cUserControlSwitch::Repaint()
{
    ++mRepaints;
    update();
}

void cUserControlSwitch::SetInverted(bool inverted)
{
    mInverted = inverted;
    UpdateLabel();
    update();
}

void cUserControlSwitch::SetOffsets(int top, int right, int bottom, int left)
{
    // QMargins takes left, top, right, bottom, unlike this method's own order.
    mOffsets = QMargins(left, top, right, bottom);
    update();
}

void cUserControlSwitch::SetOffsets(int horizontal, int vertical) { SetOffsets(vertical, horizontal, vertical, horizontal); }

void cUserControlSwitch::SetFonts(const sFontStyle &off, const sFontStyle &on) { SetFonts(off, on, off); }

void cUserControlSwitch::SetFonts(const sFontStyle &off, const sFontStyle &on, const sFontStyle &disabled)
{
    // The styles are kept by address, so they must outlive the switch.
    mOffFont = &off;
    mOnFont = &on;
    mDisabledFont = &disabled;
    if (mLabel == nullptr)
    {
        mLabel = new cTextDisplay(QString(), off, this);
        mLabel->setObjectName(QStringLiteral("SwitchLabel"));
        mLabel->SetAlignment(Qt::AlignCenter);
        // The label covers nearly the whole switch; mouse events have to pass through it to the
        // switch.
        mLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        SetLabelLocation();
    }
    UpdateLabel();
}

void cUserControlSwitch::SetLabelLocation()
{
    if (mLabel != nullptr)
        mLabel->setGeometry(2, 1, width() - 4, height() - 2);
}

void cUserControlSwitch::SetLabelText(const QString &off, const QString &on)
{
    if (mLabel == nullptr)
    {
        ERR_TRACE("Call to SetLabelText() for unconstructed label! (use SetFonts() initially). Using default styles "
                  "for now.");
        const cProjectFontManager *fonts = cProjectFontManager::Instance();
        SetFonts(fonts->Style(23), fonts->Style(67), fonts->Style(23));
    }
    mOffText = off;
    mOnText = on;
    UpdateLabel();
}

void cUserControlSwitch::UpdateLabel()
{
    if (mLabel == nullptr)
        return;
    // The text follows the state; only the artwork is inverted.
    const bool on = GetCurrentState() != 0;
    mLabel->SetText(on ? mOnText : mOffText);
    // The disabled font wins over on and off, though the text still follows the state. Any state
    // but 0 counts as on.
    const sFontStyle *style = !isEnabled() ? mDisabledFont : (on ? mOnFont : mOffFont);
    if (style != nullptr)
        mLabel->SetFontStyle(*style);
}

void cUserControlSwitch::Advance()
{
    if (GetNumberOfStateMapStates() < 2)
        return;
    // A radio switch that is on stays on; the group turns it off.
    if (mRadio && GetCurrentState() != 0)
        return;
    AdvanceState();
}

void cUserControlSwitch::BeginGesture(QPoint)
{
    // Touches reach a disabled switch by way of the gestures too.
    if (!isEnabled())
        return;
    if (TakesTouches())
    {
        mPressed = 1;
        // Momentary goes before press activation. With a single state the press sets 0, since
        // SetState would reject 1.
        if (mMomentary)
            SetState(1 < GetNumberOfStateMapStates() ? 1 : 0);
        else if (mPressActivated)
            Advance();
    }
    // Emitted even when the touch may not move the switch.
    emit Pressed();
    Repaint();
}

void cUserControlSwitch::EndGesture(QPoint point)
{
    if (!isEnabled())
        return;
    mPressed = 0;
    // A release well away from the switch is the finger leaving it.
    const QRect reach = rect().adjusted(-RELEASE_MARGIN, -RELEASE_MARGIN, RELEASE_MARGIN, RELEASE_MARGIN);
    // A 51 by 37 switch accepts releases from -20 to 70 across and from -20 to 56 down.
    const bool inside = reach.contains(point);
    if (TakesTouches())
    {
        // A momentary switch drops back wherever the finger lifts; one that latches on release
        // needs the release within reach.
        if (mMomentary)
            SetState(0);
        else if (!mPressActivated && inside)
            Advance();
    }
    if (inside)
        emit Released();
    Repaint();
}

void cUserControlSwitch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->pos());
}

void cUserControlSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->pos());
}

void cUserControlSwitch::paintEvent(QPaintEvent *)
{
    if (mImages == nullptr)
        return;
    PaintSwitch(mInverted ? NextState() : GetCurrentState());
}

// The disabled picture takes precedence over the pressed one.
void cUserControlSwitch::PaintSwitch(UBYTE state)
{
    // The shared painter smooths scaled artwork and traces a state the
    // images do not have.
    const int display = !isEnabled()    ? cSwitchImages::DISPLAY_STATE_DISABLED
                        : mPressed != 0 ? cSwitchImages::DISPLAY_STATE_DOWN
                                        : cSwitchImages::DISPLAY_STATE_UP;
    mImages->Paint(this, state, display, mOffsets.top(), mOffsets.right(), mOffsets.bottom(), mOffsets.left(), false);
}

void cUserControlSwitch::changeEvent(QEvent *event)
{
    cUserControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
    {
        UpdateLabel();
        Repaint();
    }
}

void cUserControlSwitch::resizeEvent(QResizeEvent *event)
{
    cUserControl::resizeEvent(event);
    SetLabelLocation();
}
