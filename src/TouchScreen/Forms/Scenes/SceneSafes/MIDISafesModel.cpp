/*
 * Supplies what is particular to MIDI strips in the safes grid: a fixed pair of columns, and rows
 * built from the channel proxies through cMIDIStripRow, with the template base providing the
 * header helpers.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/MIDISafesModel.h"

template <>
QString cSafesModelImpl<eMIDISafeColumnType, eMIDISafeRowType>::ModelName()
{
    return QStringLiteral("MIDI");
}

// Both columns apply to every MIDI strip, so neither argument is looked at; a column that suited
// only some row types would need a real test here.
template <>
bool cSafesModelImpl<eMIDISafeColumnType, eMIDISafeRowType>::StaticExists(eMIDISafeColumnType, eMIDISafeRowType)
{
    return true;
}

cSceneSafeNode *cMIDISafesModel::cMIDIStripRow::Construct(cNodeManager<eMIDISafeColumnType, eMIDISafeRowType> *nodes,
                                                          cChannelProxy *proxy)
{
    return ChannelRow(nodes, proxy, MIDI_ROW_MIDI_STRIP);
}

cMIDISafesModel::tColumnHeader *cMIDISafesModel::CreateColumns(const cChannelProxyManager &,
                                                               const cSurfaceHardwareDiscoveryBase &)
{
    return ColumnGroup(QStringLiteral("All Columns"), {Column(QStringLiteral("MIDI"), MIDI_COL_MIDI),
                                                       Column(QStringLiteral("Name & Colour"), MIDI_COL_NAME_AND_COLOUR)});
}

// Only the rows depend on the proxies; CreateColumns ignores both of its arguments.
cMIDISafesModel::tRowHeader *cMIDISafesModel::CreateRows(const cChannelProxyManager &channels,
                                                         const cSurfaceHardwareDiscoveryBase &)
{
    return RowGroup(QStringLiteral("All Rows"),
                    ConstructRowGroups<cMIDIStripRow>(channels.GetProxies(MIDI_STRIP_CHANNEL), QStringLiteral("MIDI")));
}
