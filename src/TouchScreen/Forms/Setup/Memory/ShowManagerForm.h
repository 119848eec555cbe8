// The show manager page of the memory tab: the desk's shows (factory, then
// user) on the left, the USB drive's on the right, and the requests on
// them: recall, store, overwrite, rename, delete, information, and copying
// one show or all shows between desk and drive. The page keeps no show
// data: the lists are the show manager client's, every request goes to it,
// and its answers come back queued.
//
// GUI thread, all of it.
#pragma once

#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"

#include <QList>
#include <QPointer>

#include <array>

class cFormContextMenu;
class cImageWidget;
class cKeyboardForm;
class cPermissionBlockingWidget;
class cQVTListboxWidget;
class cShowListWidgetPainter;
class cStyledPanel;
class cSwitchWidget;
class QTimer;

class cShowManagerForm : public cFormBase
{
    Q_OBJECT
public:
    // Every popup the page makes in its constructor, in table order.
    enum ePopup : int
    {
        POPUP_DELETE_SBC,
        POPUP_DELETE_USB,
        POPUP_DELETING,
        POPUP_DELETE_ERROR,
        POPUP_RENAME_CLASH,
        POPUP_RENAME_PREVENTED,
        POPUP_STORE_CLASH,
        POPUP_COPYING,
        POPUP_COPY_ERROR,
        POPUP_COPY_NAME_TOO_LONG,
        POPUP_STORING,
        POPUP_STORE_ERROR,
        POPUP_RECALLING,
        POPUP_EXTRACT_FAILED,
        POPUP_CORRUPT,
        POPUP_BAD_VERSION,
        POPUP_NOT_FOUND,
        POPUP_LEGACY,
        POPUP_RECALL_PENDING,
        POPUP_STORED,
        POPUP_RECALLED,
        POPUP_RECALL_ERROR,
        POPUP_OVERWRITE,
        POPUP_BLANK_NAME,
        POPUP_NO_SPACE_TO_STORE,
        POPUP_NO_SPACE_ON_DESK,
        POPUP_NO_SPACE_ON_USB,
        POPUP_DUPLICATES,
        NUMBER_OF_POPUPS
    };
    enum eDiskCheck
    {
        DISK_CHECK_IDLE,
        DISK_CHECK_STORE,
        DISK_CHECK_COPY,
        // An overwrite of a desk show asks for room before it deletes.
        DISK_CHECK_OVERWRITE
    };
    enum eSide
    {
        SIDE_SBC = 0,
        SIDE_USB = 1
    };

    // Free bytes a new show on the desk needs above its own size.
    static constexpr qint64 DESK_RESERVE_BYTES = 104857600;
    // How long the transfer buttons wait for the show file manager to
    // confirm a cancel; a lost connection never confirms.
    static constexpr int CANCEL_CONFIRM_TIMEOUT_MS = 10000;
    static constexpr int MAX_NAME_LENGTH = ShowFileManagerProtocol::MAX_SHOW_NAME_LENGTH;

    cShowManagerForm(const cControlData &controlData, QWidget *parent);
    ~cShowManagerForm() override;
    cShowManagerForm(const cShowManagerForm &) = delete;
    cShowManagerForm &operator=(const cShowManagerForm &) = delete;

