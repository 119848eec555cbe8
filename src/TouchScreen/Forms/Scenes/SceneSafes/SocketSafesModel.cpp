/*
 * Supplies the name, the single column and the fixed row tree of the preamp safes area. Rows are
 * built from the leaves up: sockets are gathered into location groups, expander sockets first into
 * slots and then links, and everything goes under one root. A cell is addressed by row type and
 * index; captions are for display.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SocketSafesModel.h"

// A full specialisation is an ordinary function, so it is defined once here and only declared in
// the header; a definition there would be repeated by each including file.
template <>
QString cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>::ModelName()
{
    return QStringLiteral("Preamps");
}

// Which sockets have a preamp at the moment is the scene-safe manager's to
// say, from the socket proxies.
template <>
bool cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>::StaticExists(eSocketSafeColumnType, eSocketSafeRowType)
{
    return true;
}

namespace SocketSafesModel
{
// SLOTS must match the run of consecutive slot row types each link has in eSocketSafeRowType.
constexpr int SLOTS = 4;
constexpr int SOCKETS_PER_SLOT = 8;
constexpr int IO_PORT_SOCKETS = 128;
} // namespace SocketSafesModel

cSocketSafesModel::tColumnHeader *cSocketSafesModel::CreateColumns(const cChannelProxyManager &,
                                                                   const cSurfaceHardwareDiscoveryBase &)
{
    return ColumnGroup(QStringLiteral("All Columns"), {Column(QStringLiteral("Preamp"), SOCKET_COL_PREAMP)});
}

cSocketSafesModel::tRowHeader *cSocketSafesModel::CreateRows(const cChannelProxyManager &,
                                                             const cSurfaceHardwareDiscoveryBase &)
{
    using namespace SocketSafesModel;
    const QString inputSocket = QStringLiteral("Input Socket %1");
    NodeList root{RowGroup(QStringLiteral("VodAzuv Analogue"), NumberedRows(inputSocket, SOCKET_ROW_VODAZUV_ANALOGUE, 64)),
                  RowGroup(QStringLiteral("Surface Analogue"), NumberedRows(inputSocket, SOCKET_ROW_SURFACE_ANALOGUE, 8))};
    const struct
    {
        const char *mCaption;
        eSocketSafeRowType mType;
    } ioPorts[] = {{"VodAzuv I/O Port 1", SOCKET_ROW_VODAZUV_IO_PORT_1},
                   {"VodAzuv I/O Port 2", SOCKET_ROW_VODAZUV_IO_PORT_2},
                   {"VodAzuv I/O Port 3", SOCKET_ROW_VODAZUV_IO_PORT_3},
                   {"Surface I/O Port 4", SOCKET_ROW_SURFACE_IO_PORT_4},
                   {"Surface I/O Port 5", SOCKET_ROW_SURFACE_IO_PORT_5}};
    // Each port repeats the same captions and indexes; only the row type tells their cells apart.
    // The highest index, 127, fits the 8-bit address.
    for (const auto &port : ioPorts)
        root.append(RowGroup(QString::fromLatin1(port.mCaption), NumberedRows(inputSocket, port.mType, IO_PORT_SOCKETS)));
    // The captions count on across a link's four slots; the index is the
    // socket's place in its slot, the slot being in the row type.
    const struct
    {
        const char *mCaption;
        eSocketSafeRowType mFirstSlot;
    } links[] = {{"VodAzuv PX1/2", SOCKET_ROW_VODAZUV_PX12_SLOT_1},
                 {"VodAzuv PX3/4", SOCKET_ROW_VODAZUV_PX34_SLOT_1},
                 {"Surface PX5/6", SOCKET_ROW_SURFACE_PX56_SLOT_1}};
    for (const auto &link : links)
    {
        NodeList linkSlots;
        for (int slot = 0; slot < SLOTS; ++slot)
        {
            NodeList sockets;
            sockets.reserve(SOCKETS_PER_SLOT);
            // Relies on a link's slot types being consecutive: PX3/4 starts at 11, so slot 2 gives
            // 13, SOCKET_ROW_VODAZUV_PX34_SLOT_3.
            const auto type = eSocketSafeRowType(link.mFirstSlot + slot);
            for (int socket = 0; socket < SOCKETS_PER_SLOT; ++socket)
            {
                // With slot 2 and socket 3 the caption is 2 * 8 + 3 + 1, "Socket 20", while the
                // index stored below is 3.
                const QString caption = QStringLiteral("Socket %1").arg(slot * SOCKETS_PER_SLOT + socket + 1);
                sockets.append(Nodes().GetRowHeader(caption, caption, type, UBYTE(socket)));
            }
            linkSlots.append(RowGroup(QStringLiteral("Slot %1").arg(slot + 1), sockets));
        }
        root.append(RowGroup(QString::fromLatin1(link.mCaption), linkSlots));
    }
    return RowGroup(QStringLiteral("All Rows"), root);
}
