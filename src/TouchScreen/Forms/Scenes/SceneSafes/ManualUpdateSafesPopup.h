// The "Update Scope" popup: what a manual scene update includes. It shows
// the tree's update-filter flags and, when asked, stores them into a rack
// and a surface record that the scenes update screen sends with the
// update. No net object and no dirty check: the records are buffers fitted
// to the rack's configuration and filled from the tree on demand. GUI
// thread only.
#pragma once

#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <memory>

class cQuickScenesWidget;
class cUISceneSafeManager;

class cManualUpdateSafesPopup : public cFormBase
{
    Q_OBJECT
public:
    cManualUpdateSafesPopup(cUISceneSafeManager *manager, const cControlData &controlData, QWidget *parent);
    ~cManualUpdateSafesPopup() override;

    // The tree's update-filter flags stored into the popup's records;
    // positions without a cell keep what they had.
    cStageBoxSceneSafesOrRecallFilter *GetStageBoxSceneSafesOrRecallFilter() const;
    cSurfaceSceneSafesOrRecallFilter *GetSurfaceSceneSafesOrRecallFilter() const;

    // Fits the rack record to the rack's configuration.
    void Reconfigure();
    // Clears both records and every existing cell's update-filter flag.
    void Reset();

    cQuickScenesWidget *GetQuickScenesWidget() const { return mQuickScenesWidget; }

signals:
    void RequestToClose();

public slots:
    // Not during a show restore: its input configuration change follows.
    void MixerConfigChanged(bool ShowRestore);
    void InputConfigChanged();

private:
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mStageBoxUpdateFilter;
    std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> mSurfaceUpdateFilter;
    cUISceneSafeManager *mSceneSafeManager;
    cQuickScenesWidget *mQuickScenesWidget = nullptr;
};
