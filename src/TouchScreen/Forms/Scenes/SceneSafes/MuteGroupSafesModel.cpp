/*
 * Builds the area's two header trees: CreateColumns sets the members' tree beside a single Mute
 * column, and CreateRows makes MUTE_GROUPS rows of one type that differ only in number. The rows
 * come from the pool keyed by type and number, so a rebuild gets the same row objects back.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/MuteGroupSafesModel.h"

template <>
QString cSafesModelImpl<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>::ModelName()
{
    return QStringLiteral("Mute Groups");
}

// Every mute group can hold every member.
template <>
bool cSafesModelImpl<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>::StaticExists(eMuteGroupSafeColumnType,
                                                                                     eMuteGroupSafeRowType)
{
    // Both arguments go unnamed because no pair of types is ruled out here.
    return true;
}

cMuteGroupSafesModel::tColumnHeader *cMuteGroupSafesModel::CreateDCAMembership(const cChannelProxyManager &channels)
{
    return ConstructMembership(channels);
}

cMuteGroupSafesModel::tColumnHeader *cMuteGroupSafesModel::CreateColumns(const cChannelProxyManager &channels,
                                                                         const cSurfaceHardwareDiscoveryBase &)
{
    return ColumnGroup(QStringLiteral("All Columns"),
                       {CreateDCAMembership(channels), Column(QStringLiteral("Mute"), MUTEGROUP_COL_MUTE)});
}

// Mute groups have no channels: the same eight rows, whatever the rack.
cMuteGroupSafesModel::tRowHeader *cMuteGroupSafesModel::CreateRows(const cChannelProxyManager &,
                                                                   const cSurfaceHardwareDiscoveryBase &)
{
    NodeList rows;
    for (int muteGroup = 0; muteGroup < MUTE_GROUPS; ++muteGroup)
    {
        // Captions count from 1 and addresses from 0: muteGroup 2 gives "Mute Group 3" at number
        // 2.
        const QString caption = QStringLiteral("Mute Group %1").arg(muteGroup + 1);
        rows.append(Nodes().GetRowHeader(caption, caption, MUTEGROUP_ROW_MUTE_GROUP, UBYTE(muteGroup)));
    }
    return RowGroup(QStringLiteral("All Rows"), rows);
}
