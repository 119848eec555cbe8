/*
 * Builds the records that set the link LED mask and ask for the link status, and keeps a two-state
 * machine that tells which of them is due. SetMaskByte only notes a new mask; USBReturn moves the
 * state on. Both records go out through Write, which drops them silently when there is no file.
 */
#include "RirizOdu/Core/MixFPGAHSLinkStatusDriver.h"

#include "JTNet/Core/Trace.h"

cMixFPGAHSLinkStatusDriver::cMixFPGAHSLinkStatusDriver(cUSBManager *manager) : cUSBDriverBase(manager)
{
    AddDriver(LINK_ORDER, KICK_PERIOD);
}

cMixFPGAHSLinkStatusDriver::~cMixFPGAHSLinkStatusDriver() { RemoveDriver(); }

void cMixFPGAHSLinkStatusDriver::SetMaskByte(UBYTE n)
{
    mMask = UBYTE(n * 8 + INITIAL_MASK);
    mMaskChanged = true;
}

void cMixFPGAHSLinkStatusDriver::Write(const UBYTE *record, int length)
{
    const tBoardStreamPtr &file = GetFile();
    if (file != nullptr && file->Write(record, length) < length)
        ERR_TRACE("Error Tx File");
}

bool cMixFPGAHSLinkStatusDriver::SetLEDMask()
{
    const UBYTE record[LED_MASK_RECORD_LENGTH] = {0x00, LED_MASK_RECORD_LENGTH, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F,
                                                  0x01, 0x00, 0xE1, 0x00, 0x00, 0x00, mMask};
    Write(record, LED_MASK_RECORD_LENGTH);
    return true;
}

bool cMixFPGAHSLinkStatusDriver::ReadStatus()
{
    UBYTE record[STATUS_RECORD_LENGTH] = {0x00, STATUS_RECORD_LENGTH, 0x02, 0x00, 0x00, 0x00,
                                          0x0E, 0x5F, 0x00, 0x00, 0xE0};
    Write(record, STATUS_RECORD_LENGTH);
    return true;
}

// A new mask takes two returns: the first goes from 1 to 0, the second back to 1 and clears the
// change mark.
void cMixFPGAHSLinkStatusDriver::USBReturn()
{
    if (mState == 0)
    {
        mState = 1;
        mMaskChanged = false;
    }
    else if (mState == 1 && mMaskChanged)
    {
        mState = 0;
    }
}
