// The popup that "Add Device" opens for one slot of one controller type:
// the units of that type the finder sees, or an address typed on the
// keypad, and Apply, which assigns the chosen name or address to the slot.
// A unit already assigned to any slot of either side is moved only after
// "Device already assigned" is confirmed: its old slot is freed first.
//
// GUI thread only. The page refreshes the list on the finder's signals.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

class cIPCtlrStatusManager;
class cIPKeyboardForm;
class cLayeredParent;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cQVTListboxWidget;
class cStyledPanel;
class cSwitchWidget;

class cIPCtlrAvailableUnitsForm : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 303;
    static constexpr int HEIGHT = 350;
    // No conflict found yet.
    static constexpr int NO_TYPE = 4;

    // `statusManager` receives the assignments; `sides` are searched for a
    // unit already assigned (null: the UI manager holder's).
    cIPCtlrAvailableUnitsForm(const char *driverName, eIPControllerManagerType type,
                              cIPCtlrStatusManager *statusManager, cLayeredParent *parent,
                              const cControlData &controlData, QWidget *parentWidget,
                              const sIPCtlrSideManagers *sides = nullptr);
    ~cIPCtlrAvailableUnitsForm() override;

    void UpdateItems(const QList<cUnitAddressResolver::sFoundUnit> &units);
    void SetNameEditText(const QString &text);
    void SetTargetSlotAndDisplay(UBYTE slot);
    void Display();
    void Close();
    bool IsUnitAlreadyAssigned();
    void CreateAndDisplayAlreadyAssignedMessage(bool onVodAzuv, UBYTE slot, eIPControllerManagerType type);
    void SetHostAddress(const QHostAddress &address);

    eIPControllerManagerType GetType() const { return mType; }
    UBYTE GetTargetSlot() const { return mTargetSlot; }
    const QRect &GetFormRect() const { return mFormRect; }
    cQVTListboxWidget *GetUnitsList() const { return mUnitsList; }
    cSwitchWidget *GetTargetEdit() const { return mTargetNameEdit; }
    cSwitchWidget *GetApplySwitch() const { return mApplySwitch; }
    cSwitchWidget *GetCloseSwitch() const { return mCloseSwitch; }
    cStyledPanel *GetPanel() const { return mMainPanel; }
    cIPKeyboardForm *GetKeyboard() const { return mKeyboard.data(); }
    cPopupMessage *GetPopup() const { return mPopup.data(); }

public slots:
    void SelectedItemChanged();
    void ApplySwitchPressed();
    void CloseSwitchPressed();
    void ShowIPAddressKeyboard();
    void KeyboardResult(cIPKeyboardForm *Source, eMessageResult Result);
    void PopupResult(cPopupMessage *Source, eMessageResult Result);
    void ExternalCloseRequest(QPoint Point);

private:
    void Assign();
    QWidget *LayerWidget() const;

    eIPControllerManagerType mType;
    cIPCtlrStatusManager *mStatusManager;
    cLayeredParent *mLayeredParent;
    sIPCtlrSideManagers mSides;
    cStyledPanel *mMainPanel = nullptr;
    cSwitchWidget *mTargetNameEdit = nullptr;
    cQVTListboxWidget *mUnitsList = nullptr;
    cSwitchWidget *mApplySwitch = nullptr;
    cSwitchWidget *mCloseSwitch = nullptr;
    cListboxControlDriverWrapper *mListDriver = nullptr;
    // On the page's layers; the page may delete them first.
    QPointer<cIPKeyboardForm> mKeyboard;
    QRect mFormRect;
    QString mTargetName;
    UBYTE mTargetSlot = 0;
    QPointer<cPopupMessage> mPopup;
    bool mFoundOnVodAzuv = false;
    UBYTE mFoundSlot = 0;
    int mFoundType = NO_TYPE;
};