    cPopupMessage *Popup(ePopup popup) const { return mPopups[popup]; }
    // The popups made on demand; null before the first.
    cPopupMessage *InfoPopup() const { return mInfoPopup; }
    cPopupMessage *RecallConfirmation() const { return mRecallConfirmation; }
    cKeyboardForm *StoreKeyboard() const { return mStoreKeyboard; }
    cKeyboardForm *RenameKeyboard(eSide side) const { return mRenameKeyboards[side]; }
    cFormContextMenu *OptionsMenu() const { return mOptionsMenu; }
    cSwitchWidget *PartialRecallSwitch() const { return mPartialRecallSwitch; }
    cPermissionBlockingWidget *PermissionCover() const { return mPermissionCover; }
    cQVTListboxWidget *List(eSide side) const { return mSides[side].mList; }
    cStyledPanel *Panel(eSide side) const { return mSides[side].mPanel; }
    int CopiesInProgress() const { return mCopiesInProgress; }
    bool CancelPending() const { return mCancelPending; }
    // A name the store and rename keyboards may hand on: 1 to 16 letters,
    // digits and blanks.
    static bool IsTypedNameAcceptable(const QString &name);
    // A listed show the page may act on: its name cannot leave its folder.
    static bool IsListedNameAcceptable(const QString &name);

signals:
    void CopyAllShowsSignal(eShowCopyAction ShowCopyAction);

public slots:
    void DeleteButtonClicked();
    void ReNameButtonClicked();
    void CopyButtonClicked();
    void CopyAllButtonClicked();
    void RecallButtonClicked();
    void ArchiveButtonClicked();
    void InfoButtonClicked();
    void UpdateButtonClicked();
    void PartialRecallShowButtonClicked();
    void KeyboardResult(cKeyboardForm *keyboard, eMessageResult result);
    void ReNameShowApplyButtonPressed(QString newName);
    void ShowsChanged(eShowLocation ShowLocation);
    void USBHotplugChanged(bool USBPresent);
    void ShowListSelectedItemChanged();
    void ArchiveComplete(eShowArchiveCompleteResult Result);
    void RecallComplete(eShowRecallCompleteResult Result);
    void ArchiveRequestResponse(ShowFileManagerProtocol::eShowArchiveRequestResult Result);
    void RecallRequestResponse(ShowFileManagerProtocol::eShowRecallRequestResult Result);
    void DeleteComplete(eShowDeleteResult Result);
    void ReNameComplete(ShowFileManagerProtocol::eShowRenameResult Result);
    void CopyComplete(ShowFileManagerProtocol::eShowCopyResult Result);
    void ShowSpaceAvailable(bool EnoughSpace);
    void SceneAutoUpdateStatusChangedSlot(bool on);
    void ScenePreviewModeStatusChangedSlot(bool on);
    void CancelPendingResponseReceivedSlot();
    void SystemBusyNotification(bool SystemBusy);
    void CopyAllShowsSlot(eShowCopyAction ShowCopyAction);

protected:
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct sSide
    {
        cStyledPanel *mPanel = nullptr;
        cQVTListboxWidget *mList = nullptr;
        cSwitchWidget *mRecall = nullptr;
        cSwitchWidget *mUpdate = nullptr;
        cSwitchWidget *mInfo = nullptr;
        cSwitchWidget *mDelete = nullptr;
        cSwitchWidget *mRename = nullptr;
        cImageWidget *mRecallIcon = nullptr;
        cImageWidget *mUpdateIcon = nullptr;
        cImageWidget *mInfoIcon = nullptr;
        cImageWidget *mDeleteIcon = nullptr;
        cImageWidget *mRenameIcon = nullptr;
    };

    // Page.
    void CreateUI();
    void CreateSide(eSide side, int x);
    // The side panels at the page's two edges and the middle column
    // centred between them, at whatever width the host gives the page.
    void PlacePanels();
    cSwitchWidget *MakeButton(QWidget *parent, const QString &label, const QString &style, const QString &name);
    void ConnectSignals();
    void CreatePopupMessages();
    void RefreshFactoryShowList();
    void RefreshLocalShowLists();
    void RefreshUSBShowLists();
    void RebuildDeskList();
    void EnableTransferButtons(bool enable);
    void EnableSBCButtons(bool enable);
    void EnableUSBButtons(bool enable);
    void EnableSideButtons(const sSide &side, bool enable);
    // The side whose button sent the running slot; SIDE_SBC for none.
    eSide SenderSide() const;
    // The selected show of a side; false with none.
    bool SelectedKey(eSide side, sShowKey &key) const;
    bool IsUSBPresent() const;
    bool IsShowUnique(const sShowKey &key) const;
    void ShowPopup(ePopup popup);
    void ClosePopup(ePopup popup);
    // Deletes a popup made on demand without deleting it from inside its
    // own result call.
    static void Retire(QPointer<cPopupMessage> &popup);

