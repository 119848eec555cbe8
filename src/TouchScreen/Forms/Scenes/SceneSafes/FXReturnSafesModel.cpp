/*
 * Supplies the name, the cell rule and the two header trees of the FX return safes. CreateColumns
 * lists the fixed settings and works in what the configuration decides: the main column, the
 * routing group from CreateRouting, and the DCA and mute group leaves. CreateRows turns the FX
 * return proxies into a single tree of rows. StaticExists judges a column and row type on their
 * own, without looking at either tree.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/FXReturnSafesModel.h"

template <>
QString cSafesModelImpl<eFXReturnSafeColumnType, eFXReturnSafeRowType>::ModelName()
{
    return QStringLiteral("FX Returns");
}

// Every return has every setting.
template <>
bool cSafesModelImpl<eFXReturnSafeColumnType, eFXReturnSafeRowType>::StaticExists(eFXReturnSafeColumnType,
                                                                                     eFXReturnSafeRowType)
{
    return true;
}

NodeList cFXReturnSafesModel::CreateRouting(const cChannelProxyManager &channels)
{
    return ConstructRouting<cGroupColumn, cStereoGroupColumn, cAuxColumn, cStereoAuxColumn, cFXSendColumn,
                            cStereoFXSendColumn, cMatrixColumn, cStereoMatrixColumn>(channels);
}

cFXReturnSafesModel::tColumnHeader *cFXReturnSafesModel::CreateColumns(const cChannelProxyManager &channels,
                                                                       const cSurfaceHardwareDiscoveryBase &)
{
    // The order of the nodes is independent of the enum values: Mute, value 1, stands before
    // Level, value 0. Move a node to reorder the columns, never its number.
    NodeList root{Column(QStringLiteral("Mute"), FXRETURN_COL_MUTE),
                  Column(QStringLiteral("Level"), FXRETURN_COL_LEVEL)};
    // Without a main channel no header carries FXRETURN_COL_MAIN_ON, although StaticExists still
    // answers true for it.
    if (channels.GetProxies(MAIN_CHANNEL).GetCount() > 0)
        root.append(Column(QStringLiteral("Main On"), FXRETURN_COL_MAIN_ON));
    root.append(Column(QStringLiteral("Pan"), FXRETURN_COL_PAN));
    const NodeList routing = CreateRouting(channels);
    // The test keeps an empty "Routing" group out of the tree.
    if (!routing.isEmpty())
        root.append(ColumnGroup(QStringLiteral("Routing"), routing));
    root.append(Column(QStringLiteral("IEM / Wedge"), FXRETURN_COL_IEM_WEDGE));
    root.append(ColumnGroup(QStringLiteral("DCAs & Mute Grps"),
                            MembershipColumns<cDCAColumn, cMuteGroupColumn>(channels, QStringLiteral("DCAs"))));
    root.append(Column(QStringLiteral("Name & Colour"), FXRETURN_COL_NAME_AND_COLOUR));
    return ColumnGroup(QStringLiteral("All Columns"), root);
}

// The same sixteen rows whatever the configuration: each return is a
// stereo pair, its row its left half's.
cFXReturnSafesModel::tRowHeader *cFXReturnSafesModel::CreateRows(const cChannelProxyManager &channels,
                                                                 const cSurfaceHardwareDiscoveryBase &)
{
    return RowGroup(QStringLiteral("All Rows"),
                    ConstructRowGroups<cFXReturnRow>(channels.GetProxies(FX_RETURN_CHANNEL), QStringLiteral("FXRet")));
}
