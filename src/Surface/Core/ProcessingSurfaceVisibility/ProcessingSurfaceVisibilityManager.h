// Decides which processing-section controls the selected channel has: told
// the selected channel (channel type, strip type, engine channel) and the
// outer PEQ band types each time one changes, it has the actuator enable
// the PEQ (strip types with an EQ on the surface, given the user's EQ
// permission), the LF and HF bands by their types, the preamp gain (a mic
// preamp whose trim is not on the surface) and trim, and the input's
// filters.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <functional>

class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;
class cProcessingSurfaceVisibilityActuatorInterface;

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
    // Whether the current user holds a permission (eUserPermissions).
    using tPermissionQuery = std::function<bool(int permission)>;

    // The actuator and the channel mapper are needed (traced when null);
    // the preamp options may be null (every option byte reads 0).
    cProcessingSurfaceVisibilityManager(cProcessingSurfaceVisibilityActuatorInterface *actuator,
                                        cChannelMapperDiscovery *channelMapper, cPreAmpOptionDiscovery *preampOptions);
    virtual ~cProcessingSurfaceVisibilityManager() = default;

    // Without a query every permission is held.
    void SetPermissionQuery(tPermissionQuery query) { mPermissions = std::move(query); }

    void UpdateSurfaceControls(UBYTE channelType, SLONG stripType, UBYTE channel, UBYTE lfType, UBYTE hfType);
    bool CurrentChannelHasEQPermission(SLONG stripType) const;

    const sSelection &GetSelection() const { return mSelection; }
    int GetNumberOfUpdates() const { return mUpdates; }

private:
    bool HasPermission(int permission) const { return !mPermissions || mPermissions(permission); }
    void UpdatePEQ(SLONG stripType, UBYTE lfType, UBYTE hfType);
    void UpdatePreAmpAndFilters(UBYTE channelType, SLONG stripType, UBYTE channel);

    cProcessingSurfaceVisibilityActuatorInterface *mActuator;
    cChannelMapperDiscovery *mChannelMapper;
    cPreAmpOptionDiscovery *mPreampOptions;
    tPermissionQuery mPermissions;
    sSelection mSelection;
    int mUpdates = 0;
};
