/*
 * Turns constant tables into lookups that describe each effect program: its name, its DSP numbers
 * and the parameter type in each slot. The first call of Tables() runs the sProgramTables
 * constructor, which spreads the compact rows over a program record for the low slots and an
 * extension record for the higher ones. The public methods only read that shared set and hand out
 * copies, so a caller cannot change it. Program numbers pass through ProgramInRange and slot
 * lookups through GetIFXParameter, so a bad number ends in an empty result, not in a read outside
 * the arrays.
 */
#include "QVTCommon/FX/FXProgramDefine.h"

#include "JTNet/Core/Trace.h"

#include <cstring>

namespace FXProgramDefineDetail
{
// Places one parameter type in one slot of a program. A row names its slot, so a table may leave
// slots out. The program number is not in the row; it follows from the table's place in
// PROGRAM_ROWS.
struct sFXProgramRow
{
    UBYTE mIndex; // 0xFF: the program has no parameters
    UWORD mType;
    // An index into SUB_TYPE_NAMES. It tells apart rows of one program that share a type; where a
    // type occurs once it is often 0.
    UBYTE mSubType;
    UBYTE mControlMode;
    // Non-zero only in rows with control mode 1; rows with mode 0 or 2 carry 0. A mode 1 row can
    // hold 0 too, as slots 8 and 9 of program 25 do.
    UWORD mFixedValue;
};
// Joins a row table with its length, because a pointer to the first row no longer knows the size
// of the array.
struct sFXProgramRows
{
    const sFXProgramRow *mRows;
    // Written by hand, so it must match the table: too small drops the last rows, too large reads
    // past the array. It is 0 for a program without parameters.
    int mCount;
};
// Holds what a program has once, apart from its slots. PROGRAM_HEADS and PROGRAM_ROWS are read
// with the same index.
struct sFXProgramHead
{
    const char *mName;
    // Programs may share these two numbers: 2 to 5 all have code 2 and config 2, while 14 and 15
    // share code 9 but have configs 8 and 9.
    ULONG mDSPCode;
    ULONG mDSPConfig;
};
// The constant form of a parameter type. The name is a pointer here and becomes a character array
// when the constructor copies it into sIFXParameterType.
struct sIFXParameterTypeRecord
{
    ULONG mType;
    const char *mName;
    // The limits are raw unsigned words, so those above 0x7FFF stay positive when they are widened
    // to SLONG, the type RangeLimitValue compares in.
    UWORD mMin;
    UWORD mMax;
    ULONG mFormat;
};

// The position is the program number, so reordering entries would give programs the wrong heads. A
// new program needs an entry here, one at the same place in PROGRAM_ROWS and a higher
// NUMBER_OF_PROGRAMS. Names do not identify a program: "Chorus" stands at 8 and at 12, with DSP
// codes 4 and 7.
constexpr sFXProgramHead PROGRAM_HEADS[] = {
    {"Empty Rack", 0, 0},
    {"Bypass", 1, 1},
    {"Classic", 2, 2},
    {"Hall", 2, 2},
    {"EMT", 2, 2},
    {"Room", 2, 2},
    {"TwoTapDelay", 3, 3},
    {"Flanger", 4, 4},
    {"Chorus", 4, 4},
    {"Doubler", 4, 4},
    {"TwoTapDelaySubTs", 5, 5},
    {"Tremolo", 6, 6},
    {"Chorus", 7, 4},
    {"Sub Harmonic Synth", 8, 7},
    {"GatedVerb", 9, 8},
    {"GatedRes", 9, 9},
    {"Phaser", 10, 10},
    {"SpkrMatrix", 11, 11},
    {"FX V3 Rack", 0, 0},
    {"SDRAM Test", 14, 14},
    {"StereoDelay", 18, 18},
    {"Deesser", 19, 19},
    {"SDRAM Test V2", 15, 15},
    {"SDRAM Test V3", 16, 16},
    {"SDRAM Test V4", 17, 17},
    {"VocalShift", 12, 12},
    {"PitchDoubler", 13, 13},
    {"Rotator", 20, 20},
    {"Dynamic EQ 4", 22, 22},
    {"MultiBC Four", 23, 23},
    {"MultiBCThree", 24, 24},
    {"Transient", 21, 21},
    {"Overdrive", 25, 25},
    {"Distortion", 26, 26},
    {"Bucket Brigade", 29, 29},
    {"Delay", 30, 30},
    {"Echo", 31, 31},
    {"Channel Model", 27, 27},
    {"Tape Delay", 28, 28},
    {"Dimension Chorus", 32, 32},
};

// Parameter rows of every program: index, type, sub-type, control mode, fixed value.
constexpr sFXProgramRow PROGRAM_ROWS_00[] = {
    {0xFF, 0, 0, 0, 0},
};
// An array needs at least one element, so a program without parameters still gets a row. Its count
// in PROGRAM_ROWS is 0 and the constructor never visits that row.
constexpr sFXProgramRow PROGRAM_ROWS_01[] = {
    {0xFF, 0, 0, 0, 0},
};
// Program 2 fills slots 0 to 23 without a gap; slots 1 to 4 have control mode 0, the others mode
// 2. Type 11 appears at slots 11, 13, 22 and 23, and only the sub-type separates them: type 11
// with sub-type 3 is slot 13.
constexpr sFXProgramRow PROGRAM_ROWS_02[] = {
    {0, 5, 0, 2, 0x0000},
    {1, 4, 0, 0, 0x0000},
    {2, 1, 9, 0, 0x0000},
    {3, 2, 0, 0, 0x0000},
    {4, 3, 0, 0, 0x0000},
    {5, 16, 0, 2, 0x0000},
    {6, 6, 0, 2, 0x0000},
    {7, 7, 10, 2, 0x0000},
    {8, 8, 0, 2, 0x0000},
    {9, 9, 0, 2, 0x0000},
    {10, 12, 5, 2, 0x0000},
    {11, 11, 2, 2, 0x0000},
    {12, 12, 6, 2, 0x0000},
    {13, 11, 3, 2, 0x0000},
    {14, 10, 7, 2, 0x0000},
    {15, 10, 8, 2, 0x0000},
    {16, 18, 0, 2, 0x0000},
    {17, 19, 0, 2, 0x0000},
    {18, 13, 0, 2, 0x0000},
    {19, 15, 0, 2, 0x0000},
    {20, 14, 0, 2, 0x0000},
    {21, 17, 0, 2, 0x0000},
    {22, 11, 1, 2, 0x0000},
    {23, 11, 4, 2, 0x0000},
};
// Equal to program 2 except in three slots: 2 and 7 use sub-types 11 and 12, and slot 8 holds type
// 0. Slot 8 still has a row with control mode 2, which sets it apart from a slot that has no row.
constexpr sFXProgramRow PROGRAM_ROWS_03[] = {
    {0, 5, 0, 2, 0x0000},
    {1, 4, 0, 0, 0x0000},
    {2, 1, 11, 0, 0x0000},
    {3, 2, 0, 0, 0x0000},
    {4, 3, 0, 0, 0x0000},
    {5, 16, 0, 2, 0x0000},
    {6, 6, 0, 2, 0x0000},
    {7, 7, 12, 2, 0x0000},
    {8, 0, 0, 2, 0x0000},
    {9, 9, 0, 2, 0x0000},
    {10, 12, 5, 2, 0x0000},
    {11, 11, 2, 2, 0x0000},
    {12, 12, 6, 2, 0x0000},
    {13, 11, 3, 2, 0x0000},
    {14, 10, 7, 2, 0x0000},
    {15, 10, 8, 2, 0x0000},
    {16, 18, 0, 2, 0x0000},
    {17, 19, 0, 2, 0x0000},
    {18, 13, 0, 2, 0x0000},
    {19, 15, 0, 2, 0x0000},
    {20, 14, 0, 2, 0x0000},
    {21, 17, 0, 2, 0x0000},
    {22, 11, 1, 2, 0x0000},
    {23, 11, 4, 2, 0x0000},
};
// Slot 3 holds type 21 where programs 2, 3 and 5 hold type 2, so a search for type 2 finds nothing
// here. Both types are named "Decay Time", but 21 has the narrower range, 0x8260 to 0x9AD6 against
// 0x745E to 0xA2E9. Slots 6, 7 and 9 hold type 0.
constexpr sFXProgramRow PROGRAM_ROWS_04[] = {
    {0, 5, 0, 2, 0x0000},
    {1, 4, 0, 0, 0x0000},
    {2, 1, 13, 0, 0x0000},
    {3, 21, 0, 0, 0x0000},
    {4, 3, 0, 0, 0x0000},
    {5, 16, 0, 2, 0x0000},
    {6, 0, 0, 2, 0x0000},
    {7, 0, 0, 2, 0x0000},
    {8, 20, 0, 2, 0x0000},
    {9, 0, 0, 2, 0x0000},
    {10, 12, 5, 2, 0x0000},
    {11, 11, 2, 2, 0x0000},
    {12, 12, 6, 2, 0x0000},
    {13, 11, 3, 2, 0x0000},
    {14, 10, 7, 2, 0x0000},
    {15, 10, 8, 2, 0x0000},
    {16, 18, 0, 2, 0x0000},
    {17, 19, 0, 2, 0x0000},
    {18, 13, 0, 2, 0x0000},
    {19, 15, 0, 2, 0x0000},
    {20, 14, 0, 2, 0x0000},
    {21, 17, 0, 2, 0x0000},
    {22, 11, 1, 2, 0x0000},
    {23, 11, 4, 2, 0x0000},
};
// Matches program 3 except for the sub-types of slots 2 and 7, which are 14 and 15 here. A lookup
// with the sub-type of another program therefore fails even though the type is present.
constexpr sFXProgramRow PROGRAM_ROWS_05[] = {
    {0, 5, 0, 2, 0x0000},
    {1, 4, 0, 0, 0x0000},
    {2, 1, 14, 0, 0x0000},
    {3, 2, 0, 0, 0x0000},
    {4, 3, 0, 0, 0x0000},
    {5, 16, 0, 2, 0x0000},
    {6, 6, 0, 2, 0x0000},
    {7, 7, 15, 2, 0x0000},
    {8, 0, 0, 2, 0x0000},
    {9, 9, 0, 2, 0x0000},
    {10, 12, 5, 2, 0x0000},
    {11, 11, 2, 2, 0x0000},
    {12, 12, 6, 2, 0x0000},
    {13, 11, 3, 2, 0x0000},
    {14, 10, 7, 2, 0x0000},
    {15, 10, 8, 2, 0x0000},
    {16, 18, 0, 2, 0x0000},
    {17, 19, 0, 2, 0x0000},
    {18, 13, 0, 2, 0x0000},
    {19, 15, 0, 2, 0x0000},
    {20, 14, 0, 2, 0x0000},
    {21, 17, 0, 2, 0x0000},
    {22, 11, 1, 2, 0x0000},
    {23, 11, 4, 2, 0x0000},
};
// Slot 10 is the one row with control mode 1, and its value 0xDFA7 equals the upper limit of type
// 22. The left and right delays are two types, 23 and 24, so they need no sub-type.
constexpr sFXProgramRow PROGRAM_ROWS_06[] = {
    {0, 28, 0, 0, 0x0000},
    {1, 29, 0, 0, 0x0000},
    {2, 30, 0, 0, 0x0000},
    {3, 31, 0, 0, 0x0000},
    {4, 25, 0, 0, 0x0000},
    {5, 23, 0, 0, 0x0000},
    {6, 32, 0, 0, 0x0000},
    {7, 24, 0, 0, 0x0000},
    {8, 26, 0, 0, 0x0000},
    {9, 27, 0, 0, 0x0000},
    {10, 22, 0, 1, 0xDFA7},
};
// Slot 7 has no row, as in programs 8 and 12. In all three, slots 8 to 11 hold types 36, 37, 43
// and 40. Type 47 at slot 12 occurs in this program alone.
constexpr sFXProgramRow PROGRAM_ROWS_07[] = {
    {0, 34, 0, 0, 0x0000},
    {1, 35, 0, 0, 0x0000},
    {2, 33, 19, 0, 0x0000},
    {3, 39, 16, 0, 0x0000},
    {4, 41, 25, 0, 0x0000},
    {5, 42, 0, 0, 0x0000},
    {6, 44, 0, 1, 0x8010},
    {8, 36, 0, 1, 0x8010},
    {9, 37, 0, 1, 0x8000},
    {10, 43, 0, 1, 0x8000},
    {11, 40, 22, 0, 0x0000},
    {12, 47, 0, 0, 0x0000},
};
// Has the DSP code and config of program 7. Slot 5 holds type 38 in place of 42, and type 44 in
// slot 6 is fixed at 0x8000 where program 7 has 0x8010.
constexpr sFXProgramRow PROGRAM_ROWS_08[] = {
    {0, 34, 0, 0, 0x0000},
    {1, 35, 0, 0, 0x0000},
    {2, 33, 20, 0, 0x0000},
    {3, 39, 17, 0, 0x0000},
    {4, 41, 26, 0, 0x0000},
    {5, 38, 0, 0, 0x0000},
    {6, 44, 0, 1, 0x8000},
    {8, 36, 0, 0, 0x0000},
    {9, 37, 0, 0, 0x0000},
    {10, 43, 0, 1, 0x8010},
    {11, 40, 23, 1, 0x8070},
};
// Holds the same eleven types as program 8 in another order: type 36 is at slot 7 here and at slot
// 8 there. Slot numbers cannot be carried from one program to another; GetParameterIndex finds
// them per program.
constexpr sFXProgramRow PROGRAM_ROWS_09[] = {
    {0, 34, 0, 1, 0x8000},
    {1, 35, 0, 1, 0x8000},
    {2, 33, 21, 1, 0x8060},
    {3, 39, 18, 0, 0x0000},
    {4, 41, 27, 0, 0x0000},
    {5, 40, 24, 0, 0x0000},
    {6, 38, 0, 0, 0x0000},
    {7, 36, 0, 0, 0x0000},
    {8, 37, 0, 0, 0x0000},
    {9, 43, 0, 1, 0x8020},
    {10, 44, 0, 1, 0x8000},
};
// Slots 0 to 9 follow program 6, but the delays are types 45 and 46 with format 13, where types 23
// and 24 have format 6. A raw delay word of one program therefore does not fit the other.
constexpr sFXProgramRow PROGRAM_ROWS_10[] = {
    {0, 28, 0, 0, 0x0000},
    {1, 29, 0, 0, 0x0000},
    {2, 30, 0, 0, 0x0000},
    {3, 31, 0, 0, 0x0000},
    {4, 25, 0, 0, 0x0000},
    {5, 45, 0, 0, 0x0000},
    {6, 32, 0, 0, 0x0000},
    {7, 46, 0, 0, 0x0000},
    {8, 26, 0, 0, 0x0000},
    {9, 27, 0, 0, 0x0000},
};
// All six rows have control mode 1. The slots jump from 3 to 10, and 4 to 9 stay empty entries.
constexpr sFXProgramRow PROGRAM_ROWS_11[] = {
    {0, 34, 0, 1, 0x8010},
    {1, 35, 0, 1, 0x8000},
    {2, 33, 0, 1, 0x8040},
    {3, 43, 0, 1, 0x8010},
    {10, 36, 0, 1, 0x80E0},
    {11, 37, 0, 1, 0x7F00},
};
// Only slots 2 and 3 have control mode 0; the other nine rows have mode 1. Type 33 has sub-type 29
// here and 20 in program 8, while type 41 has 26 in both.
constexpr sFXProgramRow PROGRAM_ROWS_12[] = {
    {0, 34, 0, 1, 0x8010},
    {1, 35, 0, 1, 0x8010},
    {2, 33, 29, 0, 0x0000},
    {3, 39, 30, 0, 0x0000},
    {4, 41, 26, 1, 0x8000},
    {5, 38, 0, 1, 0x8010},
    {6, 44, 0, 1, 0x8000},
    {8, 36, 0, 1, 0x8050},
    {9, 37, 0, 1, 0x8300},
    {10, 43, 0, 1, 0x8010},
    {11, 40, 28, 1, 0x8070},
};
// Type 50 fills slots 1 and 2, told apart by sub-types 31 and 32; the other three types occur
// once.
constexpr sFXProgramRow PROGRAM_ROWS_13[] = {
    {0, 48, 0, 0, 0x0000},
    {1, 50, 31, 0, 0x0000},
    {2, 50, 32, 0, 0x0000},
    {3, 49, 0, 0, 0x0000},
    {4, 51, 0, 0, 0x0000},
};
// Each type occurs once, so the sub-type is 0 throughout. The slots do not follow the type numbers
// at the end: type 60 comes before 59.
constexpr sFXProgramRow PROGRAM_ROWS_14[] = {
    {0, 52, 0, 0, 0x0000},
    {1, 53, 0, 0, 0x0000},
    {2, 54, 0, 0, 0x0000},
    {3, 55, 0, 0, 0x0000},
    {4, 56, 0, 0, 0x0000},
    {5, 57, 0, 0, 0x0000},
    {6, 58, 0, 0, 0x0000},
    {7, 60, 0, 0, 0x0000},
    {8, 59, 0, 0, 0x0000},
};
// Differs from program 14 in slot 1, which holds type 61, and in the extra slot 9, where type 53
// now sits with control mode 1. A lookup of type 53 gives 1 for program 14 and 9 here.
constexpr sFXProgramRow PROGRAM_ROWS_15[] = {
    {0, 52, 0, 0, 0x0000},
    {1, 61, 0, 0, 0x0000},
    {2, 54, 0, 0, 0x0000},
    {3, 55, 0, 0, 0x0000},
    {4, 56, 0, 0, 0x0000},
    {5, 57, 0, 0, 0x0000},
    {6, 58, 0, 0, 0x0000},
    {7, 60, 0, 0, 0x0000},
    {8, 59, 0, 0, 0x0000},
    {9, 53, 0, 1, 0x8030},
};
// The fourteen rows spread over slots 0 to 19; slots 3 to 6, 10 and 11 have none. Types 62 and 67
// come in pairs: for type 67, sub-type 36 carries 0x7D00 and sub-type 37 carries 0x8000.
constexpr sFXProgramRow PROGRAM_ROWS_16[] = {
    {0, 68, 0, 0, 0x0000},
    {1, 35, 0, 0, 0x0000},
    {2, 33, 38, 0, 0x0000},
    {7, 42, 33, 0, 0x0000},
    {8, 36, 0, 0, 0x0000},
    {9, 37, 0, 0, 0x0000},
    {12, 62, 34, 0, 0x0000},
    {13, 62, 35, 0, 0x0000},
    {14, 63, 0, 0, 0x0000},
    {15, 64, 0, 0, 0x0000},
    {16, 67, 36, 1, 0x7D00},
    {17, 67, 37, 1, 0x8000},
    {18, 65, 0, 1, 0x29CB},
    {19, 66, 0, 1, 0xA162},
};
// Two runs of seven slots use one type each. In slots 5 to 11 the sub-type is the slot plus 34,
// and in 12 to 18 the slot plus 35, so slot 7 is type 74 with sub-type 41, "SpkrMtrx Ch3 Dly".
// Slots 2 to 11 hold types 71 to 74, which IsPrecisionControl accepts.
constexpr sFXProgramRow PROGRAM_ROWS_17[] = {
    {0, 69, 0, 0, 0x0000},
    {1, 70, 0, 0, 0x0000},
    {2, 71, 0, 0, 0x0000},
    {3, 72, 0, 0, 0x0000},
    {4, 73, 0, 0, 0x0000},
    {5, 74, 39, 0, 0x0000},
    {6, 74, 40, 0, 0x0000},
    {7, 74, 41, 0, 0x0000},
    {8, 74, 42, 0, 0x0000},
    {9, 74, 43, 0, 0x0000},
    {10, 74, 44, 0, 0x0000},
    {11, 74, 45, 0, 0x0000},
    {12, 75, 47, 0, 0x0000},
    {13, 75, 48, 0, 0x0000},
    {14, 75, 49, 0, 0x0000},
    {15, 75, 50, 0, 0x0000},
    {16, 75, 51, 0, 0x0000},
    {17, 75, 52, 0, 0x0000},
    {18, 75, 53, 0, 0x0000},
    {19, 76, 0, 0, 0x0000},
    {20, 77, 0, 0, 0x0000},
    {21, 78, 0, 0, 0x0000},
    {22, 79, 0, 0, 0x0000},
};
// Slots 0 to 47 all hold type 90 with sub-type 0, so the pair does not identify a slot:
// GetParameterIndex stops at the first match and returns 0. These slots have to be addressed by
// number.
constexpr sFXProgramRow PROGRAM_ROWS_18[] = {
    {0, 90, 0, 0, 0x0000},
    {1, 90, 0, 0, 0x0000},
    {2, 90, 0, 0, 0x0000},
    {3, 90, 0, 0, 0x0000},
    {4, 90, 0, 0, 0x0000},
    {5, 90, 0, 0, 0x0000},
    {6, 90, 0, 0, 0x0000},
    {7, 90, 0, 0, 0x0000},
    {8, 90, 0, 0, 0x0000},
    {9, 90, 0, 0, 0x0000},
    {10, 90, 0, 0, 0x0000},
    {11, 90, 0, 0, 0x0000},
    {12, 90, 0, 0, 0x0000},
    {13, 90, 0, 0, 0x0000},
    {14, 90, 0, 0, 0x0000},
    {15, 90, 0, 0, 0x0000},
    {16, 90, 0, 0, 0x0000},
    {17, 90, 0, 0, 0x0000},
    {18, 90, 0, 0, 0x0000},
    {19, 90, 0, 0, 0x0000},
    {20, 90, 0, 0, 0x0000},
    {21, 90, 0, 0, 0x0000},
    {22, 90, 0, 0, 0x0000},
    {23, 90, 0, 0, 0x0000},
    {24, 90, 0, 0, 0x0000},
    {25, 90, 0, 0, 0x0000},
    {26, 90, 0, 0, 0x0000},
    {27, 90, 0, 0, 0x0000},
    {28, 90, 0, 0, 0x0000},
    {29, 90, 0, 0, 0x0000},
    {30, 90, 0, 0, 0x0000},
    {31, 90, 0, 0, 0x0000},
    {32, 90, 0, 0, 0x0000},
    {33, 90, 0, 0, 0x0000},
    {34, 90, 0, 0, 0x0000},
    {35, 90, 0, 0, 0x0000},
    {36, 90, 0, 0, 0x0000},
    {37, 90, 0, 0, 0x0000},
    {38, 90, 0, 0, 0x0000},
    {39, 90, 0, 0, 0x0000},
    {40, 90, 0, 0, 0x0000},
    {41, 90, 0, 0, 0x0000},
    {42, 90, 0, 0, 0x0000},
    {43, 90, 0, 0, 0x0000},
    {44, 90, 0, 0, 0x0000},
    {45, 90, 0, 0, 0x0000},
    {46, 90, 0, 0, 0x0000},
    {47, 90, 0, 0, 0x0000},
};
// A placeholder with count 0, as for programs 0 and 1; programs 22 to 24 below are stored in the
// same way.
constexpr sFXProgramRow PROGRAM_ROWS_19[] = {
    {0xFF, 0, 0, 0, 0},
};
// Equal to program 10 except for slots 5 and 7. Types 91 and 92 start at 0x5616 like 45 and 46 but
// reach 0x95AD instead of 0x8EBF.
constexpr sFXProgramRow PROGRAM_ROWS_20[] = {
    {0, 28, 0, 0, 0x0000},
    {1, 29, 0, 0, 0x0000},
    {2, 30, 0, 0, 0x0000},
    {3, 31, 0, 0, 0x0000},
    {4, 25, 0, 0, 0x0000},
    {5, 91, 0, 0, 0x0000},
    {6, 32, 0, 0, 0x0000},
    {7, 92, 0, 0, 0x0000},
    {8, 26, 0, 0, 0x0000},
    {9, 27, 0, 0, 0x0000},
};
// Types 93 to 95 repeat for sub-types 57 and 58, at slots 0 to 2 and then 3 to 5. Slots 7 and 8
// hold type 97, which is also named "Null" but has its own number, so a search for type 0 does not
// stop there.
constexpr sFXProgramRow PROGRAM_ROWS_21[] = {
    {0, 93, 57, 0, 0x0000},
    {1, 94, 57, 0, 0x0000},
    {2, 95, 57, 0, 0x0000},
    {3, 93, 58, 0, 0x0000},
    {4, 94, 58, 0, 0x0000},
    {5, 95, 58, 0, 0x0000},
    {6, 96, 0, 0, 0x0000},
    {7, 97, 57, 0, 0x0000},
    {8, 97, 58, 0, 0x0000},
    {9, 98, 0, 0, 0x0000},
};
constexpr sFXProgramRow PROGRAM_ROWS_22[] = {
    {0xFF, 0, 0, 0, 0},
};
constexpr sFXProgramRow PROGRAM_ROWS_23[] = {
    {0xFF, 0, 0, 0, 0},
};
constexpr sFXProgramRow PROGRAM_ROWS_24[] = {
    {0xFF, 0, 0, 0, 0},
};
// Sub-types 55 and 56 are "PitchShiftLeft" and "PitchShifRight". Slots 0 to 2 hold the first side
// and 3 to 5 the second, while from slot 8 on the two sides alternate. Slots 8 to 17 have control
// mode 1.
constexpr sFXProgramRow PROGRAM_ROWS_25[] = {
    {0, 80, 55, 0, 0x0000},
    {1, 81, 55, 0, 0x0000},
    {2, 82, 55, 0, 0x0000},
    {3, 80, 56, 0, 0x0000},
    {4, 81, 56, 0, 0x0000},
    {5, 82, 56, 0, 0x0000},
    {6, 85, 0, 0, 0x0000},
    {7, 88, 0, 0, 0x0000},
    {8, 83, 55, 1, 0x0000},
    {9, 83, 56, 1, 0x0000},
    {10, 84, 55, 1, 0x8000},
    {11, 84, 56, 1, 0x8000},
    {12, 86, 55, 1, 0x8010},
    {13, 86, 56, 1, 0x8010},
    {14, 87, 55, 1, 0x8000},
    {15, 87, 56, 1, 0x8000},
    {16, 89, 55, 1, 0x8000},
    {17, 89, 56, 1, 0x8000},
};
// Holds the same eighteen type and sub-type pairs as program 25 at other slots: type 80 with
// sub-type 55 is slot 12 here and slot 0 there. Here the sides alternate throughout, and mode 1 is
// set for slot 9 and slots 14 to 17.
constexpr sFXProgramRow PROGRAM_ROWS_26[] = {
    {0, 83, 55, 0, 0x0000},
    {1, 83, 56, 0, 0x0000},
    {2, 84, 55, 0, 0x0000},
    {3, 84, 56, 0, 0x0000},
    {4, 86, 55, 0, 0x0000},
    {5, 86, 56, 0, 0x0000},
    {6, 87, 55, 0, 0x0000},
    {7, 87, 56, 0, 0x0000},
    {8, 85, 0, 0, 0x0000},
    {9, 88, 0, 1, 0x8000},
    {10, 89, 55, 0, 0x0000},
    {11, 89, 56, 0, 0x0000},
    {12, 80, 55, 0, 0x0000},
    {13, 80, 56, 0, 0x0000},
    {14, 81, 55, 1, 0x8000},
    {15, 81, 56, 1, 0x8000},
    {16, 82, 55, 1, 0x8000},
    {17, 82, 56, 1, 0x8000},
};
// The type is the slot plus 99, so slot 6 holds type 105, "Deflectors".
constexpr sFXProgramRow PROGRAM_ROWS_27[] = {
    {0, 99, 0, 0, 0x0000},
    {1, 100, 0, 0, 0x0000},
    {2, 101, 0, 0, 0x0000},
    {3, 102, 0, 0, 0x0000},
    {4, 103, 0, 0, 0x0000},
    {5, 104, 0, 0, 0x0000},
    {6, 105, 0, 0, 0x0000},
    {7, 106, 0, 0, 0x0000},
    {8, 107, 0, 0, 0x0000},
    {9, 108, 0, 0, 0x0000},
    {10, 109, 0, 0, 0x0000},
    {11, 110, 0, 0, 0x0000},
};
// Slots 0 to 31 are groups of four, one slot per band, with the sub-type equal to 59 plus the
// band. Slot 13 is group 3, band 1: type 114, sub-type 60. The types run from 111 to 117, and then
// the last group uses 119. Slots 32 to 34 belong to the whole program and have sub-type 0.
constexpr sFXProgramRow PROGRAM_ROWS_28[] = {
    {0, 111, 59, 0, 0x0000},
    {1, 111, 60, 0, 0x0000},
    {2, 111, 61, 0, 0x0000},
    {3, 111, 62, 0, 0x0000},
    {4, 112, 59, 0, 0x0000},
    {5, 112, 60, 0, 0x0000},
    {6, 112, 61, 0, 0x0000},
    {7, 112, 62, 0, 0x0000},
    {8, 113, 59, 0, 0x0000},
    {9, 113, 60, 0, 0x0000},
    {10, 113, 61, 0, 0x0000},
    {11, 113, 62, 0, 0x0000},
    {12, 114, 59, 0, 0x0000},
    {13, 114, 60, 0, 0x0000},
    {14, 114, 61, 0, 0x0000},
    {15, 114, 62, 0, 0x0000},
    {16, 115, 59, 0, 0x0000},
    {17, 115, 60, 0, 0x0000},
    {18, 115, 61, 0, 0x0000},
    {19, 115, 62, 0, 0x0000},
    {20, 116, 59, 0, 0x0000},
    {21, 116, 60, 0, 0x0000},
    {22, 116, 61, 0, 0x0000},
    {23, 116, 62, 0, 0x0000},
    {24, 117, 59, 0, 0x0000},
    {25, 117, 60, 0, 0x0000},
    {26, 117, 61, 0, 0x0000},
    {27, 117, 62, 0, 0x0000},
    {28, 119, 59, 0, 0x0000},
    {29, 119, 60, 0, 0x0000},
    {30, 119, 61, 0, 0x0000},
    {31, 119, 62, 0, 0x0000},
    {32, 118, 0, 0, 0x0000},
    {33, 120, 0, 0, 0x0000},
    {34, 121, 0, 0, 0x0000},
};
// Uses four slots per type, with sub-type 63 plus the band, for slots 0 to 19 and again for 28 to
// 35. Slot 30 is type 123 with sub-type 65. Slots 20 to 27 between them hold types that occur
// once, with sub-type 0.
constexpr sFXProgramRow PROGRAM_ROWS_29[] = {
    {0, 122, 63, 0, 0x0000},
    {1, 122, 64, 0, 0x0000},
    {2, 122, 65, 0, 0x0000},
    {3, 122, 66, 0, 0x0000},
    {4, 135, 63, 0, 0x0000},
    {5, 135, 64, 0, 0x0000},
    {6, 135, 65, 0, 0x0000},
    {7, 135, 66, 0, 0x0000},
    {8, 125, 63, 0, 0x0000},
    {9, 125, 64, 0, 0x0000},
    {10, 125, 65, 0, 0x0000},
    {11, 125, 66, 0, 0x0000},
    {12, 126, 63, 0, 0x0000},
    {13, 126, 64, 0, 0x0000},
    {14, 126, 65, 0, 0x0000},
    {15, 126, 66, 0, 0x0000},
    {16, 131, 63, 0, 0x0000},
    {17, 131, 64, 0, 0x0000},
    {18, 131, 65, 0, 0x0000},
    {19, 131, 66, 0, 0x0000},
    {20, 127, 0, 0, 0x0000},
    {21, 128, 0, 0, 0x0000},
    {22, 129, 0, 0, 0x0000},
    {23, 130, 0, 0, 0x0000},
    {24, 136, 0, 0, 0x0000},
    {25, 132, 0, 0, 0x0000},
    {26, 133, 0, 0, 0x0000},
    {27, 134, 0, 0, 0x0000},
    {28, 123, 63, 0, 0x0000},
    {29, 123, 64, 0, 0x0000},
    {30, 123, 65, 0, 0x0000},
    {31, 123, 66, 0, 0x0000},
    {32, 124, 63, 0, 0x0000},
    {33, 124, 64, 0, 0x0000},
    {34, 124, 65, 0, 0x0000},
    {35, 124, 66, 0, 0x0000},
};
// Follows the layout of program 29 but leaves out the fourth slot of each band group, and slot 22
// with type 129. The third slot of a group takes sub-type 66, not 65: type 125 with sub-type 66 is
// slot 10 here and slot 11 in program 29. Looking up sub-type 65 finds nothing.
constexpr sFXProgramRow PROGRAM_ROWS_30[] = {
    {0, 122, 63, 0, 0x0000},
    {1, 122, 64, 0, 0x0000},
    {2, 122, 66, 0, 0x0000},
    {4, 135, 63, 0, 0x0000},
    {5, 135, 64, 0, 0x0000},
    {6, 135, 66, 0, 0x0000},
    {8, 125, 63, 0, 0x0000},
    {9, 125, 64, 0, 0x0000},
    {10, 125, 66, 0, 0x0000},
    {12, 126, 63, 0, 0x0000},
    {13, 126, 64, 0, 0x0000},
    {14, 126, 66, 0, 0x0000},
    {16, 131, 63, 0, 0x0000},
    {17, 131, 64, 0, 0x0000},
    {18, 131, 66, 0, 0x0000},
    {20, 127, 0, 0, 0x0000},
    {21, 128, 0, 0, 0x0000},
    {23, 130, 0, 0, 0x0000},
    {24, 136, 0, 0, 0x0000},
    {25, 132, 0, 0, 0x0000},
    {26, 133, 0, 0, 0x0000},
    {27, 134, 0, 0, 0x0000},
    {28, 123, 63, 0, 0x0000},
    {29, 123, 64, 0, 0x0000},
    {30, 123, 66, 0, 0x0000},
    {32, 124, 63, 0, 0x0000},
    {33, 124, 64, 0, 0x0000},
    {34, 124, 66, 0, 0x0000},
};
// Two blocks of six slots, one per channel. In a block the type is 137 plus the offset, so slot 9
// is offset 3 of the second block: type 140, sub-type 68. Slot 12 is shared by both and has
// sub-type 0.
constexpr sFXProgramRow PROGRAM_ROWS_31[] = {
    {0, 137, 67, 0, 0x0000},
    {1, 138, 67, 0, 0x0000},
    {2, 139, 67, 0, 0x0000},
    {3, 140, 67, 0, 0x0000},
    {4, 141, 67, 0, 0x0000},
    {5, 142, 67, 0, 0x0000},
    {6, 137, 68, 0, 0x0000},
    {7, 138, 68, 0, 0x0000},
    {8, 139, 68, 0, 0x0000},
    {9, 140, 68, 0, 0x0000},
    {10, 141, 68, 0, 0x0000},
    {11, 142, 68, 0, 0x0000},
    {12, 143, 0, 0, 0x0000},
};
// The slots come in steps of six, and some steps leave their last two slots without a row: 4, 5,
// 10, 11, 16, 17, 22 and 23. Types 158 and 160 are both named "Freq" with equal limits, and 159
// and 161 both "Gain", so the type number is needed to tell slot 12 from slot 24.
constexpr sFXProgramRow PROGRAM_ROWS_32[] = {
    {0, 157, 69, 0, 0x0000},
    {1, 155, 69, 0, 0x0000},
    {2, 156, 69, 0, 0x0000},
    {3, 154, 69, 0, 0x0000},
    {6, 157, 70, 0, 0x0000},
    {7, 155, 70, 0, 0x0000},
    {8, 156, 70, 0, 0x0000},
    {9, 154, 70, 0, 0x0000},
    {12, 158, 71, 0, 0x0000},
    {13, 159, 71, 0, 0x0000},
    {14, 158, 72, 0, 0x0000},
    {15, 159, 72, 0, 0x0000},
    {18, 158, 74, 0, 0x0000},
    {19, 159, 74, 0, 0x0000},
    {20, 158, 75, 0, 0x0000},
    {21, 159, 75, 0, 0x0000},
    {24, 160, 71, 0, 0x0000},
    {25, 161, 71, 0, 0x0000},
    {26, 160, 72, 0, 0x0000},
    {27, 161, 72, 0, 0x0000},
    {28, 160, 73, 0, 0x0000},
    {29, 161, 73, 0, 0x0000},
    {30, 160, 74, 0, 0x0000},
    {31, 161, 74, 0, 0x0000},
    {32, 160, 75, 0, 0x0000},
    {33, 161, 75, 0, 0x0000},
    {34, 160, 76, 0, 0x0000},
    {35, 161, 76, 0, 0x0000},
};
// Slots 0 to 11 are pairs of types 148 and 149, with sub-type 79 plus half the slot rounded down:
// slot 7 gives 79 + 3 = 82. Two blocks of four follow at 13 and 19 with sub-types 77 and 78; slots
// 12, 17 and 18 have no row.
constexpr sFXProgramRow PROGRAM_ROWS_33[] = {
    {0, 148, 79, 0, 0x0000},
    {1, 149, 79, 0, 0x0000},
    {2, 148, 80, 0, 0x0000},
    {3, 149, 80, 0, 0x0000},
    {4, 148, 81, 0, 0x0000},
    {5, 149, 81, 0, 0x0000},
    {6, 148, 82, 0, 0x0000},
    {7, 149, 82, 0, 0x0000},
    {8, 148, 83, 0, 0x0000},
    {9, 149, 83, 0, 0x0000},
    {10, 148, 84, 0, 0x0000},
    {11, 149, 84, 0, 0x0000},
    {13, 146, 77, 0, 0x0000},
    {14, 151, 77, 0, 0x0000},
    {15, 152, 77, 0, 0x0000},
    {16, 153, 77, 0, 0x0000},
    {19, 146, 78, 0, 0x0000},
    {20, 151, 78, 0, 0x0000},
    {21, 152, 78, 0, 0x0000},
    {22, 153, 78, 0, 0x0000},
};
// Slot 9 has no row. Sub-types 87 and 88 mark the left and right row of types 203, 214 and 211.
// Type 181 at slot 16 is used by program 35 as well, there at slot 10.
constexpr sFXProgramRow PROGRAM_ROWS_34[] = {
    {0, 203, 87, 0, 0x0000},
    {1, 203, 88, 0, 0x0000},
    {2, 204, 0, 0, 0x0000},
    {3, 205, 0, 0, 0x0000},
    {4, 206, 0, 0, 0x0000},
    {5, 207, 0, 0, 0x0000},
    {6, 208, 0, 0, 0x0000},
    {7, 209, 0, 0, 0x0000},
    {8, 210, 0, 0, 0x0000},
    {10, 213, 0, 0, 0x0000},
    {11, 214, 87, 0, 0x0000},
    {12, 214, 88, 0, 0x0000},
    {13, 212, 0, 0, 0x0000},
    {14, 211, 87, 0, 0x0000},
    {15, 211, 88, 0, 0x0000},
    {16, 181, 0, 0, 0x0000},
    {17, 215, 0, 0, 0x0000},
};
// Has its own left and right sub-types, 89 and 90, although their names equal those of 87 and 88.
// A lookup with 87 fails here.
constexpr sFXProgramRow PROGRAM_ROWS_35[] = {
    {0, 216, 89, 0, 0x0000},
    {1, 216, 90, 0, 0x0000},
    {2, 217, 0, 0, 0x0000},
    {3, 218, 0, 0, 0x0000},
    {4, 219, 0, 0, 0x0000},
    {5, 220, 0, 0, 0x0000},
    {6, 221, 0, 0, 0x0000},
    {7, 222, 0, 0, 0x0000},
    {8, 223, 0, 0, 0x0000},
    {9, 224, 0, 0, 0x0000},
    {10, 181, 0, 0, 0x0000},
    {11, 225, 89, 0, 0x0000},
    {12, 225, 90, 0, 0x0000},
    {13, 226, 0, 0, 0x0000},
    {14, 227, 0, 0, 0x0000},
};
// The type is the slot plus 228, so slot 3 holds type 231, "Intensity".
constexpr sFXProgramRow PROGRAM_ROWS_36[] = {
    {0, 228, 0, 0, 0x0000},
    {1, 229, 0, 0, 0x0000},
    {2, 230, 0, 0, 0x0000},
    {3, 231, 0, 0, 0x0000},
    {4, 232, 0, 0, 0x0000},
    {5, 233, 0, 0, 0x0000},
    {6, 234, 0, 0, 0x0000},
    {7, 235, 0, 0, 0x0000},
};
// Slots 7 to 11, 14 and 16 have no row. The slots do not rise with the type: types 169 and 170
// come last, at slots 18 and 19, after type 180 at slot 17.
constexpr sFXProgramRow PROGRAM_ROWS_37[] = {
    {0, 162, 0, 0, 0x0000},
    {1, 163, 0, 0, 0x0000},
    {2, 164, 0, 0, 0x0000},
    {3, 165, 0, 0, 0x0000},
    {4, 166, 0, 0, 0x0000},
    {5, 167, 0, 0, 0x0000},
    {6, 168, 0, 0, 0x0000},
    {12, 175, 0, 0, 0x0000},
    {13, 176, 0, 0, 0x0000},
    {15, 178, 0, 0, 0x0000},
    {17, 180, 0, 0, 0x0000},
    {18, 169, 0, 0, 0x0000},
    {19, 170, 0, 0, 0x0000},
};
// Sub-types 85 and 86 form pairs for types 183 to 185 at slots 1 to 6 and for types 199 to 201 at
// slots 25 to 30. Slots 20 to 24 between have no row.
constexpr sFXProgramRow PROGRAM_ROWS_38[] = {
    {0, 182, 0, 0, 0x0000},
    {1, 183, 85, 0, 0x0000},
    {2, 183, 86, 0, 0x0000},
    {3, 184, 85, 0, 0x0000},
    {4, 184, 86, 0, 0x0000},
    {5, 185, 85, 0, 0x0000},
    {6, 185, 86, 0, 0x0000},
    {7, 186, 0, 0, 0x0000},
    {8, 187, 0, 0, 0x0000},
    {9, 188, 0, 0, 0x0000},
    {10, 189, 0, 0, 0x0000},
    {11, 190, 0, 0, 0x0000},
    {12, 191, 0, 0, 0x0000},
    {13, 192, 0, 0, 0x0000},
    {14, 193, 0, 0, 0x0000},
    {15, 194, 0, 0, 0x0000},
    {16, 195, 0, 0, 0x0000},
    {17, 196, 0, 0, 0x0000},
    {18, 197, 0, 0, 0x0000},
    {19, 198, 0, 0, 0x0000},
    {25, 199, 85, 0, 0x0000},
    {26, 199, 86, 0, 0x0000},
    {27, 200, 85, 0, 0x0000},
    {28, 200, 86, 0, 0x0000},
    {29, 201, 85, 0, 0x0000},
    {30, 201, 86, 0, 0x0000},
    {31, 202, 0, 0, 0x0000},
};
// Only two slots are in use; the higher ones stay empty entries.
constexpr sFXProgramRow PROGRAM_ROWS_39[] = {
    {0, 236, 0, 0, 0x0000},
    {1, 237, 0, 0, 0x0000},
};
// Ordered by program number like PROGRAM_HEADS. The count is the number of rows and not the
// highest slot plus one: program 11 has 6 rows although its last slot is 11. After adding or
// removing a row, the count here has to follow.
constexpr sFXProgramRows PROGRAM_ROWS[] = {
    {PROGRAM_ROWS_00, 0},
    {PROGRAM_ROWS_01, 0},
    {PROGRAM_ROWS_02, 24},
    {PROGRAM_ROWS_03, 24},
    {PROGRAM_ROWS_04, 24},
    {PROGRAM_ROWS_05, 24},
    {PROGRAM_ROWS_06, 11},
    {PROGRAM_ROWS_07, 12},
    {PROGRAM_ROWS_08, 11},
    {PROGRAM_ROWS_09, 11},
    {PROGRAM_ROWS_10, 10},
    {PROGRAM_ROWS_11, 6},
    {PROGRAM_ROWS_12, 11},
    {PROGRAM_ROWS_13, 5},
    {PROGRAM_ROWS_14, 9},
    {PROGRAM_ROWS_15, 10},
    {PROGRAM_ROWS_16, 14},
    {PROGRAM_ROWS_17, 23},
    {PROGRAM_ROWS_18, 48},
    {PROGRAM_ROWS_19, 0},
    {PROGRAM_ROWS_20, 10},
    {PROGRAM_ROWS_21, 10},
    {PROGRAM_ROWS_22, 0},
    {PROGRAM_ROWS_23, 0},
    {PROGRAM_ROWS_24, 0},
    {PROGRAM_ROWS_25, 18},
    {PROGRAM_ROWS_26, 18},
    {PROGRAM_ROWS_27, 12},
    {PROGRAM_ROWS_28, 35},
    {PROGRAM_ROWS_29, 36},
    {PROGRAM_ROWS_30, 28},
    {PROGRAM_ROWS_31, 13},
    {PROGRAM_ROWS_32, 28},
    {PROGRAM_ROWS_33, 20},
    {PROGRAM_ROWS_34, 17},
    {PROGRAM_ROWS_35, 15},
    {PROGRAM_ROWS_36, 8},
    {PROGRAM_ROWS_37, 13},
    {PROGRAM_ROWS_38, 27},
    {PROGRAM_ROWS_39, 2},
};

// The position must equal mType, because GetParameterType indexes the built copy and does not
// search. Names repeat, such as "Threshold" at 114, 122 and 145, so only the number identifies a
// type. A name longer than the array in sIFXParameterType is cut without notice.
constexpr sIFXParameterTypeRecord PARAMETER_TYPES[] = {
    {0, "Null", 0x0000, 0x0000, 0},
    {1, "Predelay", 0x8000, 0x8AA0, 6},
    {2, "Decay Time", 0x745E, 0xA2E9, 12},
    {3, "HF Decay", 0xA162, 0xDD2E, 15},
    {4, "HF Cut", 0xA162, 0xDD2E, 15},
    {5, "LF Cut", 0x29AA, 0x7797, 17},
    {6, "Diffusion", 0x8000, 0x8140, 4},
    {7, "Size", 0x8010, 0x80A0, 4},
    {8, "Shape", 0x8010, 0x8140, 4},
    {9, "Ref Detail", 0x8000, 0x8140, 4},
    {10, "Diffusion", 0x8000, 0x8140, 4},
    {11, "Level", 0x5800, 0x8000, 21},
    {12, "Echo Time", 0x8140, 0x8AA0, 6},
    {13, "LF Decay", 0x7F60, 0x8050, 5},
    {14, "Colour", 0x7F60, 0x8050, 5},
    {15, "LF XOver", 0x29CB, 0x8F63, 15},
    {16, "HF Slope", 0x8010, 0x80A0, 5},
    {17, "Colour Freq", 0x7D62, 0xD5B5, 15},
    {18, "Mod Depth", 0x8010, 0x8140, 4},
    {19, "Mod Speed", 0x8010, 0x8140, 4},
    {20, "Decay Delay", 0x8000, 0x8280, 4},
    {21, "Decay Time", 0x8260, 0x9AD6, 12},
    {22, "InputAlias", 0x8F63, 0xDFA7, 15},
    {23, "Delay Left", 0x8050, 0xAA80, 6},
    {24, "Delay Right", 0x8050, 0xAA80, 6},
    {25, "Delay Mode", 0x8000, 0x8010, 4},
    {26, "Delay Regen", 0x8010, 0x8140, 4},
    {27, "Delay Width", 0x8010, 0x8140, 4},
    {28, "DelayInHPF", 0x29CB, 0xC562, 15},
    {29, "DelayInLPF", 0x7797, 0xDD2E, 15},
    {30, "DlyDampFreq", 0x8F63, 0xDD2E, 15},
    {31, "DlyDampSlpe", 0x8010, 0x80A0, 4},
    {32, "DlyLink", 0x8000, 0x8010, 4},
    {33, "ModLFOSpeed", 0x8010, 0x8140, 4},
    {34, "ModLFOSelct", 0x8000, 0x8040, 4},
    {35, "ModLFOPhase", 0x8000, 0x8010, 4},
    {36, "ModPanSpeed", 0x8010, 0x8140, 4},
    {37, "ModPanDepth", 0x8000, 0x9400, 22},
    {38, "ModMltVoice", 0x8000, 0x8010, 4},
    {39, "Mod Depth", 0x8010, 0x8140, 4},
    {40, "ModPredelay", 0x8010, 0x8140, 4},
    {41, "Mod Width", 0x8000, 0x8140, 4},
    {42, "Mod Regen", 0x8010, 0x8140, 4},
    {43, "Mod Mode", 0x8000, 0x8030, 4},
    {44, "Mod Type", 0x8000, 0x8010, 4},
    {45, "Delay Left", 0x5616, 0x8EBF, 13},
    {46, "Delay Right", 0x5616, 0x8EBF, 13},
    {47, "Manual LFO", 0x0000, 0x0100, 24},
    {48, "IP Bell  G", 0x7FA0, 0x80C0, 4},
    {49, "Harmonic F", 0x4797, 0x61DB, 15},
    {50, "SubHarmLev", 0x8010, 0x8140, 4},
    {51, "SubHarmPh", 0x8000, 0x8010, 4},
    {52, "GVPredelay", 0x8000, 0x8AA0, 6},
    {53, "GV Ref Patt", 0x8000, 0x8020, 4},
    {54, "GV Attack", 0x8000, 0x9F40, 6},
    {55, "GV Hold", 0x8000, 0x9F40, 6},
    {56, "GV Release", 0x8000, 0x9F40, 6},
    {57, "GV Width", 0x8000, 0x8020, 4},
    {58, "GV Diffn", 0x8000, 0x80A0, 4},
    {59, "GV HF Cut", 0x7797, 0xDD2E, 15},
    {60, "GV LF Cut", 0x29AA, 0xBDE9, 15},
    {61, "GR Freq", 0x8000, 0x8640, 4},
    {62, "PhaserFltrs", 0x8010, 0x8060, 11},
    {63, "PhaserDepth", 0x8000, 0xA000, 4},
    {64, "PhasrOffSet", 0x8030, 0x9680, 4},
    {65, "HPF Freq", 0x29CB, 0xC1EB, 15},
    {66, "LPF Freq", 0x7797, 0xD3EB, 15},
    {67, "DistortGain", 0x7100, 0x8000, 20},
    {68, "PhasrLFOSel", 0x8000, 0x8030, 4},
    {69, "SpkMatInput", 0x8000, 0x8020, 4},
    {70, "SpkrMatCoef", 0x8000, 0x8020, 4},
    {71, "HPFFreqLR", 0x2253, 0xDD2E, 16},
    {72, "HPFFreqSub", 0x2253, 0xDD2E, 16},
    {73, "LPF Freq", 0x2253, 0xDD2E, 18},
    {74, "SpkMatDly", 0x0000, 0x0FFF, 25},
    {75, "SpkMatMutes", 0x8000, 0x8010, 4},
    {76, "SpkMatXover", 0x8000, 0x8010, 4},
    {77, "SpkMXoLRHig", 0x8000, 0x8050, 4},
    {78, "SpkMXoSuHig", 0x8000, 0x8050, 4},
    {79, "SpkMXoSuLow", 0x8000, 0x8050, 4},
    {80, "Cents", 0x7F9C, 0x8064, 8},
    {81, "Semitones", 0x7F40, 0x80C0, 7},
    {82, "Octave", 0x7FF0, 0x8010, 4},
    {83, "Delay", 0x0000, 0x04B0, 25},
    {84, "Level", 0x0000, 0x8000, 23},
    {85, "Width", 0x8010, 0x8140, 4},
    {86, "LFO Speed", 0x8010, 0x8140, 4},
    {87, "LFO Depth", 0x8000, 0x8640, 4},
    {88, "Link", 0x8000, 0x8010, 4},
    {89, "Mod On", 0x8000, 0x8010, 4},
    {90, "TestParamLG", 0x0000, 0xFDE8, 1},
    {91, "Delay Left ", 0x5616, 0x95AD, 13},
    {92, "Delay Right", 0x5616, 0x95AD, 13},
    {93, "Reduction ", 0x8000, 0x8280, 4},
    {94, "LPF Freq", 0xABE9, 0xC562, 19},
    {95, "Response", 0x8010, 0x8140, 4},
    {96, "Link", 0x8000, 0x8010, 4},
    {97, "Null", 0x0000, 0x0000, 0},
    {98, "Filter Type", 0x0000, 0x0002, 1},
    {99, "Speed", 0x8010, 0x8140, 4},
    {100, "Mains Freq", 0x8000, 0x8010, 4},
    {101, "Mains Depth", 0x8010, 0x8140, 4},
    {102, "Balance", 0x8000, 0x8280, 4},
    {103, "Back Panel", 0x8000, 0x8010, 4},
    {104, "Width", 0x8010, 0x8140, 4},
    {105, "Deflectors", 0x8000, 0x8010, 4},
    {106, "Microphones", 0x8010, 0x8030, 4},
    {107, "Mic. Sep", 0x8010, 0xFFF0, 4},
    {108, "Motor STOP", 0x8000, 0x8010, 4},
    {109, "Drive", 0xB520, 0xBE80, 4},
    {110, "Drive By", 0x8000, 0x8010, 4},
    {111, "Width", 0x8000, 0x8200, 4},
    {112, "Frequency", 0x3BCB, 0xDA71, 15},
    {113, "Cut/Boost", 0x8000, 0x8300, 4},
    {114, "Threshold", 0x7CE0, 0x8120, 4},
    {115, "Above/Below", 0x8000, 0x8010, 4},
    {116, "Release", 0x8000, 0x8010, 4},
    {117, "Band In", 0x8000, 0x8010, 4},
    {118, "Bypass", 0x8000, 0x8010, 4},
    {119, "Null", 0x0000, 0x0000, 0},
    {120, "Dyn EQ Trim", 0x7E80, 0x8180, 9},
    {121, "SideChain", 0x8000, 0x8010, 4},
    {122, "Threshold", 0x7D20, 0x8120, 4},
    {123, "Attack", 0x39A7, 0x7F79, 14},
    {124, "Release", 0x6D5C, 0x92A5, 14},
    {125, "Gain", 0x7F40, 0x8240, 9},
    {126, "Ratio", 0x8000, 0x8340, 4},
    {127, "Freq 0", 0x29CB, 0xDA71, 15},
    {128, "Freq 1", 0x29CB, 0xDA71, 15},
    {129, "Freq 2", 0x29CB, 0xDA71, 15},
    {130, "Slope", 0x8000, 0x8020, 4},
    {131, "Null", 0x0000, 0x0000, 0},
    {132, "Type", 0x8000, 0x8050, 4},
    {133, "Soft Knee", 0x8000, 0x8010, 4},
    {134, "Bypass", 0x8000, 0x8010, 4},
    {135, "Band In", 0x8000, 0x8010, 4},
    {136, "Trim", 0x7E80, 0x8180, 9},
    {137, "Pre Gain", 0x7F10, 0x80F0, 4},
    {138, "Attack", 0x7F10, 0x80F0, 4},
    {139, "Sustain", 0x7E80, 0x8180, 4},
    {140, "Output Gain", 0x7F10, 0x80F0, 4},
    {141, "In", 0x8000, 0x8010, 4},
    {142, "Tran/Cont", 0x8000, 0x8010, 4},
    {143, "Stereo Link", 0x8000, 0x8010, 4},
    {144, "LPF Freq", 0x7D62, 0xDD2E, 15},
    {145, "Threshold", 0x5000, 0x8000, 23},
    {146, "Mode", 0x0000, 0x0003, 1},
    {147, "Asym", 0x0000, 0x0064, 1},
    {148, "Em.Freq", 0x4DCB, 0xC562, 15},
    {149, "Em.Gain", 0x7100, 0x8F00, 23},
    {150, "Makeup", 0x8000, 0xB000, 23},
    {151, "Distort", 0x0000, 0x0001, 1},
    {152, "Shelf Freq", 0x8F63, 0xDD2E, 15},
    {153, "Shelf Att.", 0x7400, 0x8000, 23},
    {154, "Drive", 0x6200, 0x8000, 23},
    {155, "Bias", 0x4A00, 0x7400, 23},
    {156, "Asym", 0x0000, 0x0001, 1},
    {157, "Bypass", 0x0000, 0x0001, 1},
    {158, "Freq", 0x4DCB, 0xC562, 15},
    {159, "Gain", 0x7100, 0x8F00, 23},
    {160, "Freq", 0x4DCB, 0xC562, 15},
    {161, "Gain", 0x7100, 0x8F00, 23},
    {162, "HF Thresh", 0x5C00, 0x7700, 23},
    {163, "HF Freq", 0x8F63, 0xCFEA, 15},
    {164, "Excite D", 0x0000, 0x000A, 1},
    {165, "Excite F", 0x8997, 0xBDE9, 15},
    {166, "Quant", 0x0000, 0x0017, 1},
    {167, "Sag", 0x0000, 0x8000, 23},
    {168, "Angel Freq", 0x5396, 0xD5B5, 15},
    {169, "Stage1 Driv", 0x0000, 0x000A, 1},
    {170, "Stage1 Freq", 0x5396, 0xD5B5, 15},
    {171, "Stage2 Driv", 0x0000, 0x000A, 1},
    {172, "Stage2 Freq", 0x5396, 0xD5B5, 15},
    {173, "Stage3 Driv", 0x0000, 0x000A, 1},
    {174, "Stage3 Freq", 0x5396, 0xD5B5, 15},
    {175, "S1 Boost", 0x7400, 0x8000, 23},
    {176, "S1 Recover", 0x6800, 0x8000, 23},
    {177, "S2 Boost", 0x7400, 0x8000, 23},
    {178, "S2 Recover", 0x6800, 0x8000, 23},
    {179, "S3 Boost", 0x7400, 0x8000, 23},
    {180, "S3 Recover", 0x0000, 0x8000, 23},
    {181, "LockGlobal", 0x8000, 0x8010, 4},
    {182, "Input Gain", 0x7F10, 0x80F0, 4},
    {183, "Delay V1", 0x0005, 0x0A8C, 1},
    {184, "Delay V2", 0x0005, 0x0A8C, 1},
    {185, "Delay V3", 0x0005, 0x0A8C, 1},
    {186, "Ramp Speed", 0x8010, 0xFD00, 4},
    {187, "Tap Mode", 0x8010, 0x8070, 4},
    {188, "Delay Regen", 0x8010, 0x8140, 4},
    {189, "Delay Mode", 0x8000, 0x8010, 4},
    {190, "Delay Width", 0x8010, 0x8140, 4},
    {191, "DlyLink", 0x8000, 0x8010, 4},
    {192, "DelayInHPF", 0x29CB, 0xC562, 15},
    {193, "DelayInLPF", 0x7797, 0xDD2E, 15},
    {194, "HF DampFreq", 0x8F63, 0xDD2E, 15},
    {195, "HF DampSlpe", 0x8010, 0x80A0, 4},
    {196, "LF DampFreq", 0x7797, 0xDD2E, 15},
    {197, "LF DampSlpe", 0x8010, 0x80A0, 4},
    {198, "WOW", 0x8000, 0x80A0, 4},
    {199, "Note V1", 0x8000, 0x80E0, 4},
    {200, "Note V2", 0x8000, 0x80E0, 4},
    {201, "Note V3", 0x8000, 0x80E0, 4},
    {202, "BPM/MS MODE", 0x8000, 0x8010, 4},
    {203, "Delay V1", 0x0005, 0x0A8C, 3},
    {204, "Delay Regen", 0x8010, 0x81B0, 4},
    {205, "Delay Width", 0x8010, 0x8140, 4},
    {206, "DlyLink", 0x8000, 0x8010, 4},
    {207, "DelayInHPF", 0x29CB, 0xC562, 15},
    {208, "DelayInLPF", 0x7797, 0xDD2E, 15},
    {209, "HF DampFreq", 0x8F63, 0xDD2E, 15},
    {210, "LF DampFreq", 0x29CB, 0xC562, 15},
    {211, "Note V1", 0x8000, 0x80E0, 4},
    {212, "BPM/MS MODE", 0x8000, 0x8010, 4},
    {213, "DistMode", 0x8000, 0x8010, 4},
    {214, "EQ Mode", 0x8000, 0x8020, 4},
    {215, "NoteMode", 0x8000, 0x8010, 4},
    {216, "Delay", 0x0005, 0x0A8C, 2},
    {217, "Delay Mode", 0x8000, 0x8010, 4},
    {218, "Delay Regen", 0x8010, 0x8140, 4},
    {219, "Delay Width", 0x8010, 0x8140, 4},
    {220, "DelayInHPF", 0x29CB, 0xC562, 15},
    {221, "DelayInLPF", 0x7797, 0xDD2E, 15},
    {222, "DlyDampFreq", 0x8F63, 0xDD2E, 15},
    {223, "DlyDampSlpe", 0x8010, 0x80A0, 4},
    {224, "DlyLink", 0x8000, 0x8010, 4},
    {225, "Note", 0x8000, 0x80E0, 4},
    {226, "BPM/MS MODE", 0x8000, 0x8010, 4},
    {227, "NoteMode", 0x8000, 0x8010, 4},
    {228, "Input Gain", 0x7F10, 0x80F0, 4},
    {229, "Repeat Rate", 0x8000, 0x8640, 4},
    {230, "Mode Select", 0x8010, 0x8070, 4},
    {231, "Intensity", 0x8010, 0x8200, 4},
    {232, "Bass", 0x8000, 0x80A0, 4},
    {233, "Treble", 0x8000, 0x80A0, 4},
    {234, "Echo Volume", 0x7F10, 0x80F0, 4},
    {235, "Noise", 0x8000, 0x8010, 4},
    {236, "Mode", 0x8000, 0x8080, 4},
    {237, "Ins/SdRtn", 0x8000, 0x8010, 4},
};

// Indexed by the sub-type of a row: 5 gives "Echo 1" and 57 gives "Deesser Ch1". One text may
// stand at several numbers, as "Predelay" does at 9, 11, 13 and 14. A name inserted in the middle
// would shift the later ones away from the rows that use them.
constexpr const char *SUB_TYPE_NAMES[] = {
    "Null SubParam",
    "Ref Level",
    "Echo 1 Level",
    "Echo 2 Level",
    "Decay Level",
    "Echo 1",
    "Echo 2",
    "Body Diffusion",
    "Tail Diffusion",
    "Predelay",
    "Size",
    "Predelay",
    "Size",
    "Predelay",
    "Predelay",
    "Size",
    "Flanger Depth",
    "Chorus Depth",
    "Doubler Depth",
    "Flanger Speed",
    "Chorus Speed",
    "Doubler Speed",
    "Flanger Predelay",
    "Chorus Predelay",
    "Doubler Predelay",
    "Flanger Width",
    "Chorus Width",
    "Doubler Width",
    "Symphonic Predly",
    "Symphonic Speed",
    "Symphonic Depth",
    "SubHarm InfraLev",
    "SubHarm SubLev",
    "Phaser Regen",
    "Phaser Filters A",
    "Phaser Filters B",
    "Positive",
    "Negative",
    "Phaser Speed",
    "SpkrMtrx Ch1 Dly",
    "SpkrMtrx Ch2 Dly",
    "SpkrMtrx Ch3 Dly",
    "SpkrMtrx Ch4 Dly",
    "SpkrMtrx Ch5 Dly",
    "SpkrMtrx Ch6 Dly",
    "SpkrMtrx Ch7 Dly",
    "SpkrMtrx Ch8 Dly",
    "SpkrMtrx Ch1 Mut",
    "SpkrMtrx Ch2 Mut",
    "SpkrMtrx Ch3 Mut",
    "SpkrMtrx Ch4 Mut",
    "SpkrMtrx Ch5 Mut",
    "SpkrMtrx Ch6 Mut",
    "SpkrMtrx Ch7 Mut",
    "SpkrMtrx Ch8 Mut",
    "PitchShiftLeft",
    "PitchShifRight",
    "Deesser Ch1",
    "Deesser Ch2",
    "DynEQ4 Band 0",
    "DynEQ4 Band 1",
    "DynEQ4 Band 2",
    "DynEQ4 Band 3",
    "MultiBC Band 0",
    "MultiBC Band 1",
    "MultiBC Band 2",
    "MultiBC Band 3",
    "Chan 1",
    "Chan 2",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "Left",
    "Right",
    "Left",
    "Right",
    "",
    "Invalid SubParam",
};

// The type numbers for which IsPrecisionControl answers true. The order does not matter, since the
// list is searched from the front. Changing the number of a type in PARAMETER_TYPES means changing
// it here too.
constexpr ULONG PRECISION_TYPES[] = {71, 72, 73, 74, 90, 183, 184, 185, 203, 216};

// The records as stored: the 41 programs (the last the placeholder "Mute")
// and one extension record per program, built once from the rows above.
struct sProgramTables
{
    sIFXProgramType mPrograms[cFXProgramDefine::NUMBER_OF_PROGRAM_RECORDS];
    // Has the same index as mPrograms and holds the slots from sIFXProgramType::PARAMETERS
    // upwards.
    sIFXV3Params mExtensions[cFXProgramDefine::NUMBER_OF_PROGRAM_RECORDS];
    sIFXParameterType mTypes[cFXProgramDefine::NUMBER_OF_PARAMETER_TYPES];

