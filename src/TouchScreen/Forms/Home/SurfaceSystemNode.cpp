#include "TouchScreen/Forms/Home/SurfaceSystemNode.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"

cSurfaceSystemNode::cSurfaceSystemNode(int unitType, QObject *parent)
    : cNonPXSystemNode(QStringLiteral("Surface"), UnitTypeStrings::GetUnitTypeString(eUnitType(unitType)),
                       HomeScreenStatusProtocol::SURFACE_NODE_NAME, parent)
{
    QObject::setObjectName(QStringLiteral("Surface Status"));
    mAudioSync =
        new cStatus(QStringLiteral("Audio Sync Lock"), cStatus::DEVICE_YET_TO_SYNC, SCREEN_STATE_RACK_AUDIO_SYNC, this,
                    QStringLiteral("lost"), QStringLiteral("recovered"), false);
    AddStatus(mLinkStatus);
    AddStatus(mPowerStatus);
    AddStatus(mAudioSync);
    CreateStatusAssignments(0);
}

void cSurfaceSystemNode::CreateStatusAssignments(UBYTE remove)
{
    namespace H = HomeScreenStatusProtocol;
    const std::string prefix = cSurfaceDiscovery::NamePrefix();
    const std::string self = cNetObject::GetName();
    const auto link = [&](const char *source, UWORD from, UWORD to)
    { RequestOptionalParameterLink(prefix + source, from, self, to, 1, false, remove != 0); };
    // Which surfaces are compact is the surface hardware's to say; until
    // the screen learns it, both sides are linked and a compact surface's
    // side B simply never reports.
    link(OptionCardProtocol::SURFACE_ZORVANE_STATUS_NAME, H::SOURCE_FIRST, H::M_LINK_A);
    link(OptionCardProtocol::SURFACE_ZORVANE_STATUS_NAME, H::SOURCE_SECOND, H::M_LINK_B);
    link(SurfaceObjectNames::PSU_STATUS, H::SOURCE_FIRST, H::M_POWER_1);
    link(SurfaceObjectNames::PSU_STATUS, H::SOURCE_SECOND, H::M_POWER_2);
    link(ClockSourceProtocol::SURFACE_PLL_LOCKED_NAME, H::SOURCE_FIRST, H::M_AUDIO_SYNC);
}

void cSurfaceSystemNode::SetEditorOffline(bool offline)
{
    SetUnitOffline(offline);
    cSystemNode::SetEditorOffline(offline);
}

void cSurfaceSystemNode::EntrypointMessage(cJTNetMessage &message)
{
    if (!DispatchUnitReport(message, mAudioSync))
        cNetObject::EntrypointMessage(message);
}
