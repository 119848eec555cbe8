// The surface's holder of controller managers, "Surface IP Ctlr Manager
// Holder": its helper works on the rack's objects through the rack's name
// prefix, its managers are cIPCtlrSurfaceManager and GPIO unit managers of
// the "Surface" side. It follows the surface lock and the two preferences
// that say whether a locked surface lets go of its IP controllers and of
// its GPIO units (0x1039 to 0x103B, linked from "Surface Identification"
// and "Preferences Manager").
//
// Made by the surface once the rack has answered, after every other store
// region of the surface. Dispatch thread.
#pragma once

#include "QVTCommon/IPCtlrManagerHolderBase.h"

#include <string>

class cSurfaceSceneSafesOrRecallFilter;

class cIPCtlrSurfaceManagerHolder : public cIPCtlrManagerHolderBase
{
public:
    // `rackPrefix` names the rack ("" for the local one). The GPIO units
    // read their parts of both filters, which outlive the holder.
    cIPCtlrSurfaceManagerHolder(const char *name, cNonVolatileStorageManager &storage,
                                const cSurfaceSceneSafesOrRecallFilter &firstFilter,
                                const cSurfaceSceneSafesOrRecallFilter &secondFilter, const std::string &rackPrefix,
                                const sIPCtlrHolderConfiguration &configuration);
    ~cIPCtlrSurfaceManagerHolder() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    // The surface lock and the two preferences, synchronised.
    void CreateAssignments();

    bool GetSurfaceLocked() const { return mSurfaceLocked; }
    bool GetDisconnectIPControllersOnSurfaceLock() const { return mDisconnectIPControllersOnSurfaceLock; }
    bool GetDisconnectGPIOControllersOnSurfaceLock() const { return mDisconnectGPIOControllersOnSurfaceLock; }

protected:
    void UpdateSoftControlAssignmentHelpersToNewConfig() override;
    void UpdateSoftControlAssignmentHelpersToNewInputConfig() override;

private:
    // The flag of a lock message, or false (traced) when it has no byte.
    bool ReadFlag(const cJTNetMessage &message, bool &flag) const;
    void UpdateIPControllersSurfaceLock();
    void UpdateGPIOControllersSurfaceLock();

    sIPCtlrHolderConfiguration mConfiguration;
    bool mSurfaceLocked = false;
    bool mDisconnectIPControllersOnSurfaceLock = false;
    bool mDisconnectGPIOControllersOnSurfaceLock = false;
};
