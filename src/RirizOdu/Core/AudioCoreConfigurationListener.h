// What the audio core tells, as the last step of applying a new mixer or
// input stereo configuration, with the configuration it replaced. The new
// one is the rack identification object's by then. Dispatch thread.
#pragma once

struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cAudioCoreConfigurationListener
{
public:
    virtual ~cAudioCoreConfigurationListener() = default;
    // `old` may be null, which the listener refuses.
    virtual void NewMixerConfiguration(const sMixerConfigurationSettings *old) = 0;
    virtual void NewInputStereoConfiguration(const sInputConfigurationSettings *old) = 0;
};
