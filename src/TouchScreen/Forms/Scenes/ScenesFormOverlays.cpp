// The scene manager page's overlays and popups beyond the confirmations:
// the copy filter screen with its progress popup, the custom MIDI popup and
// the page's half of the recall filter editor.
#include "Constants/PopupButtons.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Scenes/CopyFilterForm.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"
#include "TouchScreen/Forms/Scenes/SceneRecallCustomMIDIForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/RecallSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include <QCoreApplication>

namespace ScenesFormOverlaysDetail
{

// The screen types on which overlays hide the help and may block screen changes; on other types
// HideHelpOnFullScreens and BlockScreenTransitions do nothing.
bool FullScreen(int screen) { return screen == TOUCHSCREEN_SETTINGS || screen == TOUCHSCREEN_UNIFIED; }
} // namespace ScenesFormOverlaysDetail

// Makes the overlays hidden, ready for the button handlers to open. It needs mRecallSafesButton to
// exist and must run before ConnectOverlays, which uses mCopyFilter and mCustomMIDI untested.
// mRecallFilter stays null on the external screen or without a safes manager, so its users have to
// test it.
void cScenesForm::CreateOverlays()
{
    mCopyFilter = new cCopyFilterForm(*this, this);
    mCopyFilter->setGeometry(rect());
    mCopyFilter->hide();
    mCustomMIDI = new cSceneRecallCustomMIDIForm(this);
    // The external screen has no recall filter editor.
    mRecallSafesButton->setVisible(GetTouchScreenType() != TOUCHSCREEN_EXTERNAL);
    if (GetTouchScreenType() == TOUCHSCREEN_EXTERNAL)
        return;
    // The editor works on the safes tree of the holder's safes model manager.
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *models = holder != nullptr ? holder->GetHeld<cSafesModelManager>(cUIManagerHolder::HELD_SAFES_MODEL_MANAGER)
                                     : nullptr;
    if (models == nullptr || models->GetSceneSafeManager() == nullptr)
    {
        TRACE("not wired: the recall filter editor (no safes model manager)");
        return;
    }
    mRecallFilter = new cRecallSceneSafesForm(models->GetSceneSafeManager(), *this, this);
    mRecallFilter->setGeometry(rect());
    mRecallFilter->hide();
}

// Wires buttons, overlays and client signals to the page. The queued connections run their slots
// from the event loop, after the sender's own handling has returned.
void cScenesForm::ConnectOverlays()
{
    using C = cScenesForm;
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    connect(mCopyFilterButton, &cSwitchWidget::Released, this, &C::CopyFilterButtonPressed);
    connect(mCopyFilter, &cCopyFilterForm::RequestToClose, this, &C::CopyFilterFormClosing);
    connect(mCustomMidiStringButton, &cSwitchWidget::Released, this, &C::CustomMidiStringButtonPressed);
    connect(mCustomMIDI, &cSceneRecallCustomMIDIForm::ActionApply, this, &C::CustomMidiStringApply, queued);
    connect(mRecallSafesButton, &cSwitchWidget::Released, this, &C::RecallSafesPressed, queued);
    if (mRecallFilter != nullptr)
        connect(mRecallFilter, &cRecallSceneSafesForm::RequestToClose, this, &C::RecallSafesClosing);
    if (mClient != nullptr)
    {
        using S = cSceneManagerIntermediateClient;
        connect(mClient, &S::StageBoxSceneRecallFilterReceived, this, &C::StageBoxSceneRecallFilterReceived, queued);
        connect(mClient, &S::CopyFilterStarted, this, &C::CopyFilterStarted, queued);
        connect(mClient, &S::CopyFilterComplete, this, &C::CopyFilterComplete, queued);
        // Progress is dropped while no popup exists, that is before CopyFilterStarted has run or
        // after CopyFilterComplete has cleared the pointer.
        connect(mClient, &S::CopyFilterProgressUpdated, this,
                [this](UBYTE progress) {
                    if (mCopyProgress != nullptr)
                        mCopyProgress->UpdateProgress(progress);
                },
                queued);
    }
    // Adapts the two-argument signal to the slot and passes false for initial, so a loss of
    // permission reported here counts as a real change and can close the recall filter editor.
    if (cUIUserProfileManager *users = cUIManagerHolder::Instance()->GetUserProfileManager())
        connect(users, &cUIUserProfileManager::PermissionChanged, this,
                [this](bool granted, eUserPermissions permission) { PermissionChanged(granted, permission, false); });
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &C::InputOrMixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &C::InputOrMixerConfigurationChanged);
}

void cScenesForm::HideHelpOnFullScreens() const
{
    if (ScenesFormOverlaysDetail::FullScreen(GetTouchScreenType()))
        HideUserInterfaceHelp();
}

void cScenesForm::BlockScreenTransitions(bool block) const
{
    if (!ScenesFormOverlaysDetail::FullScreen(GetTouchScreenType()))
        return;
    // A missing dialog, or one of another class, gives null from the cast and the request is
    // dropped.
    if (auto *dialog = dynamic_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog()))
        dialog->DisableScreenTransition(block, true);
}

