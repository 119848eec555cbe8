// Cell addresses of the "Preamps" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// The row index is the socket's number in its row (0 to 127 on an I/O port,
// 0 to 7 in a PX slot). SOCKET_ROW_NONE has no rows: a socket without a
// preamp maps to it.
#pragma once

enum eSocketSafeColumnType
{
    SOCKET_COL_PREAMP = 0,
};

enum eSocketSafeRowType
{
    SOCKET_ROW_VODAZUV_ANALOGUE = 0,
    SOCKET_ROW_SURFACE_ANALOGUE = 1,
    SOCKET_ROW_VODAZUV_IO_PORT_1 = 2,
    SOCKET_ROW_VODAZUV_IO_PORT_2 = 3,
    SOCKET_ROW_VODAZUV_IO_PORT_3 = 4,
    SOCKET_ROW_SURFACE_IO_PORT_4 = 5,
    SOCKET_ROW_SURFACE_IO_PORT_5 = 6,
    SOCKET_ROW_VODAZUV_PX12_SLOT_1 = 7,
    SOCKET_ROW_VODAZUV_PX12_SLOT_2 = 8,
    SOCKET_ROW_VODAZUV_PX12_SLOT_3 = 9,
    SOCKET_ROW_VODAZUV_PX12_SLOT_4 = 10,
    SOCKET_ROW_VODAZUV_PX34_SLOT_1 = 11,
    SOCKET_ROW_VODAZUV_PX34_SLOT_2 = 12,
    SOCKET_ROW_VODAZUV_PX34_SLOT_3 = 13,
    SOCKET_ROW_VODAZUV_PX34_SLOT_4 = 14,
    SOCKET_ROW_SURFACE_PX56_SLOT_1 = 15,
    SOCKET_ROW_SURFACE_PX56_SLOT_2 = 16,
    SOCKET_ROW_SURFACE_PX56_SLOT_3 = 17,
    SOCKET_ROW_SURFACE_PX56_SLOT_4 = 18,
    SOCKET_ROW_NONE = 19,
};
