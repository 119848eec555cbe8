// The Kiv6 unit's library pull-out on the dynamics insert page: the stored
// Kiv6 libraries of the factory, user and USB stores, recalled into the
// unit the insert shows, stored new from it, overwritten and deleted, all
// through the library manager client. It pulls out over its form when the
// popup-menu base or the surface's Libraries switch opens it, and the
// insert form binds it to one unit at a time (-1 while the panel must not
// show). GUI thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "TouchScreen/Core/PopupMenuBase.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <memory>

class cFormBase;
class cKeyboardForm;
class cLibraryListRows;
class cLibraryManagerClient;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cQVTListboxWidget;
class cStyledPanel;
class cSwitchWidget;

class cDynamicsLibraryForm : public cPopupMenuBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 340;
    static constexpr int HEIGHT = 366;
    static constexpr int NAME_LENGTH = 18;

    // Named "DynamicsLibraryForm - <name>"; closed, bound to no unit.
    cDynamicsLibraryForm(const cControlData &controlData, cFormBase *parent, const char *name);
    ~cDynamicsLibraryForm() override;

    // A unit 0-63, or -1 for none: an unbound popup closes at once and
    // leaves the Libraries switch alone.
    void SetDynamicsUnit(int unit);
    int GetDynamicsUnit() const { return mUnit; }
    // "<rack prefix>Dynamics Unit NN" of the bound unit; empty for none.
    const QString &GetTargetName() const { return mTargetName; }

    void DisableLibrarySwitchAction(bool disable);
    bool IsLibrarySwitchActionDisabled() const { return mSwitchActionDisabled; }
    bool IsOpenOrOpening() const { return IsOpen() || IsOpening(); }

    void RefreshLibraryLists();
    void SelectLibraryByNameAndLocation(const sLibraryKey &key);
    void PerformAdd(const QString &name);
    void ActionAdd(const QString &name, const QList<QString> &targets);
    void PerformOverwrite();
    void PerformRecall();
    void PerformDelete();
    void KeyboardApplyButtonPressed(const QString &text);
    void KeyboardCancelButtonPressed();
    void CreateConfirmOverwriteMessage(const sLibraryKey &key);
    void CreateConfirmDeleteMessage(const sLibraryKey &key);
    QList<QString> GetAllLibraryObjectTargetNamesForStore() const;
    // One name (the target, even when empty) for the Kiv6 object; traced
    // and none for any other.
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool forStore) const;

    cStyledPanel *GetPanel() const { return mPanel; }
    cQVTListboxWidget *GetList() const { return mList; }
    QWidget *GetButtonHolder() const { return mButtonHolder; }
    cSwitchWidget *GetRecallButton() const { return mRecallButton; }
    cSwitchWidget *GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget *GetOverwriteButton() const { return mOverwriteButton; }
    cSwitchWidget *GetDeleteButton() const { return mDeleteButton; }
    cKeyboardForm *GetKeyboard() const { return mKeyboard; }
    cPopupMessage *GetOverwriteConfirmation() const { return mOverwriteConfirmation; }
    cPopupMessage *GetDeleteConfirmation() const { return mDeleteConfirmation; }
    cPermissionBlockingWidget *GetPermissionCover() const { return mPermissionCover; }
    cPermissionBlockingWidget *GetRecallPermission() const { return mRecallPermission; }
    cListboxControlDriverWrapper *GetListDriver() const { return mListDriver; }
    sLibraryKey GetSelectedLibrary() const;
    QList<sLibraryKey> GetListedLibraries() const;

signals:
    // The third argument: the popup is open or on its way there.
    void LibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Open);

public slots:
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void DeleteButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void PopupResult(cPopupMessage *Source, eMessageResult Result);
    void KeyboardResult(cKeyboardForm *Keyboard, eMessageResult Result);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);
    void AboutToHideForm();
    void AboutToShowForm();
    void ResetEnabledStatus();
    void LibraryIsOpenHasChanged(bool IsOpen);

protected:
    void AddToLayer() override;
    void RemoveFromLayer() override;

private:
    enum ePopup
    {
        POPUP_RECALL_ERROR = 0,
        POPUP_OVERWRITE_ERROR,
        POPUP_DELETE_ERROR,
        POPUP_EMPTY_NAME,
        POPUP_MEMORY_ERROR,
        NUMBER_OF_POPUPS
    };

    void CreateUI();
    void CreateMessagePopups();
    void ConnectSignals();
    void ShowPopup(ePopup popup);
    // The selected row's key when it may be overwritten or deleted; the
    // invalid key otherwise, after the error popup when no row is selected.
    sLibraryKey SelectedChangeable(ePopup error);
    // Off external control while the question is up.
    void ShowQuestion(cPopupMessage *question);
    void AskAbout(cPopupMessage *&question, const char *title, const char *text, const sLibraryKey &key);
    void EmitSwitchDisabled(bool disabled);
    cLibraryManagerClient *Client() const;
    eTouchScreenType ScreenType() const { return eTouchScreenType(GetTouchScreenType()); }

    const eLibraryType mType = LIBRARY_TYPE_KIV6;
    QString mAlias;
    QString mName;
    cFormBase *mForm;
    int mUnit = -1;
    QString mTargetName;
    bool mParentShown = false;
    bool mSwitchActionDisabled = false;
    QPoint mHolderOffset;

    cStyledPanel *mPanel = nullptr;
    QWidget *mButtonHolder = nullptr;
    cQVTListboxWidget *mList = nullptr;
    cSwitchWidget *mRecallButton = nullptr;
    cSwitchWidget *mStoreNewButton = nullptr;
    cSwitchWidget *mOverwriteButton = nullptr;
    cSwitchWidget *mDeleteButton = nullptr;
    cPermissionBlockingWidget *mPermissionCover = nullptr;
    cPermissionBlockingWidget *mRecallPermission = nullptr;
    cListboxControlDriverWrapper *mListDriver = nullptr;
    cKeyboardForm *mKeyboard = nullptr;
    cPopupMessage *mPopups[NUMBER_OF_POPUPS] = {};
    cPopupMessage *mOverwriteConfirmation = nullptr;
    cPopupMessage *mDeleteConfirmation = nullptr;
    std::unique_ptr<cLibraryListRows> mRows;
};
