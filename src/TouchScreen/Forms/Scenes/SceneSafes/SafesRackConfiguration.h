// What the safes pages read of the rack's discovery object: its current
// mixer configuration, which every filter record they hold is fitted to.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"

namespace SafesRackConfiguration
{
// Any thread; takes the dispatch lock. All counts zero before the rack is
// known.
sMixerConfigurationSettings MixerConfiguration();
} // namespace SafesRackConfiguration
