/*
 * Sets both addresses in the initialiser list, so the report already sees the final values.
 */
#include "Surface/Core/SurfaceServices/SurfaceMacAddressManager.h"

#include "QVTCommon/MacAddressReport.h"

cSurfaceMacAddressManager::cSurfaceMacAddressManager(cUSBManager *link)
    : cUSBDriverBase(link), mLinkMacAddress(0), mExpanderMacAddressBase(1)
{
    ReportMacAddresses(mLinkMacAddress, mExpanderMacAddressBase);
}
