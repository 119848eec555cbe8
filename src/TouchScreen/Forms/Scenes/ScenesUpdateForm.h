// The "Update" page of the scenes screen: the current console settings are
// written into several stored scenes at once. The user picks the scenes
// (from the 500 memories or the current cue list), a scope (manual, with the
// areas chosen in the update scope popup, or auto tracking of what changes
// from now on) and a mode (absolute or relative), then applies; both units'
// scene managers do the work and a please-wait popup covers the page until
// both report completion.
//
// The page keeps no scene data: the selection is the scene client's update
// list, so it outlives the page, and scope and mode go to the scene managers
// as soon as they are picked.
//
// GUI thread, all of it; the client's signals reach the page through
// queued connections whenever they are emitted elsewhere.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/SceneManager/SceneManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/SceneBlockingWidgets.h"

#include <QSet>

#include <array>

class cFormContextMenu;
class cListboxControlDriverWrapper;
class cManualUpdateSafesPopup;
class cPermissionBlockingWidget;
class cPopupMessage;
class cRadioButtonContainer;
class cSceneListWidgetPainter;
class cSceneManagerIntermediateClient;
class cScenesListboxWidget;
class cSceneUpdateSelectRangeForm;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cScenesUpdateForm : public cFormBase, public cSceneUpdateModeSource
{
    Q_OBJECT
    // How many of the shown list's scenes "All" would take.
    Q_PROPERTY(int EligibleSceneCount READ EligibleSceneCount)
public:
    static constexpr UWORD NUMBER_OF_SCENES = 500;
    // How long the "Scenes Updated" notice stays.
    static constexpr int UPDATED_NOTICE_MS = 2000;

    // The client is the holder's and outlives the page; null leaves a page
    // that shows and selects nothing.
    cScenesUpdateForm(const cControlData &controlData, cSceneManagerIntermediateClient *client, QWidget *parent);
    ~cScenesUpdateForm() override;
    cScenesUpdateForm(const cScenesUpdateForm &) = delete;
    cScenesUpdateForm &operator=(const cScenesUpdateForm &) = delete;

    void AboutToShowForm() override;
    // What the blocking overlay reads: the page's scope.
    int GetSceneUpdateMode() const override { return GetSceneUpdateScope(); }

    // True while the shown list is the cue list.
    bool CueViewShown() const;
    // A scene may join the update list: unlocked, holding data on either
    // unit and allowed to the current role.
    bool SceneEligible(UWORD scene) const;
    // The scenes of the shown list that SceneEligible() lets in.
    QSet<UWORD> EligibleScenes() const;
    int EligibleSceneCount() const { return EligibleScenes().size(); }

    // The page's widgets, for the scenes screen and its tests.
    cScenesListboxWidget *SceneList() const { return mSceneList; }
    cSwitchWidget *AllScenesButton() const { return mAllScenesButton; }
    cSwitchWidget *CurrentPlaylistButton() const { return mCurrentPlaylistButton; }
    QWidget *EmptySceneListInfo() const { return mEmptySceneListInfo; }
    cSwitchWidget *EditCueListButton() const { return mEditCueListButton; }
    cSwitchWidget *SelectScenesAllButton() const { return mSelectScenesAllButton; }
    cSwitchWidget *SelectScenesNoneButton() const { return mSelectScenesNoneButton; }
    cSwitchWidget *SelectScenesRangeModeButton() const { return mSelectScenesRangeModeButton; }
    cTextDisplay *NumberOfSelectedScenesTextDisplay() const { return mNumberOfSelectedScenesTextDisplay; }
    cSwitchWidget *ManualScopeButton() const { return mManualScopeButton; }
    cSwitchWidget *AutoScopeButton() const { return mAutoScopeButton; }
    cSwitchWidget *AbsoluteModeButton() const { return mAbsoluteModeButton; }
    cSwitchWidget *RelativeModeButton() const { return mRelativeModeButton; }
    cSwitchWidget *ApplyButton() const { return mApplyButton; }
    cSwitchWidget *CancelButton() const { return mCancelButton; }
    cTextDisplay *ApplyChangesLabel() const { return mApplyChangesLabel; }
    cSceneUpdateSelectRangeForm *RangePopup() const { return mRangePopup; }
    cManualUpdateSafesPopup *ManualUpdateSafesPopup() const { return mManualSafes; }
    cPopupMessage *AutoScopeQuestion() const { return mAutoScopeQuestion; }
    cPopupMessage *PleaseWaitPopup() const { return mPleaseWait; }
    cPopupMessage *RelativeUnavailableWarning() const { return mRelativeUnavailable; }
    cSceneUpdateBlockingWidget *UpdateBlockingOverlay() const { return mUpdateBlocking; }
    cPermissionBlockingWidget *PermissionCover() const { return mPermissionCover; }
    cFormContextMenu *SetupMenu() const { return mSetupMenu; }
    cSwitchWidget *AutoTrackingConfirmationSwitch() const { return mAutoTrackingConfirmationSwitch; }
    cListboxControlDriverWrapper *ListDriver() const { return mListDriver; }

public slots:
    void SelectedListChanged(cSwitchWidget *button);
    void SceneListItemClicked(int Index);
    void SelectScenesAllButtonPressed();
    void SelectScenesNoneButtonPressed();
    void SelectScenesRangeModePressed();
    void RelativeModeButtonPressed();
    void AbsoluteModeButtonPressed();
    void ManualScopeButtonPressed();
    void AutoScopeButtonPressed();
    void ApplyButtonPressed();
    void CancelButtonPressed();
    void SceneHeaderChanged(UWORD scene);
    void CuelistChanged();
    void SceneUpdateSelectRangeFormDisplayStateChange(bool Display, bool ApplyChanges);
    void ManualScopeSafesPopupClosed();
    void LastSceneRecalledChanged(UWORD scene);
    void SceneUpdateCompleteSlot();
    void AutoUpdateStatusChangedSlot(bool active);
    void ManualUpdateStatusChangedSlot(bool active);
    void SelectedSceneListChangedSlot(bool useCueList);
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);
    cSceneManager::eSceneUpdateScope GetSceneUpdateScope() const { return mScope; }

