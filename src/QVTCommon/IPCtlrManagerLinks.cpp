// The links between an identified unit's objects and the manager.
#include "QVTCommon/IPCtlrManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/IPCtlrLCDScreenManager.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/IPControllerUnitProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"

#include <cstdio>

namespace IPCtlrManagerLinksDetail
{
// "<host>/<object>" with "%02d" of the object's format at n + 1.
std::string UnitObject(const char *host, const char *format, int n)
{
    // The number shown is n + 1, so with "%02d" in the format n = 0 names object 01 and n = 11
    // object 12. Both buffers start zeroed and snprintf cuts to their size, so an overlong name is
    // shortened, never written past the end.
    char object[MAX_OBJECT_NAME_LENGTH + 1] = {};
    std::snprintf(object, sizeof object, format, n + 1);
    char remote[2 * (MAX_OBJECT_NAME_LENGTH + 1)] = {};
    std::snprintf(remote, sizeof remote, IPControllerUnitProtocol::REMOTE_NAME_FORMAT, host, object);
    return remote;
}
} // namespace IPCtlrManagerLinksDetail

void cIPCtlrManager::RequestUnitLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                                     UWORD destinationParameter, bool sync, bool bidirectional) const
{
    // A unit without one of the objects loses that link only.
    RequestOptionalParameterLink(source, sourceParameter, destination, destinationParameter, sync ? 1 : 0,
                                 bidirectional);
}

// Requests the links in blocks, with n running through both the unit's objects and the manager's
// parameter block: key n feeds mSwitchStates + n. The first pair of arguments is the source and
// the second the destination, so swapping them turns a link round.
void cIPCtlrManager::CreateAssignments()
{
    namespace Unit = NRUnitObjectsProtocol;
    namespace GPIO = GPIOUnitProtocol;
    using IPCtlrManagerLinksDetail::UnitObject;
    const char *host = GetTargetHostName();
    const std::string self = GetName() != nullptr ? GetName() : "";
    // Without its own name or a host there is nothing to address, so no link is requested and the
    // controls are not marked dirty either.
    if (self.empty() || host[0] == '\0')
        return;
    for (UWORD n = 0; n < mCounts.mKeys; ++n)
        RequestUnitLink(UnitObject(host, GPIO::UNIT_SOFT_SWITCH, n), GPIO::UNIT_P_STATE, self,
                        UWORD(mBlocks.mSwitchStates + n), true, false);
    for (UWORD n = 0; n < mCounts.mLEDs; ++n)
        RequestUnitLink(self, UWORD(mBlocks.mLEDColours + n), UnitObject(host, GPIO::UNIT_SOFT_LED, n),
                        GPIO::UNIT_P_STATE, true, false);
    // A push switch runs both ways because SetCCSwitchState also releases it from this side, while
    // latching is only told to the unit.
    for (UWORD n = 0; n < mCounts.mPushSwitches; ++n)
    {
        RequestUnitLink(UnitObject(host, Unit::MULTI_CC_SWITCH, n), Unit::P_STATE, self,
                        UWORD(mBlocks.mPushSwitches + n), true, true);
        RequestUnitLink(self, UWORD(mBlocks.mLatching + n), UnitObject(host, Unit::LATCHING_SWITCH_CONTROL, n),
                        Unit::P_STATE, true, false);
    }
    // The range goes out only, since the manager is its master. The value link is bidirectional:
    // the unit reports turns on it and the manager moves the position on it.
    for (UWORD n = 0; n < mCounts.mControllers; ++n)
    {
        RequestUnitLink(self, UWORD(mBlocks.mControllerRanges + n), UnitObject(host, Unit::CONTINUOUS_CTLR, n),
                        Unit::P_RANGE, true, false);
        RequestUnitLink(self, UWORD(mBlocks.mControllerValues + n), UnitObject(host, Unit::CONTINUOUS_CTLR, n),
                        Unit::P_VALUE, true, true);
    }
    char object[2 * (MAX_OBJECT_NAME_LENGTH + 1)] = {};
    std::snprintf(object, sizeof object, IPControllerUnitProtocol::REMOTE_NAME_FORMAT, host, Unit::BRIGHTNESS_OBJECT);
    RequestUnitLink(self, IPControllerHolderProtocol::MANAGER_P_BRIGHTNESS, object, Unit::P_STATE, true, false);
    // Managers of IPCTLR_MANAGER_TYPE_2 get the brightness level link above but no brightness
    // switch.
    if (GetManagerType() != IPCTLR_MANAGER_TYPE_2)
    {
        std::snprintf(object, sizeof object, IPControllerUnitProtocol::REMOTE_NAME_FORMAT, host,
                      Unit::BRIGHTNESS_SWITCH);
        RequestUnitLink(object, Unit::P_STATE, self, Unit::MANAGER_P_BRIGHTNESS_SWITCH, false, false);
    }
    for (UWORD screen = 0; screen < mScreens.size(); ++screen)
    {
        const std::string name = UnitObject(host, IPControllerScreenProtocol::SCREEN_OBJECT_NAME_FORMAT, screen);
        mScreens[screen]->LinkToLCDScreen(name.c_str());
    }
    // Done last, once the links have been requested.
    SetAllControlsDirty();
}
