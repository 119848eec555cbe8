/*
 * Each call asks the discovery singleton afresh and keeps nothing, so the result follows whichever
 * rack is held at that moment.
 */
#include "Surface/Core/ShowManagement/RackPrefix.h"

#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

std::string CurrentRackPrefix()
{
    const cDiscovery *discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject *rack = discovery ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    // An empty string also covers no discovery or no rack object, so a caller can't tell those
    // cases from this process's own rack.
    return rack ? rack->GetNamePrefix() : std::string();
}

sMixerConfigurationSettings CurrentRackMixerConfiguration()
{
    const cDiscovery *discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject *rack = discovery ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
}

cStageBoxDiscoveryObject *CurrentRackDiscoveryObject()
{
    const cDiscovery *discovery = cDiscovery::Instance();
    return discovery ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}
