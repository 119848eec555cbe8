// The IP controller managers of the rack's holder and of the surface's:
// each keeps the holder's assignment helper (and listens to its short FX
// switches) and the holder's two factories, which the unit's key and LED
// controls are built with. The rack's managers reach the rack's objects by
// their plain names, the surface's through the rack's name prefix.
//
// Dispatch thread only; made and deleted by their holder, which outlives
// neither the helper nor the factories it gives them.
#pragma once

#include "QVTCommon/IPCtlrManager.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"

class cIPCtlrSoftControlFactory;
class cSoftSettingFactoryBase;

// The helper and factories of a side's managers.
struct sIPCtlrManagerParts
{
    cSoftControlAssignmentHelpers *mHelpers = nullptr;
    const cIPCtlrSoftControlFactory *mControlFactory = nullptr;
    const cSoftSettingFactoryBase *mSettingFactory = nullptr;
};

class cIPCtlrSideManager : public cIPCtlrManager, public cSCAHShortFXListener
{
public:
    cIPCtlrSideManager(const char *name, const char *sideName, const std::string &namePrefix,
                       eIPControllerManagerType kind, UWORD slotIndex, cNonVolatileStorageManager &storage,
                       UWORD numberOfParameters, const sIPCtlrManagerParts &parts);
    ~cIPCtlrSideManager() override;

    void ShortFXSendChanged() override { CheckControlsValidity(); }
    void ShortFXReturnChanged() override { CheckControlsValidity(); }

    cSoftControlAssignmentHelpers *GetHelpers() const { return mParts.mHelpers; }
    const cIPCtlrSoftControlFactory *GetControlFactory() const { return mParts.mControlFactory; }
    const cSoftSettingFactoryBase *GetSettingFactory() const { return mParts.mSettingFactory; }

private:
    sIPCtlrManagerParts mParts;
};

class cIPCtlrStageBoxManager : public cIPCtlrSideManager
{
public:
    cIPCtlrStageBoxManager(const char *name, eIPControllerManagerType kind, UWORD slotIndex,
                           cNonVolatileStorageManager &storage, UWORD numberOfParameters,
                           const sIPCtlrManagerParts &parts);

    const char *GetMeteringRepeaterName() const override;
};

class cIPCtlrSurfaceManager : public cIPCtlrSideManager
{
public:
    // `namePrefix` names the rack the surface works ("" for the local one).
    cIPCtlrSurfaceManager(const char *name, const std::string &namePrefix, eIPControllerManagerType kind,
                          UWORD slotIndex, cNonVolatileStorageManager &storage, UWORD numberOfParameters,
                          const sIPCtlrManagerParts &parts);

    const char *GetMeteringRepeaterName() const override;
};
