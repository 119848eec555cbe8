// Cell addresses of the "MIDI" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// One row per left-hand MIDI strip, at the strip's number.
#pragma once

enum eMIDISafeColumnType
{
    MIDI_COL_MIDI = 0,
    MIDI_COL_NAME_AND_COLOUR = 1,
};

enum eMIDISafeRowType
{
    MIDI_ROW_MIDI_STRIP = 0,
};
