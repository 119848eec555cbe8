// The utility setup's "Library Manager" page: the desk's user libraries and
// the USB drive's side by side, copied from one side to the other, deleted
// and renamed. Every list comes from the UI's library client and every
// action goes to it; the page keeps only the rows it shows and, per side,
// the library to select after the next refresh (set by a successful copy).
//
// GUI thread, all of it, but for the copy itself, which runs on a worker
// thread of its own while the "Copying" popup is up so that the screen keeps
// drawing; its result comes back queued. The client's change signal arrives
// queued.
#pragma once

#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"

#include <QList>

class cImageWidget;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cLibraryManagerClient;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cQVTListboxWidget;
class cStyledPanel;
class cSwitchWidget;

class cLibraryManagerForm : public cFormBase
{
    Q_OBJECT
public:
    enum eSide
    {
        SIDE_SBC,
        SIDE_USB,
        NUMBER_OF_SIDES
    };
    enum ePopup
    {
        POPUP_DELETE_SBC,
        POPUP_DELETE_USB,
        POPUP_NAME_ERROR,
        POPUP_COPYING,
        NUMBER_OF_POPUPS
    };
    static constexpr int WIDTH = 780;
    static constexpr int HEIGHT = 510;
    static constexpr int MAX_NAME_LENGTH = 18;

    cLibraryManagerForm(const cControlData &controlData, QWidget *parent);
    ~cLibraryManagerForm() override;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    void RefreshLibraryLists();
    void EnableTransferButtons(bool enable);
    void EnableSBCButtons(bool enable);
    void EnableUSBButtons(bool enable);

    cStyledPanel *GetPanel(eSide side) const { return mSides[side].mPanel; }
    cStyledPanel *GetManipulationPanel() const { return mLibraryManipulationPanel; }
    cQVTListboxWidget *GetList(eSide side) const { return mSides[side].mList; }
    cSwitchWidget *GetDeleteButton(eSide side) const { return mSides[side].mDelete; }
    cSwitchWidget *GetRenameButton(eSide side) const { return mSides[side].mRename; }
    cImageWidget *GetDeleteIcon(eSide side) const { return mSides[side].mDeleteIcon; }
    cImageWidget *GetRenameIcon(eSide side) const { return mSides[side].mRenameIcon; }
    // The button that copies into the side.
    cSwitchWidget *GetCopyButton(eSide to) const { return to == SIDE_SBC ? mCopyToSBCButton : mCopyToUSBButton; }
    cPopupMessage *GetPopup(ePopup popup) const { return mPopups[popup]; }
    cKeyboardForm *GetKeyboard(eSide side) const { return mSides[side].mKeyboard; }
    cPermissionBlockingWidget *GetPermissionCover() const { return mBlocker; }
    // The names listed on the side, in their order.
    QStringList ListedNames(eSide side) const;
    sLibraryKey SelectedKey(eSide side) const;
    sLibraryKey RememberedKey(eSide side) const { return mSides[side].mRemembered; }

public slots:
    void LibraryChangedSlot(eLibraryLocation location);
    void USBHotplugChanged(bool present);
    void DeleteButtonClicked();
    void ReNameButtonClicked();
    void CopyButtonClicked();
    void LibraryListSelectedItemChanged();
    void KeyboardResult(cKeyboardForm *source, eMessageResult result);
    void ReNameLibraryApplyButtonPressed(const QString &name, cKeyboardForm *source);
    void ReNameLibraryCancelButtonPressed(cKeyboardForm *source);

private:
    struct sSide
    {
        cStyledPanel *mPanel = nullptr;
        cQVTListboxWidget *mList = nullptr;
        cSwitchWidget *mDelete = nullptr;
        cImageWidget *mDeleteIcon = nullptr;
        cSwitchWidget *mRename = nullptr;
        cImageWidget *mRenameIcon = nullptr;
        cKeyboardForm *mKeyboard = nullptr;
        cListboxControlDriverWrapper *mDriver = nullptr;
        QList<cLibraryListWidgetPainter *> mRows; // owned
        sLibraryKey mRemembered;
    };

    void CreateUI();
    void CreateSide(eSide side, int x);
    void ConnectSignals();
    void CreatePopupMessages();
    void ShowPopup(ePopup popup);
    void EnableSideButtons(eSide side, bool enable);
    void ClearRows(eSide side);
    void FillSide(eSide side, const QList<sLibraryKey> &keys);
    bool IsUSBPresent() const;
    eSide SideOf(QObject *sender) const;
    static eLibraryLocation LocationOf(eSide side);

    cLibraryManagerClient *mClient = nullptr;
    sSide mSides[NUMBER_OF_SIDES];
    cStyledPanel *mLibraryManipulationPanel = nullptr;
    cSwitchWidget *mCopyToSBCButton = nullptr;
    cSwitchWidget *mCopyToUSBButton = nullptr;
    cPopupMessage *mPopups[NUMBER_OF_POPUPS] = {};
    cPermissionBlockingWidget *mBlocker = nullptr;
};
