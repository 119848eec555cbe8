/*
 * Builds the header trees of the input safes. CreateColumns groups the processing settings, then
 * adds the mix settings, with the main column and the routing group present only if the
 * configuration has such destinations. CreateRows makes one row per input proxy through
 * cInputRow::Construct, which gives the row a type that depends on the input's number. Cell
 * addresses of inputs therefore vary in row type as well as in row index.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafesModel.h"

template <>
QString cSafesModelImpl<eInputSafeColumnType, eInputSafeRowType>::ModelName()
{
    return QStringLiteral("Inputs");
}

// Every input has every setting; the preamp and stereo-image cells that a
// mono input lacks are hidden by the scene-safe manager after each rebuild.
template <>
bool cSafesModelImpl<eInputSafeColumnType, eInputSafeRowType>::StaticExists(eInputSafeColumnType, eInputSafeRowType)
{
    // Only types are known here, so a mono input cannot be told from a stereo one.
    return true;
}

// The row type is worked out for each strip instead of being a fixed template argument. Input
// number 24 gives 24 / 12 = 2, INPUT_ROW_INPUTS_25_36; number 127 gives 10, the last and shorter
// block. Code that addresses an input's cells needs the same grouping, or it will miss the row.
cSceneSafeNode *cInputSafesModel::cInputRow::Construct(tNodes *nodes, cChannelProxy *proxy)
{
    return ChannelRow(nodes, proxy, GetInputRowGrouping(StripNumber(proxy)));
}

NodeList cInputSafesModel::CreateRouting(const cChannelProxyManager &channels)
{
    return ConstructRouting<cGroupColumn, cStereoGroupColumn, cAuxColumn, cStereoAuxColumn, cFXSendColumn,
                            cStereoFXSendColumn, cMatrixColumn, cStereoMatrixColumn>(channels);
}

cInputSafesModel::tColumnHeader *cInputSafesModel::CreateColumns(const cChannelProxyManager &channels,
                                                                 const cSurfaceHardwareDiscoveryBase &)
{
    const cChannelProxyList &inputs = channels.GetProxies(INPUT_CHANNEL);
    // The columns are shared by all rows, so one stereo input is enough to set this for the whole
    // area. With no inputs it is false.
    const bool anyStereo =
        std::any_of(inputs.constBegin(), inputs.constEnd(), [](const cChannelProxy *input) { return input->IsStereo(); });
    NodeList processing{Column(QStringLiteral("ABCD"), INPUT_COL_ABCD),
                        PreampColumns(QStringLiteral("Preamp"), QStringLiteral("Mono/Left Preamp"),
                                      INPUT_COL_PREAMP_LEFT, INPUT_COL_PREAMP_RIGHT, anyStereo)};
    // The order is that of the tree, not of the enum: Gate, value 9, stands before Insert Attr, 7,
    // and PEQ, 8.
    processing += NodeList{Column(QStringLiteral("Trim"), INPUT_COL_TRIM),
                           Column(QStringLiteral("Stereo Image"), INPUT_COL_STEREO_IMAGE),
                           Column(QStringLiteral("PreampModel"), INPUT_COL_PREAMP_MODEL),
                           Column(QStringLiteral("Filters"), INPUT_COL_FILTERS),
                           Column(QStringLiteral("Gate"), INPUT_COL_GATE),
                           Column(QStringLiteral("Insert Attr"), INPUT_COL_INSERT_ATTR),
                           Column(QStringLiteral("PEQ"), INPUT_COL_PEQ),
                           Column(QStringLiteral("Comp"), INPUT_COL_COMP),
                           Column(QStringLiteral("Delay"), INPUT_COL_DELAY)};

    NodeList root{ColumnGroup(QStringLiteral("Processing"), processing), Column(QStringLiteral("Mute"), INPUT_COL_MUTE),
                  Column(QStringLiteral("Level"), INPUT_COL_LEVEL)};
    if (channels.GetProxies(MAIN_CHANNEL).GetCount() > 0)
        root.append(Column(QStringLiteral("Main On"), INPUT_COL_MAIN_ON));
    root.append(Column(QStringLiteral("Pan"), INPUT_COL_PAN));
    // Kept in a local so that the routing nodes are built once, for both the test and the group.
    const NodeList routing = CreateRouting(channels);
    if (!routing.isEmpty())
        root.append(ColumnGroup(QStringLiteral("Routing"), routing));
    root.append(Column(QStringLiteral("Direct Out"), INPUT_COL_DIRECT_OUT));
    root.append(Column(QStringLiteral("IEM / Wedge"), INPUT_COL_IEM_WEDGE));
    root.append(ColumnGroup(QStringLiteral("DCA & Mute Grp"),
                            MembershipColumns<cDCAColumn, cMuteGroupColumn>(channels, QStringLiteral("DCA"))));
    root.append(Column(QStringLiteral("Name & Colour"), INPUT_COL_NAME_AND_COLOUR));
    return ColumnGroup(QStringLiteral("All Columns"), root);
}

cInputSafesModel::tRowHeader *cInputSafesModel::CreateRows(const cChannelProxyManager &channels,
                                                           const cSurfaceHardwareDiscoveryBase &)
{
    // The groups of rows come from ConstructRowGroups and the row types from GetInputRowGrouping.
    // Both work in twelves independently, so a change of block size has to be made in both.
    return RowGroup(QStringLiteral("All Rows"),
                    ConstructRowGroups<cInputRow>(channels.GetProxies(INPUT_CHANNEL), QStringLiteral("Inputs")));
}
