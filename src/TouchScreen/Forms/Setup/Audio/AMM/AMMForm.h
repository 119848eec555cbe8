// The AMM screen: the automatic mic mixers' channels, overviews and setup.
// Until its channel controls are built it is a plain page of the setup
// screens' page area with its top panel, whose Assign switch opens the
// full-screen input assignment form.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cAMMInputAssignForm;
class cImageWidget;
class cSwitchWidget;

class cAMMForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cAMMForm(const cControlData &controlData, QWidget *parent);
    ~cAMMForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;

    cSwitchWidget *GetInputAssignSwitch() const { return mInputAssignSwitch; }
    // Null until the Assign switch is first released.
    cAMMInputAssignForm *GetInputAssignForm() const { return mInputAssignForm; }
    bool IsInputAssignShown() const { return mInputAssignShown; }

public slots:
    void InputAssignPressed();
    void InputAssignClosing();

private:
    cImageWidget *mTopPanel = nullptr;
    cSwitchWidget *mInputAssignSwitch = nullptr;
    cAMMInputAssignForm *mInputAssignForm = nullptr;
    bool mInputAssignShown = false;
};