    // Writes only the slots that have a row and leaves the rest untouched. Unused slots thus
    // depend on the object starting out zeroed, which its static storage in Tables() provides; an
    // object on the stack would not have that from here.
    sProgramTables()
    {
        // Stops before the placeholder record, which has no entry in PROGRAM_HEADS or
        // PROGRAM_ROWS.
        for (ULONG p = 0; p < cFXProgramDefine::NUMBER_OF_PROGRAMS; ++p)
        {
            sIFXProgramType &record = mPrograms[p];
            record.mProgramType = p;
            // Leaves the last byte of the array alone. That byte is already zero from static
            // storage, so a name that is too long is cut but still ends properly.
            std::strncpy(record.mName, PROGRAM_HEADS[p].mName, sizeof(record.mName) - 1);
            record.mDSPCode = PROGRAM_HEADS[p].mDSPCode;
            record.mDSPConfig = PROGRAM_HEADS[p].mDSPConfig;
            for (int r = 0; r < PROGRAM_ROWS[p].mCount; ++r)
            {
                const sFXProgramRow &row = PROGRAM_ROWS[p].mRows[r];
                // Drops a row whose slot lies past the last one before the number is used as an
                // index.
                if (row.mIndex >= cFXProgramDefine::NUMBER_OF_PARAMETERS)
                    continue;
                // Low slots go into the program record. Higher ones go into the extension record,
                // counted from zero again, so slot sIFXProgramType::PARAMETERS becomes extension
                // entry 0. GetIFXParameter splits the slots in the same way, and the two must stay
                // in step.
                sIFXCCParameter &entry = row.mIndex < sIFXProgramType::PARAMETERS
                                             ? record.mParameters[row.mIndex]
                                             : mExtensions[p].mParameters[row.mIndex - sIFXProgramType::PARAMETERS];
                // The values are assigned by position and must follow the member order of
                // sIFXCCParameter. If two rows named the same slot, the later one would win.
                entry = {row.mType, row.mSubType, row.mControlMode, row.mFixedValue};
            }
        }
        // Only the name is set. The DSP numbers and parameters keep their zeros, so the
        // placeholder reads as a program without parameters.
        std::strncpy(mPrograms[IFX_NO_PROGRAM].mName, "Mute", sizeof(mPrograms[IFX_NO_PROGRAM].mName) - 1);
        for (ULONG t = 0; t < cFXProgramDefine::NUMBER_OF_PARAMETER_TYPES; ++t)
        {
            mTypes[t].mType = PARAMETER_TYPES[t].mType;
            // Unlike for the program names, the full array size is passed, so a name that fills
            // the array has no terminator. Code that prints it must add one, as GetParameterIndex
            // does.
            std::strncpy(mTypes[t].mName, PARAMETER_TYPES[t].mName, sizeof(mTypes[t].mName));
            mTypes[t].mMin = PARAMETER_TYPES[t].mMin;
            mTypes[t].mMax = PARAMETER_TYPES[t].mMax;
            mTypes[t].mFormat = PARAMETER_TYPES[t].mFormat;
        }
    }
};

// Builds the tables on the first call and returns the same object afterwards; the language makes
// threads that arrive during the first call wait. The source tables are constexpr, so a call
// during the static initialisation of another file also finds them ready.
const sProgramTables &Tables()
{
    static const sProgramTables tables;
    return tables;
}

// Compares with the number of records and not of programs, so the placeholder is accepted too. A
// number that is out of range is traced here, and the callers only choose their empty result.
bool ProgramInRange(ULONG program)
{
    if (program < cFXProgramDefine::NUMBER_OF_PROGRAM_RECORDS)
        return true;
    // The cast makes the argument fit %u whatever type ULONG stands for.
    ERR_TRACE("IFX program type %u has no definition", unsigned(program));
    return false;
}
} // namespace FXProgramDefineDetail

