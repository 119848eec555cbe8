/*
 * Asks the main board once, while the object is built, for a six-byte address, then derives the
 * expander base from it and reports both.
 */
#include "RirizOdu/Core/StageBoxMacAddressManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MacAddressReport.h"

cStageBoxMacAddressManager::cStageBoxMacAddressManager(cUSBManager *link) : cUSBDriverBase(link)
{
    if (GetFile() == nullptr)
        return;
    mLinkMacAddress = ReadLinkMacAddress();
    mExpanderMacAddressBase = mLinkMacAddress + 1;
    ReportMacAddresses(mLinkMacAddress, mExpanderMacAddressBase);
}

unsigned long long cStageBoxMacAddressManager::ReadLinkMacAddress()
{
    const tBoardStreamPtr &file = GetFile();
    const UBYTE request[REQUEST_LENGTH] = {0x00, 0x03, 0x14};
    if (file->Write(request, REQUEST_LENGTH) < REQUEST_LENGTH)
    {
        ERR_TRACE("Error Tx File ");
        return 0;
    }
    if (!file->Flush())
    {
        ERR_TRACE("Flush failed");
        return 0;
    }
    UBYTE reply[REPLY_LENGTH] = {};
    const int read = file->Read(reply, REPLY_LENGTH);
    // A partial reply is dropped whole, because the bytes that did not arrive would read as zeros
    // in the address.
    if (read < REPLY_LENGTH)
    {
        ERR_TRACE("MAC address: short read of %d bytes", read);
        return 0;
    }
    unsigned long long address = 0;
    // Runs from the last byte down: 01 02 03 04 05 06 becomes 0x060504030201.
    for (int i = REPLY_LENGTH - 1; i >= 0; --i)
        address = address << 8 | reply[i];
    return address;
}
