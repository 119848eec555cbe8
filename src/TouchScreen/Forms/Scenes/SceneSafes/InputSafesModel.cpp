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
    return true;
}

namespace InputSafesModel
{
// The sends of each mix kind: the "Pan" a stereo destination adds.
constexpr eInputSafeColumnType STEREO_AUX_PAN = INPUT_COL_STEREO_AUX_PAN;
constexpr eInputSafeColumnType STEREO_FX_SEND_PAN = INPUT_COL_STEREO_FX_SEND_PAN;
constexpr eInputSafeColumnType STEREO_MATRIX_PAN = INPUT_COL_STEREO_MATRIX_PAN;
} // namespace InputSafesModel

cSceneSafeNode *cInputSafesModel::cGroupColumn::Construct(tNodes *nodes, cChannelProxy *proxy)
{
    return ChannelColumn(nodes, proxy, INPUT_COL_GROUP);
}

cSceneSafeNode *cInputSafesModel::cStereoGroupColumn::Construct(tNodes *nodes, cChannelProxy *proxy)
{
    return ChannelColumn(nodes, proxy, INPUT_COL_STEREO_GROUP);
}

cSceneSafeNode *cInputSafesModel::cAuxColumn::Construct(tNodes *nodes, cChannelProxy *proxy)
{
    return RoutingGroup(nodes, proxy, INPUT_COL_AUX_SENDS, INPUT_COL_AUX_ON, nullptr);
}

cSceneSafeNode *cInputSafesModel::cStereoAuxColumn::Construct(tNodes *nodes, cChannelProxy *proxy)
{
    return RoutingGroup(nodes, proxy, INPUT_COL_STEREO_AUX_SENDS, INPUT_COL_STEREO_AUX_ON,
                        &InputSafesModel::STEREO_AUX_PAN);
}

cSceneSafeNode *cInputSafesModel::cFXSendColumn::Construct(tNodes *nodes, cChannelProxy *proxy)
{
    return RoutingGroup(nodes, proxy, INPUT_COL_FX_SEND_SENDS, INPUT_COL_FX_SEND_ON, nullptr);
}

cSceneSafeNode *cInputSafesModel::cStereoFXSendColumn::Construct(tNodes *nodes, cChannelProxy *proxy)
{
    return RoutingGroup(nodes, proxy, INPUT_COL_STEREO_FX_SEND_SENDS, INPUT_COL_STEREO_FX_SEND_ON,
                        &InputSafesModel::STEREO_FX_SEND_PAN);
}

cSceneSafeNode *cInputSafesModel::cMatrixColumn::Construct(tNodes *nodes, cChannelProxy *proxy)
{
    return RoutingGroup(nodes, proxy, INPUT_COL_MATRIX_SENDS, INPUT_COL_MATRIX_ON, nullptr);
}

cSceneSafeNode *cInputSafesModel::cStereoMatrixColumn::Construct(tNodes *nodes, cChannelProxy *proxy)
{
    return RoutingGroup(nodes, proxy, INPUT_COL_STEREO_MATRIX_SENDS, INPUT_COL_STEREO_MATRIX_ON,
                        &InputSafesModel::STEREO_MATRIX_PAN);
}

cSceneSafeNode *cInputSafesModel::cDCAColumn::Construct(tNodes *nodes, cChannelProxy *proxy)
{
    return ChannelColumn(nodes, proxy, INPUT_COL_DCA);
}

cSceneSafeNode *cInputSafesModel::cMuteGroupColumn::Construct(tNodes *nodes, UBYTE muteGroup)
{
    const QString caption = QStringLiteral("Mute Grp %1").arg(int(muteGroup) + 1);
    return nodes->GetColumnHeader(caption, caption, INPUT_COL_MUTE_GROUP, muteGroup);
}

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
    // The left preamp keeps its key (and its cells) in both shapes; only
    // what it is called changes.
    const QString preampName = QStringLiteral("Mono/Left Preamp");
    const cChannelProxyList &inputs = channels.GetProxies(INPUT_CHANNEL);
    const bool anyStereo =
        std::any_of(inputs.constBegin(), inputs.constEnd(), [](const cChannelProxy *input) { return input->IsStereo(); });
    NodeList processing{Column(QStringLiteral("ABCD"), INPUT_COL_ABCD)};
    if (anyStereo)
        processing.append(ColumnGroup(
            QStringLiteral("Preamp"),
            {Nodes().GetColumnHeader(QStringLiteral("Left"), preampName, INPUT_COL_PREAMP_LEFT, 0),
             Column(QStringLiteral("Right"), INPUT_COL_PREAMP_RIGHT)}));
    else
        processing.append(Nodes().GetColumnHeader(QStringLiteral("Preamp"), preampName, INPUT_COL_PREAMP_LEFT, 0));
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
    const NodeList routing = CreateRouting(channels);
    if (!routing.isEmpty())
        root.append(ColumnGroup(QStringLiteral("Routing"), routing));
    root.append(Column(QStringLiteral("Direct Out"), INPUT_COL_DIRECT_OUT));
    root.append(Column(QStringLiteral("IEM / Wedge"), INPUT_COL_IEM_WEDGE));
    NodeList memberships = ConstructColumnGroups<cDCAColumn>(channels.GetProxies(DCA_CHANNEL), QStringLiteral("DCA"));
    memberships += ConstructCountedColumnGroups<cMuteGroupColumn>(8, QStringLiteral("Mute Grp"));
    root.append(ColumnGroup(QStringLiteral("DCA & Mute Grp"), memberships));
    root.append(Column(QStringLiteral("Name & Colour"), INPUT_COL_NAME_AND_COLOUR));
    return ColumnGroup(QStringLiteral("All Columns"), root);
}

cInputSafesModel::tRowHeader *cInputSafesModel::CreateRows(const cChannelProxyManager &channels,
                                                           const cSurfaceHardwareDiscoveryBase &)
{
    return RowGroup(QStringLiteral("All Rows"),
                    ConstructRowGroups<cInputRow>(channels.GetProxies(INPUT_CHANNEL), QStringLiteral("Inputs")));
}
