// The "Inputs" page of the metering screen: a metered strip per visible
// input at the system-wide input pick-off point.
#pragma once

#include "TouchScreen/Forms/Metering/ChannelMeteringForm.h"

class cInputMeteringForm : public cChannelMeteringForm
{
    Q_OBJECT
public:
    // GUI thread.
    cInputMeteringForm(const cControlData &controlData, QWidget *parent)
        : cChannelMeteringForm(cMeteringSourceSelectMenu::INPUT_MENU, controlData, parent)
    {
    }

public slots:
    void InputConfigurationChanged() { Rebuild(); }
};
