/*
 * Forwards the show manager page's requests to functions the program has installed, held in
 * file-level state shared by all callers. The services are looked up at each call, so Install and
 * Clear take effect at once. The free-space measure is held apart from them, and Clear leaves it
 * as it is.
 */
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ArchiveManager/DiskUtilities.h"

namespace ShowManagerPageServicesDetail
{
sShowManagerPageServices gServices;
cShowManagerPageServices::tFreeSpace gFreeSpace;
// These flags are not reset by Install or Clear, so each missing service is traced once per
// program run.
bool gUSBNoted = false;
bool gTransitionNoted = false;
} // namespace ShowManagerPageServicesDetail

void cShowManagerPageServices::Install(const sShowManagerPageServices &services)
{
    ShowManagerPageServicesDetail::gServices = services;
}

void cShowManagerPageServices::Clear()
{
    ShowManagerPageServicesDetail::gServices = sShowManagerPageServices();
}

cUSBHotPlugFileManager *cShowManagerPageServices::USBManager()
{
    using namespace ShowManagerPageServicesDetail;
    if (!gServices.mUSBManager)
    {
        if (!gUSBNoted)
            TRACE("not wired: the show manager page's USB hot-plug manager");
        gUSBNoted = true;
        return nullptr;
    }
    return gServices.mUSBManager();
}

void cShowManagerPageServices::DisableScreenTransition(bool disable)
{
    using namespace ShowManagerPageServicesDetail;
    if (!gServices.mDisableScreenTransition)
    {
        if (!gTransitionNoted)
            TRACE("not wired: the show manager page's screen transition block");
        gTransitionNoted = true;
        return;
    }
    gServices.mDisableScreenTransition(disable);
}

void cShowManagerPageServices::SetFreeSpace(tFreeSpace measure)
{
    ShowManagerPageServicesDetail::gFreeSpace = std::move(measure);
}

qint64 cShowManagerPageServices::FreeBytes(const QString &folder)
{
    using namespace ShowManagerPageServicesDetail;
    // An empty function counts as false, so a null measure falls through to the disk utilities.
    return gFreeSpace ? gFreeSpace(folder) : DetermineFreeDiskSpace(folder);
}
