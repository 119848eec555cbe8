// The popup that renames the connected controller of the selected slot:
// the name the unit keeps and reports, at most 16 characters, read and
// written through the page's unit name object. A blank name is refused, so
// is a name any slot of either side holds as its target or reported name;
// closing with unsaved edits asks first.
//
// GUI thread only; the object's UnitNameChanged arrives queued.
#pragma once

#include "Constants/PopupButtons.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"

#include <QPointer>
#include <QRect>
#include <QString>

class cFormBase;
class cIPCtlrUnitNameNetObject;
class cKeyboardForm;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;

class cIPCtlrUnitNameForm : public cSquishableWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 300;
    static constexpr int HEIGHT = 201;

    // `sides` are searched for a name in use (null: the holder's).
    cIPCtlrUnitNameForm(cFormBase *form, cIPCtlrUnitNameNetObject *unitName, QWidget *parent,
                        const sIPCtlrSideManagers *sides = nullptr);
    ~cIPCtlrUnitNameForm() override;

    void Display();
    void Close();
    void Cancel();
    bool IsFormDirty() const;
    void UpdateFormDirtyState();
    void SetUnitName(const QString &name);
    void SetUnitNameKeyboardLocation(QPoint point);
    void DisplayNameNotUniqueMessage();

    cStyledPanel *GetPanel() const { return mMainPanel; }
    cSwitchWidget *GetNameEdit() const { return mUnitNameEdit; }
    cSwitchWidget *GetApplySwitch() const { return mApplySwitch; }
    cSwitchWidget *GetCancelSwitch() const { return mCancelSwitch; }
    cSwitchWidget *GetCloseSwitch() const { return mCloseButton; }
    cKeyboardForm *GetKeyboard() const { return mKeyboard; }
    const QRect &GetKeyboardRect() const { return mKeyboardRect; }
    cPopupMessage *GetBlankPopup() const { return mBlankPopup.data(); }
    cPopupMessage *GetUnsavedPopup() const { return mUnsavedPopup.data(); }
    cPopupMessage *GetNotUniquePopup() const { return mNotUniquePopup.data(); }

public slots:
    void SelectedManagerSlotChanged(eIPControllerManagerType type, UBYTE slot);
    void UpdateUnitNameSlot(QString name);
    void UnitNamePressed();
    void UnitNameKeyboardResult(cKeyboardForm *Source, eMessageResult Result);
    void ApplyPressed();
    void CancelPressed();
    void ClosePressed();
    void PopupResult(cPopupMessage *Source, eMessageResult Result);
    void ExternalCloseRequest(QPoint Point);

private:
    QString StoredName() const;

    cFormBase *mForm;
    QPointer<cIPCtlrUnitNameNetObject> mUnitName;
    sIPCtlrSideManagers mSides;
    QRect mFormRect;
    QRect mKeyboardRect;
    cStyledPanel *mMainPanel = nullptr;
    cSwitchWidget *mUnitNameEdit = nullptr;
    cSwitchWidget *mApplySwitch = nullptr;
    cSwitchWidget *mCancelSwitch = nullptr;
    cSwitchWidget *mCloseButton = nullptr;
    cKeyboardForm *mKeyboard = nullptr;
    // On the page's layers; the page may delete them first.
    QPointer<cPopupMessage> mBlankPopup;
    QPointer<cPopupMessage> mUnsavedPopup;
    QPointer<cPopupMessage> mNotUniquePopup;
};
