/*
 * Turns one base address into the five link-header addresses, puts the driver on the bus when
 * Initialised is called and takes it off in the destructor. The base class does the transfers and
 * asks SetEthernetHeaders for the first.
 */
#include "QVTCommon/StrondDriver.h"

namespace StrondDriverDetail
{
// The rack serves its own link after the boards it depends on.
constexpr UBYTE SERVICE_ORDER = 33;
constexpr UBYTE KICK_EVERY_PERIOD = 1;
} // namespace StrondDriverDetail

cStrondDriver::cStrondDriver(cUSBManager *manager, const char *name, cNonVolatileStorageManager &storage,
                             unsigned long long baseMac, UBYTE number, bool pairedHeaders, bool firstEmpty)
    : cStrondDriverBase(manager, name, storage, number, FIRST_REGISTER, SECOND_REGISTER, false, nullptr)
{
    const unsigned long long base = baseMac & ALL_ONES_MAC;
    if (pairedHeaders)
    {
        mMacAddresses[0] = firstEmpty ? 0 : base;
        mMacAddresses[1] = firstEmpty ? base : base + 1;
    }
    else if (firstEmpty)
    {
        // Entries 1 and 3 keep their initial zero: a base of 0x10 gives 0x10, 0, 0x11, 0, 0x12.
        mMacAddresses[0] = base;
        mMacAddresses[2] = base + 1;
        mMacAddresses[4] = base + 2;
    }
    else
        for (int i = 0; i < NUMBER_OF_MAC_ADDRESSES; ++i)
            mMacAddresses[i] = base + unsigned(i);
}

cStrondDriver::~cStrondDriver() { RemoveDriver(); }

void cStrondDriver::Initialised() { AddDriver(StrondDriverDetail::SERVICE_ORDER, StrondDriverDetail::KICK_EVERY_PERIOD); }

bool cStrondDriver::SetEthernetHeaders()
{
    // Only the direction changes, to a write; the length is whatever the last transfer set.
    SetTransfer(GetTransferLength(), false);
    return true;
}
