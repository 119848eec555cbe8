/*
 * Forwards rack configuration changes to the mixer once one is set.
 */
#include "RirizOdu/Core/MixerDriver.h"

#include "RirizOdu/Core/Mixer.h"

cMixerDriver::~cMixerDriver() = default;

void cMixerDriver::NewMixerConfiguration()
{
    if (mMixer)
        mMixer->NewMixerConfiguration();
}
