// The remote I/O link behind an option card: the base driver with the
// card slot it sits in. The card's own transactions and its link state
// belong to the card's driver, which this one does not yet reach: it
// allows every transaction and reports its Zorvane links down.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/StrondDriverBase.h"

class cPortBPlusStrondDriver : public cStrondDriverBase
{
public:
    // `slot`: the option-card slot, 0 to 2 the rack's, 3 and 4 the
    // surface's.
    cPortBPlusStrondDriver(cUSBManager *manager, const char *name, cNonVolatileStorageManager &storage, UBYTE slot,
                           cPortBSocketType *socketTypes);
    ~cPortBPlusStrondDriver() override;

    UBYTE GetSlot() const { return mSlot; }

private:
    UBYTE mSlot;
};
