/*
 * Keeps two filter records beside the scene-safe tree and moves flags between them in both
 * directions: Reset pushes cleared records into the tree, and the two getters pull the tree's
 * current flags out. The records are not kept in step in between, so they reflect the tree only as
 * of the last getter call or Reset. Configuration signals refit the rack record alone.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/ManualUpdateSafesPopup.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesRackConfiguration.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeFilters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesPages.h"

cManualUpdateSafesPopup::cManualUpdateSafesPopup(cUISceneSafeManager *manager, const cControlData &controlData,
                                                 QWidget *parent)
    : cFormBase(controlData, parent), mStageBoxUpdateFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>()),
      mSurfaceUpdateFilter(std::make_unique<cSurfaceSceneSafesOrRecallFilter>()), mSceneSafeManager(manager)
{
    setGeometry(0, 0, 790, 560);
    mStageBoxUpdateFilter->Reset();
    mSurfaceUpdateFilter->Reset();
    Reconfigure();
    // Always dirty: its one button, "Close", is always there.
    mQuickScenesWidget = new cQuickScenesWidget(manager, SceneSafesPages::SafesModels(), cSceneSafeNode::UpdateFilter,
                                                true, false, this);
    mQuickScenesWidget->SetTitle(tr("Update Scope"));
    // Without a holder no configuration signal is connected, and the rack record keeps the fit
    // made above until something calls Reconfigure.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cManualUpdateSafesPopup::MixerConfigChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cManualUpdateSafesPopup::InputConfigChanged);
    }
    connect(mQuickScenesWidget, &cQuickScenesWidget::apply, this, &cManualUpdateSafesPopup::RequestToClose);
}

cManualUpdateSafesPopup::~cManualUpdateSafesPopup() = default;

void cManualUpdateSafesPopup::MixerConfigChanged(bool ShowRestore)
{
    if (!ShowRestore)
        Reconfigure();
}

void cManualUpdateSafesPopup::InputConfigChanged()
{
    Reconfigure();
}

void cManualUpdateSafesPopup::Reconfigure()
{
    mStageBoxUpdateFilter->FitFilterToMixerConfig(SafesRackConfiguration::MixerConfiguration());
}

void cManualUpdateSafesPopup::Reset()
{
    mStageBoxUpdateFilter->Reset();
    mSurfaceUpdateFilter->Reset();
    if (mSceneSafeManager == nullptr)
        return;
    // The loads must follow the two resets: they copy the records into the cells, and it is the
    // cleared records that clear the flags. Without a manager only the records are cleared.
    LoadStageBoxFilter<UFLoad>(*mSceneSafeManager, *mStageBoxUpdateFilter);
    VisitSurfaceSafeCells<UFLoad>(*mSceneSafeManager, *mSurfaceUpdateFilter);
}

// Const covers the popup's own members, not the record behind the pointer, which each call
// rewrites. The popup keeps ownership, so callers must not delete the result or hold it past the
// popup's life.
cStageBoxSceneSafesOrRecallFilter *cManualUpdateSafesPopup::GetStageBoxSceneSafesOrRecallFilter() const
{
    if (mSceneSafeManager)
        StoreStageBoxFilter<UFStore>(*mSceneSafeManager, *mStageBoxUpdateFilter);
    return mStageBoxUpdateFilter.get();
}

cSurfaceSceneSafesOrRecallFilter *cManualUpdateSafesPopup::GetSurfaceSceneSafesOrRecallFilter() const
{
    if (mSceneSafeManager)
        VisitSurfaceSafeCells<UFStore>(*mSceneSafeManager, *mSurfaceUpdateFilter);
    return mSurfaceUpdateFilter.get();
}
