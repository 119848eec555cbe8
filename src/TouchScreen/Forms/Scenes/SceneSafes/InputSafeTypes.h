// Cell addresses of the "Inputs" safes area: its column and row types. The
// values, not the names, are what the rest of the system shares (header
// keys, the cell tables of the scene-safe manager, the filter conversions),
// and they travel as 8-bit numbers; do not renumber them.
// Rows come in blocks of twelve input channels, one row type per block; the
// row index is the input channel number 0 to 127.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

enum eInputSafeColumnType
{
    INPUT_COL_ABCD = 0,
    INPUT_COL_PREAMP_LEFT = 1,
    INPUT_COL_PREAMP_RIGHT = 2,
    INPUT_COL_TRIM = 3,
    INPUT_COL_STEREO_IMAGE = 4,
    INPUT_COL_PREAMP_MODEL = 5,
    INPUT_COL_FILTERS = 6,
    INPUT_COL_INSERT_ATTR = 7,
    INPUT_COL_PEQ = 8,
    INPUT_COL_GATE = 9,
    INPUT_COL_COMP = 10,
    INPUT_COL_LEVEL = 11,
    INPUT_COL_MUTE = 12,
    INPUT_COL_PAN = 13,
    INPUT_COL_GROUP = 14,
    INPUT_COL_STEREO_GROUP = 15,
    INPUT_COL_AUX_ON = 16,
    INPUT_COL_AUX_SENDS = 17,
    INPUT_COL_STEREO_AUX_ON = 18,
    INPUT_COL_STEREO_AUX_SENDS = 19,
    INPUT_COL_STEREO_AUX_PAN = 20,
    INPUT_COL_FX_SEND_ON = 21,
    INPUT_COL_FX_SEND_SENDS = 22,
    INPUT_COL_STEREO_FX_SEND_ON = 23,
    INPUT_COL_STEREO_FX_SEND_SENDS = 24,
    INPUT_COL_STEREO_FX_SEND_PAN = 25,
    INPUT_COL_MATRIX_ON = 26,
    INPUT_COL_MATRIX_SENDS = 27,
    INPUT_COL_STEREO_MATRIX_ON = 28,
    INPUT_COL_STEREO_MATRIX_SENDS = 29,
    INPUT_COL_STEREO_MATRIX_PAN = 30,
    INPUT_COL_MAIN_ON = 31,
    INPUT_COL_IEM_WEDGE = 32,
    INPUT_COL_DCA = 33,
    INPUT_COL_MUTE_GROUP = 34,
    INPUT_COL_DELAY = 35,
    INPUT_COL_DIRECT_OUT = 36,
    INPUT_COL_NAME_AND_COLOUR = 37,
};

// 32 bits wide: the grouping of a number no input has (255 gives 21) is a
// value of the type, not undefined behaviour.
enum eInputSafeRowType : int
{
    INPUT_ROW_INPUTS_1_12 = 0,
    INPUT_ROW_INPUTS_13_24 = 1,
    INPUT_ROW_INPUTS_25_36 = 2,
    INPUT_ROW_INPUTS_37_48 = 3,
    INPUT_ROW_INPUTS_49_60 = 4,
    INPUT_ROW_INPUTS_61_72 = 5,
    INPUT_ROW_INPUTS_73_84 = 6,
    INPUT_ROW_INPUTS_85_96 = 7,
    INPUT_ROW_INPUTS_97_108 = 8,
    INPUT_ROW_INPUTS_109_120 = 9,
    INPUT_ROW_INPUTS_121_128 = 10,
};

// The row type of input channel `input`: inputs are grouped in blocks of twelve.
inline eInputSafeRowType GetInputRowGrouping(UBYTE input)
{
    return eInputSafeRowType(input / 12);
}
