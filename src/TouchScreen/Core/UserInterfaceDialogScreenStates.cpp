// The dialog's screen states: the forms at their positions, the area of
// each TFT switch state, the page inside an area, full screen, held
// transitions, the processing screen's short cuts, the surface lock and
// the channel selection the screens follow.
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/HelpViewer.h"
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/HomeMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/RTAMenuHandler.h"
#include "TouchScreen/Core/ScreenStateNetObject.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/UtilitySetupMenuHandler.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

// Swaps forms in and out of a fixed set of screen positions, and picks which form belongs there
// from the TFT switch state, the page requested and the current channel. A switch state is mapped
// to a menu handler, whose current form then goes through ShowForm into the main or the full
// screen position. Two flags defer work: blocked transitions keep the newest switch state for
// replay, and a locked surface keeps the newest channel request until unlock. Once communications
// are lost, ShowForm, HideForm and ChangeChannel do nothing.
void cUserInterfaceDialog::ShowForm(cFormHolder *holder, eFormPosition position)
{
    // The position indexes mFormHolders below, so it is range checked here. A null holder returns
    // before anything is hidden, which leaves the form on display in place.
    if (mCommsLost || holder == nullptr || position < 0 || position >= NUMBER_OF_FORM_POSITIONS)
        return;
    cFormHolder *shown = mFormHolders[size_t(position)];
    // This also runs when the holder is already the one at this position: it is told to hide,
    // hidden, then told to show again.
    if (shown != nullptr)
    {
        shown->AboutToHideForm();
        shown->hide();
    }
    if (mHelpViewer != nullptr)
        mHelpViewer->Hide();
    // A widget without a parent would open as a window of its own. Once parented, Qt also deletes
    // the holder along with that parent.
    if (holder->parentWidget() == nullptr)
        holder->setParent(mMainWidget != nullptr ? mMainWidget : this);
    mFormHolders[size_t(position)] = holder;
    SetFormPosition(holder, position);
    if (mVirtualSoundCheck != nullptr)
        mVirtualSoundCheck->SetFullScreenPosition(position == FORM_POSITION_FULL_SCREEN);
    holder->AboutToShowForm();
    holder->show();
    // Positions overlap, so the form shown last has to be lifted above its siblings.
    holder->raise();
}

// Hides the form but leaves its holder registered at the position. GetFormAt and the help path
// therefore still see a hidden form, until ShowForm replaces it or ClearUI empties the array.
void cUserInterfaceDialog::HideForm(eFormPosition position)
{
    if (mCommsLost || position < 0 || position >= NUMBER_OF_FORM_POSITIONS)
        return;
    cFormHolder *shown = mFormHolders[size_t(position)];
    if (shown != nullptr)
    {
        shown->AboutToHideForm();
        shown->hide();
    }
    if (mHelpViewer != nullptr)
        mHelpViewer->Hide();
}

cFormHolder *cUserInterfaceDialog::GetFormAt(eFormPosition position) const
{
    if (position < 0 || position >= NUMBER_OF_FORM_POSITIONS)
        return nullptr;
    return mFormHolders[size_t(position)];
}

void cUserInterfaceDialog::SetFormPosition(QWidget *widget, eFormPosition position)
{
    // Unscaled top left corners, indexed by eFormPosition: the order of the entries must follow
    // the enum.
    static const QPoint POINTS[NUMBER_OF_FORM_POSITIONS] = {{0, 0},   {912, 0}, {912, 59}, {0, 605},
                                                            {0, 59},  {117, 0}, {0, 0}};
    if (widget == nullptr)
        return;
    if (position < 0 || position >= NUMBER_OF_FORM_POSITIONS)
    {
        ERR_TRACE("Unhandled SetFormPosition");
        return;
    }
    // The full screen point is used as it stands, without the scaling factor.
    if (position == FORM_POSITION_FULL_SCREEN)
    {
        widget->move(POINTS[position]);
        return;
    }
    const double factor = cScreenScaling::GetScalingFactor();
    // The casts drop the fraction: with a factor of 0.5, the point (912, 59) becomes (456, 29).
    widget->move(int(POINTS[position].x() * factor), int(POINTS[position].y() * factor));
}

