// The popup that edits the network settings of the connected controller
// of the selected slot: DHCP, the unit's web interface, and its static
// address, subnet mask and gateway. The address fields work only while
// DHCP is off; Apply and Cancel only while the shown settings differ from
// the stored ones. Applying always asks first, since the unit restarts its
// link. Static settings that would leave the unit unreachable (an address
// or gateway of 0.0.0.0 or 255.255.255.255, a mask that is zero or not
// contiguous) are not applied: the form stays open and dirty.
//
// GUI thread only; the manager's UpdateNetworkSettings arrives queued.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"

#include <QPointer>
#include <QRect>
#include <QString>

class cFormBase;
class cIPCtlrUINetworkSettingsManager;
class cIPKeyboardForm;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cIPCtlrNetworkForm : public cSquishableWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 364;
    static constexpr int HEIGHT = 384;
    enum eField
    {
        FIELD_IP_ADDRESS = 0,
        FIELD_SUBNET_MASK = 1,
        FIELD_GATEWAY = 2
    };

    cIPCtlrNetworkForm(cFormBase *form, cIPCtlrUINetworkSettingsManager *manager, QWidget *parent);
    ~cIPCtlrNetworkForm() override;

    void Display();
    void Close();
    // False, traced, when the shown static settings would leave the unit
    // unreachable; else stores and sends them.
    bool Apply();
    void Cancel();
    bool IsFormDirty() const;
    void UpdateFormDirtyState();
    void UpdateFormHostAddress(const QString &address);
    void ShowIPAddressKeyboard(const QString &address);
    void SetHostAddressKeyboardLocation(QPoint point);
    // The static settings shown may be sent (always true with DHCP on).
    bool IsEditValid() const;

    cSwitchWidget *GetDHCPButton() const { return mDHCPButton; }
    cSwitchWidget *GetHTTPButton() const { return mHTTPButton; }
    cSwitchWidget *GetAddressEdit(eField field) const { return mEdits[field]; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cSwitchWidget *GetCloseButton() const { return mCloseButton; }
    cStyledPanel *GetPanel() const { return mMainPanel; }
    cIPKeyboardForm *GetKeyboard() const { return mKeyboard.data(); }
    const QRect &GetKeyboardRect() const { return mKeyboardRect; }
    cPopupMessage *GetApplyPopup() const { return mApplyPopup.data(); }
    cPopupMessage *GetDHCPPopup() const { return mDHCPPopup.data(); }
    cPopupMessage *GetUnsavedPopup() const { return mUnsavedPopup.data(); }

public slots:
    void SelectedManagerSlotChanged(eIPControllerManagerType type, UBYTE slot);
    void UpdateNetworkSettingsSlot(bool dhcp, QString ip, QString mask, QString gateway, bool http);
    void IPAdressPressed();
    void SubnetMaskPressed();
    void GatewayPressed();
    void DHCPStateChanged();
    void HTTPStateChanged();
    void ApplyPressed();
    void CancelPressed();
    void ClosePressed();
    void HostAddressKeyboardResult(cIPKeyboardForm *Source, eMessageResult Result);
    void PopupResult(cPopupMessage *Source, eMessageResult Result);
    void ExternalCloseRequest(QPoint Point);

private:
    void ApplyDHCPRule();
    void AskToApply();
    QString StoredAddress(int field) const;

    cFormBase *mForm;
    QPointer<cIPCtlrUINetworkSettingsManager> mManager;
    QRect mFormRect;
    QRect mKeyboardRect;
    int mEditedField = FIELD_IP_ADDRESS;
    cStyledPanel *mMainPanel = nullptr;
    cSwitchWidget *mDHCPButton = nullptr;
    cSwitchWidget *mHTTPButton = nullptr;
    cSwitchWidget *mEdits[3] = {nullptr, nullptr, nullptr};
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cSwitchWidget *mCloseButton = nullptr;
    // On the page's layers; the page may delete them first.
    QPointer<cIPKeyboardForm> mKeyboard;
    QPointer<cPopupMessage> mApplyPopup;
    QPointer<cPopupMessage> mDHCPPopup;
    QPointer<cPopupMessage> mUnsavedPopup;
};
