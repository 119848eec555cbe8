/*
 * Builds the surface's IP controller and GPIO managers and tells them when a locked surface should
 * make them disconnect. The constructor sets up the helpers and factories first, hands them to the
 * surface managers it makes, and asks for the parameter links last. The linked values arrive in
 * EntrypointMessage as one-byte flags; a changed flag is stored, combined with its partner and the
 * result pushed to the managers. Configuration changes reach the assignment helpers from the
 * holder's own copy of the configuration.
 */
#include "Surface/Core/IPController/IPCtlrSurfaceManagerHolder.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/GPIOUnitManager.h"
#include "QVTCommon/IPCtlrSoftSettingFactory.h"
#include "QVTCommon/IPCtlrStageBoxManager.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/SoftControlManager/SurfaceIPCtlrSoftControlFactory.h"

namespace IPH = IPControllerHolderProtocol;

cIPCtlrSurfaceManagerHolder::cIPCtlrSurfaceManagerHolder(const char *name, cNonVolatileStorageManager &storage,
                                                         const cSurfaceSceneSafesOrRecallFilter &firstFilter,
                                                         const cSurfaceSceneSafesOrRecallFilter &secondFilter,
                                                         const std::string &rackPrefix,
                                                         const sIPCtlrHolderConfiguration &configuration)
    : cIPCtlrManagerHolderBase(name), mConfiguration(configuration)
{
    // The helpers are given mConfiguration, the member copy, which is also what the two
    // Update...Config methods read later. This call has to come before the getters below, whose
    // results go into every surface manager.
    CreateHelpers(IPH::SURFACE_ASSIGNMENT_HELPER_NAME, rackPrefix, MeteringRepeaterProtocol::OBJECT_NAME,
                  MIDIManagerProtocol::SURFACE_OBJECT_NAME, SceneManagerProtocol::SURFACE_OBJECT_NAME, mConfiguration,
                  std::make_unique<cSurfaceIPCtlrSoftControlFactory>(),
                  std::make_unique<cIPCtlrSurfaceSoftSettingFactory>());
    sIPCtlrManagerParts parts;
    parts.mHelpers = GetSoftControlAssignmentHelpers();
    parts.mControlFactory = GetControlFactory();
    parts.mSettingFactory = GetSettingFactory();
    // The GPIO units only read their parts of the filters.
    auto &first = const_cast<cSurfaceSceneSafesOrRecallFilter &>(firstFilter);
    auto &second = const_cast<cSurfaceSceneSafesOrRecallFilter &>(secondFilter);
    // The base chooses name, kind, index and parameter count; the lambda only adds what is common
    // to the surface managers. It captures rackPrefix, storage and parts by reference, so it must
    // not be kept beyond this constructor.
    CreateManagers(
        storage, IPH::SURFACE_MANAGERS, IPH::SURFACE_SIDE_NAME,
        [&](const char *managerName, eIPControllerManagerType kind, UWORD index, UWORD parameters) {
            return tNetObjectPtr<cIPCtlrManager>(
                MakeNetObject<cIPCtlrSurfaceManager>(managerName, rackPrefix, kind, index, storage, parameters, parts));
        },
        first.mGPIO, second.mGPIO);
    // Last, so that a flag arriving over a link finds the managers already in their slots.
    CreateAssignments();
}

cIPCtlrSurfaceManagerHolder::~cIPCtlrSurfaceManagerHolder() = default;

void cIPCtlrSurfaceManagerHolder::CreateAssignments()
{
    // A surface made without either object (a test's) holds up no builder.
    RequestOptionalParameterLink(IdentificationProtocol::SURFACE_IDENTIFICATION_NAME,
                                 IdentificationProtocol::P_SURFACE_LOCK, GetName(), IPH::HOLDER_P_SURFACE_LOCKED, 1,
                                 false);
    RequestOptionalParameterLink(PreferencesManagerProtocol::OBJECT_NAME,
                                 PREF_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK, GetName(),
                                 IPH::HOLDER_P_DISCONNECT_IP_CONTROLLERS_ON_LOCK, 1, false);
    RequestOptionalParameterLink(PreferencesManagerProtocol::OBJECT_NAME,
                                 PREF_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK, GetName(),
                                 IPH::HOLDER_P_DISCONNECT_GPIO_CONTROLLERS_ON_LOCK, 1, false);
}

