// The FX library panel of an FX unit: a "Library" switch that opens a popup
// beside it and a "Store New" button. The popup lists the factory FX
// libraries by FX class (read once, when the panel is made) or the user and
// USB ones in one list (kept in step with the library manager client), and
// recalls the selected one into the unit or overwrites it from the unit;
// "Store New" stores the unit's settings under a name typed on the
// keyboard. The host names the unit, closes the popup when it hides the
// panel and redraws what the popup covers on LibraryPopupAreaResized. On
// the processing and unified screens the surface's Libraries switch opens
// and closes the popup while the panel shows. GUI thread.
#pragma once

#include "Constants/FXTypes.h"
#include "Constants/PopupButtons.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

class cFXClassTypeListWidgetPainter;
class cFXUnit;
class cKeyboardForm;
class cLibraryListRows;
class cLibraryManagerClient;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPolygonPanel;
class cPopupMessage;
class cQVTListboxWidget;
class cStyledPanel;
class cSwitchWidget;

class cFXLibraryForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int NAME_LENGTH = 18;
    static constexpr int NUMBER_OF_FX_UNITS = 16;
    // Design units, on this panel's holder.
    static constexpr int POPUP_X = 10;
    static constexpr int POPUP_Y = 150;
    static constexpr int POPUP_FACTORY_WIDTH = 546;
    static constexpr int POPUP_USER_WIDTH = 342;
    static constexpr int POPUP_HEIGHT = 440;
    static const QRect KEYBOARD_POSITION;

    // `name` is the host's (it ends the list drivers' names); width and
    // height are design units. Closed, in factory mode, bound to unit 0
    // without its FX manager's name until SetFXUnit.
    cFXLibraryForm(const char *name, int width, int height, const cControlData &controlData, QWidget *parent);
    ~cFXLibraryForm() override;

    // 0-15; a larger number is traced and ignored.
    void SetFXUnit(UBYTE unit);
    int GetFXUnit() const { return mUnit; }
    // "<rack prefix>FX Manager NN"; empty before the first SetFXUnit.
    const QString &GetUnitObjectName() const { return mUnitObjectName; }
    // Opens or closes the popup through the Library switch.
    void SetPopupState(bool open);
    bool GetPopupState() const { return mPopupOpen; }
    bool IsFactoryMode() const { return mFactoryMode; }
    bool IsLibrarySwitchActionDisabled() const { return mSwitchActionDisabled; }
    void DisableLibrarySwitchAction(bool disabled);

    void RefreshLibraryLists();
    void ResetEnabledStatus();
    // The first user/USB row of that location and exact name, else row 0.
    void SelectLibraryByNameAndLocation(const QString &name, eLibraryLocation location);
    // Recomputes the popup's rectangle and outline for the current mode.
    void SetPopupPolygon();
    void CreateConfirmOverwriteMessage(const sLibraryKey &key);

    void PerformAdd(const QString &name);
    void ActionAdd(const QString &name);
    void PerformRecall();
    void PerformOverwrite();
    void KeyboardApplyButtonPressed(const QString &text);
    void KeyboardCancelButtonPressed();

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // The popup's place on the holder, in pixels (right and bottom inside).
    QRect GetPopupRect() const { return QRect(QPoint(mX1, mY1), QPoint(mX2, mY2)); }
    cStyledPanel *GetPanel() const { return mPanel; }
    cPolygonPanel *GetPopup() const { return mPopup; }
    cSwitchWidget *GetLibraryButton() const { return mLibraryButton; }
    cSwitchWidget *GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget *GetFactoryButton() const { return mFactoryButton; }
    cSwitchWidget *GetUserUSBButton() const { return mUserUSBButton; }
    cSwitchWidget *GetRecallButton() const { return mRecallButton; }
    cSwitchWidget *GetOverwriteButton() const { return mOverwriteButton; }
    cPermissionBlockingWidget *GetPermissionCover() const { return mPermissionCover; }
    cQVTListboxWidget *GetClassList() const { return mClassList; }
    cQVTListboxWidget *GetFactoryList(int fxClass) const;
    cQVTListboxWidget *GetUserUSBList() const { return mUserUSBList; }
    cListboxControlDriverWrapper *GetClassListDriver() const { return mClassListDriver; }
    cListboxControlDriverWrapper *GetFactoryListDriver(int fxClass) const;
    cListboxControlDriverWrapper *GetUserUSBListDriver() const { return mUserUSBListDriver; }
    cKeyboardForm *GetKeyboard() const { return mKeyboard; }
    cPopupMessage *GetOverwriteConfirmation() const { return mOverwriteConfirmation; }
    // The class list's selected class; 0 without one.
    int GetSelectedClass() const;
    QList<sLibraryKey> GetFactoryLibraries(int fxClass) const;
    QList<sLibraryKey> GetUserUSBLibraries() const;
    // The current list's selected entry: the selected class's factory list
    // in factory mode, the user/USB list otherwise. Invalid without one.
    sLibraryKey GetCurrentLibrary() const;

