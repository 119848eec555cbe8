/*
 * Builds a fixed list of link objects plus three held apart from it, and passes each connection
 * step on to them. CreateAssignments first suppresses the editor's local dependencies, then has
 * the ganging link, the IPCtlr link and the list make their links in that order;
 * CreateMeteringAssignments is a separate later step. The Remove and Create pairs rebuild just the
 * links that depend on the input or mixer configuration. The suppression lives in the shared
 * cRemoteConnectionLocalSystem and outlasts the call that sets it, until the two ReEnable methods
 * lift it for the rack and for the surface.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"

#include "JTNet/Core/Syscall.h"
#include "QVTEditor/RemoteConnection/ParameterLink/ControlRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/FXRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/IORemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/InputRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/MeteringRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/MixRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/SceneRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/StatusRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/SurfaceControlRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"

// No prefix or direction is needed yet; the links get them later as arguments of
// CreateAssignments. Constructor and destructor are defined here because the header merely
// forward-declares cRemoteParameterLink, while creating and deleting the objects needs complete
// types.
cRemoteParameterLinkManager::cRemoteParameterLinkManager(cRemoteOptionCardManager *optionCardManager)
{
    // The order in which the links are made and the first values
    // transferred.
    mLinks.push_back(std::make_unique<cPEQAttributesRemoteParameterLink>());
    // Each push_back fixes a place in the transfer order, since the loops below walk mLinks from
    // front to back. A new link therefore goes where its first values should arrive relative to
    // its neighbours.
    mLinks.push_back(std::make_unique<cMixMixerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cInputMixerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cMixProcessingRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cNameAndColourRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cBankSwitcherRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cChannelMapperRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cFXManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cInputProcessingRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cFXSendMixerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cFXReturnMixerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cFXReturnPEQRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSoftkeyRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cOutputPolarityRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cPreampRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cDigitalInputsRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cDigitalOutputsRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cPortBSocketTypeRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cStrondNetObjectRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cDCALevelsAndMutesRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cDirectOutputRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSignalGenRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cAudioClockSourceRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cWordClockRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSurfaceAESSampleRateRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cPAFLSettingsRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cMonitorMixerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cTalkbackSettingsRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cMIDISettingsRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cCustomMeteringManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSceneManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSceneSafeManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cLibraryManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cMCAActivationManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cMonitorManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cMIDIStripRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cDimmerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSoftRotariesControlManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSouthConfigManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cEventLogRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cLastShowRecalledManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cDynamicsRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSourceSelectRemoteParameterLink>());
    // The one entry with a constructor argument. The pointer is passed on as given, so the
    // header's default of nullptr reaches this link too.
    mLinks.push_back(std::make_unique<cOptionCardRemoteParameterLink>(optionCardManager));
    mLinks.push_back(std::make_unique<cUserProfileRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cZorvaneStatusRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cPSUStatusMonitorRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cDateTimeManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cAutoMicMixerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cRoleManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSurfaceRoleManagerRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cFollowPanSettingsRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cExternalDeviceRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSennheiserMediaControlRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cMeteringSourcesGlobalRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cIOCustomNameRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cRTAControlRemoteParameterLink>());
    mLinks.push_back(std::make_unique<cSurfaceRTARemoteParameterLink>());
    // These three stay out of mLinks because they are called at moments of their own: ganging and
    // IPCtlr ahead of the list, metering from CreateMeteringAssignments. GetLinks returns the list
    // alone, so code that walks it does not meet them.
    mChannelGangingLink = std::make_unique<cChannelGangingRemoteParameterLink>();
    mIPCtlrLink = std::make_unique<cIPCtlrManagerRemoteParameterLink>();
    mMeteringLink = std::make_unique<cMeteringRemoteParameterLink>();
}

cRemoteParameterLinkManager::~cRemoteParameterLinkManager()
{
    // The explicit order releases the list first and metering last. Left to the language, the
    // members would go in reverse order of declaration, metering first and the list last.
    mLinks.clear();
    mChannelGangingLink.reset();
    mIPCtlrLink.reset();
    mMeteringLink.reset();
}

void cRemoteParameterLinkManager::CreateAssignments(const std::string &rackPrefix, const std::string &surfacePrefix,
                                                    bool localIsMaster, bool surfaceConnected)
{
    // Held until the method returns, so the suppression and all the queued links fall within one
    // locked stretch.
    cSyscallPollLocker lock;
    cRemoteConnectionLocalSystem *local = cRemoteConnectionLocalSystem::Instance();
    // Suppression has to be on before the first link is made; otherwise the editor's local
    // follow-on actions could still run while the links bring in values. The rack is suppressed on
    // every call, the surface only when one is connected.
    local->SetRackSuppressEditorLocalDependencies(true, localIsMaster);
    if (surfaceConnected)
        local->SetSurfaceSuppressEditorLocalDependencies(true);
    // The constructor creates these two objects after the list, but the order of the calls here is
    // what decides the order of the links.
    mChannelGangingLink->CreateAssignments(rackPrefix, surfacePrefix, localIsMaster);
    mIPCtlrLink->CreateAssignments(rackPrefix, surfacePrefix, localIsMaster);
    for (const auto &link : mLinks)
        link->CreateAssignments(rackPrefix, surfacePrefix, localIsMaster);
}

void cRemoteParameterLinkManager::CreateMeteringAssignments(const std::string &rackPrefix,
                                                            const std::string &surfacePrefix, bool localIsMaster)
{
    // Takes the lock anew, because CreateAssignments gave up its own on return.
    cSyscallPollLocker lock;
    mMeteringLink->CreateAssignments(rackPrefix, surfacePrefix, localIsMaster);
}

// Asks the links of the list, front to back, to drop what depends on the input configuration;
// CreateInputConfigDependentAssignments puts it back. Ganging, IPCtlr and metering take no part in
// this pair.
void cRemoteParameterLinkManager::RemoveInputConfigDependentAssignments()
{
    for (const auto &link : mLinks)
        link->RemoveInputConfigurationDependentAssignments();
}

void cRemoteParameterLinkManager::CreateInputConfigDependentAssignments()
{
    for (const auto &link : mLinks)
        link->CreateInputConfigurationDependentAssignments();
}

// Differs from the input pair in that the ganging link takes part too, and goes first. The IPCtlr
// and metering links stay untouched.
void cRemoteParameterLinkManager::RemoveMixerConfigDependentAssignments()
{
    mChannelGangingLink->RemoveMixerConfigurationDependentAssignments();
    for (const auto &link : mLinks)
        link->RemoveMixerConfigurationDependentAssignments();
}

// Keeps the order of CreateAssignments, ganging ahead of the list, so a rebuild queues in the same
// sequence as the first connection. No prefixes or direction are passed, so the links rely on what
// CreateAssignments gave them earlier.
void cRemoteParameterLinkManager::CreateMixerConfigDependentAssignments()
{
    mChannelGangingLink->CreateMixerConfigurationDependentAssignments();
    for (const auto &link : mLinks)
        link->CreateMixerConfigurationDependentAssignments();
}

// Lifts the rack's half of the suppression set in CreateAssignments. The second argument is a
// fixed true here, where CreateAssignments passes localIsMaster.
void cRemoteParameterLinkManager::ReEnableSurpressedLocalLinks()
{
    cRemoteConnectionLocalSystem::Instance()->SetRackSuppressEditorLocalDependencies(false, true);
}

// Kept apart from the rack's counterpart, so either side can be released by itself. After a
// CreateAssignments with surfaceConnected false, that call has left no surface suppression to
// lift.
void cRemoteParameterLinkManager::ReEnableSurpressedSurfaceLinks()
{
    cRemoteConnectionLocalSystem::Instance()->SetSurfaceSuppressEditorLocalDependencies(false);
}
