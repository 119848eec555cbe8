#include "TouchScreen/Forms/Home/HomeScreen.h"

#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "TouchScreen/Forms/Home/SurfaceSystemNode.h"
#include "TouchScreen/Forms/Home/VodAzuvSystemNode.h"

#include <QPointer>

cHomeScreen::cHomeScreen(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("HomeScreen"));
    // The notification flags ignore new reports while the user is looking
    // at this screen.
    if (cNotificationWidgetState *state = cUIManagerHolder::Instance()->GetNotificationWidgetState())
    {
        QPointer<cHomeScreen> self(this);
        state->SetHomeScreenVisibleQuery([self] { return self != nullptr && self->isVisible(); });
    }
    // The editor starts offline: the units' link and power lines wait for
    // a remote connection.
    RegisterSystemTreeQmlTypes();
    mSystemTree = BuildSystemTree(this);
    mSystemTree.mRack->SetEditorOffline(true);
    mSystemTree.mSurface->SetEditorOffline(true);
    // The screen's dialog relays the remote connection's changes; without a
    // dialog the remote connection manager is asked itself.
    if (!ClearUnitMessagesOnRemoteChanges(mSystemTree, GetUserInterfaceDialogForType(GetTouchScreenType())))
        ClearUnitMessagesOnRemoteChanges(mSystemTree, cUIManagerHolder::GetRemoteConnection().mManager);
}

void cHomeScreen::NotificationReported(eEventLogSources source, const QString &text, int screenState)
{
    mNotifications.append({source, text, screenState});
    PostUnitNotification(mSystemTree, source, text, screenState);
}

void cHomeScreen::ErrorReported(eEventLogSources source)
{
    if (!mErrorSources.contains(source))
        mErrorSources.append(source);
    PostUnitError(mSystemTree, source);
}

void cHomeScreen::ClearErrorNotifications()
{
    ClearUnitErrors(mSystemTree);
}
