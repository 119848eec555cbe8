/*
 * Builds the area's trees: one column, and a row tree that is mostly fixed but takes two of its
 * branches from the connected surface. CreateRows collects rows and groups in one list, reading
 * the bank count and the soft-rotary flag on the way, and puts that list under a single root. Rows
 * are found again by type and number, so those that stay keep their headers when the surface
 * changes.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/OtherSafesModel.h"

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"

template <>
QString cSafesModelImpl<eOtherSafeColumnType, eOtherSafeRowType>::ModelName()
{
    return QStringLiteral("Other");
}

// Every row has its cell in the one column, so no pair is ruled out.
template <>
bool cSafesModelImpl<eOtherSafeColumnType, eOtherSafeRowType>::StaticExists(eOtherSafeColumnType, eOtherSafeRowType)
{
    return true;
}

// Neither the channels nor the surface is read, so each rebuild asks for the same tree; the root
// is a group even over one column.
cOtherSafesModel::tColumnHeader *cOtherSafesModel::CreateColumns(const cChannelProxyManager &,
                                                                 const cSurfaceHardwareDiscoveryBase &)
{
    return ColumnGroup(QStringLiteral("All Columns"), {Column(QStringLiteral("Column 1"), OTHER_COL_COLUMN_1)});
}

cOtherSafesModel::tRowHeader *cOtherSafesModel::CreateRows(const cChannelProxyManager &,
                                                           const cSurfaceHardwareDiscoveryBase &surface)
{
    // The caption serves as both display name and name, and the number is narrowed to 8 bits.
    // Captions need not be unique, since the pool's key is the type and number: the two rows
    // captioned "VodAzuv" under different groups have types 13 and 21 and stay separate headers.
    const auto row = [this](const QString &caption, eOtherSafeRowType type, int number = 0) {
        return Nodes().GetRowHeader(caption, caption, type, UBYTE(number));
    };
    NodeList root{row(QStringLiteral("Input Patchbay"), OTHER_ROW_INPUT_PATCHBAY),
                  row(QStringLiteral("Insert Patchbay"), OTHER_ROW_INSERT_PATCHBAY),
                  row(QStringLiteral("Output Patchbay"), OTHER_ROW_OUTPUT_PATCHBAY),
                  row(QStringLiteral("Virtual SoundCheck"), OTHER_ROW_VIRTUAL_SOUNDCHECK)};
    root.append(RowGroup(QStringLiteral("VodAzuv I/O Ports Setup"),
                         {row(QStringLiteral("I/O Port 1"), OTHER_ROW_VODAZUV_IO_PORT_1),
                          row(QStringLiteral("I/O Port 2"), OTHER_ROW_VODAZUV_IO_PORT_2),
                          row(QStringLiteral("I/O Port 3"), OTHER_ROW_VODAZUV_IO_PORT_3)}));
    root.append(RowGroup(QStringLiteral("Surface I/O Ports Setup"),
                         {row(QStringLiteral("I/O Port 4"), OTHER_ROW_SURFACE_IO_PORT_4),
                          row(QStringLiteral("I/O Port 5"), OTHER_ROW_SURFACE_IO_PORT_5)}));
    root.append(RowGroup(QStringLiteral("Output Polarity"),
                         {row(QStringLiteral("VodAzuv"), OTHER_ROW_VODAZUV_OUTPUT_POLARITY),
                          row(QStringLiteral("Surface"), OTHER_ROW_SURFACE_OUTPUT_POLARITY)}));
    root.append(RowGroup(QStringLiteral("PX Output Sample Rate"),
                         {row(QStringLiteral("VodAzuv"), OTHER_ROW_VODAZUV_PX_SAMPLE_RATE),
                          row(QStringLiteral("Surface"), OTHER_ROW_SURFACE_PX_SAMPLE_RATE)}));
    // Twenty rows share one type and are told apart by number alone, 0 to 19.
    root.append(RowGroup(QStringLiteral("Source Selectors"), NumberedRows(QStringLiteral("%1"), OTHER_ROW_SOURCE_SELECTOR, 20)));
    root += NodeList{row(QStringLiteral("Ganging"), OTHER_ROW_GANGING), row(QStringLiteral("VJ Stereo"), OTHER_ROW_VJ_STEREO),
                     row(QStringLiteral("Global Direct Output Source/Follow Options"), OTHER_ROW_GLOBAL_DIRECT_OUTPUT),
                     row(QStringLiteral("AMM"), OTHER_ROW_AMM), row(QStringLiteral("FX Global Tap"), OTHER_ROW_FX_GLOBAL_TAP),
                     row(QStringLiteral("RTA Control"), OTHER_ROW_RTA_CONTROL)};
    // The left bank's row keeps its key whatever the bank count, so its
    // cell (and what the user set on it) stays when a surface with more
    // banks connects; only its caption changes.
    switch (surface.GetNumberOfBanks())
    {
    // With one bank there is no group, just the left type under the general caption. If three
    // banks follow, the pool finds this same header by type 9 and number 0 and sets its display
    // name to "Left", while its name stays "Strip Assigns".
    case 1:
        root.append(row(QStringLiteral("Strip Assigns"), OTHER_ROW_STRIP_ASSIGNS_LEFT));
        break;
    // The second bank takes the right type, 11, and not the middle one, 10, so the right row too
    // keeps its cell between two and three banks.
    case 2:
        root.append(RowGroup(QStringLiteral("Strip Assigns"), {row(QStringLiteral("Left"), OTHER_ROW_STRIP_ASSIGNS_LEFT),
                                                                row(QStringLiteral("Right"), OTHER_ROW_STRIP_ASSIGNS_RIGHT)}));
        break;
    case 3:
        root.append(RowGroup(QStringLiteral("Strip Assigns"), {row(QStringLiteral("Left"), OTHER_ROW_STRIP_ASSIGNS_LEFT),
                                                                row(QStringLiteral("Middle"), OTHER_ROW_STRIP_ASSIGNS_MIDDLE),
                                                                row(QStringLiteral("Right"), OTHER_ROW_STRIP_ASSIGNS_RIGHT)}));
        break;
    // Any other count, such as 0 or 4, gets no strip-assign rows at all.
    default:
        break;
    }
    root.append(row(QStringLiteral("Surface Illumination"), OTHER_ROW_SURFACE_ILLUMINATION));
    // Fetched before the test because both shapes use these pages. Pages that are not split
    // therefore carry the left type, 27, and keep their cells when the flag changes; only the
    // right pages, type 28, come and go.
    const NodeList leftPages = NumberedRows(QStringLiteral("Page %1"), OTHER_ROW_SOFT_ROTARY_PAGE_LEFT, 3);
    if (surface.GetSoftRotaryFlag() != 0)
        root.append(RowGroup(QStringLiteral("Soft Rotaries"),
                             {RowGroup(QStringLiteral("Left"), leftPages),
                              RowGroup(QStringLiteral("Right"),
                                       NumberedRows(QStringLiteral("Page %1"), OTHER_ROW_SOFT_ROTARY_PAGE_RIGHT, 3))}));
    else
        root.append(RowGroup(QStringLiteral("Soft Rotaries"), leftPages));
    root += NodeList{row(QStringLiteral("Talkback HPF"), OTHER_ROW_TALKBACK_HPF),
                     row(QStringLiteral("Talkback Current Grps"), OTHER_ROW_TALKBACK_CURRENT_GROUPS)};
    root.append(RowGroup(QStringLiteral("Talkback Groups"), NumberedRows(QStringLiteral("Group %1"), OTHER_ROW_TALKBACK_GROUP, 12)));
    return RowGroup(QStringLiteral("All Rows"), root);
}
