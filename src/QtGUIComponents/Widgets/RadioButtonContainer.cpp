/*
 * Brings state writes, program calls and clicks together in SetSelectedButtonIndex, which checks
 * the range, asks the listener, switches the buttons and then emits the signals. Clicks arrive
 * through RadioButtonInteraction, which adds the user signals when the selection succeeds. The
 * inherited mCurrentState holds the selected position and may name one where no button stands.
 */
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QThread>

cRadioButtonContainer::cRadioButtonContainer(QObject *parent) : cSwitchControlObject(parent)
{
}

cRadioButtonContainer::~cRadioButtonContainer()
{
    SignalDeletion();
}

int cRadioButtonContainer::IndexOf(QWidget *button) const
{
    for (int i = 0; i < mButtons.size(); ++i)
        if (static_cast<QWidget *>(mButtons.at(i)) == button)
            return i;
    return -1;
}

void cRadioButtonContainer::AddButton(cSwitchWidget *button)
{
    // A button added twice would be connected twice and handle one click two times.
    if (button == nullptr || button->GetNumberOfStates() != 2 || mButtons.contains(button))
        return;
    button->SetRadioSwitch(true);
    button->SetMouseControlSuspended(true);
    mButtons.append(button);
    // The button that lands on the selected position is switched on: with state 0, the first one
    // added.
    if (mButtons.size() - 1 == mCurrentState)
        button->SetState(1);
    auto interaction = [this, button]() { RadioButtonInteraction(button); };
    if (button->IsPressActivated())
        connect(button, &cSwitchWidget::Pressed, this, interaction);
    else
        connect(button, &cSwitchWidget::Released, this, interaction);
}

void cRadioButtonContainer::RemoveButton(cSwitchWidget *button)
{
    if (!mButtons.contains(button))
        return;
    disconnect(button, nullptr, this, nullptr);
    mButtons.removeOne(button);
}

void cRadioButtonContainer::SetState(unsigned char state)
{
    // Drivers write on the dispatch thread; the buttons belong to the GUI
    // thread.
    if (QThread::currentThread() != thread())
    {
        // The queued call is dropped if the container is deleted first. The caller gets no result,
        // so it does not learn of a refusal.
        QMetaObject::invokeMethod(
            this, [this, state]() { SetSelectedButtonIndex(state); }, Qt::QueuedConnection);
        return;
    }
    SetSelectedButtonIndex(state);
}

bool cRadioButtonContainer::SetSelectedButtonIndex(UBYTE Index)
{
    const bool outOfRange = Index >= mButtons.size();
    if (outOfRange)
        ERR_TRACE("Index %d out of range. Number of buttons is %d", int(Index), int(mButtons.size()));
    // Asking for the selection in force is no change, whether or not a button
    // stands at it yet (a driver's first write before the buttons are added).
    if (Index == mCurrentState)
        return true;
    // Nothing to switch on: the state stays as it is.
    if (outOfRange)
        return false;
    // Asked before any button is touched, so a refusal leaves the group as it was.
    if (mListener != nullptr && !mListener->CanChangeRadioButton())
    {
        mBlockedIndex = Index;
        return false;
    }
    for (cSwitchWidget *button : qAsConst(mButtons))
        button->SetState(0);
    cSwitchWidget *selected = mButtons.at(Index);
    selected->SetState(1);
    // Stored before the signals, so that a slot calling GetSelectedButton gets the new button.
    mCurrentState = Index;
    emit SelectedIndexChanged(Index);
    emit SelectedButtonChanged(selected);
    return true;
}

void cRadioButtonContainer::SetSelectedButton(cSwitchWidget *button)
{
    const int index = IndexOf(button);
    if (index < 0)
    {
        ERR_TRACE("Cannot set selected button to a button not in the radio container");
        return;
    }
    SetSelectedButtonIndex(UBYTE(index));
}

cSwitchWidget *cRadioButtonContainer::GetSelectedButton() const
{
    return mCurrentState < mButtons.size() ? mButtons.at(mCurrentState) : nullptr;
}

void cRadioButtonContainer::RadioButtonInteraction(QWidget *Button)
{
    const int index = IndexOf(Button);
    if (index < 0)
    {
        ERR_TRACE("Unknown button linked to radio button container");
        return;
    }
    // SetSelectedButtonIndex returns early for the index in force without touching the buttons, so
    // the selected one is set on again here in case the click changed it.
    if (index == mCurrentState)
        mButtons.at(index)->SetState(1);
    // Also true for the index in force, so a click on the selected button still emits the user
    // signals.
    if (!SetSelectedButtonIndex(UBYTE(index)))
        return;
    emit UserButtonSelection(UBYTE(mCurrentState));
    emit UserButtonSelection(mButtons.at(index));
}

void cRadioButtonContainer::PerformBlockedButtonChange()
{
    if (mBlockedIndex == -1)
    {
        ERR_TRACE("PerformBlockedButtonChange when button change was not blocked");
        return;
    }
    // The blocked index is cleared afterwards whatever the listener answers, so the listener has
    // to be ready to agree before this call.
    SetSelectedButtonIndex(UBYTE(mBlockedIndex & 0xff));
    mBlockedIndex = -1;
}
