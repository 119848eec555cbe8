// The editor of one unit's network settings: DHCP, IP address, subnet mask
// and gateway (kept only in the widgets until Apply), the unit name (sent
// as soon as a valid one is typed) and the unit's number of connections.
// Its keyboards and popups are shown on the parent form's layers; the
// parent routes the popups' answers back through ActionPopupResult.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPoint>
#include <QRect>
#include <QString>

class cFormBase;
class cIPKeyboardForm;
class cKeyboardForm;
class cNetworkConnectionCounter;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUINetworkSettingsManager;

class cNetworkForm : public cSquishableWidget
{
    Q_OBJECT
public:
    enum eAddress
    {
        ADDRESS_IP = 0,
        ADDRESS_SUBNET_MASK = 1,
        ADDRESS_GATEWAY = 2
    };

    // GUI thread, all of it. Neither network object may be null; both must
    // outlive the form. `compact` is the layout of the two-unit page.
    cNetworkForm(cFormBase *parentForm, cNetworkConnectionCounter *counter, cUINetworkSettingsManager *settings,
                 bool showReset, bool compact);
    ~cNetworkForm() override;

    // Moves a keyboard's top-left corner; its size stays.
    void SetUnitNameKeyboardLocation(QPoint location);
    void SetHostAddressKeyboardLocation(QPoint location);
    QRect GetUnitNameKeyboardRect() const { return mUnitNameKeyboardRect; }
    QRect GetHostAddressKeyboardRect() const { return mHostAddressKeyboardRect; }

    // Runs Apply on "Yes" in this form's apply or enable-DHCP popup.
    void ActionPopupResult(cPopupMessage *source, eMessageResult result);
    bool OwnsPopup(const cPopupMessage *popup) const;
    // Takes the keyboards and popups off the parent form's layers and
    // deletes them; the form then only shows. The parent form must still be
    // whole: the form's owner calls it, or deletes the form, before the
    // parent form goes.
    void LeaveParentLayers();

    void Apply();
    void Cancel();
    void RestoreDefaultSettings();
    // An address text or the DHCP switch differs from the configured value.
    bool IsFormDirty() const;
    void UpdateFormDirtyState();
    // A unit name the unit can be given: set 1 and blanks, 1 to 16
    // characters (blanks alone too), not readable as an address.
    static bool IsValidUnitName(const QString &name);

    cSwitchWidget *GetDHCPButton() const { return mDHCPButton; }
    cSwitchWidget *GetAddressButton(eAddress address) const;
    cSwitchWidget *GetUnitNameButton() const { return mUnitNameEdit; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cSwitchWidget *GetResetButton() const { return mResetButton; }
    cTextDisplay *GetConnectionCountText() const { return mConnectionCountText; }
    cKeyboardForm *GetUnitNameKeyboard() const { return mUnitNameKeyboard; }
    cIPKeyboardForm *GetHostAddressKeyboard() const { return mHostAddressKeyboard; }
    cPopupMessage *GetApplyPopup() const { return mApplyPopup; }
    cPopupMessage *GetEnableDHCPPopup() const { return mEnableDHCPPopup; }
    cPopupMessage *GetBlankNamePopup() const { return mBlankNamePopup; }
    cPopupMessage *GetInvalidNamePopup() const { return mInvalidNamePopup; }
    cUINetworkSettingsManager *GetNetworkSettingsManager() const { return mSettings; }

public slots:
    void UnitNameKeyboardResult(cKeyboardForm *source, eMessageResult result);
    void HostAddressKeyboardResult(cIPKeyboardForm *source, eMessageResult result);
    void NumberOfConnectionsChanged(UBYTE count);
    void UnitNamePressed();
    void IPAdressPressed();
    void SubnetMaskPressed();
    void GatewayPressed();
    void DHCPStateChanged();
    void ApplyPressed();
    void CancelPressed();
    void ResetButtonPressed();

private:
    void CreateUI(bool compact);
    void ConnectSignalSlots();
    void SetUnitName(const QString &name);
    void UpdateFormHostAddress(const QString &address);
    void ShowIPAddressKeyboard(const QString &address);
    void UpdateAddressButtons();
    void ShowSettings(bool dhcp, const QString &ip, const QString &mask, const QString &gateway);
    // Off DHCP, an address that would leave the unit unreachable.
    bool AddressesUsable() const;

    cFormBase *const mParentForm;
    cNetworkConnectionCounter *const mCounter;
    cUINetworkSettingsManager *const mSettings;
    const bool mShowReset;
    QRect mUnitNameKeyboardRect;
    QRect mHostAddressKeyboardRect;
    eAddress mEditedAddress = ADDRESS_IP;

    cStyledPanel *mNetworkPanel = nullptr;
    cSwitchWidget *mResetButton = nullptr;
    cTextDisplay *mDDHCPLabel = nullptr;
    cSwitchWidget *mDHCPButton = nullptr;
    cTextDisplay *mIPAddressLabel = nullptr;
    cSwitchWidget *mIPAddressEdit = nullptr;
    cTextDisplay *mSubnetMaskLabel = nullptr;
    cSwitchWidget *mSubnetMaskEdit = nullptr;
    cTextDisplay *mGatewayLabel = nullptr;
    cSwitchWidget *mGatewayEdit = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cStyledPanel *mUnitNamePanel = nullptr;
    cSwitchWidget *mUnitNameEdit = nullptr;
    cStyledPanel *mRemoteConnectionPanel = nullptr;
    cTextDisplay *mConnectionCountLabel = nullptr;
    cTextDisplay *mConnectionCountText = nullptr;
    cKeyboardForm *mUnitNameKeyboard = nullptr;
    cIPKeyboardForm *mHostAddressKeyboard = nullptr;
    cPopupMessage *mApplyPopup = nullptr;
    cPopupMessage *mEnableDHCPPopup = nullptr;
    cPopupMessage *mBlankNamePopup = nullptr;
    cPopupMessage *mInvalidNamePopup = nullptr;
};
