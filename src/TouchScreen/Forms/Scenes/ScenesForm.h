// The scene manager page of the scenes screen: the list of the 500 scene
// memories or of the current cue list, the shown scene's name, description,
// lock and crossfade time, and the commands on the selected scene. The page
// holds no scene data: it reads and acts through the scene manager
// intermediate client and its rack and surface scene data.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QVector>

#include <array>
#include <vector>

class cCopyFilterForm;
class cImageWidget;
class cRecallSceneSafesForm;
class cEmbeddedPatchRecallForm;
class cFormContextMenu;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cRadioButtonContainer;
class cSceneListWidgetPainter;
class cSceneRecallCustomMIDIForm;
class cSceneManagerIntermediateClient;
class cSceneListSelectionWidget;
class cSceneStoreCPRHighlightWidget;
class cScenesListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;
class QLineEdit;
class QPlainTextEdit;

class cScenesForm : public cFormBase
{
    Q_OBJECT
    // The scene of the list's selected row from 0, -1 while none is.
    Q_PROPERTY(int SelectedSceneIndex READ SelectedSceneIndex)
public:
    static constexpr UWORD NUMBER_OF_SCENES = 500;
    // The 0-based number used when no row is selected.
    static constexpr UWORD NO_SELECTED_SCENE = 0xFFFE;

    // GUI thread, all of it. The client is the holder's; it outlives the page.
    cScenesForm(const cControlData &controlData, cSceneManagerIntermediateClient *client, QWidget *parent);
    ~cScenesForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    // A tab change waits for an open recall filter editor.
    bool TabCanClose() override;

    // The scene of the list's selected row, or NO_SELECTED_SCENE (traced).
    UWORD SelectedScene() const;
    // The same without the trace.
    int SelectedSceneIndex() const;
    bool ButtonsEnabled() const { return mButtonsEnabled; }
    bool ShownSceneLocked() const { return mShownSceneLocked; }
    cScenesListboxWidget *SceneList() const { return mSceneList; }
    cKeyboardForm *Keyboard() const { return mKeyboard; }
    cFormContextMenu *OptionsMenu() const { return mOptionsMenu; }
    cSceneStoreCPRHighlightWidget *StoreHighlight() const { return mStoreHighlight; }
    // The permission covers over the scene controls.
    const QVector<cPermissionBlockingWidget *> &PermissionCovers() const { return mPermissionCovers; }
    cSceneListSelectionWidget *StartupSceneSelector() const { return mSceneSelect; }
    // The eight preference switches, in menu order.
    const QVector<cSwitchWidget *> &OptionSwitches() const { return mOptionSwitches; }
    cEmbeddedPatchRecallForm *EmbeddedRecallPopup() const { return mEmbeddedRecall; }
    bool EmbeddedRecallOpen() const { return mEmbeddedRecallOpen; }
    // 1 while the keyboard edits the name, 2 the description, else 0.
    int EditMode() const { return mEditMode; }
    // The confirmation on show, or null.
    cPopupMessage *OpenConfirmation() const { return mConfirmation; }
    cCopyFilterForm *CopyFilter() const { return mCopyFilter; }
    cRecallSceneSafesForm *RecallFilterEditor() const { return mRecallFilter; }
    bool CopyFilterOpen() const { return mCopyFilterOpen; }
    cPopupMessage *CopyProgressPopup() const { return mCopyProgress; }
    cSceneRecallCustomMIDIForm *CustomMIDIPopup() const { return mCustomMIDI; }
    bool RecallFilterOpen() const { return mRecallFilterOpen; }

signals:
    void PowerUpSceneChanged(UWORD NewPUScene);

public slots:
    void SetPowerUpScene(UWORD NewPUScene);
    void SelectedPowerUpSceneChanged(int NewSelectedIndex);
    void RecallButtonPressed();
    void UndoRecallButtonPressed();
    void StoreButtonPressed();
    void DeleteButtonPressed();
    void CopyButtonPressed();
    void PasteButtonPressed();
    void LockButtonPressed();
    void NameButtonPressed();
    void EmbeddedPatchRecallButtonPressed();
    void EmbeddedPatchRecallFormState(bool showing);
    void DescriptionButtonPressed();
    void CopyFilterButtonPressed();
    void CopyFilterFormClosing(bool apply);
    void CopyFilterStarted();
    void CopyFilterComplete();
    void CustomMidiStringButtonPressed();
    void CustomMidiStringApply(std::vector<UBYTE> string);
    void RecallSafesPressed();
    void RecallSafesClosing(bool apply);
    void StageBoxSceneRecallFilterReceived(UWORD scene);
    void PermissionChanged(bool granted, eUserPermissions permission, bool initial);
    void KeyboardResult(cKeyboardForm *keyboard, eMessageResult result);
    void SceneListItemClicked(int index);

    void SelectedSceneChanged(bool IndexChanged);
    void AllScenesListSelected();
    void CueListSelected();
    void CuelistChanged();
    void SelectedListChanged(cSwitchWidget *button);
    void SceneHeaderChanged(UWORD scene);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex, UWORD);
    void LastRecalledSceneNumberChanged(UWORD scene);
    void SceneRecallActiveUpdated();
    void SceneUpdateAutoScopeActiveStatusChangedSlot(bool active);
    void CurrentRoleChanged(UBYTE role);
    void RoleProfileChanged(UBYTE role);
    void SceneStoring();
    void SceneUndoStoreSlot();
    void SceneDeleteSlot();
    void TaskPendingChanged(int task);
    void RemoveUndoIndicator();

private slots:
    void SelectedSceneListChangedExternally(bool CueList);
    void SwitchToCueListEditor();
    void InputOrMixerConfigurationChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

