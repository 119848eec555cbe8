// The popup that adds a networked Sennheiser receiver by its IP address:
// the address is typed on the IP keypad, "Add Device" posts the receiver's
// init text to the UI receiver manager, and the rack's report of the new
// device shows a confirmation that closes itself. Shown centred on its
// owning form's local layer; a press outside closes it, and so does
// switching the receiver system off. GUI thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

class cFormBase;
class cIPKeyboardForm;
class cListSelectionWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUISennheiserMediaControlManager;

class cSennheiserMediaControlAddDevicePopup : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int POPUP_WIDTH = 284;
    static constexpr int POPUP_HEIGHT = 384;
    static constexpr int MESSAGE_TIME_MS = 2000;
    // The device kind every added receiver is announced as, and the port
    // the receivers answer on.
    static const char DEVICE_TYPE[];
    static constexpr int DEVICE_PORT = 53212;

    cSennheiserMediaControlAddDevicePopup(QWidget *parent, cFormBase *parentForm);
    ~cSennheiserMediaControlAddDevicePopup() override;

    // Centred on (395, 300) of a 790 x 600 area, scaled, on UI layer 2.
    void Display();
    bool IsDisplaying() const { return mDisplayed; }

    cSwitchWidget *GetAddressField() const { return mIPAddressEdit; }
    cSwitchWidget *GetAddDeviceButton() const { return mAddDeviceButton; }
    cSwitchWidget *GetCloseButton() const { return mCloseButton; }
    cIPKeyboardForm *GetKeypad() const { return mKeypad; }
    cListSelectionWidget *GetDeviceSelection() const { return mDeviceSelection; }
    cPopupMessage *GetDeviceMessage() const { return mDeviceMessage; }
    const QRect &GetScreenRect() const { return mScreenRect; }
    int GetItemCount() const { return mItemCount; }

signals:
    void PopupClosed();

public slots:
    void ShowIPAddressEdit();
    void DeviceIPEnteredOnKeyboard(cIPKeyboardForm *Source, eMessageResult Result);
    void HandleAddNewDeviceButtonPress();
    void CloseButtonPressed();
    void ExternalCloseRequest(QPoint Point);
    void UpdateDeviceList(QStringList DeviceList);
    void HandleNewDeviceAdded(UBYTE DeviceIndex, QString DeviceInitId);
    void HandleNewDeviceAddedPopupTimeout();
    void HandleSennheiserSystemEnabledChanged(bool Enabled);
    void HandleRemoveDeviceButtonPress(QString DeviceInitId);
    void HandleChangeOfDeviceSelection(int Index);
    void HandleIPAddressTextChanged();

private:
    void BuildWidgets();
    void UpdateAddButton();
    void DetachFromLayer();

    cFormBase *mParentForm;
    QRect mScreenRect;
    bool mDisplayed = false;
    cUISennheiserMediaControlManager *mManager = nullptr;
    QPointer<cPopupMessage> mDeviceMessage; // owned
    int mItemCount = 0;

    cStyledPanel *mPanel = nullptr;
    cListSelectionWidget *mDeviceSelection = nullptr;
    cSwitchWidget *mIPAddressEdit = nullptr;
    cSwitchWidget *mAddDeviceButton = nullptr;
    cSwitchWidget *mCloseButton = nullptr;
    cIPKeyboardForm *mKeypad = nullptr; // child, shown on the form's layer
};
