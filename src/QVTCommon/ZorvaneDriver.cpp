#include "QVTCommon/ZorvaneDriver.h"

#include "JTNet/Core/Syscall.h"

namespace ZorvaneDriverDetail
{
// The link card's status, ticked; it holds no values of its own here.
class cZorvaneStatusObject : public cNetObject
{
public:
    cZorvaneStatusObject(const char *name, UWORD numberOfParameters) : cNetObject(name, numberOfParameters, true) {}
    void ActionTick() override {}
};
} // namespace ZorvaneDriverDetail

cZorvaneDriver::cZorvaneDriver(cUSBManager *link, UBYTE deviceAddress, unsigned long long macAddress,
                               const char *statusName)
    : cUSBDriverBase(link)
    , mDeviceAddress(deviceAddress)
    , mMACAddress(macAddress)
    , mStatus(MakeNetObject<ZorvaneDriverDetail::cZorvaneStatusObject>(statusName, STATUS_NUMBER_OF_PARAMETERS))
{
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
}

cZorvaneDriver::~cZorvaneDriver()
{
    RemoveDriver();
    mStatus.reset();
}

void cZorvaneDriver::SetFarEndConnection(int connection)
{
    if (connection == mFarEnd)
        return;
    mFarEnd = connection;
    FarEndZorvaneIdChanged(connection);
}
