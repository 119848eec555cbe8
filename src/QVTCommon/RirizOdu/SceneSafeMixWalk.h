// The walk over a mixer configuration's mixes that the filter records use:
// from mix 0 upward, two steps after the left half of a stereo mix, one
// otherwise, to mix 63 or until the visitor returns false.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"

namespace SceneSafeMixWalk
{
inline bool IsGroup(eChannelStripType type) { return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL; }
inline bool IsAuxOrFXSend(eChannelStripType type)
{
    return type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL;
}
inline bool IsMatrix(eChannelStripType type) { return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL; }
inline bool IsFXSend(eChannelStripType type)
{
    return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL;
}
// The stereo type of a pair of types.
inline bool IsStereoType(eChannelStripType type)
{
    return type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}

// visit(UBYTE mix, const sChannelStripKey &key) -> bool (go on).
template <typename tVisit> void Walk(const sMixerConfigurationSettings &configuration, tVisit visit)
{
    for (int n = 0; n < sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_MIXES;)
    {
        if (!visit(UBYTE(n), configuration.GetChannelStripKeyFromMixNumber(UBYTE(n))))
            return;
        n += configuration.IsMixChannelStereoLHS(UBYTE(n)) ? 2 : 1;
    }
}
} // namespace SceneSafeMixWalk
