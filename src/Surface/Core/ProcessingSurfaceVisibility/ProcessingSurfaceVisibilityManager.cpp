#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityManager.h"

cProcessingSurfaceVisibilityManager::cProcessingSurfaceVisibilityManager(
    cProcessingSurfaceVisibilityActuator *actuator, cChannelMapperDiscovery *channelMapper,
    cPreAmpOptionDiscovery *preampOptions)
    : mActuator(actuator), mChannelMapper(channelMapper), mPreampOptions(preampOptions)
{
}

void cProcessingSurfaceVisibilityManager::UpdateSurfaceControls(UBYTE channelType, SLONG stripType, UBYTE channel,
                                                                UBYTE band1Type, UBYTE band4Type)
{
    mSelection = {channelType, stripType, channel, band1Type, band4Type};
    ++mUpdates;
}