// Picks the handler for a switch state. The result is null for a state not listed, and also for a
// handler that is itself null, so callers have to check it.
cMenuHandlerBase *cUserInterfaceDialog::GetMenuHandlerForState(int state) const
{
    const bool processingScreen = GetTouchScreenType() == TOUCHSCREEN_PROCESSING;
    switch (state)
    {
    case TFT_SWITCH_PROCESSING:
        // Without a current channel there is nothing to process, so home stands in, except on the
        // dedicated processing screen, which keeps its processing form.
        if (mCurrentChannel != nullptr || processingScreen)
            return mProcessing;
        return mHome;
    case TFT_SWITCH_METERS:
        return mMetering;
    case TFT_SWITCH_FX:
        return mFX;
    case TFT_SWITCH_IO:
        return mOutputs;
    case TFT_SWITCH_SCENES:
        return mScenes;
    case TFT_SWITCH_GANGING:
        return mGanging;
    case TFT_SWITCH_SETUP_VODAZUV:
        return mVodazuvSetup;
    case TFT_SWITCH_SETUP_SURFACE:
        return mSurfaceSetup;
    case TFT_SWITCH_SETUP_UTILITY:
        return mUtilitySetup;
    case TFT_SWITCH_ROUTING:
        return mRouting;
    case TFT_SWITCH_RTA1:
        return mRTA1;
    case TFT_SWITCH_RTA2:
        return mRTA2;
    case TFT_SWITCH_NONE:
        // Null on the processing screen makes TFTSwitchStateChanged leave the forms there
        // untouched.
        return processingScreen ? nullptr : mHome;
    default:
        return nullptr;
    }
}

void cUserInterfaceDialog::TFTSwitchStateChanged(int state)
{
    // Only the newest state survives a hold: if states 2 and then 4 arrive while blocked, just 4
    // is replayed.
    if (mTransitionsBlocked)
    {
        mPendingTFTState = state;
        mTFTStatePending = true;
        return;
    }
    if (cMenuHandlerBase *handler = GetMenuHandlerForState(state))
    {
        const bool fullScreen = mFullScreen.value(state, false);
        // Both positions are cleared because ShowForm hides only the form at its own target.
        // Otherwise a full screen form could stay visible when the next area opens in the main
        // position.
        HideForm(FORM_POSITION_FULL_SCREEN);
        HideForm(FORM_POSITION_MAIN);
        ShowForm(handler->GetCurrentForm(), fullScreen ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN);
    }
    // Recorded even when no handler was found and the display did not change.
    mTFTState = state;
}

// Shows the state's form in the requested size at once, without checking for blocked transitions
// and without changing mTFTState. A state with no handler leaves both positions hidden.
void cUserInterfaceDialog::ShowFullscreen(int state, bool fullScreen)
{
    HideForm(FORM_POSITION_FULL_SCREEN);
    HideForm(FORM_POSITION_MAIN);
    cMenuHandlerBase *handler = nullptr;
    // Home is chosen directly here, since GetMenuHandlerForState would give null for this state on
    // the processing screen.
    if (state == TFT_SWITCH_NONE)
        handler = mHome;
    else if (state >= 0 && state < TFT_SWITCH_NONE)
        handler = GetMenuHandlerForState(state);
    if (handler != nullptr)
        ShowForm(handler->GetCurrentForm(), fullScreen ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN);
    mFullScreen.insert(state, fullScreen);
}

// Only remembers the choice; TFTSwitchStateChanged reads it the next time this state is entered.
void cUserInterfaceDialog::SetFullscreen(int state, bool fullScreen)
{
    mFullScreen.insert(state, fullScreen);
}

// Asks the manager rather than returning mTFTState, which lags behind while transitions are
// blocked.
int cUserInterfaceDialog::GetTFTState() const
{
    return mTFTManager != nullptr ? int(mTFTManager->GetTFTState()) : int(TFT_SWITCH_NONE);
}

void cUserInterfaceDialog::SetTFTState(int state)
{
    const int type = GetTouchScreenType();
    if (mTFTManager != nullptr && (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED))
        mTFTManager->SetTFTState(state);
}