protected:
    // The host sizes the panel; its styled panel fills it.
    void resizeEvent(QResizeEvent *event) override;

signals:
    void LibraryPopupAreaResized();
    void PopupClosedHasChanged(bool IsClosed);
    void LibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

private slots:
    void LibraryButtonClicked(UBYTE NewState);
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void FactoryButtonClicked();
    void UserUSBButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void SelectedLibraryTypeChanged();
    void KeyboardResult(cKeyboardForm *Source, eMessageResult Result);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);
    void FXPopupClosedHasChanged(bool IsClosed);

private:
    enum ePopup
    {
        POPUP_RECALL_ERROR = 0,
        POPUP_OVERWRITE_ERROR,
        POPUP_EMPTY_NAME,
        POPUP_MEMORY_ERROR,
        NUMBER_OF_POPUPS
    };

    struct sFactoryClass
    {
        cQVTListboxWidget *mList = nullptr;
        std::unique_ptr<cLibraryListRows> mRows;
        cListboxControlDriverWrapper *mDriver = nullptr;
    };

    void CreateUI(int width, int height);
    void CreatePopupUI();
    void CreateLists();
    void FillFactoryLists();
    void CreateListDrivers();
    void CreateMessagePopups();
    void ConnectSignals();
    cQVTListboxWidget *MakeList(const QString &name, const QRect &designRect);
    cQVTListboxWidget *SelectedFactoryList() const;
    cQVTListboxWidget *CurrentList() const;
    sLibraryKey UserUSBLibrary() const;
    void ShowPopup(ePopup popup);
    void ShowConfirmation();
    void EmitSwitchDisabled(bool disabled);
    // The bound unit of the FX rack; null, traced, without one.
    cFXUnit *Unit() const;
    cLibraryManagerClient *Client() const;
    eTouchScreenType ScreenType() const { return eTouchScreenType(GetTouchScreenType()); }

    const eLibraryType mType = LIBRARY_TYPE_FX;
    QString mAlias;
    QString mHostName;
    UBYTE mUnit = 0;
    QString mUnitObjectName;
    bool mFactoryMode = true;
    bool mPopupOpen = false;
    bool mSwitchActionDisabled = true;
    int mX1 = 0;
    int mY1 = 0;
    int mX2 = -1;
    int mY2 = -1;

    cStyledPanel *mPanel = nullptr;
    cSwitchWidget *mLibraryButton = nullptr;
    cSwitchWidget *mStoreNewButton = nullptr;
    cPermissionBlockingWidget *mPermissionCover = nullptr;
    cPolygonPanel *mPopup = nullptr;
    cSwitchWidget *mFactoryButton = nullptr;
    cSwitchWidget *mUserUSBButton = nullptr;
    cSwitchWidget *mRecallButton = nullptr;
    cSwitchWidget *mOverwriteButton = nullptr;
    cQVTListboxWidget *mClassList = nullptr;
    QList<cFXClassTypeListWidgetPainter *> mClassPainters; // owned
    std::array<sFactoryClass, NUMBER_OF_FX_CLASSES> mFactory;
    cQVTListboxWidget *mUserUSBList = nullptr;
    std::unique_ptr<cLibraryListRows> mUserUSBRows;
    cListboxControlDriverWrapper *mClassListDriver = nullptr;
    cListboxControlDriverWrapper *mUserUSBListDriver = nullptr;
    cKeyboardForm *mKeyboard = nullptr;
    cPopupMessage *mPopups[NUMBER_OF_POPUPS] = {};
    cPopupMessage *mOverwriteConfirmation = nullptr;
    // The library the confirmation asks about: a list refilled while it is
    // up may have moved the selection to another one.
    sLibraryKey mConfirmationKey;
};
