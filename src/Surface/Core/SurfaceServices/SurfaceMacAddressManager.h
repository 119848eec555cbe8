// The surface's MAC address manager, a driver of the digital audio board
// link: the surface's audio-network link takes address 0 and its remote I/O
// link and expanders start at 1. No board access; both addresses are fixed
// at construction and reported to the event log.
#pragma once

#include "QVTCommon/USBManager.h"

class cSurfaceMacAddressManager : public cUSBDriverBase
{
public:
    explicit cSurfaceMacAddressManager(cUSBManager *link);
    bool USBSetup() override { return false; }

    unsigned long long GetLinkMacAddress() const { return mLinkMacAddress; }
    unsigned long long GetExpanderMacAddressBase() const { return mExpanderMacAddressBase; }

private:
    unsigned long long mLinkMacAddress = 0;
    unsigned long long mExpanderMacAddressBase = 0;
};
