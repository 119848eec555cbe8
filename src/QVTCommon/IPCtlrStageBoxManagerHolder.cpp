/*
 * Sets up the rack's controller managers in two stages. The constructor has the base class make
 * the assignment helper and take both factories; CreateManagers later gives these three to the
 * managers it makes. The two update methods pass a changed mixer or input configuration on to the
 * same helper.
 */
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"

#include "QVTCommon/IPCtlrSoftControlFactory.h"
#include "QVTCommon/IPCtlrSoftSettingFactory.h"
#include "QVTCommon/IPCtlrStageBoxManager.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"

cIPCtlrStageBoxManagerHolder::cIPCtlrStageBoxManagerHolder(const char *name,
                                                           const cStageBoxSceneSafesOrRecallFilter &firstFilter,
                                                           const cStageBoxSceneSafesOrRecallFilter &secondFilter,
                                                           const sIPCtlrHolderConfiguration &configuration)
    : cIPCtlrManagerHolderBase(name), mFirstFilter(firstFilter), mSecondFilter(secondFilter),
      mConfiguration(configuration)
{
    // Ownership of both factories goes to the base class with the unique pointers; CreateManagers
    // fetches them back as plain pointers.
    CreateHelpers(IPControllerHolderProtocol::RACK_ASSIGNMENT_HELPER_NAME, std::string(),
                  MeteringProtocol::RACK_METERING_REPEATER_NAME, MIDIManagerProtocol::RACK_OBJECT_NAME,
                  SceneManagerProtocol::RACK_OBJECT_NAME, mConfiguration,
                  std::make_unique<cIPCtlrSoftControlFactory>(), std::make_unique<cIPCtlrStageBoxSoftSettingFactory>());
}

cIPCtlrStageBoxManagerHolder::~cIPCtlrStageBoxManagerHolder() = default;

void cIPCtlrStageBoxManagerHolder::CreateManagers(cNonVolatileStorageManager &storage)
{
    if (mManagersCreated)
        return;
    // Set before the work starts, so a nested call returns at once too and no store region is
    // taken twice.
    mManagersCreated = true;
    // These pointers are borrowed. A manager's destructor still calls the helper to unregister, so
    // the helper has to live longer than the managers.
    sIPCtlrManagerParts parts;
    parts.mHelpers = GetSoftControlAssignmentHelpers();
    parts.mControlFactory = GetControlFactory();
    parts.mSettingFactory = GetSettingFactory();
    // The GPIO units only read their parts of the filters.
    auto &first = const_cast<cStageBoxSceneSafesOrRecallFilter &>(mFirstFilter);
    auto &second = const_cast<cStageBoxSceneSafesOrRecallFilter &>(mSecondFilter);
    // The lambda makes one manager for the name, kind, slot index and parameter count it is given.
    // It captures storage and parts by reference, so it must not be kept after this method
    // returns; the manager itself copies parts.
    cIPCtlrManagerHolderBase::CreateManagers(
        storage, IPControllerHolderProtocol::RACK_MANAGERS, IPControllerHolderProtocol::RACK_SIDE_NAME,
        [&](const char *name, eIPControllerManagerType kind, UWORD index, UWORD parameters) {
            return tNetObjectPtr<cIPCtlrManager>(
                MakeNetObject<cIPCtlrStageBoxManager>(name, kind, index, storage, parameters, parts));
        },
        first.mGPIO, second.mGPIO);
}

void cIPCtlrStageBoxManagerHolder::UpdateSoftControlAssignmentHelpersToNewConfig()
{
    // Without a helper there is nothing to update, and the change is dropped here.
    if (cSoftControlAssignmentHelpers *helpers = GetSoftControlAssignmentHelpers())
        helpers->MixerConfigurationChanged(mConfiguration.Mixer());
}

void cIPCtlrStageBoxManagerHolder::UpdateSoftControlAssignmentHelpersToNewInputConfig()
{
    if (cSoftControlAssignmentHelpers *helpers = GetSoftControlAssignmentHelpers())
        helpers->InputConfigurationChanged(mConfiguration.Input());
}
