// The page that chooses the surface the touch screen connects to: one of
// the surfaces the unit finder found, or a typed address. Apply, once
// confirmed, makes the choice the application's target surface, which is
// stored and read again by the next pass of the program.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QHostAddress>
#include <QWidget>
#include <functional>
#include <vector>

class cFormBase;
class cIPKeyboardForm;
class cPopupMessage;
class cQVTListboxWidget;
class cSwitchWidget;

class cSelectTargetSurfaceForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // The application's target surface, which this layer cannot reach: its
    // host name, and the step that stores a new one and ends the pass for
    // a restart. The application installs both at start.
    struct sTargetSurfaceHooks
    {
        std::function<QString()> mGetTarget;
        std::function<void(const QByteArray &)> mSetTarget;
    };
    static void SetTargetSurfaceHooks(const sTargetSurfaceHooks &hooks);

    // GUI thread, all of it. Sizes are unscaled.
    explicit cSelectTargetSurfaceForm(cFormBase *parentForm);
    ~cSelectTargetSurfaceForm() override;

    // The parent passes its popup answers on.
    void ConfirmationAnswered(const cPopupMessage *popup, eMessageResult result);

    cSwitchWidget *GetHostButton() const { return mHostButton; }
    cQVTListboxWidget *GetUnitList() const { return mList; }
    cSwitchWidget *GetApplyButton() const { return mApply; }
    cSwitchWidget *GetCancelButton() const { return mCancel; }
    cIPKeyboardForm *GetKeypad() const { return mKeypad; }
    cPopupMessage *GetConfirmation() const { return mConfirmation; }
    const QHostAddress &GetHostAddress() const { return mHostAddress; }

signals:
    void CallSetHostName();

public slots:
    void PopulateUnitsList(const cUnitAddressResolver::sFoundUnit &unit);
    void KeyboardResult(cIPKeyboardForm *keypad, eMessageResult result);
    void ShowIPAddressKeyboard();
    void SurfaceListItemClicked();
    void ApplyPressed();
    void CancelPressed();
    void SetHostName();

private:
    static QString PendingTarget();
    void PopulateUnitsList();
    void UpdateDirtyState();

    cFormBase *mParentForm;
    cSwitchWidget *mHostButton;
    cQVTListboxWidget *mList;
    cSwitchWidget *mApply;
    cSwitchWidget *mCancel;
    cIPKeyboardForm *mKeypad;
    cPopupMessage *mConfirmation;
    std::vector<cUnitAddressResolver::sFoundUnit> mUnits;
    QHostAddress mHostAddress;
};
