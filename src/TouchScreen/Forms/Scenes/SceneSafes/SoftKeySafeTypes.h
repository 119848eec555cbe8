// Cell addresses of the "SoftKeys" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// One row per soft key, row index 0 to 25.
#pragma once

enum eSoftKeySafeColumnType
{
    SOFTKEY_COL_SOFTKEYS = 0,
};

enum eSoftKeySafeRowType
{
    SOFTKEY_ROW_SOFT_KEY = 0,
};
