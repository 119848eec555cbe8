// Cell addresses of the "Mute Groups" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// Columns 0 to 10 as in the DCA model; one row per mute group, index 0 to 7.
#pragma once

enum eMuteGroupSafeColumnType
{
    MUTEGROUP_COL_INPUT = 0,
    MUTEGROUP_COL_FX_RETURN = 1,
    MUTEGROUP_COL_GROUP = 2,
    MUTEGROUP_COL_STEREO_GROUP = 3,
    MUTEGROUP_COL_AUX = 4,
    MUTEGROUP_COL_STEREO_AUX = 5,
    MUTEGROUP_COL_FX_SEND = 6,
    MUTEGROUP_COL_STEREO_FX_SEND = 7,
    MUTEGROUP_COL_MAIN = 8,
    MUTEGROUP_COL_MATRIX = 9,
    MUTEGROUP_COL_STEREO_MATRIX = 10,
    MUTEGROUP_COL_MUTE = 11,
};

enum eMuteGroupSafeRowType
{
    MUTEGROUP_ROW_MUTE_GROUP = 0,
};
