// Events that concern the whole surface, passed on to the parts that react,
// and the recall filter in force handed out share by share.
#include "Surface/Core/Surface/Surface.h"

#include "QVTCommon/StrondStatusManager.h"
#include "Surface/Core/LEDBrightness/LEDBrightnessUSBDriver.h"
#include "Surface/Core/SoftControlManager/SurfaceSoftControlManager.h"
#include "Surface/Core/IPController/IPCtlrSurfaceManagerHolder.h"
#include "Surface/Core/SoftRotaries/SoftRotaryControlManager.h"

#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NotWiredTrace.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/NameColourManager.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/USBManager.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/AudioIO/SurfaceAudioIO.h"
#include "Surface/Core/AudioIO/SurfaceZorvaneDriver.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/ChannelMapperDiscovery/KX6200ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelSelectorLite/ChannelSelectorLite.h"
#include "Surface/Core/PreferencesManager/PreferencesManager.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceRTAControlNetObject/SurfaceRTAControlNetObject.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneSafeManager.h"

#include <algorithm>
#include <utility>

namespace SurfaceNotificationsDetail
{
// Where MIDI strip channel i's name and colour flags lie in the filter.
constexpr int MIDI_NAME_COLOUR_BYTE = 35;
constexpr int MIDI_NAME_COLOUR_CHANNELS = 32;
// The user permission to edit the mixes' graphic EQs.
constexpr int PERMISSION_GEQ = 19;

void OrInto(std::vector<UBYTE> &filter, const std::vector<UBYTE> &other)
{
    for (size_t i = 0; i < filter.size() && i < other.size(); ++i)
        filter[i] |= other[i];
}

// A filter's bytes in its message form.
std::vector<UBYTE> FilterBytes(const cSurfaceSceneSafesOrRecallFilter &filter)
{
    cJTNetMessage message(static_cast<UWORD>(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH));
    message.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH));
    int offset = 0;
    filter.AddSceneSafesOrRecallFilterToJTNetMessage(message, offset);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}
} // namespace SurfaceNotificationsDetail

void cSurface::TraceSetupHooksNotWired() const
{
    const std::pair<bool, const char *> hooks[] = {
        {bool(mSetup.mShutDownRequested), "mShutDownRequested"},
        {bool(mSetup.mRestartRequested), "mRestartRequested"},
        {bool(mSetup.mRackMixerConfiguration), "mRackMixerConfiguration"},
        {bool(mSetup.mRackStereoInputPairs), "mRackStereoInputPairs"},
        {bool(mSetup.mChannelSelectorNumber), "mChannelSelectorNumber"},
        {bool(mSetup.mRoleRecallFilter), "mRoleRecallFilter"},
    };
    for (const auto &hook : hooks)
        if (!hook.first)
            TraceNotWired(hook.second);
}

bool cSurface::GetRoleRecallFilter(UBYTE role, std::vector<UBYTE> &filter) const
{
    const cSurfaceRoleManager *roles = GetRoleManager();
    const auto *safes =
        roles != nullptr ? dynamic_cast<const cSurfaceSceneSafeManager *>(roles->GetSceneSafeManager(role)) : nullptr;
    if (safes == nullptr)
        return false;
    filter = SurfaceNotificationsDetail::FilterBytes(safes->GetFilter());
    return true;
}