// Returns the whole record by value. It covers the low slots only; a caller that needs the higher
// ones must also ask GetFXV3Params.
sIFXProgramType cFXProgramDefine::GetFXProgramType(ULONG program)
{
    if (!FXProgramDefineDetail::ProgramInRange(program))
        return {};
    return FXProgramDefineDetail::Tables().mPrograms[program];
}

// Entry 0 of the result is slot sIFXProgramType::PARAMETERS of the program, not slot 0. For a
// program with low slots only, the entries are empty, which is not an error.
sIFXV3Params cFXProgramDefine::GetFXV3Params(ULONG program)
{
    if (!FXProgramDefineDetail::ProgramInRange(program))
        return {};
    return FXProgramDefineDetail::Tables().mExtensions[program];
}

// A result of 0 does not prove a bad number: programs 0 and 18 have code 0 as well. The trace is
// the only sign of the difference.
ULONG cFXProgramDefine::GetDSPCode(ULONG program)
{
    if (!FXProgramDefineDetail::ProgramInRange(program))
        return 0;
    return FXProgramDefineDetail::Tables().mPrograms[program].mDSPCode;
}

// The config is not tied to the code: program 12 has code 7 but config 4, the config of programs 7
// to 9. As with the code, 0 may be a stored value or a bad program.
ULONG cFXProgramDefine::GetDSPConfig(ULONG program)
{
    if (!FXProgramDefineDetail::ProgramInRange(program))
        return 0;
    return FXProgramDefineDetail::Tables().mPrograms[program].mDSPConfig;
}

