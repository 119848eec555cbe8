#include "RirizOdu/Core/RackConfigurations.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/ZKIdentification.h"

const sMixerConfigurationSettings &RackMixerConfiguration()
{
    static const sMixerConfigurationSettings blank = sMixerConfigurationSettings::Default();
    return gZKIdentification ? gZKIdentification->GetMixerConfiguration() : blank;
}

const sInputConfigurationSettings &RackInputConfiguration()
{
    static const sInputConfigurationSettings blank;
    return gZKIdentification ? gZKIdentification->GetInputConfiguration() : blank;
}