void cSurface::SetRecallFiltersAndRoleID(const std::vector<UBYTE> &sceneFilter, UBYTE roleId, bool rtaFlag)
{
    using namespace SurfaceNotificationsDetail;
    std::vector<UBYTE> filter(RECALL_FILTER_SIZE, 0);
    const cSurfaceSceneSafeManager *safes = GetSceneSafeManager();
    if (mSetup.mSceneSafesFilter)
        OrInto(filter, mSetup.mSceneSafesFilter());
    else if (safes)
        OrInto(filter, FilterBytes(safes->GetFilter()));
    OrInto(filter, sceneFilter);
    if (roleId != 0)
    {
        // Only a role the role manager holds has a filter to add.
        std::vector<UBYTE> roleFilter;
        if (mSetup.mRoleRecallFilter && mSetup.mRoleRecallFilter(roleId, roleFilter))
            OrInto(filter, roleFilter);
        else
            ERR_TRACE("No recall filter for role %d: none added", int(roleId));
    }
    mRecallFilter = filter;
    if (mSurfaceChannels)
        mSurfaceChannels->SetRecallFilters(filter);
    if (cBankSwitcherManager *manager = GetBankSwitcherManager())
        manager->SetRecallFilters(filter);
    if (auto *names = static_cast<cNameColourManager *>(mObjects[OBJ_MIDI_STRIP_NAME_COLOUR].get()))
        for (int i = 0; i < MIDI_NAME_COLOUR_CHANNELS; ++i)
            names->SetChannelRecallFilter(UBYTE(i), filter[size_t(MIDI_NAME_COLOUR_BYTE + 2 * i)] != 0);
    // The cards of the two option slots take filter bytes 0 and 1.
    if (mPortBPlusManager)
        for (UBYTE slot = 0; slot < cPortBPlusManager::NUMBER_OF_SURFACE_SLOTS; ++slot)
            mPortBPlusManager->SetRecallFilter(slot, filter[slot] != 0);
    if (mAudioIO)
        mAudioIO->SetRecallFilters(filter, mChannelMapperDriver ? mChannelMapperDriver->GetChannelMapper() : nullptr);
    {
        // The soft pages and the surface's illumination take their shares.
        cJTNetMessage message(UWORD(filter.size()));
        message.SetLength(UWORD(filter.size()));
        std::copy(filter.begin(), filter.end(), message.GetDataBuffer());
        cSurfaceSceneSafesOrRecallFilter parsed;
        int offset = 0;
        if (parsed.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset))
        {
            if (auto *soft = static_cast<cSoftRotaryControlManager *>(mObjects[OBJ_SOFT_ROTARIES].get()))
                soft->SetRecallSafes(parsed.mSoftRotaries);
            if (cSurfaceSoftControlManager *softKeys = GetSoftControlManager())
                for (int key = 0; key < cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_SOFT_KEYS; ++key)
                    softKeys->SetRecallFilter(UBYTE(key), parsed.mSoftKeys[key].mSoftKey);
            if (mLEDBrightnessDriver)
                mLEDBrightnessDriver->SetRecallFilter(parsed.mOther.mSurfaceIllumination);
            if (auto *controllers = dynamic_cast<cIPCtlrSurfaceManagerHolder *>(mObjects[OBJ_IP_CTLR_HOLDER].get()))
                controllers->SetRecallFilter(parsed.mIPControllers);
        }
    }
    mRTARecallFlag = rtaFlag || (mSetup.mSceneSafesRTAFlag ? mSetup.mSceneSafesRTAFlag()
                                                           : safes != nullptr && safes->GetRTASafe());
}

void cSurface::SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter &filter, UBYTE roleId, bool rtaSafe)
{
    SetRecallFiltersAndRoleID(SurfaceNotificationsDetail::FilterBytes(filter), roleId, rtaSafe);
}

void cSurface::SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter &filter)
{
    SetUpdateFilters(SurfaceNotificationsDetail::FilterBytes(filter));
}

UBYTE cSurface::GetSceneRoleID() const
{
    const cSurfaceRoleManager *roles = GetRoleManager();
    return roles ? roles->GetCurrentRoleID() : mRoleId;
}

bool cSurface::IsSceneInRoleRange(UWORD scene) const
{
    const cSurfaceRoleManager *roles = GetRoleManager();
    return roles == nullptr || roles->IsSceneAllowed(scene);
}

void cSurface::SceneControlBlocked()
{
    if (cPreferencesManager *preferences = GetPreferencesManager())
        preferences->ControlBlocked();
}

void cSurface::SetUpdateFilters(const std::vector<UBYTE> &filter)
{
    using namespace SurfaceNotificationsDetail;
    auto *names = static_cast<cNameColourManager *>(mObjects[OBJ_MIDI_STRIP_NAME_COLOUR].get());
    if (names == nullptr)
        return;
    names->ResetUpdateFilters();
    for (int i = 0; i < MIDI_NAME_COLOUR_CHANNELS; ++i)
    {
        const size_t byte = size_t(MIDI_NAME_COLOUR_BYTE + 2 * i);
        names->SetSceneUpdateFilter(UBYTE(i), byte < filter.size() && filter[byte] != 0);
    }
}

void cSurface::SceneRecalled()
{
    if (mSurfaceChannels)
        mSurfaceChannels->SetAllMCAToZero();
}

