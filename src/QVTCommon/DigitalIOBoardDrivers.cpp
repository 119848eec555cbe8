#include "QVTCommon/DigitalIOBoardDrivers.h"

#include "JTNet/Core/Trace.h"

cDigitalInput::cDigitalInput(cUSBManager *link) : cUSBDriverBase(link)
{
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
}

cDigitalInput::~cDigitalInput() { RemoveDriver(); }

bool cDigitalInput::USBSetup()
{
    if (mDone)
        return false;
    if (mStep >= SET_UP_STEPS)
    {
        ERR_TRACE("Unreachable state");
        return false;
    }
    if (++mStep == SET_UP_STEPS)
        mDone = true;
    return true;
}

cDigitalOutput::cDigitalOutput(cUSBManager *link) : cUSBDriverBase(link)
{
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
}

cDigitalOutput::~cDigitalOutput() { RemoveDriver(); }

bool cDigitalOutput::USBSetup()
{
    if (mDone)
        return false;
    mDone = true;
    return true;
}
