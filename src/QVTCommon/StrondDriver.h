// The remote I/O link of the rack's or the surface's own link ports: the
// base driver with the Ethernet addresses its link headers carry.
//
// Dispatch thread only.
#pragma once

#include "QVTCommon/StrondDriverBase.h"

class cStrondDriver : public cStrondDriverBase
{
public:
    static constexpr UWORD FIRST_REGISTER = 0x0700;
    static constexpr UWORD SECOND_REGISTER = 0x0800;
    static constexpr int NUMBER_OF_MAC_ADDRESSES = 5;
    static constexpr unsigned long long ALL_ONES_MAC = 0xFFFFFFFFFFFFULL;

    // The addresses come from `baseMac`: with `pairedHeaders` two (0 and
    // the base with `firstEmpty`, else the base and the next), without it
    // five (every other one empty with `firstEmpty`).
    cStrondDriver(cUSBManager *manager, const char *name, cNonVolatileStorageManager &storage,
                  unsigned long long baseMac, UBYTE number, bool pairedHeaders, bool firstEmpty);
    ~cStrondDriver() override;

    // Registers with the bus, once the drivers that use the link exist.
    void Initialised();
    unsigned long long GetMacAddress(int index) const
    {
        return index >= 0 && index < NUMBER_OF_MAC_ADDRESSES ? mMacAddresses[index] : 0;
    }

protected:
    bool SetEthernetHeaders() override;

private:
    unsigned long long mMacAddresses[NUMBER_OF_MAC_ADDRESSES] = {};
};
