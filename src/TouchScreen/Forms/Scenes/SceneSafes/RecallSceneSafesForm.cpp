/*
 * Moves one scene's recall filter between the scene manager client, two records kept here and the
 * cells of the tree. SetScene posts a request, and the rack and surface replies come back
 * separately, each copied into its record and loaded into the tree if it is for the shown scene.
 * From then on the records are the baseline: a difference between them and the tree is an
 * unapplied edit. The two getters write the tree into the records, so calling one also moves that
 * baseline.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/RecallSceneSafesForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesRackConfiguration.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeFilters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesPages.h"

#include <QTimerEvent>

cRecallSceneSafesForm::cRecallSceneSafesForm(cUISceneSafeManager *manager, const cControlData &controlData,
                                             QWidget *parent)
    : cFormBase(controlData, parent), mSceneSafeManager(manager),
      mClient(cUIManagerHolder::Instance() ? cUIManagerHolder::Instance()->GetSceneManagerClient() : nullptr)
{
    SetHelpTag(QStringLiteral("RecallSceneSafes"));
    setObjectName(QStringLiteral("cRecallSceneSafesForm"));
    setGeometry(0, 0, 790, 560);
    // The editor starts clean and with Cancel always allowed, since this page can be left without
    // any edit.
    mQuickScenesWidget = new cQuickScenesWidget(manager, SceneSafesPages::SafesModels(), cSceneSafeNode::RecallFilter,
                                                false, true, this);
    if (mClient != nullptr)
    {
        // Queued, so both replies are handled from the event loop of this form's thread, whichever
        // thread emits them.
        connect(mClient, &cSceneManagerIntermediateClient::SurfaceSceneRecallFilterReceived, this,
                &cRecallSceneSafesForm::SurfaceSceneRecallFilterReceived, Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::StageBoxSceneRecallFilterReceived, this,
                &cRecallSceneSafesForm::StageBoxSceneRecallFilterReceived, Qt::QueuedConnection);
    }
    connect(mQuickScenesWidget, &cQuickScenesWidget::apply, this, [this] { emit RequestToClose(true); });
    connect(mQuickScenesWidget, &cQuickScenesWidget::cancel, this, [this] { emit RequestToClose(false); });
}

cRecallSceneSafesForm::~cRecallSceneSafesForm() = default;

void cRecallSceneSafesForm::SetScene(UWORD SceneNumber)
{
    // Kept before the request is posted, because replies are matched against it. It is kept even
    // when nothing can be asked for.
    mSceneNumber = SceneNumber;
    if (mClient == nullptr || SceneNumber == 0)
    {
        TRACE("Recall filter of scene %d not asked for", int(SceneNumber));
        return;
    }
    // Scenes count from 1 here and from 0 in the client: scene 5 is asked for as index 4. Scene 0
    // has returned above, as 0 - 1 would wrap to the highest UWORD.
    mClient->PostGetSceneRecallFilters(UWORD(SceneNumber - 1));
    mQuickScenesWidget->SetTitle(tr("Recall Filter - %1").arg(mClient->GetSceneName(UWORD(SceneNumber - 1))));
}

void cRecallSceneSafesForm::SetLocked(bool locked)
{
    mQuickScenesWidget->SetLocked(locked);
}

bool cRecallSceneSafesForm::IsForShownScene(UWORD index, const char *unit) const
{
    // With scene 5 shown, index 4 passes and a late reply for index 7 is dropped. The test for 0
    // matters because UWORD(0 - 1) wraps to the highest index, which a reply could then match
    // while no scene is shown.
    if (mSceneNumber != 0 && index == UWORD(mSceneNumber - 1))
        return true;
    TRACE("%s recall filter of scene index %d ignored: scene %d is shown", unit, int(index), int(mSceneNumber));
    return false;
}

void cRecallSceneSafesForm::StageBoxSceneRecallFilterReceived(UWORD SceneNumber)
{
    if (!IsForShownScene(SceneNumber, "Rack"))
        return;
    cStageBoxSceneManagerIntermediateData *data = mClient ? mClient->GetRackData() : nullptr;
    if (data == nullptr)
        return;
    // A copy, so storing edits into it leaves the client's data as it was. The record and the tree
    // are updated in the same call, so the timer does not compare a new record with old cells.
    mStageBoxRecallFilter = data->GetStageBoxRecallFilter();
    // A scene stored under another configuration: its flags are re-laid for
    // the tree, which is built for the rack's configuration now.
    mStageBoxRecallFilter.FitFilterToMixerConfig(SafesRackConfiguration::MixerConfiguration());
    if (mSceneSafeManager)
        LoadStageBoxFilter<RFLoad>(*mSceneSafeManager, mStageBoxRecallFilter);
}

void cRecallSceneSafesForm::SurfaceSceneRecallFilterReceived(UWORD SceneNumber)
{
    if (!IsForShownScene(SceneNumber, "Surface"))
        return;
    cSurfaceSceneManagerIntermediateData *data = mClient ? mClient->GetSurfaceDataObject() : nullptr;
    if (data == nullptr)
        return;
    mSurfaceRecallFilter = data->GetSurfaceRecallFilter();
    if (mSceneSafeManager)
        VisitSurfaceSafeCells<RFLoad>(*mSceneSafeManager, mSurfaceRecallFilter);
}

// The form keeps ownership of the returned record, and a later reply for the shown scene
// overwrites it. Without a manager it is returned as last received.
cStageBoxSceneSafesOrRecallFilter *cRecallSceneSafesForm::GetStageBoxSceneSafesOrRecallFilter()
{
    if (mSceneSafeManager)
        StoreStageBoxFilter<RFStore>(*mSceneSafeManager, mStageBoxRecallFilter);
    return &mStageBoxRecallFilter;
}

cSurfaceSceneSafesOrRecallFilter *cRecallSceneSafesForm::GetSurfaceSceneSafesOrRecallFilter()
{
    if (mSceneSafeManager)
        VisitSurfaceSafeCells<RFStore>(*mSceneSafeManager, mSurfaceRecallFilter);
    return &mSurfaceRecallFilter;
}

// Without a manager there is nothing to compare, so the page counts as unchanged and may close.
bool cRecallSceneSafesForm::Differs()
{
    return mSceneSafeManager &&
           CompareFilters<RFDirtyCheck>(*mSceneSafeManager, mStageBoxRecallFilter, mSurfaceRecallFilter);
}

void cRecallSceneSafesForm::timerEvent(QTimerEvent *)
{
    // The flag is worked out afresh on each tick, so an edit that the user undoes by hand makes
    // the page clean again within about half a second.
    mQuickScenesWidget->setDirty(Differs());
}

void cRecallSceneSafesForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    // A second show without a hide between must not start another timer: its id would replace the
    // first, which could then no longer be killed.
    if (mTimerID == 0)
        mTimerID = startTimer(500, Qt::CoarseTimer);
}

void cRecallSceneSafesForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mTimerID != 0)
        killTimer(mTimerID);
    mTimerID = 0;
}

// False postpones the tab change rather than refusing it: the popup's answer decides in
// ActionPopupResult. The comparison is made anew because the editor's flag can be one timer period
// old.
bool cRecallSceneSafesForm::TabCanClose()
{
    if (!Differs())
        return true;
    // Built when first needed and then reused, so it is scaled once.
    if (mUnsavedChangesPopup == nullptr)
    {
        mUnsavedChangesPopup = SceneSafesPages::MakeUnsavedChangesPopup(
            this, tr("Unsaved Changes"),
            tr("There are modifications to the recall\nfilter which have not been applied.\n\n"
               "What would you like to do?"));
        cQVTScreenScaling::ScaleWidget(mUnsavedChangesPopup);
    }
    mUnsavedChangesPopup->Display(UI_LAYER_POPUP);
    return false;
}

void cRecallSceneSafesForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // The null test is needed as well: before the popup exists, a null source would compare equal
    // to it.
    if (mUnsavedChangesPopup == nullptr || source != mUnsavedChangesPopup)
        return;
    mUnsavedChangesPopup->Close();
    // The close request goes out before the tab change resumes, so directly connected slots have
    // applied or dropped the edits by then. Any other answer only closes the popup: the edits stay
    // and the tab does not change.
    if (result == MESSAGE_RESULT_POSITIVE)
        emit RequestToClose(true);
    else if (result == MESSAGE_RESULT_NEGATIVE)
        emit RequestToClose(false);
    else
        return;
    // The scenes screen holds the tab change.
    if (auto *host = qobject_cast<cFormBase *>(parentWidget()))
        emit host->ResumeTabChange();
}
