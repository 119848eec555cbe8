// The kinds of patching matrix and the channel groups their rows come in.
// Both are stored in 32 bits and handed to QML as plain numbers.
#pragma once

#include <QMetaType>

enum ePatchingMatrixType : int
{
    PATCHING_MATRIX_INPUT = 0,
    PATCHING_MATRIX_OUTPUT = 1,
    PATCHING_MATRIX_TIE_LINE = 2,
    PATCHING_MATRIX_VIRTUAL_SOUND_CHECK = 3
};
Q_DECLARE_METATYPE(ePatchingMatrixType)

enum ePatchScreenGroupings : int
{
    PATCH_GROUP_INPUT_A = 0,
    PATCH_GROUP_INPUT_B = 1,
    PATCH_GROUP_INPUT_C = 2,
    PATCH_GROUP_INPUT_D = 3,
    PATCH_GROUP_INPUT_CHANNELS = 4,
    PATCH_GROUP_MIX_EXT_IN = 5,
    PATCH_GROUP_INPUT_PAFL = 6,
    PATCH_GROUP_NONE_7 = 7,
    PATCH_GROUP_MIX_OUT = 8,
    PATCH_GROUP_RACK_FX = 9,
    PATCH_GROUP_PAFL = 10,
    PATCH_GROUP_INPUT_DIRECT_OUT = 11,
    PATCH_GROUP_SOCKET_SOURCE = 12,
    PATCH_GROUP_NO_GROUP = 13
};
Q_DECLARE_METATYPE(ePatchScreenGroupings)

namespace PatchingMatrixTypes
{
// Groups whose rows are input channels, and those that follow the mix
// configuration: the two kinds of configuration change rebuild them.
inline bool IsInputGroup(int group)
{
    return (group >= PATCH_GROUP_INPUT_A && group <= PATCH_GROUP_INPUT_CHANNELS) ||
           group == PATCH_GROUP_INPUT_DIRECT_OUT;
}
inline bool IsMixGroup(int group)
{
    return group == PATCH_GROUP_MIX_EXT_IN || group == PATCH_GROUP_MIX_OUT || group == PATCH_GROUP_PAFL;
}
} // namespace PatchingMatrixTypes
