/*
 * Copies the configuration bytes between messages and the record, and derives from them the bus
 * counts that its validity check needs.
 */
#include "QVTCommon/Surface/MixerConfigurationBytes.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <cstring>

void sMixerConfigurationBytes::Unpack(const cJTNetMessage &message, int offset)
{
    std::memcpy(mBytes.data(), message.GetDataBuffer() + offset, LENGTH);
}

void sMixerConfigurationBytes::Pack(cJTNetMessage &message, int offset) const
{
    std::memcpy(message.GetDataBuffer() + offset, mBytes.data(), LENGTH);
}

int sMixerConfigurationBytes::GetNumberOfMainMixChannels() const
{
    static const int MAIN_CHANNELS[] = {0, 2, 4, 4, 4, 6, 4};
    const UBYTE mode = mBytes[6];
    if (mode > 6)
    {
        ERR_TRACE("Unknown Main Mix Mode: %d", mode);
        return 0;
    }
    return MAIN_CHANNELS[mode];
}

int sMixerConfigurationBytes::GetNumberOfMixes() const
{
    // For example, 4 mono groups, 2 stereo auxes and main mode 1 give 4 + 2 * 2 + 2 = 10.
    return mBytes[0] + 2 * mBytes[1] + mBytes[2] + 2 * mBytes[3] + mBytes[4] + 2 * mBytes[5] +
           GetNumberOfMainMixChannels() + 2 * mBytes[8] + mBytes[9] + 2 * mBytes[10];
}

bool sMixerConfigurationBytes::IsValid() const
{
    // A stereo FX send counts once towards the send limit but twice towards the mix limit.
    return mBytes[2] + mBytes[3] <= MAX_FX_SENDS && GetNumberOfMixes() <= MAX_MIXES;
}
