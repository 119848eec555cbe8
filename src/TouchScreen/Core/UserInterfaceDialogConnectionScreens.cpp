// The screens shown while the touch screen is not connected: connecting,
// cancelled, failed and lost, and the user interface cleared for them.
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTQtGUIComponents/HelpViewer.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/UserInterfaceDialogShared.h"
#include "TouchScreen/Forms/Unconnected/ShowRecallSplashScreen.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include <QLabel>
#include <QTimer>

namespace UserInterfaceDialogConnectionScreensDetail
{
constexpr int FIRST_RACK_SIDE_FAILURE = 5;
constexpr int LAST_RACK_SIDE_FAILURE = 12;
} // namespace UserInterfaceDialogConnectionScreensDetail

void cUserInterfaceDialog::TransitionToUnconnected()
{
    if (mMainWidget != nullptr)
        ClearUI();
    if (mUnconnectedDisplay != nullptr)
        return;
    CreateLayout();
    mUnconnectedDisplay = new cUnconnectedDisplayDriver(*this, this);
    mUnconnectedDisplay->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    mUnconnectedDisplay->show();
    CreateHelpViewer();
}

void cUserInterfaceDialog::ClearUI()
{
    using UserInterfaceDialogShared::DeleteAndClear;
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    // No link may be made to an object about to go.
    if (gSystemBuilder != nullptr)
        gSystemBuilder->AbortAllLinksAndExitbusy();
    cSyscallPollLocker lock;
    DeleteAndClear(mUnconnectedDisplay);
    DeleteMenuHandlers(true);
    if (mLayout != nullptr)
        mLayout->SetBaseWidget(nullptr);
    DeleteAndClear(mMainWidget);
    mTFTManager.reset();
    // The help bubbles stand on the layout's layers: they go first.
    DeleteAndClear(mHelpViewer);
    DeleteAndClear(mLayout);
    mFormHolders.fill(nullptr);
    // Every other child goes but the splashes, which are shown again
    // after the screens are rebuilt.
    const QList<QObject *> spared{mShowRecallSplash, mHotPlugSplash, mLoginSplash};
    // One at a time: deleting one child may take others with it.
    for (;;)
    {
        QObject *victim = nullptr;
        for (QObject *child : children())
            if (child->isWidgetType() && !spared.contains(child))
            {
                victim = child;
                break;
            }
        if (victim == nullptr)
            break;
        delete victim;
    }
}

void cUserInterfaceDialog::ShowCancelConnectionScreen()
{
    TransitionToUnconnected();
    mUnconnectedDisplay->ShowCancelConnectionScreen();
}

void cUserInterfaceDialog::ShowConnectingToVodAzuvScreen()
{
    TransitionToUnconnected();
    mUnconnectedDisplay->ShowConnectingToVodAzuvScreen();
}

void cUserInterfaceDialog::ShowConnectionFailedScreen(int subType)
{
    using namespace UserInterfaceDialogConnectionScreensDetail;
    TransitionToUnconnected();
    mUnconnectedDisplay->ShowConnectionFailedScreen(subType);
    if (subType < FIRST_RACK_SIDE_FAILURE || subType > LAST_RACK_SIDE_FAILURE)
        return;
    // The surface answers: its help key works on the failure screen.
    bool surfaceKnown = false;
    {
        cSyscallPollLocker lock;
        surfaceKnown = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject() != nullptr;
    }
    if (mHelpLinkPending && surfaceKnown)
        LinkHelpSwitchDriver();
    if (UserInterfaceDialogShared::AutoUpdateTestRequested())
        QTimer::singleShot(AUTO_UPDATE_TEST_MS, this, &cUserInterfaceDialog::AutoUpdateTestSurfaceFailure);
}

void cUserInterfaceDialog::ShowLostCommsScreen(bool surfaceReported, bool surfaceLost, bool rackLost)
{
    mCommsLost = true;
    TransitionToUnconnected();
    mUnconnectedDisplay->ShowLostCommsScreen(surfaceReported, surfaceLost, rackLost);
}