// On a message without data `flag` is left as it was and the result is false, so callers must test
// the result before using the flag. Any non-zero byte counts as set: 2 reads as true.
bool cIPCtlrSurfaceManagerHolder::ReadFlag(const cJTNetMessage &message, bool &flag) const
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: flag 0x%X without a byte, ignored", GetName(), unsigned(message.mMethod));
        return false;
    }
    flag = message.GetDataBufferUBYTE(0) != 0;
    return true;
}

// Each case stores the new flag before it calls an update, because the updates read the members
// and not the message. A repeated value or an empty message stops at the condition and reaches no
// manager.
void cIPCtlrSurfaceManagerHolder::EntrypointMessage(cJTNetMessage &message)
{
    bool flag = false;
    switch (message.mMethod)
    {
    case IPH::HOLDER_P_SURFACE_LOCKED:
        if (ReadFlag(message, flag) && flag != mSurfaceLocked)
        {
            mSurfaceLocked = flag;
            // The lock is one half of both conditions, so both groups are updated here, while each
            // preference below touches only its own group.
            UpdateIPControllersSurfaceLock();
            UpdateGPIOControllersSurfaceLock();
        }
        return;
    case IPH::HOLDER_P_DISCONNECT_IP_CONTROLLERS_ON_LOCK:
        if (ReadFlag(message, flag) && flag != mDisconnectIPControllersOnSurfaceLock)
        {
            mDisconnectIPControllersOnSurfaceLock = flag;
            UpdateIPControllersSurfaceLock();
        }
        return;
    case IPH::HOLDER_P_DISCONNECT_GPIO_CONTROLLERS_ON_LOCK:
        if (ReadFlag(message, flag) && flag != mDisconnectGPIOControllersOnSurfaceLock)
        {
            mDisconnectGPIOControllersOnSurfaceLock = flag;
            UpdateGPIOControllersSurfaceLock();
        }
        return;
    default: cIPCtlrManagerHolderBase::EntrypointMessage(message); return;
    }
}

// Disconnect is wanted only while the lock and the preference are both set. With the surface
// locked, switching the preference on sends true at once and switching it off sends false;
// unlocking sends false whatever the preference is. Slots without a manager are skipped.
void cIPCtlrSurfaceManagerHolder::UpdateIPControllersSurfaceLock()
{
    const bool disconnect = mSurfaceLocked && mDisconnectIPControllersOnSurfaceLock;
    for (int slot = 0; slot < NUMBER_OF_IP_CONTROLLER_SLOTS; ++slot)
        if (cIPCtlrManager *manager = GetIPController(slot))
            manager->SetSurfaceLockDisconnect(disconnect);
}

// The same rule for the GPIO units with their own preference, so a locked surface can drop its IP
// controllers and keep its GPIO units, or the reverse.
void cIPCtlrSurfaceManagerHolder::UpdateGPIOControllersSurfaceLock()
{
    const bool disconnect = mSurfaceLocked && mDisconnectGPIOControllersOnSurfaceLock;
    for (int unit = 0; unit < NUMBER_OF_GPIO_SLOTS; ++unit)
        if (cGPIOUnitManager *manager = GetGPIOUnit(unit))
            manager->SetSurfaceLockDisconnect(disconnect);
}

// Mixer() is asked at the time of the call, so the helpers get what the configuration gives now
// and not what it gave at construction. Without helpers nothing happens.
void cIPCtlrSurfaceManagerHolder::UpdateSoftControlAssignmentHelpersToNewConfig()
{
    if (cSoftControlAssignmentHelpers *helpers = GetSoftControlAssignmentHelpers())
        helpers->MixerConfigurationChanged(mConfiguration.Mixer());
}

void cIPCtlrSurfaceManagerHolder::UpdateSoftControlAssignmentHelpersToNewInputConfig()
{
    if (cSoftControlAssignmentHelpers *helpers = GetSoftControlAssignmentHelpers())
        helpers->InputConfigurationChanged(mConfiguration.Input());
}
