/*
 * Stores the constructor's arguments for the accessors, turning a null status name into an empty
 * string, since std::string cannot take null.
 */
#include "QVTCommon/PortBPlusLaterCards.h"

cPortBPlusMADIMk2Driver::cPortBPlusMADIMk2Driver(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress,
                                                 UBYTE slotNumber, const char *statusName)
    : cOptionCardDriverBase(manager, cardAddress)
    , mControlAddress(controlAddress)
    , mSlotNumber(slotNumber)
    , mStatusName(statusName != nullptr ? statusName : "")
{
}