// Joins the two records into one run of slots, so the other lookups need not know about the split.
sIFXCCParameter cFXProgramDefine::GetIFXParameter(ULONG program, ULONG index)
{
    // The slot is tested first: a bad slot gives an empty entry silently, while a bad program is
    // traced. Both tests must come before any array access.
    if (index >= ULONG(NUMBER_OF_PARAMETERS) || !FXProgramDefineDetail::ProgramInRange(program))
        return {};
    const FXProgramDefineDetail::sProgramTables &tables = FXProgramDefineDetail::Tables();
    if (index < ULONG(sIFXProgramType::PARAMETERS))
        return tables.mPrograms[program].mParameters[index];
    return tables.mExtensions[program].mParameters[index - sIFXProgramType::PARAMETERS];
}

// Plain indexing by type number. The name in the returned copy may lack a terminator, so it should
// not be handed to string functions as it is.
sIFXParameterType cFXProgramDefine::GetParameterType(ULONG type)
{
    if (type >= NUMBER_OF_PARAMETER_TYPES)
    {
        ERR_TRACE("IFX parameter type %u has no definition", unsigned(type));
        return {};
    }
    return FXProgramDefineDetail::Tables().mTypes[type];
}

// Only the type counts here; the sub-type has no influence on the name, limits or format.
sIFXParameterType cFXProgramDefine::GetParameterType(const sIFXCCParameter &parameter)
{
    return GetParameterType(parameter.mType);
}

