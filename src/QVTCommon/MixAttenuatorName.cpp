/*
 * Builds attenuator names from the mixer configuration and a caller's prefix.
 * GetPreampAttenuatorName formats input names itself and passes mixes on to GetMixAttenuatorName;
 * both write the result only on success.
 */
#include "QVTCommon/MixAttenuatorName.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <cstdio>

bool GetMixAttenuatorName(const sMixerConfigurationSettings &configuration, UBYTE mix, const std::string &prefix,
                          std::string &name)
{
    const eChannelStripType strip = configuration.GetChannelStripTypeFromMixNumber(mix);
    // These strips legitimately have no attenuator, so they leave before the strip type check
    // below, which would trace them as faults.
    if (strip == NO_CHANNEL_STRIP || strip == MONO_PAFL_CHANNEL || strip == STEREO_PAFL_CHANNEL)
        return false;
    if (!IsMixProcessorStripType(strip))
    {
        ERR_TRACE("Invalid Channel strip type: %d,  ChannelNumber: %d", int(strip), mix);
        return false;
    }
    char text[OBJECT_PATH_SIZE];
    // Numbers count from 0 in the configuration and from 1 in the name, hence the + 1. snprintf
    // cuts a long text to the buffer; the prefix is joined afterwards and takes none of that room.
    std::snprintf(text, sizeof text, DigitalAttenuatorProtocol::MIX_NAME,
                  configuration.GetChannelStripTypeNameFromMixNumber(mix),
                  configuration.GetChannelStripTypeNumberFromMixNumber(mix) + 1,
                  configuration.GetChannelStripStereoSideNameFromMixNumber(mix));
    name = prefix + text;
    return true;
}

bool GetPreampAttenuatorName(const sMixerConfigurationSettings &configuration, UBYTE channelType, UBYTE channel,
                             const std::string &prefix, std::string &name)
{
    if (channelType == 2)
        return GetMixAttenuatorName(configuration, channel, prefix, name);
    if (channelType != 0)
    {
        ERR_TRACE("Invalid Channel type: %d", channelType);
        return false;
    }
    char text[OBJECT_PATH_SIZE];
    std::snprintf(text, sizeof text, DigitalAttenuatorProtocol::INPUT_NAME, channel + 1);
    name = prefix + text;
    return true;
}
