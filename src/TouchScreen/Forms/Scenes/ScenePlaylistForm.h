// The cue list editor of the scenes screen: the 500 scenes on the left, the
// current cue list on the right, and between them the commands that save,
// load, clear, reorder, update and manage cue lists. Scenes are dragged
// from the left into the cue list (or onto the box under it, which
// appends). The editor keeps no cue list of its own: every edit sends the
// whole list to the surface through the scene client, and the rows are
// rebuilt from the list the surface echoes back.
//
// GUI thread, all of it.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/DragAndDropScenesListboxWidgetListener.h"

#include <QString>
#include <QVector>

#include <array>

class cCueListWidgetManager;
class cDragAndDropScenesListboxWidget;
class cDropTargetListboxHelper;
class cKeyboardForm;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cLoadPlaylistForm;
class cManagePlaylistForm;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSceneListWidgetPainter;
class cSceneListWidgetPainterWithDelete;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUpdatePlaylistForm;
class QDropEvent;

class cScenePlaylistForm : public cFormBase, public cDragAndDropScenesListboxWidgetListener
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_SCENES = 500;

    // The client is the holder's and outlives the form.
    cScenePlaylistForm(cSceneManagerIntermediateClient *client, const cControlData &controlData, QWidget *parent);
    ~cScenePlaylistForm() override;
    cScenePlaylistForm(const cScenePlaylistForm &) = delete;
    cScenePlaylistForm &operator=(const cScenePlaylistForm &) = delete;

    // A drop on the cue list, or on the box under it (at (-1, -1)).
    void ItemDropped(QWidget *listbox, QDropEvent *event) override;

    // What the screen shows, for its owner and its tests.
    cDragAndDropScenesListboxWidget *AllScenesListbox() const { return mAllScenesListBox; }
    cDragAndDropScenesListboxWidget *CueListListbox() const { return mCurrentPlaylistListbox; }
    cDropTargetListboxHelper *AppendBox() const { return mDropTargetAppendToCurrentPlaylist; }
    cLabeledComponent *DropHelp() const { return mDropHelpLabel; }
    cTextDisplay *Title() const { return mCurrentPlaylistLabel; }
    cKeyboardForm *Keyboard() const { return mKeyboard; }
    const cCueListWidgetManager &CueRows() const { return *mManager; }
    int SelectedRow() const { return mSelectedRow; }
    cLoadPlaylistForm *LoadPopup() const { return mLoadPopup; }
    cUpdatePlaylistForm *UpdatePopup() const { return mUpdatePopup; }
    cManagePlaylistForm *ManagePopup() const { return mManagePopup; }
    // The covers over the seven buttons.
    const QVector<cPermissionBlockingWidget *> &PermissionCovers() const { return mPermissionCovers; }
    // The message popups, for what they say: the four built with the form
    // and the overwrite question once asked (else null).
    cPopupMessage *EmptyNamePopup() const { return mEmptyNamePopup; }
    cPopupMessage *ClearPopup() const { return mClearPopup; }
    cPopupMessage *EmptyListPopup() const { return mEmptyListPopup; }
    cPopupMessage *PermissionPopup() const { return mPermissionPopup; }
    cPopupMessage *OverwritePopup() const { return mOverwritePopup; }

public slots:
    void CueFileListChanged();
    void CuelistChanged();
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);

private slots:
    void PatchNameChanged(UWORD PatchNumber);
    void SaveCueListButtonPressed();
    void LoadCueListButtonPressed();
    void UpdateCueListButtonPressed();
    void ClearCurrentCueListButtonPressed();
    void ManageCueListsButtonPressed();
    void DecrementIndexButtonPressed();
    void IncrementIndexButtonPressed();
    void KeyboardResult(cKeyboardForm *Keyboard, eMessageResult Result);
    void CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete *Item);
    void SelectedPlayListItemChanged(bool Changed);
    void LoadCueListToLocal();
    void LoadedCuelistDirtyChanged(bool NowDirty);

protected:
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

private:
    void BuildLayout();
    void BuildCueListColumn();
    void BuildButtons();
    void CreatePopups();
    void CreateDriverWrappers();
    void ConnectSignals();
    void CreatePermissionCovers();

    void UpdateAllowedScenes();
    void DeselectCurrentPlaylistWidget();
    // Takes the rows out of the box, or puts all the manager's rows back.
    void TakeRowsOutOfListbox();
    void RepopuplateCurrentPlaylistListbox();
    void FlushCueListToManager();
    // Whether the surface's list is the echo of an edit sent here while later
    // edits are still on their way: the list shown is ahead of it, and a
    // rebuild from it would undo them. Any other list is the surface's own
    // and wins.
    bool IsEchoOfAnEarlierEdit();
    void ResetLocalCueList();
    void UpdateDropHelp();
    void UpdateMoveButtons();
    void SelectRow(int row, int pixelsOffset);
    // Move Up (-1) and Move Down (+1).
    void MoveSelectedRow(int step);
    // The scene a drop carries, or NO_SCENE for a drop this list does not take.
    UWORD DroppedScene(const QDropEvent *event) const;
    bool MayEdit() const;
    void ShowPopup(cPopupMessage *popup);
    void DetachExternalController() const;

    cSceneManagerIntermediateClient *mClient;

    std::array<cSceneListWidgetPainter *, NUMBER_OF_SCENES> mAllRows{};
    cCueListWidgetManager *mManager = nullptr;
    int mSelectedRow = -1;
    // The lists sent to the surface whose echo has not come back, oldest
    // first.
    QVector<QVector<UWORD>> mListsInFlight;
    QString mOverwriteName;

    cStyledPanel *mMainPanel = nullptr;
    cTextDisplay *mAllScenesLabel = nullptr;
    cDragAndDropScenesListboxWidget *mAllScenesListBox = nullptr;
    cSwitchWidget *mSavePlaylistButton = nullptr;
    cSwitchWidget *mLoadPlaylistButton = nullptr;
    cSwitchWidget *mClearCurrentPlaylistButton = nullptr;
    cSwitchWidget *mDecrementIndexButton = nullptr;
    cSwitchWidget *mIncrementIndexButton = nullptr;
    cSwitchWidget *mUpdatePlaylistButton = nullptr;
    cSwitchWidget *mManagePlaylistButton = nullptr;
    cTextDisplay *mCurrentPlaylistLabel = nullptr;
    cDragAndDropScenesListboxWidget *mCurrentPlaylistListbox = nullptr;
    cLabeledComponent *mDropHelpLabel = nullptr;
    cDropTargetListboxHelper *mDropTargetAppendToCurrentPlaylist = nullptr;

    cKeyboardForm *mKeyboard = nullptr;
    cPopupMessage *mEmptyNamePopup = nullptr;
    cPopupMessage *mClearPopup = nullptr;
    cPopupMessage *mEmptyListPopup = nullptr;
    cPopupMessage *mPermissionPopup = nullptr;
    cPopupMessage *mOverwritePopup = nullptr;
    cLoadPlaylistForm *mLoadPopup = nullptr;
    cUpdatePlaylistForm *mUpdatePopup = nullptr;
    cManagePlaylistForm *mManagePopup = nullptr;

    cListboxControlDriverWrapper *mAllScenesDriver = nullptr;
    cListboxControlDriverWrapper *mCurrentListDriver = nullptr;
    QVector<cPermissionBlockingWidget *> mPermissionCovers;
};
