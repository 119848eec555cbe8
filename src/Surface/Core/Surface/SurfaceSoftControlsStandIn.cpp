/*
 * Keeps a scene status for soft controls that have no behaviour here. Construction fills mStatus
 * with an all-unused default, and messages below the parameter range are offered to it before the
 * base class sees them.
 */
#include "Surface/Core/Surface/SurfaceSoftControlsStandIn.h"

#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

cSurfaceSoftControlsStandIn::cSurfaceSoftControlsStandIn(const char *name, UWORD numberOfParameters)
    : cSurfaceServiceObject(name, numberOfParameters),
      mStatus(DefaultStatus(), SurfaceSoftControlsProtocol::OLDEST_STATUS_VERSION,
              SurfaceSoftControlsProtocol::STATUS_HEADER_LENGTH)
{
}

cSurfaceSoftControlsStandIn::~cSurfaceSoftControlsStandIn() = default;

std::vector<UBYTE> cSurfaceSoftControlsStandIn::DefaultStatus()
{
    using namespace SurfaceSoftControlsProtocol;
    const UWORD keys = NUMBER_OF_SOFT_KEYS;
    // The key count is written twice, high byte first, once for switches and once for LEDs: 26
    // keys give 0, 26, 0, 26 after the version.
    std::vector<UBYTE> status = {STATUS_VERSION, UBYTE(keys >> 8), UBYTE(keys), UBYTE(keys >> 8), UBYTE(keys)};
    const cUnusedSoftSetting unused;
    const std::vector<UBYTE> &bytes = unused.GetBytes();
    // The switch settings, then the LED settings.
    for (int setting = 0; setting < 2 * keys; ++setting)
        status.insert(status.end(), bytes.begin(), bytes.end());
    return status;
}

void cSurfaceSoftControlsStandIn::EntrypointMessage(cJTNetMessage &message)
{
    // Parameter messages skip mStatus, and a method it does not handle also falls through to the
    // base class.
    if (message.mMethod < PARAMETER_BASE && mStatus.Handle(*this, message))
        return;
    cSurfaceServiceObject::EntrypointMessage(message);
}
