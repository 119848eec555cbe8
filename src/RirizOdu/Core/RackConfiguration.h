// The rack's current mixer and input configurations as the processing units
// read them: from the rack identification object when there is one, the
// factory mixer configuration and all-mono inputs when there is none.
// Message-dispatch thread only.
#pragma once

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/ZKIdentification.h"

inline sMixerConfigurationSettings RackMixerConfiguration()
{
    return gZKIdentification ? gZKIdentification->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
}

inline sInputConfigurationSettings RackInputConfiguration()
{
    return gZKIdentification ? gZKIdentification->GetInputConfiguration() : sInputConfigurationSettings();
}

// Whether input channel `input` (0-based) belongs to a stereo pair.
inline bool IsRackInputStereo(int input)
{
    const int pair = input / 2;
    return gZKIdentification && input >= 0 && pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS &&
           gZKIdentification->GetInputConfiguration().mStereo[pair] != 0;
}

// Strip types that are mixes of the mix processor: groups, auxes, mains and
// matrices (FX sends and returns are not).
inline bool IsRackMixStripType(SLONG type)
{
    return IsMixProcessorStripType(type);
}