private:
    enum eConfirmation
    {
        CONFIRM_RECALL,
        CONFIRM_UNDO_RECALL,
        CONFIRM_DELETE,
        CONFIRM_OVERWRITE,
        CONFIRM_PASTE,
        CONFIRM_UNLOCK
    };

    void BuildLayout();
    void CreateSetupMenuPopup();
    void CreatePermissionCovers();
    void CreateOverlays();
    void ConnectOverlays();
    // Popups and overlays on the full screens hide the help and hold back
    // screen changes while they are open.
    void HideHelpOnFullScreens() const;
    void BlockScreenTransitions(bool block) const;
    // Back to the page after an overlay closes.
    void ShowPageAfterOverlay();
    void CreateStartupSceneSelector(QWidget *menuPanel);
    cSwitchWidget *MakeButton(QWidget *parent, const QString &label, const QString &style, const char *objectName);
    void Connect();
    void ApplyRoleRange();
    void RebuildCueRows();
    void ShowScene(UWORD scene);
    void SetSceneNameLabelText(const QString &text);
    void UpdateForLock();
    void UpdateForLock(bool locked);
    void UpdateStoreEnabled();
    void SetButtonsEnabled(bool enabled);
    bool Permitted(int permission) const;
    bool Preference(UWORD preference) const;
    bool SceneHoldsData(UWORD scene) const;
    // "\"name\"" for a named scene, else its number + 1.
    QString SceneText(UWORD scene) const;
    void Confirm(eConfirmation kind, UWORD scene);
    // What every answer the page hears ends with, the permission message's
    // too: no edit waits any more, screen changes go again and the shown
    // list takes the encoder back.
    void EndAnswer();
    void ToggleLock(UWORD scene);
    void AttachListToController(bool attach);
    void SuppressCornerSceneIndication(bool suppress);
    void OpenKeyboard(int mode, const QString &text);
    void CloseKeyboard();

    cSceneManagerIntermediateClient *mClient;

    std::array<cSceneListWidgetPainter *, NUMBER_OF_SCENES> mAllRows{};
    std::array<cSceneListWidgetPainter *, NUMBER_OF_SCENES> mCueRows{};

    bool mButtonsEnabled = true;
    bool mShownSceneLocked = false;
    bool mStoring = false;
    bool mResetTaskPending = false;
    UWORD mCurrentSceneNumber = 0;

    cStyledPanel *mListPanel = nullptr;
    cStyledPanel *mControlsPanel = nullptr;
    cSwitchWidget *mAllScenesButton = nullptr;
    cSwitchWidget *mCurrentPlaylistButton = nullptr;
    cRadioButtonContainer *mListGroup = nullptr;
    cScenesListboxWidget *mSceneList = nullptr;
    QWidget *mEmptySceneListInfo = nullptr;
    cSwitchWidget *mEditCueListButton = nullptr;
    cTextDisplay *mLastSceneValue = nullptr;
    cTextDisplay *mLastTimeValue = nullptr;
    QLineEdit *mNameEdit = nullptr;
    QPlainTextEdit *mDescriptionEdit = nullptr;
    // The "EDIT" marks at the fields' right-hand ends; a tap on one is the
    // field's.
    cImageWidget *mNameEditIcon = nullptr;
    cImageWidget *mDescriptionEditIcon = nullptr;
    cSwitchWidget *mRecallButton = nullptr;
    cSwitchWidget *mUndoRecallButton = nullptr;
    cTextDisplay *mRecallActive = nullptr;
    cSwitchWidget *mCopyButton = nullptr;
    cSwitchWidget *mPasteButton = nullptr;
    cValueWidget *mCrossFadeValue = nullptr;
    cSwitchWidget *mStoreButton = nullptr;
    cSwitchWidget *mDeleteButton = nullptr;
    cSwitchWidget *mLockButton = nullptr;
    cSwitchWidget *mEmbeddedPatchRecallButton = nullptr;
    cSceneStoreCPRHighlightWidget *mStoreHighlight = nullptr;
    cEmbeddedPatchRecallForm *mEmbeddedRecall = nullptr;
    cSwitchWidget *mRecallSafesButton = nullptr;
    cSwitchWidget *mCopyFilterButton = nullptr;
    cSwitchWidget *mCustomMidiStringButton = nullptr;
    cCopyFilterForm *mCopyFilter = nullptr;
    cRecallSceneSafesForm *mRecallFilter = nullptr;
    // The editor asked for a scene's filters and opens on the answer.
    bool mRecallFilterPending = false;
    bool mCopyFilterOpen = false;
    bool mRecallFilterOpen = false;
    cPopupMessage *mCopyProgress = nullptr;
    cSceneRecallCustomMIDIForm *mCustomMIDI = nullptr;
    bool mEmbeddedRecallOpen = false;

    cListboxControlDriverWrapper *mListDriver = nullptr;
    cUserControlDriverWrapper *mCrossFadeDriver = nullptr;

    cFormContextMenu *mOptionsMenu = nullptr;
    QVector<cSwitchWidget *> mOptionSwitches;
    QVector<cPermissionBlockingWidget *> mPermissionCovers;
    cSceneListSelectionWidget *mSceneSelect = nullptr;
    cListboxControlDriverWrapper *mSceneSelectDriver = nullptr;
    cKeyboardForm *mKeyboard = nullptr;
    int mEditMode = 0;
    UWORD mEditScene = NO_SELECTED_SCENE;

    cPopupMessage *mConfirmation = nullptr;
    // The start-up scene's refusal, made anew for each refused lock and
    // gone once answered.
    QPointer<cPopupMessage> mPermissionMessage;
    eConfirmation mConfirmationKind = CONFIRM_RECALL;
    UWORD mConfirmationScene = NO_SELECTED_SCENE;
};
