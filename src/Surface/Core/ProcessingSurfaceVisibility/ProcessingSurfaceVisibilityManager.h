// Decides which processing-section controls a selection shows: told the
// selected channel (channel type, strip type, engine channel) and the outer
// EQ band types each time either changes, it keeps them for the actuator.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;
class cProcessingSurfaceVisibilityActuator;

class cProcessingSurfaceVisibilityManager
{
public:
    // One selection as the surface last showed it.
    struct sSelection
    {
        UBYTE mChannelType = 4; // 0 input, 1 FX return, 2 mix, 3 monitor, 4 none
        SLONG mStripType = 0;
        UBYTE mChannel = 0;
        UBYTE mBand1Type = 0;
        UBYTE mBand4Type = 0;
    };

    // Any argument may be null.
    cProcessingSurfaceVisibilityManager(cProcessingSurfaceVisibilityActuator *actuator,
                                        cChannelMapperDiscovery *channelMapper, cPreAmpOptionDiscovery *preampOptions);

    void UpdateSurfaceControls(UBYTE channelType, SLONG stripType, UBYTE channel, UBYTE band1Type, UBYTE band4Type);

    const sSelection &GetSelection() const { return mSelection; }
    int GetNumberOfUpdates() const { return mUpdates; }

private:
    cProcessingSurfaceVisibilityActuator *mActuator;
    cChannelMapperDiscovery *mChannelMapper;
    cPreAmpOptionDiscovery *mPreampOptions;
    sSelection mSelection;
    int mUpdates = 0;
};
