// Binds a band-type switch widget to a band type parameter through a
// cEQTypeSwitchDriver, as cSwitchControlDriverWrapper binds a plain switch:
// linking, pressing and the driver's deletion with the widget are the
// base's. GUI thread.
#pragma once

#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriver.h"

class cSwitchControlWidget;

class cEQTypeSwitchDriverWrapper : public cSwitchControlDriverWrapper
{
    Q_OBJECT
public:
    cEQTypeSwitchDriverWrapper(cSwitchControlWidget *widget, const char *name,
                               cEQTypeSwitchDriver::eEQFrequency frequency);
};
