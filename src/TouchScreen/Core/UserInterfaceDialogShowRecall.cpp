// A show recall on the touch screen: the screens are taken down once the
// system builder is idle, with a splash over them, and built again when
// the recall is complete.
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTQtGUIComponents/HelpViewer.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/UserInterfaceDialogShared.h"
#include "TouchScreen/Forms/Unconnected/ShowRecallSplashScreen.h"

void cUserInterfaceDialog::RecallShowStarted()
{
    if (mRecallShowStarting || mShowRecallInProgress)
        return;
    mRecallShowStarting = true;
    if (GetSetupSwitchManager() != nullptr)
        GetSetupSwitchManager()->ExitAnySetupState();
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    // The GUI keeps running while the links are made.
    if (mRecallBuilderWait == nullptr)
        mRecallBuilderWait =
            new cSystemBuilderIdleWait([this] { FinishRecallShowStart(); }, "The show recall goes on anyway", true, this);
    mRecallBuilderWait->Request();
}

void cUserInterfaceDialog::FinishRecallShowStart()
{
    using UserInterfaceDialogShared::DeleteAndClear;
    if (!mRecallShowStarting)
        return; // completed meanwhile
    mRecallShowStarting = false;
    ChangeChannel(nullptr);
    mShowRecallSplash->raise();
    mShowRecallSplash->show();
    mShowRecallInProgress = true;
    mTransitionsBlocked = true;
    if (mMainWidget != nullptr)
        mMainWidget->hide();
    if (mHelpViewer != nullptr)
        mHelpViewer->Hide();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // A library popup of this screen enables the Libraries switch again.
    if (auto *libraries =
            holder->GetHeld<cLibraryFormIntermediate>(cUIManagerHolder::HELD_LIBRARY_FORM_INTERMEDIATE))
        libraries->SetLibrarySwitchDisabled(eTouchScreenType(GetTouchScreenType()), true, false);
    DeleteMenuHandlers(false);
    // The corner holders go with the main widget.
    if (mLayout != nullptr && mMainWidget != nullptr)
        mLayout->SetBaseWidget(nullptr);
    DeleteAndClear(mMainWidget);
    mCurrentChannel = nullptr;
    mLastRequestedChannel = nullptr;
    mFormHolders.fill(nullptr);
    if (cShowRecallActivationClient *recall = holder->GetShowRecallActivationClient())
        recall->ShowRecallActivationReady();
}

void cUserInterfaceDialog::RecallShowComplete()
{
    mRecallShowStarting = false;
    if (!mShowRecallInProgress)
        return;
    mShowRecallInProgress = false;
    mShowRecallSplash->hide();
    CreateMainWidget();
    // As an unblock with the controller detached.
    if (mTransitionsBlocked)
        DisableScreenTransition(false, true);
    ChangeChannel(static_cast<cChannel *>(mLastRequestedChannel.data()));
}