void cUserInterfaceDialog::SetScreenState(int state)
{
    // A page requested while transitions are blocked is dropped, not kept for later as a switch
    // state is.
    if (!mTransitionsBlocked)
    {
        switch (state)
        {
        case SCREEN_STATE_SURFACE_USB_AUDIO:
        case SCREEN_STATE_SURFACE_DIMMER:
        case SCREEN_STATE_SURFACE_AUDIO_SYNC:
        case SCREEN_STATE_SURFACE_SOFT_KEYS:
        case SCREEN_STATE_SURFACE_SIP:
        case SCREEN_STATE_SURFACE_STRIP_ASSIGN:
            if (mSurfaceSetup != nullptr)
                mSurfaceSetup->SetScreenState(eScreenState(state));
            break;
        case SCREEN_STATE_UTILITY_EVENT_LOG:
        case SCREEN_STATE_UTILITY_ERROR_1:
        case SCREEN_STATE_UTILITY_ERROR_2:
        case SCREEN_STATE_UTILITY_ERROR_3:
            if (mUtilitySetup != nullptr)
                mUtilitySetup->SetScreenState(eScreenState(state));
            break;
        // Accepted as a valid request for no particular page, so it does not reach the trace
        // below.
        case SCREEN_STATE_NOTHING:
            break;
        case SCREEN_STATE_IO_USB_RECORD:
        case SCREEN_STATE_IO_USB_PLAYBACK:
        case SCREEN_STATE_IO_VIRTUAL_SOUND_CHECK:
            if (mOutputs != nullptr)
                mOutputs->SetScreenState(eScreenState(state));
            break;
        case SCREEN_STATE_SCENES_CUE_LIST:
        case SCREEN_STATE_SCENES_UPDATE:
        case SCREEN_STATE_SCENES_MANAGER:
            if (mScenes != nullptr)
                mScenes->SetScreenState(eScreenState(state));
            break;
        case SCREEN_STATE_RACK_AUDIO_SYNC:
            if (mVodazuvSetup != nullptr)
                mVodazuvSetup->SetScreenState(eScreenState(state));
            break;
        default:
            ERR_TRACE("Unknown screen state %d", state);
            return;
        }
    }
    // Stands outside the blocked check, so the brightness control is connected even when the page
    // change was dropped.
    if (state == SCREEN_STATE_SURFACE_DIMMER && mSurfaceSetup != nullptr)
        mSurfaceSetup->ConnectTFTBrightnessControl();
}

void cUserInterfaceDialog::OpenBrightnessPage()
{
    if (!mTransitionsBlocked && mSurfaceSetup != nullptr)
        mSurfaceSetup->SetScreenState(SCREEN_STATE_SURFACE_DIMMER);
    if (mSurfaceSetup != nullptr)
        mSurfaceSetup->ConnectTFTBrightnessControl();
}

void cUserInterfaceDialog::SetSettingsScreenState(int tftState, int screenState)
{
    if (mScreenStateObject == nullptr)
        return;
    cSyscallPollLocker lock;
    mScreenStateObject->SetScreenState(tftState, screenState);
}

// Switches the area first and the page second. On a screen that is neither settings nor unified
// the area part is ignored, but the page is still applied.
void cUserInterfaceDialog::ScreenRequestReceived(int tftState, int screenState)
{
    const int type = GetTouchScreenType();
    if (tftState != GetTFTState() && mTFTManager != nullptr &&
        (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED))
        mTFTManager->SetTFTState(tftState);
    SetScreenState(screenState);
}

