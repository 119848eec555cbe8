/*
 * Builds the header trees of the FX send safes and decides which cells exist between them.
 * CreateColumns puts the sources that feed an FX send under "Routing" and the send's own settings
 * around that group. CreateRows lists the mono and then the stereo FX sends, or a single
 * placeholder. The column tree gives every source a pan, so StaticExists has to take the pan cells
 * away from the mono rows.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/FXSendSafesModel.h"

template <>
QString cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>::ModelName()
{
    return QStringLiteral("FX Sends");
}

// "No FX Sends" has no cell; a mono FX send has every setting but the pan of
// a send into it.
template <>
bool cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>::StaticExists(eFXSendSafeColumnType column,
                                                                                eFXSendSafeRowType row)
{
    // Must come before the final return, which would otherwise give the placeholder row cells with
    // no FX send behind them.
    if (row == FXSEND_ROW_NO_FX_SENDS)
        return false;
    // The destination decides, not the source: a stereo input has no pan into a mono FX send,
    // while a mono input has one into a stereo FX send.
    if (row == FXSEND_ROW_FX_SEND)
        return column != FXSEND_COL_INPUT_PAN && column != FXSEND_COL_FX_RETURN_PAN && column != FXSEND_COL_GROUP_PAN &&
               column != FXSEND_COL_STEREO_GROUP_PAN;
    // Reached by stereo rows; a row type added to the enum would also land here and get every
    // column.
    return true;
}

cFXSendSafesModel::tColumnHeader *cFXSendSafesModel::CreateColumns(const cChannelProxyManager &channels,
                                                                   const cSurfaceHardwareDiscoveryBase &)
{
    // All four kinds of source are gathered in one list first, so that a single test below can
    // drop the group when there are none.
    NodeList routing =
        ConstructColumnGroups<cInputColumn>(channels.GetProxies(INPUT_CHANNEL), QStringLiteral("Inputs"));
    routing += ConstructColumnGroups<cFXRetColumn>(channels.GetProxies(FX_RETURN_CHANNEL), QStringLiteral("FXRet"));
    routing += ConstructColumnGroups<cGroupColumn>(channels.GetProxies(MONO_GROUP_CHANNEL), QStringLiteral("Groups"));
    routing += ConstructColumnGroups<cStereoGroupColumn>(channels.GetProxies(STEREO_GROUP_CHANNEL),
                                                         QStringLiteral("St Groups"));

    NodeList root{Column(QStringLiteral("Level"), FXSEND_COL_LEVEL), Column(QStringLiteral("Mute"), FXSEND_COL_MUTE)};
    if (!routing.isEmpty())
        root.append(ColumnGroup(QStringLiteral("Routing"), routing));
    root.append(Column(QStringLiteral("Source Point"), FXSEND_COL_SOURCE_POINT));
    root.append(Column(QStringLiteral("IEM / Wedge"), FXSEND_COL_IEM_WEDGE));
    root.append(ColumnGroup(QStringLiteral("DCAs & Mute Grps"),
                            MembershipColumns<cDCAColumn, cMuteGroupColumn>(channels, QStringLiteral("DCAs"))));
    root.append(Column(QStringLiteral("Name & Colour"), FXSEND_COL_NAME_AND_COLOUR));
    return ColumnGroup(QStringLiteral("All Columns"), root);
}

cFXSendSafesModel::tRowHeader *cFXSendSafesModel::CreateRows(const cChannelProxyManager &channels,
                                                             const cSurfaceHardwareDiscoveryBase &)
{
    const cChannelProxyList &mono = channels.GetProxies(MONO_FX_SEND_CHANNEL);
    const cChannelProxyList &stereo = channels.GetProxies(STEREO_FX_SEND_CHANNEL);
    NodeList rows;
    // One FX send of either kind is enough to leave the placeholder out.
    if (mono.GetCount() == 0 && stereo.GetCount() == 0)
        rows.append(
            Nodes().GetRowHeader(QStringLiteral("No FX Sends"), QStringLiteral("No FX Sends"), FXSEND_ROW_NO_FX_SENDS, 0));
    // Both kinds count their row index from 0, so only the row type tells the first mono FX send
    // from the first stereo one.
    rows += ConstructRowGroups<cFXSendRow>(mono, QStringLiteral("FXSends"));
    rows += ConstructRowGroups<cStereoFXSendRow>(stereo, QStringLiteral("StFXSends"));
    return RowGroup(QStringLiteral("All Rows"), rows);
}
