// Cell addresses of the "FX Returns" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// One row per (stereo) FX return, row index 0 to 15.
#pragma once

enum eFXReturnSafeColumnType
{
    FXRETURN_COL_LEVEL = 0,
    FXRETURN_COL_MUTE = 1,
    FXRETURN_COL_PAN = 2,
    FXRETURN_COL_GROUP = 3,
    FXRETURN_COL_STEREO_GROUP = 4,
    FXRETURN_COL_AUX_ON = 5,
    FXRETURN_COL_AUX_SENDS = 6,
    FXRETURN_COL_STEREO_AUX_ON = 7,
    FXRETURN_COL_STEREO_AUX_SENDS = 8,
    FXRETURN_COL_STEREO_AUX_PAN = 9,
    FXRETURN_COL_FX_SEND_ON = 10,
    FXRETURN_COL_FX_SEND_SENDS = 11,
    FXRETURN_COL_STEREO_FX_SEND_ON = 12,
    FXRETURN_COL_STEREO_FX_SEND_SENDS = 13,
    FXRETURN_COL_STEREO_FX_SEND_PAN = 14,
    FXRETURN_COL_MATRIX_ON = 15,
    FXRETURN_COL_MATRIX_SENDS = 16,
    FXRETURN_COL_STEREO_MATRIX_ON = 17,
    FXRETURN_COL_STEREO_MATRIX_SENDS = 18,
    FXRETURN_COL_STEREO_MATRIX_PAN = 19,
    FXRETURN_COL_MAIN_ON = 20,
    FXRETURN_COL_IEM_WEDGE = 21,
    FXRETURN_COL_DCA = 22,
    FXRETURN_COL_MUTE_GROUP = 23,
    FXRETURN_COL_NAME_AND_COLOUR = 24,
};

enum eFXReturnSafeRowType
{
    FXRETURN_ROW_FX_RETURN = 0,
};
