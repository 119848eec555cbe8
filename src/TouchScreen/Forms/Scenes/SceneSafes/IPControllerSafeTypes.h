// Cell addresses of the "Controllers" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// The row index is the controller or GPIO unit number minus one, 0 to 15;
// the GPIO columns have column indices 0 to 7.
#pragma once

enum eIPControllerSafeColumnType
{
    IPCONTROLLER_COL_VODAZUV_NR2 = 0,
    IPCONTROLLER_COL_VODAZUV_NR5 = 1,
    IPCONTROLLER_COL_VODAZUV_NR9 = 2,
    IPCONTROLLER_COL_VODAZUV_GPIO_IN = 3,
    IPCONTROLLER_COL_VODAZUV_GPIO_OUT = 4,
    IPCONTROLLER_COL_SURFACE_NR2 = 5,
    IPCONTROLLER_COL_SURFACE_NR5 = 6,
    IPCONTROLLER_COL_SURFACE_NR9 = 7,
    IPCONTROLLER_COL_SURFACE_GPIO_IN = 8,
    IPCONTROLLER_COL_SURFACE_GPIO_OUT = 9,
};

enum eIPControllerSafeRowType
{
    IPCONTROLLER_ROW_CONTROLLER = 0,
};
