#include "QVTCommon/PortBPlusLaterCards.h"

cPortBPlusZorvane::cPortBPlusZorvane(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress, UBYTE slotNumber,
                                     cPortBSocketType *socketTypes, const char *statusName)
    : cOptionCardDriverBase(manager, cardAddress)
    , mControlAddress(controlAddress)
    , mSlotNumber(slotNumber)
    , mSocketTypes(socketTypes)
    , mStatusName(statusName != nullptr ? statusName : "")
{
}

cPortBPlusMADIMk2Driver::cPortBPlusMADIMk2Driver(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress,
                                                 UBYTE slotNumber, const char *statusName)
    : cOptionCardDriverBase(manager, cardAddress)
    , mControlAddress(controlAddress)
    , mSlotNumber(slotNumber)
    , mStatusName(statusName != nullptr ? statusName : "")
{
}

cPortBPlusDante::cPortBPlusDante(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress,
                                 cEthernetSwitchSetup *ethernetSwitch, UBYTE slotIndex, cPortBSocketType *socketTypes,
                                 UBYTE cardId)
    : cOptionCardDriverBase(manager, cardAddress)
    , mControlAddress(controlAddress)
    , mEthernetSwitch(ethernetSwitch)
    , mSlotIndex(slotIndex)
    , mSocketTypes(socketTypes)
    , mCardId(cardId)
{
}
