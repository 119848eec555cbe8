/*
 * Translates between a control's state and the switch value on the network. ReadSwitch supplies
 * the value to send and WriteSwitch stores a received one; without a control, the state lives in
 * mOwnState. A received value above the last state is kept aside, and ReadSwitch returns it in
 * place of the shown state until the state changes or ForgetKeptValue drops it. The visibility
 * driver at the end just passes received values on to its manager.
 */
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"

#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "QtGUIComponents/Widgets/UserControl.h"

cSwitchWidgetDriver::cSwitchWidgetDriver(cSwitchControl *control, const char *name)
    : cSwitchWidgetDriver(name, control, nullptr)
{
}

cSwitchWidgetDriver::cSwitchWidgetDriver(const char *name, cSwitchControl *control, QObject *parent)
    : QObject(parent), cSwitchBaseDriver(name, true), mControl(control)
{
    if (mControl != nullptr && name != nullptr)
        mControl->SetName(name);
    // Without a control, SetSwitchValue itself wakes the net object, so no polling is needed; with
    // one, that depends on whether it accepts this driver as watcher.
    mWatching = mControl == nullptr || mControl->mCurrentState.SetWatcher(this);
}

cSwitchWidgetDriver::~cSwitchWidgetDriver()
{
    if (mWatching && mControl != nullptr)
        mControl->mCurrentState.SetWatcher(nullptr);
}

UBYTE cSwitchWidgetDriver::ControlState() const
{
    return mControl != nullptr ? mControl->mCurrentState : mOwnState.load();
}

UBYTE cSwitchWidgetDriver::ReadSwitch()
{
    const UBYTE state = ControlState();
    const int kept = mKeptValue.load();
    if (kept == NOT_KEPT)
        return state;
    if (int(state) == mLastState.load())
    {
        mShowingPending = false;
        return UBYTE(kept);
    }
    // With last state 2 and shown state 0, a received 5 sets the control to 2. Reads give 5 while
    // the control still shows 0 and once it shows 2; a later change to 1 drops the 5 and reads as
    // 1.
    if (mShowingPending && state == mStateBeforeKept)
        return UBYTE(kept);
    mKeptValue = NOT_KEPT;
    return state;
}

void cSwitchWidgetDriver::ForgetKeptValue()
{
    if (mKeptValue.exchange(NOT_KEPT) != NOT_KEPT)
        WakeAudioObject();
}

void cSwitchWidgetDriver::WriteSwitch(UBYTE value)
{
    const UBYTE previous = ControlState();
    const int last = mLastState.load();
    if (last != NOT_KEPT && int(value) > last)
    {
        mStateBeforeKept = previous;
        mShowingPending = true;
        mKeptValue = value;
        value = UBYTE(last);
    }
    else
    {
        mKeptValue = NOT_KEPT;
    }
    SetSwitchValue(value);
    emit Pressed(value);
    if (value != previous)
        emit StateChanged(value);
}

void cSwitchWidgetDriver::SetSwitchValue(UBYTE value)
{
    if (mControl != nullptr)
    {
        mControl->SetState(value);
    }
    else
    {
        mOwnState = value;
        WakeAudioObject();
    }
}

cUserControlVisibilityDriver::cUserControlVisibilityDriver(cUserControlVisibilityManagerInterface *manager,
                                                           const char *name)
    // Not ticked: it only receives, and a tick would send its constant 0
    // back after every non-zero state it was given.
    : cSwitchBaseDriver(name, false), mManager(manager)
{
    if (mManager != nullptr && name != nullptr)
        mManager->setObjectName(QString::fromLatin1(name));
}

void cUserControlVisibilityDriver::WriteSwitch(UBYTE value)
{
    if (mManager != nullptr)
        mManager->SetState(value);
}
