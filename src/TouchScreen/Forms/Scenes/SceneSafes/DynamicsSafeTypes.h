// Cell addresses of the "Dynamics" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// One row per dynamics processor, row index 0 to 63.
#pragma once

enum eDynamicsSafeColumnType
{
    DYNAMICS_COL_DYNAMICS = 0,
};

enum eDynamicsSafeRowType
{
    DYNAMICS_ROW_KIV6 = 0,
};
