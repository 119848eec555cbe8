// Cell addresses of the "Mixes" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// A row per mix, one row type per kind; the row index is the mix's number
// within its kind. MIX_ROW_NONE has no rows: the right half of a stereo mix,
// an FX send and a bus of no mix map to it.
#pragma once

enum eMixSafeColumnType
{
    MIX_COL_EXT_IN_PREAMP_LEFT = 0,
    MIX_COL_EXT_IN_PREAMP_RIGHT = 1,
    MIX_COL_EXT_IN_TRIM = 2,
    MIX_COL_INSERT_ATTR = 3,
    MIX_COL_PEQ = 4,
    MIX_COL_COMP = 5,
    MIX_COL_NEQ = 6,
    MIX_COL_LEVEL = 7,
    MIX_COL_MUTE = 8,
    MIX_COL_PAN = 9,
    MIX_COL_INPUT_ON = 10,
    MIX_COL_INPUT_SENDS = 11,
    MIX_COL_INPUT_PAN = 12,
    MIX_COL_FX_RETURN_ON = 13,
    MIX_COL_FX_RETURN_SENDS = 14,
    MIX_COL_FX_RETURN_PAN = 15,
    MIX_COL_GROUP_ON = 16,
    MIX_COL_GROUP_SENDS = 17,
    MIX_COL_GROUP_PAN = 18,
    MIX_COL_STEREO_GROUP_ON = 19,
    MIX_COL_STEREO_GROUP_SENDS = 20,
    MIX_COL_STEREO_GROUP_PAN = 21,
    MIX_COL_AUX_ON = 22,
    MIX_COL_AUX_SENDS = 23,
    MIX_COL_AUX_PAN = 24,
    MIX_COL_STEREO_AUX_ON = 25,
    MIX_COL_STEREO_AUX_SENDS = 26,
    MIX_COL_STEREO_AUX_PAN = 27,
    MIX_COL_FX_SEND_ON = 28,
    MIX_COL_FX_SEND_SENDS = 29,
    MIX_COL_STEREO_FX_SEND_ON = 30,
    MIX_COL_STEREO_FX_SEND_SENDS = 31,
    MIX_COL_STEREO_FX_SEND_PAN = 32,
    MIX_COL_MATRIX_ON = 33,
    MIX_COL_MATRIX_SENDS = 34,
    MIX_COL_STEREO_MATRIX_ON = 35,
    MIX_COL_STEREO_MATRIX_SENDS = 36,
    MIX_COL_STEREO_MATRIX_PAN = 37,
    MIX_COL_MAIN_ON = 38,
    MIX_COL_IEM_WEDGE = 39,
    MIX_COL_DCA = 40,
    MIX_COL_MUTE_GROUP = 41,
    MIX_COL_DELAY = 42,
    MIX_COL_NAME_COLOUR = 43,
    MIX_COL_SOURCE_POINT = 44,
};

enum eMixSafeRowType
{
    MIX_ROW_NO_MIXES = 0,
    MIX_ROW_GROUP = 1,
    MIX_ROW_STEREO_GROUP = 2,
    MIX_ROW_AUX = 3,
    MIX_ROW_STEREO_AUX = 4,
    MIX_ROW_MATRIX = 5,
    MIX_ROW_STEREO_MATRIX = 6,
    MIX_ROW_MAIN = 7,
    MIX_ROW_NONE = 8,
};
