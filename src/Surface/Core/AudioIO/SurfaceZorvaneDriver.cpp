/*
 * Passes a change of the far-end id from the link card's driver to a callback by comparing, on
 * each tick, the latest id with the one last reported.
 */
#include "Surface/Core/AudioIO/SurfaceZorvaneDriver.h"

#include "JTNet/Core/Syscall.h"

#include <utility>

cSurfaceZorvaneDriver::cSurfaceZorvaneDriver(cUSBManager *link, UBYTE value, unsigned long long macAddress,
                                             const char *statusName, const char *netObjectName,
                                             tFarEndChanged farEndChanged)
    : cZorvaneDriver(link, value, macAddress, statusName)
    , cNetObject(netObjectName, 0, true)
    , mFarEndChanged(std::move(farEndChanged))
    , mFarEndId(GetFarEndConnection())
    , mReportedFarEndId(GetFarEndConnection())
{
}

cSurfaceZorvaneDriver::~cSurfaceZorvaneDriver() = default;

void cSurfaceZorvaneDriver::ActionTick()
{
    // Only the values at ticks count: 3 to 5 to 7 between two ticks reports (3, 7), and 3 to 5 to
    // 3 reports nothing.
    if (mFarEndId == mReportedFarEndId)
        return;
    const int previous = mReportedFarEndId;
    mReportedFarEndId = mFarEndId;
    if (mFarEndChanged)
        mFarEndChanged(previous, mFarEndId);
}
