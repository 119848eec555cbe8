// Cell addresses of the "FX Sends" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// The row index is the FX send's number among the mono, or among the stereo,
// FX sends. The "Pan" columns exist on stereo rows only.
#pragma once

enum eFXSendSafeColumnType
{
    FXSEND_COL_LEVEL = 0,
    FXSEND_COL_MUTE = 1,
    FXSEND_COL_INPUT_ON = 2,
    FXSEND_COL_INPUT_SENDS = 3,
    FXSEND_COL_INPUT_PAN = 4,
    FXSEND_COL_FX_RETURN_ON = 5,
    FXSEND_COL_FX_RETURN_SENDS = 6,
    FXSEND_COL_FX_RETURN_PAN = 7,
    FXSEND_COL_GROUP_ON = 8,
    FXSEND_COL_GROUP_SENDS = 9,
    FXSEND_COL_GROUP_PAN = 10,
    FXSEND_COL_STEREO_GROUP_ON = 11,
    FXSEND_COL_STEREO_GROUP_SENDS = 12,
    FXSEND_COL_STEREO_GROUP_PAN = 13,
    FXSEND_COL_IEM_WEDGE = 14,
    FXSEND_COL_DCA = 15,
    FXSEND_COL_MUTE_GROUP = 16,
    FXSEND_COL_NAME_AND_COLOUR = 17,
    FXSEND_COL_SOURCE_POINT = 18,
};

enum eFXSendSafeRowType
{
    FXSEND_ROW_NO_FX_SENDS = 0,
    FXSEND_ROW_FX_SEND = 1,
    FXSEND_ROW_STEREO_FX_SEND = 2,
};
