// The sub-form of a talkback group soft key: the group number (1 to 12)
// with the group's name shown beside it in the group's colour, and whether
// the key latches. The set-up screen reads the group number and latching
// directly and listens to FormControlsChanged (a user change). GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class cLabeledComponent;
class cSwitchWidget;
class cTalkbackAssignmentForm;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

class cTalkbackSoftkeyForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_GROUPS = 12;
    static constexpr const char *GROUP_NUMBER_DRIVER_SUFFIX = " Tlkbk Sftk GrpNum Driver";

    // The driver is named `name` with the screen's prefix and the suffix.
    cTalkbackSoftkeyForm(const char *name, const cControlData &controlData, QWidget *parent);

    // Group 0, latching on.
    void Reset();
    // Stores the group (n modulo 12) and shows it in the edit.
    void SetSelectedGroupNumber(UBYTE number);
    void SetLatching(bool latching);

    // What the screen builds the key's setting from.
    UBYTE GetGroupNumber() const { return mGroupNumber; }
    bool GetLatching() const { return mLatching; }

    cValueWidget *GetGroupNumberEdit() const { return mGroupNumberEdit; }
    cTextDisplay *GetGroupNameDisplay() const { return mGroupNameDisplay; }
    cSwitchWidget *GetSwitch() const { return mSwitchWidget; }
    cUserControlDataRepresenter *GetGroupNumberDriver() const { return mDataRepresenter; }

signals:
    void SelectionValidityChanged(bool Valid);
    void FormControlsChanged();

public slots:
    void InputNumberChanged(UWORD Number);
    void GroupNameOrColourChanged(UBYTE Group, QString Name, UBYTE Colour);
    void LatchSettingChanged(UBYTE Value);

private:
    void SetGroupNumber(UBYTE number);
    // The dialog's talkback assignment form of this form's screen, if any.
    cTalkbackAssignmentForm *FindAssignmentForm() const;

    cLabeledComponent *mGroupNumberComponent = nullptr;
    cValueWidget *mGroupNumberEdit = nullptr;
    cTextDisplay *mGroupNameDisplay = nullptr;
    cUserControlDataRepresenter *mDataRepresenter = nullptr;
    cSwitchWidget *mSwitchWidget = nullptr;
    cTextDisplay *mEnableLatchingTalkbackLabel = nullptr;
    UBYTE mGroupNumber = 0;
    bool mLatching = true;
};
