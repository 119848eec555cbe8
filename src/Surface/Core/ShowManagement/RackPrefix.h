// The object-name prefix of the rack that the rack discovery object holds
// now: empty for this process's own rack, "host/" for a connected one; and
// that rack's mixer configuration (all zero before the rack has answered).
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"

#include <string>

class cStageBoxDiscoveryObject;

std::string CurrentRackPrefix();
sMixerConfigurationSettings CurrentRackMixerConfiguration();
// The rack discovery object, or null when there is none.
cStageBoxDiscoveryObject *CurrentRackDiscoveryObject();
