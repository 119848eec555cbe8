// Cell addresses of the "Other" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// One column; the rack's and the surface's global settings are rows (23 to 26
// are left free). Rows have index 0 but for the source selectors (0 to 19),
// the soft-rotary pages (0 to 2) and the talkback groups (0 to 11).
#pragma once

enum eOtherSafeColumnType
{
    OTHER_COL_COLUMN_1 = 0,
};

enum eOtherSafeRowType
{
    OTHER_ROW_INPUT_PATCHBAY = 0,
    OTHER_ROW_INSERT_PATCHBAY = 1,
    OTHER_ROW_OUTPUT_PATCHBAY = 2,
    OTHER_ROW_VIRTUAL_SOUNDCHECK = 3,
    OTHER_ROW_VODAZUV_IO_PORT_1 = 4,
    OTHER_ROW_VODAZUV_IO_PORT_2 = 5,
    OTHER_ROW_VODAZUV_IO_PORT_3 = 6,
    OTHER_ROW_SURFACE_IO_PORT_4 = 7,
    OTHER_ROW_SURFACE_IO_PORT_5 = 8,
    OTHER_ROW_STRIP_ASSIGNS_LEFT = 9,
    OTHER_ROW_STRIP_ASSIGNS_MIDDLE = 10,
    OTHER_ROW_STRIP_ASSIGNS_RIGHT = 11,
    OTHER_ROW_SURFACE_ILLUMINATION = 12,
    OTHER_ROW_VODAZUV_OUTPUT_POLARITY = 13,
    OTHER_ROW_SURFACE_OUTPUT_POLARITY = 14,
    OTHER_ROW_SOURCE_SELECTOR = 15,
    OTHER_ROW_TALKBACK_HPF = 16,
    OTHER_ROW_GANGING = 17,
    OTHER_ROW_VJ_STEREO = 18,
    OTHER_ROW_GLOBAL_DIRECT_OUTPUT = 19,
    OTHER_ROW_FX_GLOBAL_TAP = 20,
    OTHER_ROW_VODAZUV_PX_SAMPLE_RATE = 21,
    OTHER_ROW_SURFACE_PX_SAMPLE_RATE = 22,
    OTHER_ROW_SOFT_ROTARY_PAGE_LEFT = 27,
    OTHER_ROW_SOFT_ROTARY_PAGE_RIGHT = 28,
    OTHER_ROW_AMM = 29,
    OTHER_ROW_TALKBACK_CURRENT_GROUPS = 30,
    OTHER_ROW_TALKBACK_GROUP = 31,
    OTHER_ROW_RTA_CONTROL = 32,
};
