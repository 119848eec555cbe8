/*
 * Keeps the LED mask and a two-state sequence for the links' board records; SetMaskByte flags a
 * new mask and USBReturn steps between sending it and reading status.
 */
#include "Surface/Core/AudioIO/SurfaceHSLinkStatusDriver.h"

#include "JTNet/Core/Trace.h"

cSurfaceHSLinkStatusDriver::cSurfaceHSLinkStatusDriver(cUSBManager *link) : cUSBDriverBase(link)
{
    AddDriver(USB_ORDER, USB_PERIOD);
}

cSurfaceHSLinkStatusDriver::~cSurfaceHSLinkStatusDriver() { RemoveDriver(); }

void cSurfaceHSLinkStatusDriver::SetMaskByte(UBYTE mask)
{
    // The default bit is ORed in, so a mask of 0x01 is kept as 0x05 and a mask of 0 as 0x04.
    mLEDMask = UBYTE(mask | DEFAULT_LED_MASK_BYTE);
    mLEDMaskChanged = true;
}

bool cSurfaceHSLinkStatusDriver::Send(const UBYTE *record, int length)
{
    const tBoardStreamPtr &stream = GetFile();
    if (!stream || stream->Write(record, length) != length)
        ERR_TRACE("Error Tx File");
    return true;
}

bool cSurfaceHSLinkStatusDriver::SetLEDMask()
{
    const UBYTE record[12] = {0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, SET_LED_MASK_DATA_LENGTH,
                              0x22, 0x1D, 0x00, 0x11, mLEDMask};
    return Send(record, int(sizeof(record)));
}

bool cSurfaceHSLinkStatusDriver::ReadStatus()
{
    const UBYTE record[13] = {0x00, 0x0C + 1, 0x02, 0x00, 0x00, 0x00, GET_STATUS_DATA_LENGTH,
                              0x22, 0x1C, 0x00, 0x11, 0x00, mLEDMask};
    return Send(record, int(sizeof(record)));
}

void cSurfaceHSLinkStatusDriver::USBReturn()
{
    // The change flag is cleared on the return that ends the send state, so reading resumes after
    // one pass through LINK_SEND_MASK.
    if (mLinkState == LINK_SEND_MASK)
    {
        mLinkState = LINK_READ_STATUS;
        mLEDMaskChanged = false;
    }
    else if (mLEDMaskChanged)
        mLinkState = LINK_SEND_MASK;
}