// Program 17, slot 2 leads to type 71, "HPFFreqLR", with limits 0x2253 and 0xDD2E. A slot without
// a row has type 0 and gives the "Null" record with limits 0 and 0, without a trace.
sIFXParameterType cFXProgramDefine::GetParameterType(ULONG program, ULONG index)
{
    return GetParameterType(GetIFXParameter(program, index).mType);
}

// Both outcomes are string literals, so the pointer is never null, stays valid and must not be
// freed. A bad number is not traced, unlike a bad type. NUMBER_OF_SUB_TYPES must not exceed the
// length of the array.
const char *cFXProgramDefine::GetSubTypeName(ULONG subType)
{
    return subType < NUMBER_OF_SUB_TYPES ? FXProgramDefineDetail::SUB_TYPE_NAMES[subType] : "";
}

// Searches the short list from the front. A type number without a record simply gives false and no
// trace.
bool cFXProgramDefine::IsPrecisionControl(ULONG type)
{
    for (ULONG precision : FXProgramDefineDetail::PRECISION_TYPES)
        if (precision == type)
            return true;
    return false;
}

// Takes the entry as it is, so its own type decides even if the caller built it by hand.
bool cFXProgramDefine::IsPrecisionControl(const sIFXCCParameter &parameter)
{
    return IsPrecisionControl(parameter.mType);
}

