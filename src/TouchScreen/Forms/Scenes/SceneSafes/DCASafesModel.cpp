/*
 * Builds the header trees of the DCA area from the channel proxies: the membership group and three
 * settings as columns, the DCA strips as rows. The surface description is ignored in both.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/DCASafesModel.h"

// The header declares this specialisation, so other units use this definition instead of
// instantiating the general template.
template <>
QString cSafesModelImpl<eDCASafeColumnType, eDCASafeRowType>::ModelName()
{
    return QStringLiteral("DCAs");
}

// Every DCA can hold every member and has every setting of its own.
template <>
bool cSafesModelImpl<eDCASafeColumnType, eDCASafeRowType>::StaticExists(eDCASafeColumnType, eDCASafeRowType)
{
    return true;
}

cDCASafesModel::tColumnHeader *cDCASafesModel::CreateDCAMembership(const cChannelProxyManager &channels)
{
    return ConstructMembership(channels);
}

cDCASafesModel::tColumnHeader *cDCASafesModel::CreateColumns(const cChannelProxyManager &channels,
                                                             const cSurfaceHardwareDiscoveryBase &)
{
    // List order is display order only; a cell is addressed by the type number, so Level is the
    // second entry here but column type 11.
    return ColumnGroup(QStringLiteral("All Columns"),
                       {CreateDCAMembership(channels), Column(QStringLiteral("Level"), DCA_COL_LEVEL),
                        Column(QStringLiteral("Mute"), DCA_COL_MUTE),
                        Column(QStringLiteral("Name & Colour"), DCA_COL_NAME_AND_COLOUR)});
}

cDCASafesModel::tRowHeader *cDCASafesModel::CreateRows(const cChannelProxyManager &channels,
                                                       const cSurfaceHardwareDiscoveryBase &)
{
    // No row type is passed, as cDCARow carries DCA_ROW_DCA as its template argument.
    return RowGroup(QStringLiteral("All Rows"),
                    ConstructRowGroups<cDCARow>(channels.GetProxies(DCA_CHANNEL), QStringLiteral("DCAs")));
}