// Closing handlers must clear their own open flag before calling this. If mCopyFilterOpen were
// still true, the test at the end would fail and the scene list would not get the encoder back.
void cScenesForm::ShowPageAfterOverlay()
{
    HideHelpOnFullScreens();
    SetHelpTag(QStringLiteral("SceneManagerOnly"));
    mListPanel->show();
    mControlsPanel->show();
    // The list takes the encoder only when nothing else is open over the page and the page itself
    // is visible; an overlay closed while the page is hidden leaves it detached.
    if (mConfirmation == nullptr && !mEmbeddedRecallOpen && !mCopyFilterOpen && !mRecallFilterOpen && isVisible())
        AttachListToController(true);
}

// Opens the copy filter screen over the page with the selected scene as its source.
// CopyFilterFormClosing undoes the steps taken here.
void cScenesForm::CopyFilterButtonPressed()
{
    const UWORD scene = SelectedScene();
    // One test covers both cases: with no row selected SelectedScene returns 0xFFFE, which is also
    // above 499.
    if (scene >= NUMBER_OF_SCENES)
        return;
    HideHelpOnFullScreens();
    SetHelpTag(QStringLiteral("CopyFilters"));
    // Lets go of the control in hand before the list is detached and hidden, so the encoder is not
    // left on a widget the user no longer sees.
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    AttachListToController(false);
    mCopyFilter->SetFormHolder(GetFormHolder());
    mCopyFilter->SetSourceScene(scene);
    // The overlay starts on the same list, all scenes or cue list, and at the same scroll position
    // as the page.
    if (mListGroup->GetSelectedButton() == mCurrentPlaylistButton)
        mCopyFilter->SwitchToCueList();
    else
        mCopyFilter->SwitchToAllScenesList();
    mCopyFilter->SetListPos(mSceneList->GetPosition());
    mCopyFilterOpen = true;
    mListPanel->hide();
    mControlsPanel->hide();
    mCopyFilter->AboutToShowForm();
    mCopyFilter->show();
    mCopyFilter->raise();
}

void cScenesForm::CopyFilterFormClosing(bool apply)
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    // The source and targets must be read before ClearTargets empties them below. When the user
    // cancels, nothing is sent and the targets are cleared all the same.
    if (apply && mClient != nullptr)
        mClient->CopySceneRecallFilters(mCopyFilter->GetSourceScene(), mCopyFilter->GetTargetScenes());
    mCopyFilter->ClearTargets(true);
    mCopyFilter->AboutToHideForm();
    mCopyFilter->hide();
    mCopyFilterOpen = false;
    ShowPageAfterOverlay();
}

void cScenesForm::CopyFilterStarted()
{
    // A second start without a completion between replaces the old popup; deleting null on the
    // first start does nothing. The popup has no buttons, so it stays until CopyFilterComplete
    // closes it.
    delete mCopyProgress;
    mCopyProgress = new cPopupMessage(this, QCoreApplication::translate("cScenesForm", "Copying recall filter"),
                                      QCoreApplication::translate("cScenesForm", PLEASE_WAIT_TEXT.toUtf8().constData()), BUTTONS_NONE,
                                      MESSAGE_ICON_INFORMATION, true, true, this, true);
    mCopyProgress->Display(UI_LAYER_POPUP);
}

void cScenesForm::CopyFilterComplete()
{
    // A completion with no start before it has nothing to close.
    if (mCopyProgress == nullptr)
        return;
    mCopyProgress->Close();
    // Deletion waits for the event loop, so the popup can finish closing. The pointer is cleared
    // at once, so progress still to come skips the old popup.
    mCopyProgress->deleteLater();
    mCopyProgress = nullptr;
}

// Opens the popup for mCurrentSceneNumber, not for the row selected in the list as the filter
// buttons do.
void cScenesForm::CustomMidiStringButtonPressed()
{
    auto *dialog = dynamic_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog());
    cUISceneCustomMIDI *midi = dialog != nullptr ? dialog->GetSceneCustomMIDI() : nullptr;
    if (midi == nullptr)
    {
        ERR_TRACE("No scene custom MIDI object to read scene %d from", int(mCurrentSceneNumber));
        return;
    }
    if (mCurrentSceneNumber >= NUMBER_OF_SCENES)
    {
        ERR_TRACE("No Scene Selected");
        return;
    }
    // The dialog's object outlives the page; one connection serves every
    // opening.
    connect(midi, &cUISceneCustomMIDI::MIDIStringSetFromScene, mCustomMIDI,
            &cSceneRecallCustomMIDIForm::SetCustomMIDIString, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Apply is turned off before the string is requested, since until the answer comes the popup
    // does not hold this scene's string. The connection above is made first so that the answer is
    // not missed.
    mCustomMIDI->SetEnableApply(false);
    midi->RequestMIDIString(mCurrentSceneNumber);
    mCustomMIDI->Display();
}

