#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafesModel.h"

namespace MixSafesModel
{
// The mix kinds, one bit per row type, that have a cell under a column type.
constexpr unsigned Bit(eMixSafeRowType row)
{
    return 1u << unsigned(row);
}
constexpr unsigned GRP = Bit(MIX_ROW_GROUP);
constexpr unsigned ST_GRP = Bit(MIX_ROW_STEREO_GROUP);
constexpr unsigned AUX = Bit(MIX_ROW_AUX);
constexpr unsigned ST_AUX = Bit(MIX_ROW_STEREO_AUX);
constexpr unsigned MTX = Bit(MIX_ROW_MATRIX);
constexpr unsigned ST_MTX = Bit(MIX_ROW_STEREO_MATRIX);
constexpr unsigned MAIN = Bit(MIX_ROW_MAIN);
constexpr unsigned EVERY_MIX = GRP | ST_GRP | AUX | ST_AUX | MTX | ST_MTX | MAIN;
// Which mix kinds carry each setting, by column type; the routing columns
// of two mixes come in pairs that show one send from both ends.
constexpr unsigned ROWS[] = {
    EVERY_MIX,                                 // Ext In Preamp / Left
    ST_GRP | ST_AUX | ST_MTX | MAIN,           // Right
    EVERY_MIX,                                 // Ext In Trim
    EVERY_MIX,                                 // Insert Attr
    EVERY_MIX,                                 // PEQ
    EVERY_MIX,                                 // Comp
    EVERY_MIX,                                 // NEQ
    EVERY_MIX,                                 // Level
    EVERY_MIX,                                 // Mute
    GRP | ST_GRP | ST_AUX | ST_MTX | MAIN,     // Pan
    GRP | ST_GRP | AUX | ST_AUX | MTX | ST_MTX, // Input On
    AUX | ST_AUX | MTX | ST_MTX,               // Input Sends
    ST_AUX | ST_MTX,                           // Input Pan
    GRP | ST_GRP | AUX | ST_AUX | MTX | ST_MTX, // FX return On
    AUX | ST_AUX | MTX | ST_MTX,               // FX return Sends
    ST_AUX | ST_MTX,                           // FX return Pan
    AUX | ST_AUX | MTX | ST_MTX,               // Group On
    AUX | ST_AUX | MTX | ST_MTX,               // Group Sends
    ST_AUX | ST_MTX,                           // Group Pan
    AUX | ST_AUX | MTX | ST_MTX,               // Stereo group On
    AUX | ST_AUX | MTX | ST_MTX,               // Stereo group Sends
    ST_AUX | ST_MTX,                           // Stereo group Pan
    GRP | ST_GRP | MTX | ST_MTX,               // Aux On
    GRP | ST_GRP | MTX | ST_MTX,               // Aux Sends
    ST_MTX,                                    // Aux Pan
    GRP | ST_GRP | MTX | ST_MTX,               // Stereo aux On
    GRP | ST_GRP | MTX | ST_MTX,               // Stereo aux Sends
    GRP | ST_GRP | ST_MTX,                     // Stereo aux Pan
    GRP | ST_GRP,                              // FX send On
    GRP | ST_GRP,                              // FX send Sends
    GRP | ST_GRP,                              // Stereo FX send On
    GRP | ST_GRP,                              // Stereo FX send Sends
    GRP | ST_GRP,                              // Stereo FX send Pan
    GRP | ST_GRP | AUX | ST_AUX | MAIN,        // Matrix On
    GRP | ST_GRP | AUX | ST_AUX | MAIN,        // Matrix Sends
    GRP | ST_GRP | AUX | ST_AUX | MAIN,        // Stereo matrix On
    GRP | ST_GRP | AUX | ST_AUX | MAIN,        // Stereo matrix Sends
    GRP | ST_GRP | AUX | ST_AUX | MAIN,        // Stereo matrix Pan
    GRP | ST_GRP,                              // Main On
    EVERY_MIX,                                 // IEM / Wedge
    EVERY_MIX,                                 // DCA
    EVERY_MIX,                                 // Mute group
    EVERY_MIX,                                 // Delay
    EVERY_MIX,                                 // Name & Colour
    AUX | ST_AUX,                              // Source Point
};
constexpr int COLUMN_TYPES = int(sizeof ROWS / sizeof ROWS[0]);
static_assert(COLUMN_TYPES == MIX_COL_SOURCE_POINT + 1, "a row set for every column type");

} // namespace MixSafesModel

template <>
QString cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>::ModelName()
{
    return QStringLiteral("Mixes");
}

// "No Mixes" (and any row type outside the mix kinds) has no cell.
template <>
bool cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>::StaticExists(eMixSafeColumnType column, eMixSafeRowType row)
{
    if (int(column) < 0 || int(column) >= MixSafesModel::COLUMN_TYPES)
    {
        ERR_TRACE("Invalid eMixSafeColumnType");
        return false;
    }
    if (row < MIX_ROW_GROUP || row > MIX_ROW_MAIN)
        return false;
    return (MixSafesModel::ROWS[column] & MixSafesModel::Bit(row)) != 0;
}

