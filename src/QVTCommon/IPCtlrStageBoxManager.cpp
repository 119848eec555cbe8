/*
 * Builds the two kinds of IP controller manager, which differ in side name, name prefix and
 * metering repeater. The shared base constructor gives the helper to the layers and screens,
 * registers as a short FX listener and passes on the control factory; the derived constructor then
 * creates the controls. The base destructor deletes those controls before it ends the listening.
 */
#include "QVTCommon/IPCtlrStageBoxManager.h"

#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"

cIPCtlrSideManager::cIPCtlrSideManager(const char *name, const char *sideName, const std::string &namePrefix,
                                       eIPControllerManagerType kind, UWORD slotIndex,
                                       cNonVolatileStorageManager &storage, UWORD numberOfParameters,
                                       const sIPCtlrManagerParts &parts)
    : cIPCtlrManager(name, sideName, namePrefix, kind, slotIndex, storage, numberOfParameters), mParts(parts)
{
    // The layers and screens judge their strips by the side's helper.
    SetLayerAssignmentHelpers(mParts.mHelpers);
    // A null helper is accepted: the manager then just gets no short FX callbacks, and the
    // destructor makes the same test before it unregisters.
    if (mParts.mHelpers != nullptr)
        mParts.mHelpers->AddShortFXListener(this);
    SetControlParts(mParts.mHelpers, mParts.mControlFactory);
}

cIPCtlrSideManager::~cIPCtlrSideManager()
{
    // The controls go first, while mParts and the base class they were set up with still exist;
    // both are destroyed only after this body.
    DeleteControls();
    if (mParts.mHelpers != nullptr)
        mParts.mHelpers->RemoveShortFXListener(this);
}

cIPCtlrStageBoxManager::cIPCtlrStageBoxManager(const char *name, eIPControllerManagerType kind, UWORD slotIndex,
                                               cNonVolatileStorageManager &storage, UWORD numberOfParameters,
                                               const sIPCtlrManagerParts &parts)
    : cIPCtlrSideManager(name, IPControllerHolderProtocol::RACK_SIDE_NAME, std::string(), kind, slotIndex, storage,
                         numberOfParameters, parts)
{
    // Here, once the metering repeater the setting managers link to is known.
    InitSoftControls();
    InitSoftContinuousControllers();
}

const char *cIPCtlrStageBoxManager::GetMeteringRepeaterName() const
{
    return MeteringProtocol::RACK_METERING_REPEATER_NAME;
}

cIPCtlrSurfaceManager::cIPCtlrSurfaceManager(const char *name, const std::string &namePrefix,
                                             eIPControllerManagerType kind, UWORD slotIndex,
                                             cNonVolatileStorageManager &storage, UWORD numberOfParameters,
                                             const sIPCtlrManagerParts &parts)
    : cIPCtlrSideManager(name, IPControllerHolderProtocol::SURFACE_SIDE_NAME, namePrefix, kind, slotIndex, storage,
                         numberOfParameters, parts)
{
    // Called here and not in the base constructor: while that one runs, a virtual call to
    // GetMeteringRepeaterName would not reach the override below.
    InitSoftControls();
    InitSoftContinuousControllers();
}

const char *cIPCtlrSurfaceManager::GetMeteringRepeaterName() const
{
    return MeteringRepeaterProtocol::OBJECT_NAME;
}