void cSurface::UserChanged()
{
    using namespace SurfaceNotificationsDetail;
    // Every strip, the MIDI strips among them, takes the user's rotary functions.
    if (mSurfaceChannels)
        mSurfaceChannels->RotaryFunctionChange();
    if (cBankSwitcherManager *manager = GetBankSwitcherManager())
    {
        manager->ReloadAllStrips();
        // A user without the mixes' graphic EQ right leaves the GEQ on the faders.
        if (!IntermediateUserHasPermission(PERMISSION_GEQ))
            manager->CancelFlipFaderGEQ();
    }
    if (cChannelSelectorLite *lite = GetChannelSelectorLite())
        lite->NewUserPermissions();
}

void cSurface::SetScenePreviewMode(bool preview)
{
    // The digital audio link goes offline while preview lets the user try
    // settings, first, so that the local preamps drive nothing while the
    // inputs take the scene's values and give their own back; the control
    // boards keep serving their switches, rotaries and faders.
    if (mLinks[LINK_DIGITAL_AUDIO])
        mLinks[LINK_DIGITAL_AUDIO]->SetHardwareOffline(preview);
    if (mChannelMapperDriver)
        mChannelMapperDriver->GetChannelMapper()->SetPreviewMode(preview);
    if (mAudioIO)
        mAudioIO->SetHardwareOffline(preview);
}

void cSurface::SetSuppressEditorLocalDependencies(bool suppress)
{
    cSyscallPollLocker lock;
    mSuppressEditorLocalDependencies = suppress;
    // While suppressed the console's controller managers talk to the units.
    if (auto *controllers = dynamic_cast<cIPCtlrSurfaceManagerHolder *>(mObjects[OBJ_IP_CTLR_HOLDER].get()))
        controllers->SetLocalDeviceLinking(!suppress);
    if (cSurfaceRTAControlNetObject *rta = GetRTAControl())
        rta->SetEditorSuppressionActive(suppress);
}

int cSurface::CurrentFarEndZorvaneId() const
{
    const cSurfaceZorvaneDriver *driver = mAudioIO ? mAudioIO->GetZorvaneDriver() : nullptr;
    return driver != nullptr ? driver->GetFarEndConnection() : cZorvaneBase::INITIAL_FAR_END;
}

void cSurface::FarEndZorvaneIdChanged(int previous, int connection)
{
    // The mirror takes its links away under the far end they were made
    // for, then the boxes' sources follow the new rack port.
    auto *mirror = static_cast<cKX6200ChannelMapperDiscovery *>(mObjects[OBJ_CHANNEL_MAPPER_DISCOVERY].get());
    if (mirror != nullptr)
        mirror->FarEndZorvaneIdChanging(previous);
    cStrondStatusManager::ZorvaneConnection = connection;
    if (mirror != nullptr)
        mirror->FarEndZorvaneIdChanged(connection);
    if (mAudioIO)
        mAudioIO->FarEndZorvaneIdChanged(connection);
}

void cSurface::StrondDeviceStatusChanging(int location)
{
    if (cChannelSelectorLite *lite = GetChannelSelectorLite())
        lite->StrondDeviceStatusChanging(location);
    if (mSurfaceChannels)
        mSurfaceChannels->StrondDeviceStatusChanging(location);
}

cSurfaceChannelMapper *cSurface::GetSurfaceChannelMapper() const
{
    return mChannelMapperDriver ? mChannelMapperDriver->GetChannelMapper() : nullptr;
}

void cSurface::StrondDeviceStatusChanged(int location, const sStrondTrimReset &trims)
{
    if (cChannelSelectorLite *lite = GetChannelSelectorLite())
        lite->StrondDeviceStatusChanged(location);
    if (mSurfaceChannels)
        mSurfaceChannels->StrondDeviceStatusChanged(location);
    // Only the surface's own links (4) and option slots (5, 6) have
    // analogue input drivers here; the audio I/O picks the location's.
    if (location < 4 || location > 6)
        return;
    if (mAudioIO)
        mAudioIO->StrondDeviceStatusChanged(location);
    // The trims of a box that no longer amplifies digitally go back to unity.
    if (mChannelMapperDriver)
        mChannelMapperDriver->GetChannelMapper()->StrondDeviceStatusChanged(trims);
}

void cSurface::PortBInputSocketTypeChanging(UBYTE port, UBYTE socket)
{
    if (mSurfaceChannels)
        mSurfaceChannels->PortBInputSocketTypeChanging(port, socket);
}

void cSurface::PortBInputSocketTypeChanged(UBYTE port, UBYTE socket)
{
    if (mSurfaceChannels)
        mSurfaceChannels->PortBInputSocketTypeChanged(port, socket);
    if (cChannelSelectorLite *lite = GetChannelSelectorLite())
        lite->PortBInputSocketTypeChanged();
}
