/*
 * Runs an editor page whose data work is done by four callbacks: is dirty, apply, discard and
 * refit. Button signals, popup answers and configuration changes all end in ApplyPressed or
 * DiscardEdits, which call the net object first and then mark the editor clean. SetNetObject has
 * to fill the callbacks before any of these paths runs, since calling an empty std::function
 * throws.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesPageForm.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesRackConfiguration.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesPages.h"

#include <QTimerEvent>

cSceneSafesPageForm::cSceneSafesPageForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
}

cSceneSafesPageForm::~cSceneSafesPageForm() = default;

void cSceneSafesPageForm::CreateEditor(cSceneSafeNode::eNodeType nodeType, const QString &title,
                                       const QString &popupTitle, const QString &popupText)
{
    mQuickScenesWidget = new cQuickScenesWidget(SceneSafesPages::SceneSafeManager(), SceneSafesPages::SafesModels(),
                                                nodeType, false, false, this);
    mQuickScenesWidget->SetTitle(title);
    mUnsavedChangesPopup = SceneSafesPages::MakeUnsavedChangesPopup(this, popupTitle, popupText);
    connect(mQuickScenesWidget, &cQuickScenesWidget::apply, this, &cSceneSafesPageForm::ApplyPressed);
    connect(mQuickScenesWidget, &cQuickScenesWidget::cancel, this, &cSceneSafesPageForm::CancelPressed);
    // After the safes model manager, which connected when it was made: the
    // tree is rebuilt before the page reloads onto it.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cSceneSafesPageForm::NewMixerConfiguration);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cSceneSafesPageForm::NewInputConfiguration);
    }
}

void cSceneSafesPageForm::ApplyPressed()
{
    mApply();
    mQuickScenesWidget->setDirty(false);
}

void cSceneSafesPageForm::CancelPressed()
{
    DiscardEdits();
}

void cSceneSafesPageForm::DiscardEdits()
{
    mDiscard();
    mQuickScenesWidget->setDirty(false);
}

void cSceneSafesPageForm::NewMixerConfiguration(bool showRestore)
{
    // With showRestore set the page waits for NewInputConfiguration, which reloads
    // unconditionally.
    if (!showRestore)
        Reconfigured();
}

void cSceneSafesPageForm::NewInputConfiguration()
{
    Reconfigured();
}

void cSceneSafesPageForm::Reconfigured()
{
    // Refit comes before the reload, so the filters that DiscardEdits loads are already fitted to
    // the new configuration. Unapplied edits are lost here without a prompt.
    mRefit(SafesRackConfiguration::MixerConfiguration());
    DiscardEdits();
}

void cSceneSafesPageForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    // A second show without a hide between must not start another timer, as the first one's id
    // would be overwritten and could no longer be killed.
    if (mTimerID == 0)
        mTimerID = startTimer(500, Qt::CoarseTimer);
}

void cSceneSafesPageForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mTimerID != 0)
        killTimer(mTimerID);
    // Zero means no timer is running; the next show relies on it to start one.
    mTimerID = 0;
}

void cSceneSafesPageForm::timerEvent(QTimerEvent *)
{
    mQuickScenesWidget->setDirty(mIsDirty());
}

bool cSceneSafesPageForm::TabCanClose()
{
    // The editor's flag is refreshed by the timer and can lag an edit by about half a second, so
    // the net object is asked as well. Either one being dirty keeps the tab open.
    if (!mQuickScenesWidget->dirty() && !mIsDirty())
        return true;
    mUnsavedChangesPopup->Display(UI_LAYER_POPUP);
    return false;
}

void cSceneSafesPageForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Results of other popups are ignored.
    if (source != mUnsavedChangesPopup)
        return;
    mUnsavedChangesPopup->Close();
    if (result == MESSAGE_RESULT_NEGATIVE)
        DiscardEdits();
    else if (result == MESSAGE_RESULT_POSITIVE)
        ApplyPressed();
    else
        return;
    // Reached once the edits are applied or discarded, so the tab host can go on with the change
    // it was refused. Any other answer returns above, leaving the page open with its edits.
    emit ResumeTabChange();
}
