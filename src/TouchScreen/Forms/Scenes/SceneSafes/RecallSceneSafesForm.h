// The page on which one stored scene's recall filter is edited: what
// recalling that scene leaves alone. It asks the scene manager client for
// the scene's filters, loads them into the tree's recall-filter flags when
// they arrive, and hands the edited records to its host, the scenes
// screen, which stores them into the scene. GUI thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "QVTQtGUIComponents/FormBase.h"

class cPopupMessage;
class cQuickScenesWidget;
class cSceneManagerIntermediateClient;
class cUISceneSafeManager;
class QTimerEvent;

class cRecallSceneSafesForm : public cFormBase
{
    Q_OBJECT
public:
    cRecallSceneSafesForm(cUISceneSafeManager *manager, const cControlData &controlData, QWidget *parent);
    ~cRecallSceneSafesForm() override;

    // Asks for the recall filters of scene `SceneNumber` (from 1) and
    // titles the page with its name. Until they arrive the tree keeps what
    // it shows; filters of any other scene are not loaded.
    void SetScene(UWORD SceneNumber);
    UWORD GetSceneNumber() const { return mSceneNumber; }
    void SetLocked(bool locked);

    // The tree's recall-filter flags stored into the page's records.
    cStageBoxSceneSafesOrRecallFilter *GetStageBoxSceneSafesOrRecallFilter();
    cSurfaceSceneSafesOrRecallFilter *GetSurfaceSceneSafesOrRecallFilter();

    cQuickScenesWidget *GetQuickScenesWidget() const { return mQuickScenesWidget; }
    cPopupMessage *GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    bool IsDirtyCheckRunning() const { return mTimerID != 0; }

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    // Only the comparison of tree and records counts, not the editor's flag.
    bool TabCanClose() override;

signals:
    void RequestToClose(bool ApplyChanges);

public slots:
    void SurfaceSceneRecallFilterReceived(UWORD SceneNumber);
    void StageBoxSceneRecallFilterReceived(UWORD SceneNumber);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    bool IsForShownScene(UWORD index, const char *unit) const;
    bool Differs();

    cUISceneSafeManager *mSceneSafeManager;
    cSceneManagerIntermediateClient *mClient;
    cQuickScenesWidget *mQuickScenesWidget = nullptr;
    cStageBoxSceneSafesOrRecallFilter mStageBoxRecallFilter;
    cSurfaceSceneSafesOrRecallFilter mSurfaceRecallFilter;
    int mTimerID = 0;
    cPopupMessage *mUnsavedChangesPopup = nullptr;
    UWORD mSceneNumber = 0;
};
