#include "QVTCommon/PortBPlusStrondDriver.h"

cPortBPlusStrondDriver::cPortBPlusStrondDriver(cUSBManager *manager, const char *name,
                                               cNonVolatileStorageManager &storage, UBYTE slot,
                                               cPortBSocketType *socketTypes)
    : cStrondDriverBase(manager, name, storage, slot, 0,
                        0, false, socketTypes)
    , mSlot(slot)
{
}

cPortBPlusStrondDriver::~cPortBPlusStrondDriver() = default;
