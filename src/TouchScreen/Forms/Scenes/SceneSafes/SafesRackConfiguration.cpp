/*
 * Copies the rack's mixer configuration out by value while the lock is still held, so callers can
 * use the result without locking.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesRackConfiguration.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

sMixerConfigurationSettings SafesRackConfiguration::MixerConfiguration()
{
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
}
