// The drivers of the Zorvane and Ostrena link cards (ids 17 and 25), the
// Dante card (ids 32 to 45) and the Orvalis MADI card (id 26), as far as
// the port manager needs them: each is created with what its card needs
// and keeps it, and none has a net object of its own yet.
#pragma once

#include "QVTCommon/OptionCardDriverBase.h"

#include <string>

class cEthernetSwitchSetup;
class cPortBSocketType;

class cPortBPlusZorvane : public cOptionCardDriverBase
{
public:
    cPortBPlusZorvane(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress, UBYTE slotNumber,
                      cPortBSocketType *socketTypes, const char *statusName);

    UBYTE GetControlAddress() const { return mControlAddress; }
    UBYTE GetSlotNumber() const { return mSlotNumber; }
    cPortBSocketType *GetSocketTypes() const { return mSocketTypes; }
    const std::string &GetStatusName() const { return mStatusName; }

private:
    UBYTE mControlAddress;
    UBYTE mSlotNumber;
    cPortBSocketType *mSocketTypes;
    std::string mStatusName;
};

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

class cPortBPlusDante : public cOptionCardDriverBase
{
public:
    // `slotIndex` is the slot within the unit's manager.
    cPortBPlusDante(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress, cEthernetSwitchSetup *ethernetSwitch,
                    UBYTE slotIndex, cPortBSocketType *socketTypes, UBYTE cardId);

    UBYTE GetControlAddress() const { return mControlAddress; }
    cEthernetSwitchSetup *GetEthernetSwitch() const { return mEthernetSwitch; }
    UBYTE GetSlotIndex() const { return mSlotIndex; }
    cPortBSocketType *GetSocketTypes() const { return mSocketTypes; }
    UBYTE GetCardId() const { return mCardId; }

private:
    UBYTE mControlAddress;
    cEthernetSwitchSetup *mEthernetSwitch;
    UBYTE mSlotIndex;
    cPortBSocketType *mSocketTypes;
    UBYTE mCardId;
};
