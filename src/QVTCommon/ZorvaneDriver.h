// The board-link driver of the high-capacity network link card between the
// rack and the surface: its status object under the name it is given, and
// the unit at the far end of the link (eZorvaneConnection, 0 to 6; 1 once
// made), which it reports to FarEndZorvaneIdChanged when it changes. No
// card answers here: it makes no transfer.
//
// Create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/USBManager.h"

class cZorvaneDriver : public cUSBDriverBase
{
public:
    static constexpr UWORD STATUS_NUMBER_OF_PARAMETERS = 5;
    static constexpr UBYTE USB_ORDER = 16;
    static constexpr UBYTE USB_PERIOD = 12;
    static constexpr int INITIAL_FAR_END = 1;

    cZorvaneDriver(cUSBManager *link, UBYTE deviceAddress, unsigned long long macAddress, const char *statusName);
    ~cZorvaneDriver() override;
    bool USBSetup() override { return false; }
    cNetObject *GetStatusObject() const { return mStatus.get(); }
    int GetFarEndConnection() const { return mFarEnd; }
    // What the link reported of its far end; a change is passed on.
    void SetFarEndConnection(int connection);

protected:
    virtual void FarEndZorvaneIdChanged(int) {}

private:
    UBYTE mDeviceAddress;
    unsigned long long mMACAddress;
    int mFarEnd = INITIAL_FAR_END;
    tNetObjectPtr<cNetObject> mStatus;
};
