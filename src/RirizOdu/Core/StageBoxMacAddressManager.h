// The rack's MAC address manager, a driver of the rack's main board link:
// at construction it asks the board for the audio-network link's address
// (6 bytes, least significant first); the remote I/O link and its expanders
// start one above it. Without a board both stay 0 and nothing is reported.
#pragma once

#include "QVTCommon/USBManager.h"

class cStageBoxMacAddressManager : public cUSBDriverBase
{
public:
    static constexpr int REQUEST_LENGTH = 3;
    static constexpr int REPLY_LENGTH = 6;

    explicit cStageBoxMacAddressManager(cUSBManager *link);
    bool USBSetup() override { return false; }

    unsigned long long GetLinkMacAddress() const { return mLinkMacAddress; }
    unsigned long long GetExpanderMacAddressBase() const { return mExpanderMacAddressBase; }

private:
    // The address the board answers, or 0 when the exchange fails.
    unsigned long long ReadLinkMacAddress();

    unsigned long long mLinkMacAddress = 0;
    unsigned long long mExpanderMacAddressBase = 0;
};
