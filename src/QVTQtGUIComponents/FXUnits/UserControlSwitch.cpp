#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QMouseEvent>
#include <QPainter>

namespace UserControlSwitchDetail
{
UBYTE StatesOf(const cSwitchImages *images)
{
    const int states = images != nullptr ? images->GetNumberOfStates() : 1;
    return UBYTE(states < 1 ? 1 : (states > 255 ? 255 : states));
}
} // namespace UserControlSwitchDetail

cUserControlSwitch::cUserControlSwitch(cSwitchImages *images, cControlData::ExternalControlFlags flags, QWidget *parent)
    : cUserControl(int(flags), parent), cStateMapable(UserControlSwitchDetail::StatesOf(images)), mImages(images)
{
    SetMouseControlForced(true);
    mPosition.store(0.0f);
}

cUserControlSwitch::cUserControlSwitch(UBYTE numberOfStates, cControlData::ExternalControlFlags flags, QWidget *parent)
    : cUserControl(int(flags), parent), cStateMapable(numberOfStates < 1 ? 1 : numberOfStates)
{
    SetMouseControlForced(true);
    mPosition.store(0.0f);
}

cUserControlSwitch::~cUserControlSwitch() { SignalDeletion(); }

void cUserControlSwitch::SetSwitchImages(cSwitchImages *images)
{
    mImages = images;
    update();
}

UBYTE cUserControlSwitch::NextState() const
{
    const UWORD states = GetNumberOfStateMapStates();
    return states == 0 ? 0 : UBYTE((GetCurrentState() + 1) % states);
}

void cUserControlSwitch::SetState(UBYTE State)
{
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
    const UBYTE before = GetCurrentState();
    mPosition.store(position);
    if (GetCurrentState() != before)
        QMetaObject::invokeMethod(this, [this] { StateChanged(); }, Qt::AutoConnection);
}

void cUserControlSwitch::StateChanged()
{
    emit StateChangedSignal(GetCurrentState());
    update();
}

void cUserControlSwitch::BeginGesture(QPoint)
{
    mPressed = 1;
    emit Pressed();
    if (mPressActivated && !mMomentary)
        AdvanceState();
    update();
}

void cUserControlSwitch::EndGesture(QPoint)
{
    mPressed = 0;
    emit Released();
    if (!mPressActivated && !mMomentary)
        AdvanceState();
    update();
}

void cUserControlSwitch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        BeginGesture(event->pos());
}

void cUserControlSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        EndGesture(event->pos());
}

void cUserControlSwitch::paintEvent(QPaintEvent *)
{
    if (mImages == nullptr)
        return;
    const UBYTE state = GetCurrentState();
    const QImage image = !isEnabled() ? mImages->GetDisabledPixmap(state)
                         : mPressed != 0 ? mImages->GetDownPixmap(state)
                                         : mImages->GetUpPixmap(state);
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), image);
}