// Holds are not counted: after two calls that disable, a single call that enables ends the hold. A
// call that changes nothing also skips detaching the external controller.
void cUserInterfaceDialog::DisableScreenTransition(bool disable, bool detachExternalController)
{
    if (disable == mTransitionsBlocked)
        return;
    mTransitionsBlocked = disable;
    if (detachExternalController && GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    // mTransitionsBlocked must already be false here, or TFTSwitchStateChanged would just store
    // the state again.
    if (!mTransitionsBlocked && mTFTStatePending)
    {
        mTFTStatePending = false;
        TFTSwitchStateChanged(mPendingTFTState);
    }
}

void cUserInterfaceDialog::SurfaceLockChanged(bool locked)
{
    if (locked == mSurfaceLocked)
        return;
    // Set before ChangeChannel is called at the end: on unlock the flag has to be clear for the
    // channel to get through.
    mSurfaceLocked = locked;
    if (locked)
    {
        // Re-applied on unlock.
        mLastRequestedChannel = mCurrentChannel;
        if (mSurfaceLock != nullptr)
            ShowForm(mSurfaceLock->GetCurrentForm(), FORM_POSITION_FULL_SCREEN);
        SuspendNotifications();
        return;
    }
    HideForm(FORM_POSITION_FULL_SCREEN);
    // HideForm does not touch the notification's placement, so it is reset here.
    if (mVirtualSoundCheck != nullptr)
        mVirtualSoundCheck->SetFullScreenPosition(false);
    ResumeNotifications();
    // Applies the last request made during the lock. If A was current at locking and B was
    // requested meanwhile, B is selected now; with no request, A is applied again.
    ChangeChannel(static_cast<cChannel *>(mLastRequestedChannel.data()));
}

void cUserInterfaceDialog::CopyPasteResetPendingChanged(eCopyPasteResetTask task)
{
    mCopyPasteResetPending = task != CPR_TASK_NONE;
}

void cUserInterfaceDialog::ShowHomeScreen()
{
    const int type = GetTouchScreenType();
    if (mTFTManager == nullptr || (type != TOUCHSCREEN_SETTINGS && type != TOUCHSCREEN_UNIFIED))
        return;
    mTFTManager->ShowHomeScreen();
}

void cUserInterfaceDialog::HardwareHomeSwitchPressed(bool pressed)
{
    if (pressed)
        ShowHomeScreen();
}

// Runs the handlers' forms through the main position one after another. Each ShowForm hides the
// one before, so the last handler in the list that has a form stays visible.
void cUserInterfaceDialog::ShowFullUI()
{
    for (cMenuHandlerBase *handler :
         std::initializer_list<cMenuHandlerBase *>{mProcessing, mVodazuvSetup, mSurfaceSetup, mUtilitySetup, mOutputs,
                                                   mHome, mMetering, mScenes, mGanging, mRouting, mRTA1, mRTA2,
                                                   mSurfaceLock})
        if (handler != nullptr)
            ShowForm(handler->GetCurrentForm(), FORM_POSITION_MAIN);
    CreateLoginUserInterface();
}

bool cUserInterfaceDialog::HasProcessingShortcuts(const QObject *channel) const
{
    const int type = GetTouchScreenType();
    return channel != nullptr && mProcessing != nullptr &&
           (type == TOUCHSCREEN_PROCESSING || type == TOUCHSCREEN_UNIFIED);
}

// Gives the form only while it is really on screen; isVisible is also false when a parent is
// hidden. The short cuts built on it then do nothing.
cProcessingForm *cUserInterfaceDialog::GetVisibleProcessingForm(const QObject *channel) const
{
    if (!HasProcessingShortcuts(channel))
        return nullptr;
    cProcessingForm *form = mProcessing->GetProcessingForm();
    return form != nullptr && form->isVisible() ? form : nullptr;
}

void cUserInterfaceDialog::ChangeProccessingTab(eProcessingState state)
{
    if (cProcessingForm *form = GetVisibleProcessingForm(mCurrentChannel))
        form->ChangeProccessingTab(state);
}

void cUserInterfaceDialog::TryToTFTConnectFilter(bool lpf)
{
    if (cProcessingForm *form = GetVisibleProcessingForm(mCurrentChannel))
        form->TryToTFTConnectFilter(lpf);
}

// Checks the channel passed in, not the current one, so it can act for a channel that is not
// selected.
void cUserInterfaceDialog::ForceProcessingMultiChannelTabForChannelType(cChannel *channel)
{
    if (cProcessingForm *form = GetVisibleProcessingForm(channel))
        form->ForceMultiChannelTabForChannelType(channel);
}

void cUserInterfaceDialog::HideProcessing(bool hidden)
{
    // Does not ask for a visible form, since a hidden one could then never be brought back.
    // Visibility is set directly on the holder, without the AboutToHideForm and AboutToShowForm
    // calls.
    if (!HasProcessingShortcuts(mCurrentChannel))
        return;
    if (cFormHolder *holder = mProcessing->GetCurrentForm())
        holder->setVisible(!hidden);
}

void cUserInterfaceDialog::ShowDCAOptions()
{
    if (mRouting != nullptr)
        mRouting->ShowDCAOptions();
}

cFormHolder *cUserInterfaceDialog::GetCurrentSouthForm() const
{
    return mSouth != nullptr ? mSouth->GetCurrentForm() : nullptr;
}

void cUserInterfaceDialog::FullScreenPopupDisplayed(bool shown)
{
    if (mVirtualSoundCheck != nullptr)
        mVirtualSoundCheck->SetFullScreenPosition(shown);
}

cChannel *cUserInterfaceDialog::GetCurrentChannel() const
{
    // The cast is unchecked, so whatever is stored in mCurrentChannel must be a cChannel.
    return static_cast<cChannel *>(mCurrentChannel.data());
}

void cUserInterfaceDialog::ChangeChannel(cChannel *channel)
{
    if (mCommsLost)
        return;
    // Noted before the next check, so that a request made during a lock is still there for
    // SurfaceLockChanged to apply.
    mLastRequestedChannel = channel;
    if (mShowRecallInProgress || mSurfaceLocked)
        return;
    QObject *previous = mCurrentChannel;
    mCurrentChannel = channel;
    // True only when going between no channel and some channel: null to A or A to null swaps the
    // screens, A to B does not.
    if ((channel == nullptr) != (previous == nullptr))
        SwapHomeAndProcessingForChannel();
    ShowFXShortcutForChannel(channel);
}
