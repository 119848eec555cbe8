// The widget set of the insert form: the control panel (in switch, level,
// Apply, Cancel, Unassign), the send panel and the return panel, laid out
// for the 790 x 560 page before scaling. Built on a copy of the form's
// control data. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

class QWidget;
class cImageWidget;
class cSocketStatusWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;

class Ui_cInsertForm : public cControlData
{
public:
    explicit Ui_cInsertForm(const cControlData &data) : cControlData(data) {}

    // Names the form "cInsertForm" when it has no name, sizes it 790 x 560
    // and builds the widgets at their unscaled places.
    void setupUi(QWidget *form);

    cStyledPanel *mControlPanel = nullptr;
    cTextDisplay *mInsertLabel = nullptr;
    cTextDisplay *mInsertBypassedLabel = nullptr;
    cTextDisplay *mOperatingLevelLabel = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mInSwitch = nullptr;
    cSwitchWidget *mUnassignSwitch = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cImageWidget *mCancelCross = nullptr;

    cStyledPanel *mSendPanel = nullptr;
    cTextDisplay *mSendLabel = nullptr;
    cTextDisplay *mCurrentSendLeftLabel = nullptr;
    cTextDisplay *mCurrentSendLeftDescription = nullptr;
    cTextDisplay *mCurrentSendRightLabel = nullptr;
    cTextDisplay *mCurrentSendRightDescription = nullptr;
    cTextDisplay *mSendLeftSocketLabel = nullptr;
    cTextDisplay *mSendRightSocketLabel = nullptr;
    cValueWidget *mSendLeftSocketValue = nullptr;
    cValueWidget *mSendRightSocketValue = nullptr;
    cSocketStatusWidget *mSendLeftSocketStatus = nullptr;
    cSocketStatusWidget *mSendRightSocketStatus = nullptr;
    cTextDisplay *mSendLeftSameAsRightLabel = nullptr;
    cTextDisplay *mSendLeftDescription = nullptr;
    cTextDisplay *mSendRightDescription = nullptr;
    cTextDisplay *mSendLeftSecondDescription = nullptr;
    cTextDisplay *mSendKiv6ResetWarning = nullptr;

    cStyledPanel *mReturnPanel = nullptr;
    cTextDisplay *mReturnLabel = nullptr;
    cTextDisplay *mCurrentReturnLabel = nullptr;
    cTextDisplay *mCurrentReturnDescription = nullptr;
    cTextDisplay *mReturnSocketLabel = nullptr;
    cValueWidget *mReturnSocketValue = nullptr;
    cSocketStatusWidget *mReturnSocketStatus = nullptr;
    cTextDisplay *mReturnDescription = nullptr;
    cTextDisplay *mReturnSecondDescription = nullptr;
    cTextDisplay *mReturnKiv6ResetWarning = nullptr;
};

namespace Ui
{
class cInsertForm : public Ui_cInsertForm
{
public:
    using Ui_cInsertForm::Ui_cInsertForm;
};
} // namespace Ui
