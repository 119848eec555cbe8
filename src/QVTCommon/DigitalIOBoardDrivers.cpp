/*
 * Keeps a board driver registered on its link for the object's lifetime and counts its set-up
 * passes.
 */
#include "QVTCommon/DigitalIOBoardDrivers.h"

#include "JTNet/Core/Trace.h"

cDigitalBoardDriver::cDigitalBoardDriver(cUSBManager *link, int passes) : cUSBDriverBase(link), mPasses(passes)
{
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
}

cDigitalBoardDriver::~cDigitalBoardDriver() { RemoveDriver(); }

bool cDigitalBoardDriver::USBSetup()
{
    if (mDone)
        return false;
    if (mStep >= mPasses)
    {
        ERR_TRACE("Unreachable state");
        return false;
    }
    // The last pass still answers true: with 2 passes the calls give true, true, false.
    if (++mStep == mPasses)
        mDone = true;
    return true;
}
