// The delay page of the processing screen for input channels: the input
// channels' delay grid, with an "Input Delay Options" setup menu in which
// the user chooses the delay units and the air temperature.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

class cChannelDelayForm;
class cDelayUnitsForm;

class cInputDelayForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cInputDelayForm(const cControlData &controlData, QWidget *parent);

    // The hosted grid is prepared only for a user with the delay permission.
    void AboutToShowForm() override;
    void AboutToHideForm() override;

    cChannelDelayForm *GetDelayForm() const { return mDelayForm; }
    cDelayUnitsForm *GetDelayUnitsForm() const { return mDelayUnitsForm; }

public slots:
    void DelayUnitsChanged(UBYTE Units);
    void SetTemperature(float DegreesCelsius);

private:
    void CreateSetupMenuPopup();

    cChannelDelayForm *mDelayForm = nullptr;
    cDelayUnitsForm *mDelayUnitsForm = nullptr;
    UWORD mMenuWidth;
    UWORD mMenuHeight;
};
