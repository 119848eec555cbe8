/*
 * Delivers the rack configuration as a value from one of two sources. A reader held in a
 * function-local static wins when set; otherwise the discovery object is read, under the poll lock
 * until the copy is complete. Callers therefore hold no pointer into the discovery object.
 */
#include "QVTQtGUIComponents/RackConfiguration.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

#include <algorithm>

namespace RackConfigurationSource
{
sRackConfiguration::tReader &Reader()
{
    static sRackConfiguration::tReader reader;
    return reader;
}
} // namespace RackConfigurationSource

sRackConfiguration sRackConfiguration::Current()
{
    const tReader &reader = RackConfigurationSource::Reader();
    if (reader)
        return reader();

    sRackConfiguration configuration;
    cDiscovery *discovery = cDiscovery::Instance();
    // The discovery object is replaced and updated under the dispatch lock.
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = discovery->GetStageBoxDiscoveryObject();
    if (rack)
    {
        configuration.mMixerConfiguration = rack->GetMixerConfiguration();
        const auto &pairs = rack->GetInputConfiguration();
        // Bounded by the shorter list: pairs the rack does not report keep their zero flag, so
        // they read as mono.
        std::copy_n(pairs.begin(), std::min(pairs.size(), configuration.mStereoInputPairs.size()),
                    configuration.mStereoInputPairs.begin());
    }
    return configuration;
}

void sRackConfiguration::SetReader(tReader reader)
{
    RackConfigurationSource::Reader() = std::move(reader);
}