void cScenesForm::CustomMidiStringApply(std::vector<UBYTE> string)
{
    auto *dialog = dynamic_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog());
    cUISceneCustomMIDI *midi = dialog != nullptr ? dialog->GetSceneCustomMIDI() : nullptr;
    // A scene number of 500 or more ends here too, although the trace names just the missing
    // object.
    if (midi == nullptr || mCurrentSceneNumber >= NUMBER_OF_SCENES)
    {
        ERR_TRACE("Custom MIDI for scene %d not stored: no scene custom MIDI object", int(mCurrentSceneNumber));
        return;
    }
    midi->SetMIDIString(mCurrentSceneNumber, string);
}

// First half of opening the editor: it asks for the selected scene's filters and leaves the page
// showing. StageBoxSceneRecallFilterReceived does the rest when the answer arrives.
void cScenesForm::RecallSafesPressed()
{
    if (GetTouchScreenType() == TOUCHSCREEN_EXTERNAL || mRecallFilter == nullptr)
        return;
    const UWORD scene = SelectedScene();
    if (scene >= NUMBER_OF_SCENES)
    {
        TRACE("Recall filter: no scene selected");
        return;
    }
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    // The editor asks for the scene's filters; the rack's answer opens it.
    mRecallFilterPending = true;
    // The editor counts scenes from 1, so scene 0 is passed as 1 and 499 as 500. The pending flag
    // is already set, so even an immediate answer is accepted.
    mRecallFilter->SetScene(UWORD(scene + 1));
    mRecallFilter->SetLocked(mShownSceneLocked);
}

// Second half of opening the editor. If scene 11 was asked for, the editor holds 12, so an answer
// for 11 passes and one for 12, which gives 13, is ignored.
void cScenesForm::StageBoxSceneRecallFilterReceived(UWORD scene)
{
    // Only the answer to the editor's own question opens it.
    if (mRecallFilter == nullptr || !mRecallFilterPending || UWORD(scene + 1) != mRecallFilter->GetSceneNumber())
        return;
    // One request opens the editor once; a repeated answer for the same scene then fails the test
    // above.
    mRecallFilterPending = false;
    mListPanel->hide();
    mControlsPanel->hide();
    mRecallFilter->SetFormHolder(GetFormHolder());
    mRecallFilter->AboutToShowForm();
    mRecallFilter->show();
    mRecallFilter->raise();
    HideHelpOnFullScreens();
    SetHelpTag(QStringLiteral("RecallFilter"));
    // From here TabCanClose consults the editor, and RecallSafesClosing will store its edits if
    // told to apply.
    mRecallFilterOpen = true;
}

// Closes the editor, on its own request, on loss of the edit permission (edits applied) or on a
// configuration change (edits dropped).
void cScenesForm::RecallSafesClosing(bool apply)
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    // Also cancels a request still waiting, so a late answer cannot open the editor after this.
    mRecallFilterPending = false;
    if (mRecallFilter != nullptr)
    {
        const UWORD number = mRecallFilter->GetSceneNumber();
        // Edits are stored only from an editor that was really open. The lower bound matters
        // because number 0 less 1 would wrap to 65535 as a UWORD.
        if (apply && mRecallFilterOpen && mClient != nullptr && number >= 1 && number <= NUMBER_OF_SCENES)
        {
            const UWORD scene = UWORD(number - 1);
            // The rack's and the surface's parts are stored separately; if one side has no data
            // object or no filter, the other is still stored.
            if (cStageBoxSceneManagerIntermediateData *rack = mClient->GetRackData())
                if (const cStageBoxSceneSafesOrRecallFilter *filter = mRecallFilter->GetStageBoxSceneSafesOrRecallFilter())
                    rack->SetStageBoxRecallFilter(scene, *filter);
            if (cSurfaceSceneManagerIntermediateData *surface = mClient->GetSurfaceDataObject())
                if (const cSurfaceSceneSafesOrRecallFilter *filter = mRecallFilter->GetSurfaceSceneSafesOrRecallFilter())
                    surface->SetSurfaceRecallFilter(scene, *filter);
        }
        // Comes after the filters have been read, so whatever the editor does on hiding cannot
        // affect what was stored.
        mRecallFilter->AboutToHideForm();
        mRecallFilter->hide();
    }
    mRecallFilterOpen = false;
    ShowPageAfterOverlay();
}

bool cScenesForm::TabCanClose()
{
    // The editor asks about unapplied edits itself and lets the held change
    // go ahead once answered; an untouched editor holds nothing.
    return !mRecallFilterOpen || mRecallFilter == nullptr || mRecallFilter->TabCanClose();
}

// Acts only when scene editing is withdrawn while the editor is open. A grant, another permission
// or an initial report changes nothing here.
void cScenesForm::PermissionChanged(bool granted, eUserPermissions permission, bool initial)
{
    // Losing the right to edit scenes keeps the edits already made.
    if (!granted && !initial && permission == PERMISSION_33_SCENE_EDIT && mRecallFilterOpen)
        RecallSafesClosing(true);
}

// Unlike a lost permission, a changed input or mixer configuration closes the editor without
// storing its edits.
void cScenesForm::InputOrMixerConfigurationChanged()
{
    if (mRecallFilterOpen)
        RecallSafesClosing(false);
}
