/*
 * Turns screen-select switch presses into one current screen area, and reports that area to the
 * dialog and the switch LEDs. A press arrives as a message from the surface or as a call from the
 * screen, and both take the same path, which ends in a queued request, so the change itself runs
 * in this object's own thread. The LED sender looks up the stored state, so the old LED must go
 * off before a new state is stored and the new one on after it. A tick counter runs beside this
 * and turns a long press into a second action.
 */
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

namespace TFTSwitchRotaryManagerDetail
{
namespace Shell = TouchScreenShellProtocol;
} // namespace TFTSwitchRotaryManagerDetail

// A null dialog is accepted: the type then counts as unified and state changes are not forwarded
// to a dialog.
cTFTSwitchRotaryManager::cTFTSwitchRotaryManager(cUserInterfaceDialog *dialog, const std::string &surfacePrefix)
    : QObject(nullptr),
      cNetObject(TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME,
                 TouchScreenShellProtocol::TFT_SWITCH_ROTARY_PARAMETERS, true, false),
      mDialog(dialog), mTouchScreenType(dialog != nullptr ? dialog->GetTouchScreenType() : TOUCHSCREEN_UNIFIED),
      mSurfacePrefix(surfacePrefix)
{
    // Queued because presses and ticks can emit this on the dispatch thread, while SetTFTState
    // must run on the GUI thread.
    connect(this, &cTFTSwitchRotaryManager::RequestTFTStateChange, this, &cTFTSwitchRotaryManager::SetTFTState,
            Qt::QueuedConnection);
    if (dialog != nullptr)
        connect(this, &cTFTSwitchRotaryManager::TFTSwitchStateChanged, dialog,
                &cUserInterfaceDialog::TFTSwitchStateChanged, Qt::QueuedConnection);
    CreateAssignments();
    connect(this, &cTFTSwitchRotaryManager::SetupTimerOnEventThread, this, &cTFTSwitchRotaryManager::SetupTimer,
            Qt::QueuedConnection);
}

cTFTSwitchRotaryManager::~cTFTSwitchRotaryManager() = default;

void cTFTSwitchRotaryManager::SwitchOffLED()
{
    // The lock spans the registration check and the send. SendLEDMessage takes it again inside, so
    // this relies on the lock nesting within one thread.
    cSyscallPollLocker lock;
    if (IsRegistered() && GetTFTState() != TFT_SWITCH_NONE)
        SendLEDMessage(0);
}

void cTFTSwitchRotaryManager::CreateAssignments()
{
    using namespace TFTSwitchRotaryManagerDetail;
    // The loop index is both the state number and the offset of the parameter, which lets
    // EntrypointMessage get the state back by subtraction.
    for (int state = 0; state < Shell::NUMBER_OF_SURFACE_SWITCHES; ++state)
    {
        // A settings screen has no processing area.
        if (state == TFT_SWITCH_PROCESSING && mTouchScreenType != TOUCHSCREEN_UNIFIED)
            continue;
        RequestParameterLink(mSurfacePrefix + Shell::SURFACE_SWITCH_NAMES[state], PARAMETER_BASE, GetName(),
                             UWORD(Shell::P_TFT_SWITCH_FIRST + state), false, false);
    }
    for (int state = 0; state < Shell::NUMBER_OF_SURFACE_SWITCHES; ++state)
        RequestParameterLink(GetName(), UWORD(Shell::P_TFT_LED_FIRST + state),
                             mSurfacePrefix + Shell::SURFACE_LED_NAMES[state], PARAMETER_BASE, true, false);
    RequestParameterLink(GetName(), Shell::P_TFT_CHANNEL_SELECT, mSurfacePrefix + BankSwitcherProtocol::OBJECT_NAME,
                         BankSwitcherProtocol::PARAM_SELECTED_CHANNEL, false, false);
}

UWORD cTFTSwitchRotaryManager::GetLEDMethod(int state)
{
    // States outside this range, TFT_SWITCH_NONE among them, fall through to the first LED.
    // Callers therefore test for TFT_SWITCH_NONE before they send.
    if (state >= TFT_SWITCH_METERS && state <= TFT_SWITCH_RTA2)
        return UWORD(TouchScreenShellProtocol::P_TFT_LED_FIRST + state);
    return TouchScreenShellProtocol::P_TFT_LED_FIRST;
}

void cTFTSwitchRotaryManager::SendLEDMessage(unsigned char on)
{
    cSyscallPollLocker lock;
    cJTNetMessage message(1);
    message.SetDataBufferUBYTE(on, 0);
    Publish(GetLEDMethod(GetTFTState()), message);
}

void cTFTSwitchRotaryManager::DeselectChannel()
{
    cSyscallPollLocker lock;
    cJTNetMessage message(TouchScreenShellProtocol::TFT_CHANNEL_SELECT_LENGTH);
    for (int i = 0; i < TouchScreenShellProtocol::TFT_CHANNEL_SELECT_LENGTH; ++i)
        message.SetDataBufferUBYTE(0, i);
    Publish(TouchScreenShellProtocol::P_TFT_CHANNEL_SELECT, message);
}

