// A show recall on the touch screen: the screens are taken down once the
// system builder is idle, with a splash over them, and built again when
// the recall is complete.
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTQtGUIComponents/HelpViewer.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/UserInterfaceDialogShared.h"
#include "TouchScreen/Forms/Unconnected/ShowRecallSplashScreen.h"

#include <QDateTime>
#include <QTimer>

namespace UserInterfaceDialogShowRecallDetail
{
// How often a pending recall looks whether the system builder is idle.
constexpr int BUILDER_IDLE_POLL_MS = 20;
} // namespace UserInterfaceDialogShowRecallDetail

void cUserInterfaceDialog::RecallShowStarted()
{
    if (mRecallShowStarting || mShowRecallInProgress)
        return;
    mRecallShowStarting = true;
    mRecallWaitStartMs = QDateTime::currentMSecsSinceEpoch();
    if (GetSetupSwitchManager() != nullptr)
        GetSetupSwitchManager()->ExitAnySetupState();
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    FinishRecallShowStart();
}

void cUserInterfaceDialog::FinishRecallShowStart()
{
    using UserInterfaceDialogShared::DeleteAndClear;
    if (!mRecallShowStarting)
        return; // completed meanwhile
    if (gSystemBuilder != nullptr && gSystemBuilder->IsBusy())
    {
        // The GUI keeps running while the links are made; a builder that
        // never goes idle does not hold the recall up for ever.
        if (QDateTime::currentMSecsSinceEpoch() - mRecallWaitStartMs < RECALL_BUILDER_WAIT_MS)
        {
            QTimer::singleShot(UserInterfaceDialogShowRecallDetail::BUILDER_IDLE_POLL_MS, this,
                               &cUserInterfaceDialog::FinishRecallShowStart);
            return;
        }
        ERR_TRACE("System builder still busy after %d ms: the show recall goes on", RECALL_BUILDER_WAIT_MS);
    }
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