    // Recall.
    void CreateSetupMenuPopup();
    void ConfirmRecall(cPopupMessage *source, eMessageResult result);
    void StartRecall();
    void ActionRecall();

    // Store, overwrite, rename, delete.
    void ArchiveButtonClickedPostDiskCheck();
    void PerformArchive(QString name);
    void PerformShowUpdate();
    void ConfirmDelete(eSide side);
    void OpenKeyboard(cKeyboardForm *&keyboard, const QString &text);
    void KeyboardCancelButtonPressed(cKeyboardForm *keyboard);

    // Copy.
    void CopyButtonClickedPostDiskCheck();
    void CopyShowButtonClickedPostDuplicateCheck(eShowCopyAction action);
    void CopyShow(const sShowKey &key, eShowCopyAction action);
    void IncOperationsInProgress();
    void DecOperationsInProgress();
    void PostCancelTask();
    void CancelConfirmTimedOut();

    cShowManagerClient *mClient = nullptr;
    std::array<sSide, 2> mSides;
    cStyledPanel *mShowsManipulationPanel = nullptr;
    cStyledPanel *mShowsManipulationAllPanel = nullptr;
    cSwitchWidget *mArchiveNewShowButton = nullptr;
    cSwitchWidget *mCopyToSBCButton = nullptr;
    cSwitchWidget *mCopyToUSBButton = nullptr;
    cSwitchWidget *mCopyAllToSBCButton = nullptr;
    cSwitchWidget *mCopyAllToUSBButton = nullptr;

    QList<cShowListWidgetPainter *> mFactoryRows;
    QList<cShowListWidgetPainter *> mUserRows;
    QList<cShowListWidgetPainter *> mUSBRows;

    std::array<cPopupMessage *, NUMBER_OF_POPUPS> mPopups{};
    QPointer<cPopupMessage> mInfoPopup;
    QPointer<cPopupMessage> mRecallConfirmation;
    bool mRecallConfirmationHasComponents = false;
    cKeyboardForm *mStoreKeyboard = nullptr;
    std::array<cKeyboardForm *, 2> mRenameKeyboards{};
    eSide mRenameSide = SIDE_SBC; // the side whose keyboard answered last
    cFormContextMenu *mOptionsMenu = nullptr;
    cSwitchWidget *mPartialRecallSwitch = nullptr;
    cPermissionBlockingWidget *mPermissionCover = nullptr;
    QTimer *mCancelTimer = nullptr;

    sShowKey mConflictKey;
    sShowKey mOverwriteKey;
    sShowKey mCopySourceKey;
    sShowKey mCopyDestinationKey;
    sShowKey mRecallKey;
    sShowKey mNewStoreKey;
    sShowKey mRenameSourceKey;
    bool mStorePendingAfterDelete = false;
    bool mOverwritePendingAfterDelete = false;
    bool mRenamePendingAfterDelete = false;
    bool mLegacyAccepted = false;
    bool mSurfaceOnly = false;
    bool mRecallStartedHere = false;
    bool mRecallDeferred = false;
    bool mCopyAllMode = false;
    eShowLocation mCopyAllSource = SHOW_LOCATION_INVALID;
    eShowLocation mCopyAllDestination = SHOW_LOCATION_INVALID;
    UWORD mCopiesInProgress = 0;
    bool mCancelPending = false;
    eDiskCheck mDiskCheck = DISK_CHECK_IDLE;
    bool mRecallBlockedByAutoUpdate = false;
    bool mRecallBlockedByPreview = false;
};