protected:
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

private slots:
    void SwitchToCueListEditor();
    void SceneAutoTrackingConfirmationChange(bool State);

private:
    void BuildLayout();
    void BuildListColumn();
    void BuildControlColumn();
    void CreateComponents();
    void CreatePopups();
    void CreateSetupMenu();
    void Connect();
    void ConnectScope();

    // The all-scenes view, or the cue view (the used cue rows in order).
    void ShowView(bool cueView);
    void UpdateCueListWidgetsToPlaylist();
    // The scene of the row at a shown position, or 0xFFFF.
    UWORD SceneAtPosition(int position) const;
    QList<int> ScenesToUpdate() const;
    // The list stored in the client, the rows redrawn, the buttons updated.
    void StoreScenesToUpdate(const QList<int> &scenes);

    void UpdateButtonStates();
    void SetButtonsEnabled(bool listHasRows, bool scopeOn, bool applyOk, bool cancelOk);
    void SetScope(cSceneManager::eSceneUpdateScope scope);
    void StartTracking();
    // Relative is refused while the scope is manual and no scene has been
    // recalled yet.
    bool RelativeAllowed() const;
    void RefuseRelative();
    void HideManualSafes();
    void Reset();
    bool Preference(UWORD preference) const;

    cSceneManagerIntermediateClient *mClient;
    cSceneManager::eSceneUpdateScope mScope = cSceneManager::SCENE_UPDATE_SCOPE_NONE;
    bool mSceneRecalled = false;

    std::array<cSceneListWidgetPainter *, NUMBER_OF_SCENES> mAllRows{};
    std::array<cSceneListWidgetPainter *, NUMBER_OF_SCENES> mCueRows{};

    QWidget *mBasePlatePanel = nullptr;
    cStyledPanel *mListPanel = nullptr;
    cSwitchWidget *mAllScenesButton = nullptr;
    cSwitchWidget *mCurrentPlaylistButton = nullptr;
    cRadioButtonContainer *mListGroup = nullptr;
    cScenesListboxWidget *mSceneList = nullptr;
    QWidget *mEmptySceneListInfo = nullptr;
    cSwitchWidget *mEditCueListButton = nullptr;
    cStyledPanel *mControlsPanel = nullptr;
    cStyledPanel *mSelectScenesPanel = nullptr;
    cSwitchWidget *mSelectScenesAllButton = nullptr;
    cSwitchWidget *mSelectScenesNoneButton = nullptr;
    cSwitchWidget *mSelectScenesRangeModeButton = nullptr;
    cTextDisplay *mNumberOfSelectedScenesTextDisplay = nullptr;
    cStyledPanel *mScopePanel = nullptr;
    cSwitchWidget *mManualScopeButton = nullptr;
    cSwitchWidget *mAutoScopeButton = nullptr;
    cStyledPanel *mModePanel = nullptr;
    cSwitchWidget *mAbsoluteModeButton = nullptr;
    cSwitchWidget *mRelativeModeButton = nullptr;
    cStyledPanel *mUpdatePanel = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cTextDisplay *mApplyChangesLabel = nullptr;

    cListboxControlDriverWrapper *mListDriver = nullptr;
    cSceneUpdateSelectRangeForm *mRangePopup = nullptr;
    cManualUpdateSafesPopup *mManualSafes = nullptr;
    cSceneUpdateBlockingWidget *mUpdateBlocking = nullptr;
    cPermissionBlockingWidget *mPermissionCover = nullptr;
    cPopupMessage *mAutoScopeQuestion = nullptr;
    cPopupMessage *mPleaseWait = nullptr;
    cPopupMessage *mRelativeUnavailable = nullptr;
    cFormContextMenu *mSetupMenu = nullptr;
    cSwitchWidget *mAutoTrackingConfirmationSwitch = nullptr;
};
