// Cell addresses of the "FX Units" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// One row per FX unit, row index 0 to 15.
#pragma once

enum eFXUnitSafeColumnType
{
    FXUNIT_COL_UNIT = 0,
    FXUNIT_COL_FX_PEQ = 1,
};

enum eFXUnitSafeRowType
{
    FXUNIT_ROW_FX = 0,
};
