/*
 * Turns a blocking overlay on and off from what the scene manager client reports. At construction
 * each overlay copies the client's present state into its flags and then connects to the change
 * signals. A signal or a changed SetEnabled updates one flag and runs the class's update method,
 * which combines the flags and passes the result to SetBlockingEnabled. The preview overlay
 * follows one mode; the update overlay weighs remote and local updates against the form's own
 * mode.
 */
#include "QVTQtGUIComponents/SceneBlockingWidgets.h"

#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"

namespace SceneBlockingWidgetsDetail
{
cSceneManagerIntermediateClient *Client()
{
    // The result can be null, so the code below tests it before each use.
    return cUIManagerHolder::Instance()->GetSceneManagerClient();
}

bool UpdateRuns(int state)
{
    // Any state but SCENE_UPDATE_NONE counts as running, whatever kind of update it is.
    return state != cSceneManagerIntermediateClient::SCENE_UPDATE_NONE;
}
} // namespace SceneBlockingWidgetsDetail

// ---------------------------------------------------------------- preview

cScenePreviewBlockingWidget::cScenePreviewBlockingWidget(cFormBase *form) : cBlockingWidget(form, true)
{
    InitPreview();
}

cScenePreviewBlockingWidget::cScenePreviewBlockingWidget(QWidget *target, cFormBase *form)
    : cBlockingWidget(target, form, true)
{
    InitPreview();
}

void cScenePreviewBlockingWidget::InitPreview()
{
    setObjectName(QStringLiteral("ScenePreviewBlockingWidget"));
    mEnabled = true;
    if (cSceneManagerIntermediateClient *client = SceneBlockingWidgetsDetail::Client())
    {
        // The signal reports only changes. Without this first read an overlay built during preview
        // mode would not block until the mode next changed.
        mPreviewMode = client->GetPreviewMode();
        connect(client, &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
                &cScenePreviewBlockingWidget::PreviewModeStatusChangedSlot);
    }
    // Runs without a client too: mPreviewMode then keeps its default of false and the overlay
    // starts unblocked.
    UpdateBlockingEnabled();
}

void cScenePreviewBlockingWidget::PreviewModeStatusChangedSlot(bool previewMode)
{
    mPreviewMode = previewMode;
    UpdateBlockingEnabled();
}

void cScenePreviewBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    UpdateBlockingEnabled();
}

void cScenePreviewBlockingWidget::UpdateBlockingEnabled()
{
    // SetEnabled(false) lifts the block but leaves mPreviewMode following the client, so enabling
    // again during preview blocks at once.
    SetBlockingEnabled(mEnabled && mPreviewMode);
}

void cScenePreviewBlockingWidget::CreatePopup()
{
    cFormBase *form = GetParentForm();
    if (form == nullptr)
        return;
    SetPopup(new cPopupMessage(form, tr("Scene Preview"), tr("Control is unavailable while in Scene Preview Mode"),
                               BUTTONS_OK, MESSAGE_ICON_NONE, true, true, nullptr, false));
}

void cScenePreviewBlockingWidget::paintEvent(QPaintEvent *) {}

// ---------------------------------------------------------------- update

cSceneUpdateBlockingWidget::cSceneUpdateBlockingWidget(cFormBase *form, const cSceneUpdateModeSource *modeSource)
    : cBlockingWidget(form, true), mModeSource(modeSource)
{
    InitUpdate();
}

void cSceneUpdateBlockingWidget::InitUpdate()
{
    setObjectName(QStringLiteral("SceneUpdateBlockingWidget"));
    mEnabled = true;
    mActive = false;
    if (cSceneManagerIntermediateClient *client = SceneBlockingWidgetsDetail::Client())
    {
        // Both states are read before the first decision, so an update already running when the
        // form opens blocks it.
        mRemoteUpdateActive = SceneBlockingWidgetsDetail::UpdateRuns(client->GetRemoteSceneUpdateState());
        mLocalUpdateActive = SceneBlockingWidgetsDetail::UpdateRuns(client->GetLocalSceneUpdateState());
        connect(client, &cSceneManagerIntermediateClient::RemoteSceneUpdateStatusChangedSignal, this,
                &cSceneUpdateBlockingWidget::RemoteUpdateStatusChangedSlot);
        connect(client, &cSceneManagerIntermediateClient::LocalSceneUpdateStatusChangedSignal, this,
                &cSceneUpdateBlockingWidget::LocalUpdateStatusChangedSlot);
    }
    UpdateBlockingIsActive();
}

// Reads the state afresh from the client. If there is no client the flag keeps its last value, and
// the decision is still made again.
void cSceneUpdateBlockingWidget::RemoteUpdateStatusChangedSlot()
{
    if (cSceneManagerIntermediateClient *client = SceneBlockingWidgetsDetail::Client())
        mRemoteUpdateActive = SceneBlockingWidgetsDetail::UpdateRuns(client->GetRemoteSceneUpdateState());
    UpdateBlockingIsActive();
}

void cSceneUpdateBlockingWidget::LocalUpdateStatusChangedSlot()
{
    if (cSceneManagerIntermediateClient *client = SceneBlockingWidgetsDetail::Client())
        mLocalUpdateActive = SceneBlockingWidgetsDetail::UpdateRuns(client->GetLocalSceneUpdateState());
    UpdateBlockingIsActive();
}

void cSceneUpdateBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    UpdateBlockingIsActive();
}

void cSceneUpdateBlockingWidget::UpdateBlockingIsActive()
{
    // Without a source the form counts as having no update of its own, so a local update blocks
    // it.
    const int formMode = mModeSource != nullptr ? mModeSource->GetSceneUpdateMode()
                                                : cSceneManagerIntermediateClient::SCENE_UPDATE_NONE;
    // A remote update blocks whatever the form's mode is. A local one blocks only a form whose own
    // mode is SCENE_UPDATE_NONE: with only a local update running, a form in
    // SCENE_UPDATE_AUTOMATIC stays usable.
    mActive = mEnabled && (mRemoteUpdateActive ||
                           (mLocalUpdateActive && formMode == cSceneManagerIntermediateClient::SCENE_UPDATE_NONE));
    SetBlockingEnabled(mActive);
}

void cSceneUpdateBlockingWidget::CreatePopup()
{
    cFormBase *form = GetParentForm();
    if (form == nullptr)
        return;
    SetPopup(new cPopupMessage(form, tr("Scene Update"), tr("Control is unavailable.\nRemote Scene Update in progress."),
                               BUTTONS_OK, MESSAGE_ICON_NONE, true, true, nullptr, false));
}

void cSceneUpdateBlockingWidget::paintEvent(QPaintEvent *) {}
