/*
 * Finds a rotary's parameter in two steps: a constant map gives the type and sub-type for a
 * program and rotary position, then the program's 48 definitions are searched for that pair. The
 * map holds no control mode or fixed value, so a match brings those from the program's own
 * definition. No state is kept between calls.
 */
#include "QVTCommon/FX/FXSoftRotaryUtility.h"

namespace FXSoftRotaryUtilityDetail
{
struct sRotaryTarget
{
    UWORD mType; // 0: the rotary controls nothing
    UBYTE mSubType;
};
struct sRotaryRow
{
    ULONG mProgram;
    sRotaryTarget mRotaries[cFXSoftRotaryUtility::NUMBER_OF_SOFT_ROTARIES];
};
constexpr sRotaryTarget NONE = {0, 0};
// A program without a row, such as 11, has all six rotaries suspended. The lookup stops at the
// first matching row, so a second row for the same program would have no effect.
constexpr sRotaryRow ROTARY_MAP[] = {
    {2, {{5, 0}, {4, 0}, {1, 9}, {2, 0}, {3, 0}, {16, 0}}},
    {3, {{5, 0}, {4, 0}, {1, 11}, {2, 0}, {3, 0}, {16, 0}}},
    {4, {{5, 0}, {4, 0}, {1, 13}, {21, 0}, {3, 0}, {16, 0}}},
    {5, {{5, 0}, {4, 0}, {1, 14}, {2, 0}, {3, 0}, {16, 0}}},
    {6, {{28, 0}, {29, 0}, {30, 0}, {31, 0}, {26, 0}, {27, 0}}},
    {7, {NONE, {39, 16}, {42, 0}, NONE, NONE, NONE}},
    {8, {{33, 20}, {39, 17}, NONE, {36, 0}, {37, 0}, NONE}},
    {9, {{40, 24}, {39, 18}, NONE, {36, 0}, {37, 0}, NONE}},
    {10, {{28, 0}, {29, 0}, {30, 0}, {31, 0}, {26, 0}, {27, 0}}},
    {12, {{33, 29}, {39, 30}, NONE, NONE, NONE, NONE}},
    {13, {{48, 0}, {50, 31}, {50, 32}, {49, 0}, NONE, NONE}},
    {14, {{60, 0}, {59, 0}, {52, 0}, {54, 0}, {55, 0}, {56, 0}}},
    {16, {{62, 35}, {42, 33}, {62, 34}, {33, 38}, {63, 0}, {64, 0}}},
    {20, {{28, 0}, {29, 0}, {30, 0}, {31, 0}, {26, 0}, {27, 0}}},
    {21, {{94, 57}, {93, 57}, {95, 57}, {94, 58}, {93, 58}, {95, 58}}},
    {25, {{81, 55}, {80, 55}, NONE, {81, 56}, {80, 56}, NONE}},
    {26, {{83, 55}, {80, 55}, {84, 55}, {83, 56}, {80, 56}, {84, 56}}},
    {27, {{99, 0}, {109, 0}, NONE, {104, 0}, {102, 0}, {107, 0}}},
    {28, {{112, 59}, {112, 60}, {112, 61}, {112, 62}, NONE, {120, 0}}},
    {29, {{122, 63}, {122, 64}, {122, 65}, {122, 66}, NONE, {136, 0}}},
    {30, {{122, 63}, {122, 64}, {122, 66}, {127, 0}, {128, 0}, {136, 0}}},
    {31, {{138, 67}, {139, 67}, NONE, {138, 68}, {139, 68}, NONE}},
    {34, {{207, 0}, {208, 0}, {205, 0}, {210, 0}, {209, 0}, {204, 0}}},
    {35, {{220, 0}, {221, 0}, {222, 0}, {223, 0}, {218, 0}, {219, 0}}},
    {36, {{228, 0}, {232, 0}, {233, 0}, {229, 0}, {231, 0}, {234, 0}}},
};
} // namespace FXSoftRotaryUtilityDetail

sIFXCCParameter cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(ULONG program, UBYTE rotary)
{
    sIFXCCParameter suspended;
    suspended.mControlMode = cFXProgramDefine::CONTROL_FIXED;
    if (rotary >= NUMBER_OF_SOFT_ROTARIES)
        return suspended;
    for (const FXSoftRotaryUtilityDetail::sRotaryRow &row : FXSoftRotaryUtilityDetail::ROTARY_MAP)
    {
        if (row.mProgram != program)
            continue;
        const FXSoftRotaryUtilityDetail::sRotaryTarget &target = row.mRotaries[rotary];
        // Has to come before the search: type 0 with sub-type 0 would match an all-zero definition
        // and return it with control mode 0 instead of suspended.
        if (target.mType == 0)
            return suspended;
        for (ULONG i = 0; i < ULONG(cFXProgramDefine::NUMBER_OF_PARAMETERS); ++i)
        {
            const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, i);
            // Both must match, because one type can serve several rotaries: program 13 has type 50
            // with sub-type 31 on rotary 1 and with 32 on rotary 2.
            if (parameter.mType == target.mType && parameter.mSubType == target.mSubType)
                return parameter;
        }
        // No index holds the pair: the rotary still gets its type and sub-type, with normal
        // control (mode 0) and fixed value 0.
        sIFXCCParameter own;
        own.mType = target.mType;
        own.mSubType = target.mSubType;
        return own;
    }
    return suspended;
}