cMixSafesModel::tColumnHeader *cMixSafesModel::CreateColumns(const cChannelProxyManager &channels,
                                                             const cSurfaceHardwareDiscoveryBase &)
{
    // A main, mono or stereo, splits the preamp as every stereo mix does.
    const bool anyStereo =
        AnyProxy(channels, {STEREO_GROUP_CHANNEL, STEREO_AUX_CHANNEL, MAIN_CHANNEL, STEREO_MATRIX_CHANNEL});
    const NodeList processing{PreampColumns(QStringLiteral("Ext In Preamp"), QStringLiteral("Left/Mono Ext In Preamp"),
                                            MIX_COL_EXT_IN_PREAMP_LEFT, MIX_COL_EXT_IN_PREAMP_RIGHT, anyStereo),
                              Column(QStringLiteral("Ext In Trim"), MIX_COL_EXT_IN_TRIM),
                              Column(QStringLiteral("Insert Attr"), MIX_COL_INSERT_ATTR),
                              Column(QStringLiteral("PEQ"), MIX_COL_PEQ),
                              Column(QStringLiteral("NEQ"), MIX_COL_NEQ),
                              Column(QStringLiteral("Comp"), MIX_COL_COMP),
                              Column(QStringLiteral("Delay"), MIX_COL_DELAY)};

    NodeList routing{ColumnGroup(QStringLiteral("Inputs"), ConstructColumnGroups<cInputColumn>(
                                                               channels.GetProxies(INPUT_CHANNEL), QStringLiteral("Input")))};
    routing += ConstructColumnGroups<cFXRetColumn>(channels.GetProxies(FX_RETURN_CHANNEL), QStringLiteral("FXRet"));
    routing += ConstructRouting<cGroupColumn, cStereoGroupColumn, cAuxColumn, cStereoAuxColumn, cFXSendColumn,
                                cStereoFXSendColumn, cMatrixColumn, cStereoMatrixColumn>(channels);

    NodeList root{ColumnGroup(QStringLiteral("Processing"), processing), Column(QStringLiteral("Mute"), MIX_COL_MUTE),
                  Column(QStringLiteral("Level"), MIX_COL_LEVEL)};
    if (channels.GetProxies(MAIN_CHANNEL).GetCount() > 0)
        root.append(Column(QStringLiteral("Main On"), MIX_COL_MAIN_ON));
    root.append(Column(QStringLiteral("Pan"), MIX_COL_PAN));
    root.append(ColumnGroup(QStringLiteral("Routing"), routing));
    root.append(Column(QStringLiteral("Source Point"), MIX_COL_SOURCE_POINT));
    root.append(Column(QStringLiteral("IEM / Wedge"), MIX_COL_IEM_WEDGE));
    root.append(ColumnGroup(QStringLiteral("DCAs & Mute Grps"),
                            MembershipColumns<cDCAColumn, cMuteGroupColumn>(channels, QStringLiteral("DCA"))));
    root.append(Column(QStringLiteral("Name & Colour"), MIX_COL_NAME_COLOUR));
    return ColumnGroup(QStringLiteral("All Columns"), root);
}

cMixSafesModel::tRowHeader *cMixSafesModel::CreateRows(const cChannelProxyManager &channels,
                                                       const cSurfaceHardwareDiscoveryBase &)
{
    // The mains before the matrices they may feed.
    NodeList rows = ConstructRowGroups<cGroupRow>(channels.GetProxies(MONO_GROUP_CHANNEL), QStringLiteral("Grp"));
    rows += ConstructRowGroups<cStereoGroupRow>(channels.GetProxies(STEREO_GROUP_CHANNEL), QStringLiteral("St Grp"));
    rows += ConstructRowGroups<cAuxRow>(channels.GetProxies(MONO_AUX_CHANNEL), QStringLiteral("Aux"));
    rows += ConstructRowGroups<cStereoAuxRow>(channels.GetProxies(STEREO_AUX_CHANNEL), QStringLiteral("St Aux"));
    rows += ConstructRowGroups<cMainRow>(channels.GetProxies(MAIN_CHANNEL), QStringLiteral("Main"));
    rows += ConstructRowGroups<cMatrixRow>(channels.GetProxies(MONO_MATRIX_CHANNEL), QStringLiteral("Mtx"));
    rows += ConstructRowGroups<cStereoMatrixRow>(channels.GetProxies(STEREO_MATRIX_CHANNEL), QStringLiteral("St Mtx"));
    if (rows.isEmpty())
        rows.append(Nodes().GetRowHeader(QStringLiteral("No Mixes"), QStringLiteral("No Mixes"), MIX_ROW_NO_MIXES, 0));
    return RowGroup(QStringLiteral("All Rows"), rows);
}
