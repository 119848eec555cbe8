/*
 * Gathers the rack's link, power, audio sync and jumper statuses under one node. The first three
 * are fed by parameter links that CreateStatusAssignments requests and EntrypointMessage receives.
 * Jumpers have no such link: ListSetJumpers reads them from a discovery object at construction and
 * again whenever the editor goes online. The unit type decides how many links and supplies are
 * requested.
 */
#include "TouchScreen/Forms/Home/VodAzuvSystemNode.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace VodAzuvSystemNodeDetail
{
namespace H = HomeScreenStatusProtocol;
// The compact racks report one link and one supply.
bool IsCompact(int unitType)
{
    // Unit types 4, 5 and 6, both ends included.
    return unitType >= 4 && unitType <= 6;
}

// Online the jumpers are those of the rack the editor is connected to, not
// of the simulated one; without a remote connection, the local rack's.
const cStageBoxDiscoveryObjectBase *RackWithJumpers(bool remoteFirst)
{
    if (remoteFirst)
    {
        const cUIManagerHolder::sRemoteConnection remote = cUIManagerHolder::GetRemoteConnection();
        // Without a remote rack, or with one of another type, the search falls through to the
        // local discovery object, which may itself be null.
        if (remote.mRack)
            if (const auto *rack = dynamic_cast<const cStageBoxDiscoveryObjectBase *>(remote.mRack()))
                return rack;
    }
    cDiscovery *discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}
} // namespace VodAzuvSystemNodeDetail

cVodAzuvSystemNode::cVodAzuvSystemNode(int unitType, QObject *parent)
    : cNonPXSystemNode(QStringLiteral("VodAzuv"), UnitTypeStrings::GetUnitTypeString(eUnitType(unitType)),
                       HomeScreenStatusProtocol::RACK_NODE_NAME, parent),
      mUnitType(unitType)
{
    QObject::setObjectName(QStringLiteral("VodAzuv Status"));
    mAudioSync =
        new cStatus(QStringLiteral("Audio Sync Lock"), cStatus::DEVICE_YET_TO_SYNC, SCREEN_STATE_RACK_AUDIO_SYNC, this,
                    QStringLiteral("lost"), QStringLiteral("recovered"), false);
    const char *const jumpers[JUMPERS] = {"Reset Jumper1 Set", "User Jumper2 Set", "Jumper3 Set"};
    // A status is created for every jumper, set or not, so GetJumperStatus has an object to return
    // even for one that is not listed.
    for (int jumper = 0; jumper < JUMPERS; ++jumper)
        mJumpers[jumper] =
            new cStatus(QString::fromLatin1(jumpers[jumper]), cStatus::DEVICE_WARNING, SCREEN_STATE_NOTHING, this);
    AddStatus(mLinkStatus);
    AddStatus(mPowerStatus);
    AddStatus(mAudioSync);
    // Construction reads the local rack; a remote one is consulted first when
    // SetEditorOffline(false) comes.
    ListSetJumpers(false);
    CreateStatusAssignments(0);
}

void cVodAzuvSystemNode::ListSetJumpers(bool remoteFirst)
{
    const cStageBoxDiscoveryObjectBase *rack = VodAzuvSystemNodeDetail::RackWithJumpers(remoteFirst);
    // Adds the set jumpers and removes none, so the list has to be free of jumper statuses
    // beforehand.
    for (int jumper = 0; jumper < JUMPERS; ++jumper)
        if (rack != nullptr && rack->GetJumperValue(jumper))
            AddStatus(mJumpers[jumper]);
}

// A nonzero `remove` runs through the same requests to take the links away, so both calls cover
// the same set for a given unit type.
void cVodAzuvSystemNode::CreateStatusAssignments(UBYTE remove)
{
    using namespace VodAzuvSystemNodeDetail;
    const std::string prefix = cDiscovery::NamePrefix();
    const std::string self = cNetObject::GetName();
    const auto link = [&](const char *source, UWORD from, UWORD to)
    { RequestOptionalParameterLink(prefix + source, from, self, to, 1, false, remove != 0); };
    // A compact rack's single link is read from the second source but shown as link A; the other
    // racks map first to A and second to B.
    if (IsCompact(mUnitType))
        link(RackObjectNames::ZORVANE_STATUS, H::SOURCE_SECOND, H::M_LINK_A);
    else
    {
        link(RackObjectNames::ZORVANE_STATUS, H::SOURCE_FIRST, H::M_LINK_A);
        link(RackObjectNames::ZORVANE_STATUS, H::SOURCE_SECOND, H::M_LINK_B);
    }
    link(RackObjectNames::PSU_STATUS, H::SOURCE_FIRST, H::M_POWER_1);
    if (!IsCompact(mUnitType))
        link(RackObjectNames::PSU_STATUS, H::SOURCE_SECOND, H::M_POWER_2);
    link(ClockSourceProtocol::RACK_PLL_LOCKED_NAME, H::SOURCE_FIRST, H::M_AUDIO_SYNC);
}

void cVodAzuvSystemNode::SetEditorOffline(bool offline)
{
    SetUnitOffline(offline);
    // Going offline takes out all three jumpers, including any that were not listed. Going online
    // reads them afresh, because the connected rack may have others set than the simulated one.
    if (offline)
        for (cStatus *jumper : mJumpers)
            RemoveStatus(jumper);
    else
        ListSetJumpers(true);
    cSystemNode::SetEditorOffline(offline);
}

void cVodAzuvSystemNode::EntrypointMessage(cJTNetMessage &message)
{
    // Unit reports are tried first; whatever DispatchUnitReport does not take goes on to the
    // general net object handling.
    if (!DispatchUnitReport(message, mAudioSync))
        cNetObject::EntrypointMessage(message);
}
