// The library popup of one processing library type (a PEQ, an analyser's
// settings, the I/O patching, ...) pulled out over its form: the stored
// libraries of that type from the factory, user and USB stores, recalled
// into the current channel (or the type's fixed target), stored new,
// overwritten and deleted through the library manager client. Opened and
// closed by the form's buttons or by the surface's Libraries switch; the
// form decides which of its library popups follow the switch: a popup
// that ignores the switch stays as it is, and one whose switch action is
// disabled does nothing on it either.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "Constants/PopupButtons.h"
#include "TouchScreen/Core/PopupMenuBase.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <memory>
#include <string>

class cChannel;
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
class cTextDisplay;

class cLibraryForm : public cPopupMenuBase
{
    Q_OBJECT
public:
    static constexpr UBYTE NO_INDEX = 255;
    static constexpr int WIDTH = 350;
    static constexpr int HEIGHT = 480;
    static constexpr int NAME_LENGTH = 18;

    enum eRecallOption
    {
        RECALL_INPUT_PATCHBAY = 0,
        RECALL_INSERT_PATCHBAY = 1,
        RECALL_OUTPUT_PATCHBAY = 2,
        NUMBER_OF_RECALL_OPTIONS
    };

    // `objectName` and `index` name the library's target (for example the
    // analyser "PEQ " and its number); empty and 255 when the type alone
    // names it. Closed until opened.
    cLibraryForm(cFormBase *form, eLibraryType type, const std::string &objectName, UBYTE index);
    ~cLibraryForm() override;

    // Open or on its way there.
    bool IsOpen() const { return cPopupMenuBase::IsOpen() || IsOpening(); }
    bool IsAnimated() const { return mAnimate; }
    void SetAnimate(bool animate);
    void IgnoreLibrarySwitch(bool ignore) { mIgnoreLibrarySwitch = ignore; }
    void DisableLibrarySwitchAction(bool disable);
    bool IsIgnoringLibrarySwitch() const { return mIgnoreLibrarySwitch; }
    bool IsLibrarySwitchActionDisabled() const { return mLibrarySwitchActionDisabled; }
    eLibraryType GetLibraryType() const { return mType; }
    const std::string &GetLibraryObjectName() const { return mLibraryObjectName; }
    UBYTE GetLibraryIndex() const { return mIndex; }
    cChannel *GetChannel() const { return mChannel; }

    // The name keyboard's answers, for an owner that drives it itself.
    void KeyboardApplyButtonPressed(const QString &text);
    void KeyboardCancelButtonPressed();

    // Whether a channel (null for none) suits the type; traced for a type
    // that has no library objects of a channel.
    bool IsChannelValidForLibraryType(const cChannel *channel) const;
    // The net objects one library object is stored from or recalled into;
    // one empty name when it has none.
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool forStore) const;
    // One name a library object, in the type's object order.
    QList<QString> GetStoreTargetNames() const;
    QList<bool> GetPerPartFlags(bool forRecall) const;
    // The list driver's name before the touch-screen prefix.
    std::string ListDriverName() const;

    cStyledPanel *GetPanel() const { return mPanel; }
    cQVTListboxWidget *GetList() const { return mList; }
    cSwitchWidget *GetRecallButton() const { return mRecallButton; }
    cSwitchWidget *GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget *GetOverwriteButton() const { return mOverwriteButton; }
    cSwitchWidget *GetDeleteButton() const { return mDeleteButton; }
    cSwitchWidget *GetRecallPreampSwitch() const { return mRecallPreamp; }
    cSwitchWidget *GetRecallOptionSwitch(eRecallOption option) const { return mRecallOptions[option]; }
    cKeyboardForm *GetKeyboard() const { return mKeyboard; }
    cPopupMessage *GetOverwriteConfirmation() const { return mOverwriteConfirmation; }
    cPopupMessage *GetDeleteConfirmation() const { return mDeleteConfirmation; }
    cPermissionBlockingWidget *GetPermissionCover() const { return mPermissionCover; }
    cPermissionBlockingWidget *GetRecallPermission() const { return mRecallPermission; }
    // The selected row's key; the invalid key without one.
    sLibraryKey GetSelectedLibrary() const;
    QList<sLibraryKey> GetListedLibraries() const;

signals:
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
    void ChangeChannel(cChannel *Channel);
    void UserChanged();
    // The Libraries switch on (open) or off (close), unless this popup
    // ignores the switch or its switch action is disabled.
    void LibrarySwitchStatusChanged(bool Status);
    void AboutToHideForm();
    void AboutToShowForm();
    void LibraryIsOpenHasChanged(bool Open);
    void ResetEnabledStatus();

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
    void RefreshLibraryLists();
    void SelectLibraryByNameAndLocation(const sLibraryKey &key);
    void SetRecallPermission();
    void PerformRecall();
    void PerformAdd(const QString &name);
    void PerformOverwrite();
    void PerformDelete();
    // Rebuilt for each use, so the question names the library it asks about.
    cPopupMessage *RebuildConfirmation(cPopupMessage *old, const QString &title, const QString &text);
    void ShowPopup(ePopup popup);
    void ReleaseListControl();
    bool IsChannelIndependent() const;
    bool IsRecallPreampOn() const;
    bool IsOpenOrOpening() const { return IsOpen(); }
    cLibraryManagerClient *Client() const;
    eTouchScreenType ScreenType() const { return eTouchScreenType(GetTouchScreenType()); }

    cFormBase *mForm;
    eLibraryType mType;
    std::string mLibraryObjectName;
    UBYTE mIndex;
    QString mAlias;
    cChannel *mChannel = nullptr;
    bool mParentShown = false;
    bool mLibrarySwitchActionDisabled = false;
    bool mIgnoreLibrarySwitch = false;
    bool mAnimate = true;
    QPoint mHolderOffset;

    cStyledPanel *mPanel = nullptr;
    cQVTListboxWidget *mList = nullptr;
    cSwitchWidget *mRecallButton = nullptr;
    cSwitchWidget *mStoreNewButton = nullptr;
    cSwitchWidget *mOverwriteButton = nullptr;
    cSwitchWidget *mDeleteButton = nullptr;
    cSwitchWidget *mRecallPreamp = nullptr;
    cTextDisplay *mRecallOptionsLabel = nullptr;
    cSwitchWidget *mRecallOptions[NUMBER_OF_RECALL_OPTIONS] = {};
    cPermissionBlockingWidget *mPermissionCover = nullptr;
    cPermissionBlockingWidget *mRecallPermission = nullptr;
    cListboxControlDriverWrapper *mListDriver = nullptr;
    cKeyboardForm *mKeyboard = nullptr;
    cPopupMessage *mPopups[NUMBER_OF_POPUPS] = {};
    cPopupMessage *mOverwriteConfirmation = nullptr;
    cPopupMessage *mDeleteConfirmation = nullptr;
    // The library a shown confirmation asks about.
    sLibraryKey mConfirmationKey;
    std::unique_ptr<cLibraryListRows> mRows;
};
