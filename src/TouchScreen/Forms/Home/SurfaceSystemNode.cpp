/*
 * Keeps the surface's link, power and audio sync statuses up to date from values that other
 * objects publish. The constructor lists the statuses and then requests one parameter link per
 * source value, each aimed at an entry point of this node. What arrives comes through
 * EntrypointMessage, which offers it to the unit report handling first.
 */
#include "TouchScreen/Forms/Home/SurfaceSystemNode.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"

namespace SurfaceSystemNodeDetail
{
// The surface hardware knows which models are the compact ones.
bool IsCompact(int unitType)
{
    cSurfaceHardwareDiscoveryBase model;
    model.SetUnitType(eUnitType(unitType));
    return model.IsKXLSurface();
}
} // namespace SurfaceSystemNodeDetail

cSurfaceSystemNode::cSurfaceSystemNode(int unitType, QObject *parent)
    : cNonPXSystemNode(QStringLiteral("Surface"), UnitTypeStrings::GetUnitTypeString(eUnitType(unitType)),
                       HomeScreenStatusProtocol::SURFACE_NODE_NAME, parent),
      mCompact(SurfaceSystemNodeDetail::IsCompact(unitType))
{
    QObject::setObjectName(QStringLiteral("Surface Status"));
    // Starts as yet to sync, since no lock report can have arrived at this point.
    mAudioSync =
        new cStatus(QStringLiteral("Audio Sync Lock"), cStatus::DEVICE_YET_TO_SYNC, SCREEN_STATE_RACK_AUDIO_SYNC, this,
                    QStringLiteral("lost"), QStringLiteral("recovered"), false);
    AddStatus(mLinkStatus);
    AddStatus(mPowerStatus);
    AddStatus(mAudioSync);
    // Requested last, so that each status a report may update already exists.
    CreateStatusAssignments(0);
}

// The same list serves both directions: zero requests the links, any other value passes the
// removal flag for each of them.
void cSurfaceSystemNode::CreateStatusAssignments(UBYTE remove)
{
    namespace H = HomeScreenStatusProtocol;
    const std::string prefix = cSurfaceDiscovery::NamePrefix();
    const std::string self = cNetObject::GetName();
    const auto link = [&](const char *source, UWORD from, UWORD to)
    { RequestOptionalParameterLink(prefix + source, from, self, to, 1, false, remove != 0); };
    // A compact surface has one link and one supply: its second sources
    // are not linked, so side B stays unknown rather than reading as down.
    link(OptionCardProtocol::SURFACE_ZORVANE_STATUS_NAME, H::SOURCE_FIRST, H::M_LINK_A);
    if (!mCompact)
        link(OptionCardProtocol::SURFACE_ZORVANE_STATUS_NAME, H::SOURCE_SECOND, H::M_LINK_B);
    link(SurfaceObjectNames::PSU_STATUS, H::SOURCE_FIRST, H::M_POWER_1);
    if (!mCompact)
        link(SurfaceObjectNames::PSU_STATUS, H::SOURCE_SECOND, H::M_POWER_2);
    link(ClockSourceProtocol::SURFACE_PLL_LOCKED_NAME, H::SOURCE_FIRST, H::M_AUDIO_SYNC);
}

void cSurfaceSystemNode::SetEditorOffline(bool offline)
{
    // The unit's own state is set first; the base call then passes the flag on to the children and
    // the chained node.
    SetUnitOffline(offline);
    cSystemNode::SetEditorOffline(offline);
}

void cSurfaceSystemNode::EntrypointMessage(cJTNetMessage &message)
{
    // A message that is not a unit report falls through to the net object's general handling.
    if (!DispatchUnitReport(message, mAudioSync))
        cNetObject::EntrypointMessage(message);
}