// For program 34, slot 0 holds type 203 and gives true, while slot 2 holds type 204 and gives
// false. A slot without a row has type 0, which is not in the list.
bool cFXProgramDefine::IsPrecisionControl(ULONG program, ULONG index)
{
    return IsPrecisionControl(GetIFXParameter(program, index).mType);
}

// Asks whether some slot holds this exact pair. It does not trace a missing pair, so it suits a
// test before GetParameterIndex. For type 0 with sub-type 0, a slot that has no row counts as a
// match too.
bool cFXProgramDefine::HasParameterIndex(ULONG program, ULONG type, ULONG subType)
{
    for (ULONG i = 0; i < ULONG(NUMBER_OF_PARAMETERS); ++i)
    {
        // Each pass checks the program again, so a bad program number is traced for each slot that
        // is tried, not once.
        const sIFXCCParameter parameter = GetIFXParameter(program, i);
        if (parameter.mType == type && parameter.mSubType == subType)
            return true;
    }
    return false;
}

// Returns the lowest slot that holds the pair. Without a match it traces and returns 0, which is
// also a valid slot: program 30 has no type 122 with sub-type 65, so the result is 0, where type
// 122 with sub-type 63 sits. Callers that cannot be sure of the pair need HasParameterIndex first.
UBYTE cFXProgramDefine::GetParameterIndex(ULONG program, ULONG type, ULONG subType)
{
    for (ULONG i = 0; i < ULONG(NUMBER_OF_PARAMETERS); ++i)
    {
        const sIFXCCParameter parameter = GetIFXParameter(program, i);
        if (parameter.mType == type && parameter.mSubType == subType)
            return UBYTE(i);
    }
    // Reached only without a match, to put the type's name in the trace. A type that is out of
    // range adds a trace of its own here.
    const sIFXParameterType record = GetParameterType(type);
    // One byte longer than the name and filled with zeros, so the text copied below ends in a
    // terminator even when it fills the whole array.
    char name[sIFXParameterType::NAME_LENGTH + 1] = {};
    std::memcpy(name, record.mName, sizeof(record.mName));
    ERR_TRACE("IFX GetParameterIndex(...) ParameterType %u: %s, SubType 0x%X not matched", unsigned(type), name,
              unsigned(subType));
    return 0;
}

// Compares as signed 32-bit values and narrows last. With limits 0x8000 and 0x8AA0, a value of -5
// gives 0x8000; narrowed first it would be 0xFFFB and end at the upper limit. The limits
// themselves must fit 16 bits, or the cast cuts them. If min is above max, a value below min still
// gives min.
UWORD cFXProgramDefine::RangeLimitValue(SLONG value, SLONG min, SLONG max)
{
    if (value < min)
        return UWORD(min);
    if (value > max)
        return UWORD(max);
    return UWORD(value);
}

// Reads a word as a signed distance from 0x8000 in steps of 16, each worth one half. 0x8140 is 320
// above, so 320 / 16 / 2 = 10.0, and 0x7FF0 gives -0.5.
double cFXProgramDefine::GetFromOffsetHalved(UWORD word)
{
    // The word is widened before the subtraction so that words below 0x8000 turn negative instead
    // of wrapping, and the division is done in double to keep fractions: 0x8008 gives 0.25.
    return double(SLONG(word) - 0x8000) / 16.0 / 2.0;
}
