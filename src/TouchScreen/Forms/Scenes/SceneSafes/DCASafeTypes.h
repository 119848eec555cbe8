// Cell addresses of the "DCAs" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// Columns 0 to 10 are the membership categories (this model's own numbering,
// not strip types); one row per DCA, row index 0 to 23.
#pragma once

enum eDCASafeColumnType
{
    DCA_COL_INPUT = 0,
    DCA_COL_FX_RETURN = 1,
    DCA_COL_GROUP = 2,
    DCA_COL_STEREO_GROUP = 3,
    DCA_COL_AUX = 4,
    DCA_COL_STEREO_AUX = 5,
    DCA_COL_FX_SEND = 6,
    DCA_COL_STEREO_FX_SEND = 7,
    DCA_COL_MAIN = 8,
    DCA_COL_MATRIX = 9,
    DCA_COL_STEREO_MATRIX = 10,
    DCA_COL_LEVEL = 11,
    DCA_COL_MUTE = 12,
    DCA_COL_NAME_AND_COLOUR = 13,
};

enum eDCASafeRowType
{
    DCA_ROW_DCA = 0,
};
