// The driver of the Orvalis MADI card (id 26), as far as the port manager
// needs it: created with what its card needs, which it keeps, and without a
// net object of its own yet. The Zorvane, Ostrena and Dante cards' drivers
// have their own files.
#pragma once

#include "QVTCommon/OptionCardDriverBase.h"
#include "QVTCommon/PortBPlusDante.h"
#include "QVTCommon/PortBPlusZorvane.h"

#include <string>

class cPortBPlusMADIMk2Driver : public cOptionCardDriverBase
{
public:
    cPortBPlusMADIMk2Driver(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress, UBYTE slotNumber,
                            const char *statusName);

    UBYTE GetControlAddress() const { return mControlAddress; }
    UBYTE GetSlotNumber() const { return mSlotNumber; }
    const std::string &GetStatusName() const { return mStatusName; }

private:
    UBYTE mControlAddress;
    UBYTE mSlotNumber;
    std::string mStatusName;
};
