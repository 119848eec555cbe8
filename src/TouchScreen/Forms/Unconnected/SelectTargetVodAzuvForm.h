// The page that chooses the mix rack the surface connects to: one of the
// racks the unit finder found, or a typed address. Apply, once confirmed,
// hands the choice to the surface, which stores it and restarts the
// software. While the surface's pending target is the virtual mix rack the
// page only shows it.
#pragma once

#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include "Constants/PopupButtons.h"

#include <QHostAddress>
#include <vector>

class cFormBase;
class cIPKeyboardForm;
class cPopupMessage;
class cQVTListboxWidget;
class cStyledPanel;
class cSwitchWidget;

class cSelectTargetVodAzuvForm : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. Sizes are unscaled: the parent scales the page.
    cSelectTargetVodAzuvForm(bool connected, cFormBase *parentForm);
    ~cSelectTargetVodAzuvForm() override;

    // The parent's part, once it has scaled the page.
    void CreateKeypadAndPopup();
    // The parent passes its popup answers on.
    void ConfirmationAnswered(const cPopupMessage *popup, eMessageResult result);

    cSwitchWidget *GetHostButton() const { return mHostButton; }
    cQVTListboxWidget *GetUnitList() const { return mList; }
    cSwitchWidget *GetApplyButton() const { return mApply; }
    cSwitchWidget *GetCancelButton() const { return mCancel; }
    cStyledPanel *GetPanel() const { return mPanel; }
    cIPKeyboardForm *GetKeypad() const { return mKeypad; }
    cPopupMessage *GetConfirmation() const { return mConfirmation; }
    const QString &GetHostText() const { return mHostText; }
    const QHostAddress &GetHostAddress() const { return mHostAddress; }

signals:
    void CallSetHostName();

public slots:
    void PopulateUnitsList(const cUnitAddressResolver::sFoundUnit &unit);
    void VodazuvIPSettingsChanged(const QString &text);
    void KeyboardResult(cIPKeyboardForm *keypad, eMessageResult result);
    void ShowIPAddressKeyboard();
    void StageboxListItemClicked();
    void ApplyPressed();
    void CancelPressed();
    void SetHostName();

private:
    struct sPending
    {
        QString mHost;
        bool mVirtual = false;
    };
    static sPending ReadPending();
    void PopulateUnitsList();
    void TakeAddress(const QHostAddress &address);
    void UpdateDirtyState();

    cFormBase *mParentForm;
    cStyledPanel *mPanel;
    cSwitchWidget *mHostButton;
    cQVTListboxWidget *mList;
    cSwitchWidget *mApply;
    cSwitchWidget *mCancel;
    cIPKeyboardForm *mKeypad = nullptr;
    cPopupMessage *mConfirmation = nullptr;
    std::vector<cUnitAddressResolver::sFoundUnit> mUnits;
    QString mHostText;
    QHostAddress mHostAddress;
    bool mVirtual = false;
};