void cTFTSwitchRotaryManager::SetTFTState(int state)
{
    // TFT_SWITCH_NONE is the upper bound and is itself accepted. Refusing before any LED message
    // leaves the current area and its LED as they were.
    if (state < 0 || state > TFT_SWITCH_NONE)
    {
        ERR_TRACE("TFT switch state %d out of range", state);
        return;
    }
    if (state == TFT_SWITCH_PROCESSING && mTouchScreenType == TOUCHSCREEN_SETTINGS)
        return;
    // Must come before the store below, since SendLEDMessage picks the LED from the stored state.
    const int previous = mTFTState.load();
    if (previous != TFT_SWITCH_NONE)
        SendLEDMessage(0);
    // The current area's switch was pressed again. On a unified screen in state 3, another 3 turns
    // LED 3 off, stores TFT_SWITCH_PROCESSING and lights that LED. Pressing processing while it is
    // current keeps the state but clears the channel selection.
    if (state == previous)
    {
        if (state == TFT_SWITCH_PROCESSING)
            DeselectChannel();
        else if (mTouchScreenType == TOUCHSCREEN_SETTINGS)
            state = TFT_SWITCH_NONE;
        else if (mTouchScreenType == TOUCHSCREEN_UNIFIED)
            state = TFT_SWITCH_PROCESSING;
    }
    mTFTState.store(state);
    emit TFTSwitchStateChanged(state);
    if (state != TFT_SWITCH_NONE)
        SendLEDMessage(1);
}

// Unlike SetTFTState this never toggles, so calling it when the home screen is already showing
// leaves the state there.
void cTFTSwitchRotaryManager::ShowHomeScreen()
{
    const int previous = mTFTState.load();
    if (mTouchScreenType == TOUCHSCREEN_SETTINGS)
    {
        if (previous != TFT_SWITCH_NONE)
            SendLEDMessage(0);
        mTFTState.store(TFT_SWITCH_NONE);
        emit TFTSwitchStateChanged(TFT_SWITCH_NONE);
        return;
    }
    if (mTouchScreenType != TOUCHSCREEN_UNIFIED)
        return;
    if (previous != TFT_SWITCH_NONE)
    {
        SendLEDMessage(0);
        if (previous == TFT_SWITCH_PROCESSING)
            DeselectChannel();
    }
    mTFTState.store(TFT_SWITCH_PROCESSING);
    emit TFTSwitchStateChanged(TFT_SWITCH_PROCESSING);
    SendLEDMessage(1);
    // With no channel selected the processing area shows the home form.
    DeselectChannel();
}

void cTFTSwitchRotaryManager::PressState(int state)
{
    // A press of a different switch also ends a running Setup Surface hold, because the flag is
    // overwritten on each press.
    mSetupHeld.store(state == TFT_SWITCH_SETUP_SURFACE);
    if (state == TFT_SWITCH_SETUP_SURFACE)
        mSetupHoldTicks.store(0);
    emit RequestTFTStateChange(state);
}

void cTFTSwitchRotaryManager::TFTSwitchChangedFromUI(int state, bool pressed)
{
    if (pressed)
    {
        PressState(state);
        return;
    }
    // Releases never change the state. Only that of Setup Surface matters, and the exchange resets
    // the count just when a hold was still running.
    if (state == TFT_SWITCH_SETUP_SURFACE && mSetupHeld.exchange(false))
        mSetupHoldTicks.store(0);
}

void cTFTSwitchRotaryManager::TFTSwitchPressed(eTFTSwitchStates state, unsigned char pressed)
{
    TFTSwitchChangedFromUI(state, pressed != 0);
}

void cTFTSwitchRotaryManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace TFTSwitchRotaryManagerDetail;
    if (message.mMethod < Shell::P_TFT_SWITCH_FIRST || message.mMethod > Shell::P_TFT_SWITCH_LAST)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before byte 0 is read below, as an empty message has no pressed flag.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty screen-select switch message to 0x%04x dropped", unsigned(message.mMethod));
        return;
    }
    const int state = message.mMethod - Shell::P_TFT_SWITCH_FIRST;
    TFTSwitchChangedFromUI(state, message.GetDataBufferUBYTE(0) != 0);
}

void cTFTSwitchRotaryManager::ActionTick()
{
    if (!mSetupHeld.load())
        return;
    // fetch_add returns the old count, so adding 1 gives the number of this tick. With a limit of
    // 10, ticks 1 to 9 would return here and the tenth would go on.
    if (mSetupHoldTicks.fetch_add(1) + 1 < TouchScreenShellProtocol::SETUP_SURFACE_HOLD_TICKS)
        return;
    // Ending the hold here makes the action happen once per press, however long the switch stays
    // down.
    mSetupHeld.store(false);
    mSetupHoldTicks.store(0);
    // If Setup Surface was already showing, the press that began the hold toggled it away, so it
    // is requested again. Both signals are queued to this object, so the state change is handled
    // before the brightness page opens.
    if (GetTFTState() != TFT_SWITCH_SETUP_SURFACE)
        emit RequestTFTStateChange(TFT_SWITCH_SETUP_SURFACE);
    emit SetupTimerOnEventThread();
}

void cTFTSwitchRotaryManager::SetupTimer()
{
    if (mDialog != nullptr)
        mDialog->OpenBrightnessPage();
}

// Gives a newly linked object its starting value, since it has missed earlier changes. With state
// 2, the LED at offset 2 is sent 1 and the others 0. Parameters other than the state and the LEDs
// are left to the base class.
void cTFTSwitchRotaryManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    using namespace TFTSwitchRotaryManagerDetail;
    const int state = GetTFTState();
    UBYTE value = 0;
    if (sourceMethod == Shell::P_TFT_STATE)
        value = UBYTE(state);
    else if (sourceMethod >= Shell::P_TFT_LED_FIRST && sourceMethod <= Shell::P_TFT_LED_LAST)
        value = sourceMethod == Shell::P_TFT_LED_FIRST + state ? 1 : 0;
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cJTNetMessage reply(1);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = GetHandle();
    reply.mMethod = destinationMethod;
    reply.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(reply);
}
