// The dialog's RTA areas, its notices over every area and the short cuts
// a channel selection takes to the FX screen.
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "TouchScreen/Core/HomeMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/RTAMenuHandler.h"
#include "TouchScreen/Forms/Home/GainShareNotification.h"
#include "TouchScreen/Forms/Home/NotificationWidget.h"
#include "TouchScreen/Forms/Home/SoloInPlaceNotification.h"
#include "TouchScreen/Forms/Metering/FXForm.h"

// A number other than 1 or 2 gives null, so callers must check. The members are returned as they
// are, so 1 and 2 can give null too.
cRTAMenuHandler *cUserInterfaceDialog::GetRTAMenuHandler(int screenNumber) const
{
    return screenNumber == 1 ? mRTA1 : screenNumber == 2 ? mRTA2 : nullptr;
}

// A second call leaves an existing solo or gain share notice alone, since both are made only while
// their member is null. DeleteNotifications nulls the members, so this can build them afresh
// afterwards.
void cUserInterfaceDialog::CreateNotifications()
{
    CreateVirtualSoundCheckNotification();
    if (mSoloInPlace == nullptr)
        mSoloInPlace = new cSoloInPlaceNotification(*this, nullptr);
    if (mGainShare == nullptr)
        mGainShare = new cGainShareNotification(*this, mLayout, this);
}

void cUserInterfaceDialog::CreateNotificationWidget()
{
    const int type = GetTouchScreenType();
    // Other screen types return here and keep a null member. An existing widget is kept, so a
    // repeated call makes no second one.
    if (mNotificationWidget != nullptr || (type != TOUCHSCREEN_SETTINGS && type != TOUCHSCREEN_UNIFIED))
        return;
    mNotificationWidget = new cNotificationWidget(mLayout, this);
}

// Each member is nulled after its delete, because the create, suspend and resume methods take a
// non-null pointer to mean a live notice. Deleting a null member does nothing, so this can follow
// a partial creation or an earlier deletion.
void cUserInterfaceDialog::DeleteNotifications()
{
    // The widget and the banner take themselves off the layout, which is
    // still there.
    delete mNotificationWidget;
    mNotificationWidget = nullptr;
    delete mVirtualSoundCheck;
    mVirtualSoundCheck = nullptr;
    delete mSoloInPlace;
    mSoloInPlace = nullptr;
    delete mGainShare;
    mGainShare = nullptr;
}

void cUserInterfaceDialog::SuspendNotifications()
{
    if (mVirtualSoundCheck != nullptr)
        mVirtualSoundCheck->Suspend();
    if (mGainShare != nullptr)
        mGainShare->Suspend();
}

void cUserInterfaceDialog::ResumeNotifications()
{
    if (mVirtualSoundCheck != nullptr)
        mVirtualSoundCheck->Resume();
    if (mGainShare != nullptr)
        mGainShare->Resume();
}

// Shows the current form of the handler in charge again, for use after a channel change. It acts
// only while the present state belongs to the home or the processing handler; in other states the
// forms stay untouched.
void cUserInterfaceDialog::SwapHomeAndProcessingForChannel()
{
    if (GetTouchScreenType() == TOUCHSCREEN_SETTINGS)
        return;
    cMenuHandlerBase *handler = GetMenuHandlerForState(mTFTState);
    if (handler == nullptr || (handler != mHome && handler != mProcessing))
        return;
    // A state with no entry counts as not full screen. Both positions are then cleared, so the
    // form comes back in just the one it had.
    const bool fullScreen = mFullScreen.value(mTFTState, false);
    HideForm(FORM_POSITION_FULL_SCREEN);
    HideForm(FORM_POSITION_MAIN);
    ShowForm(handler->GetCurrentForm(), fullScreen ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN);
}

void cUserInterfaceDialog::ShowFXShortcutForChannel(cChannel *channel)
{
    const int type = GetTouchScreenType();
    if (type != TOUCHSCREEN_SETTINGS && type != TOUCHSCREEN_UNIFIED && type != TOUCHSCREEN_EXTERNAL)
        return;
    if (channel == nullptr || mFX == nullptr)
        return;
    const bool send = channel->IsFXSend();
    if (!send && !channel->IsFXReturn())
        return;
    // The rack or the unit can be missing, and both end the short cut quietly. The unit must also
    // have the short cut enabled for the channel's own direction: a send channel tests
    // IsFXSendShort, a return channel IsFXReturnShort.
    cFXRack *rack = cUIManagerHolder::Instance()->GetFXRack();
    const UBYTE number = channel->GetFXUnitNumber();
    const cFXUnit *unit = rack != nullptr ? rack->GetFXUnit(number) : nullptr;
    if (unit == nullptr || !(send ? unit->IsFXSendShort() : unit->IsFXReturnShort()))
        return;
    cFormHolder *holder = mFX->GetCurrentForm();
    cFXForm *form = mFX->GetFXForm();
    if (holder == nullptr || form == nullptr)
        return;
    // The second argument tells the form whether its holder is already the main one, so it has to
    // be worked out before SetFormPosition below.
    form->FXUnitSelected(number, holder == mFormHolders[FORM_POSITION_MAIN]);
    // A Qt widget without a parent would open as a window of its own, so the holder gets one
    // before it can be shown.
    if (holder->parentWidget() == nullptr)
        holder->setParent(mMainWidget != nullptr ? mMainWidget : this);
    SetFormPosition(holder, FORM_POSITION_MAIN);
    // In any state but FX the holder is only prepared: it has the unit and the position, but stays
    // hidden.
    holder->setVisible(mTFTState == TFT_SWITCH_FX);
}
