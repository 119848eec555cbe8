#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlDevice.h"

#include <QMetaType>
#include <QMutexLocker>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace SennheiserMediaControlManagerDetail
{
namespace P = SennheiserMediaControlProtocol;

constexpr sAudioTarget NO_KEY_TARGET = {INVALID_TARGET, 0};

bool SameTarget(const sAudioTarget &a, const sAudioTarget &b)
{
    return a.mTargetType == b.mTargetType && a.mTargetNumber == b.mTargetNumber;
}

using DeviceSlotPost::PostToHandle;

void PostRoute(UWORD handle, UWORD parameter, UBYTE kind, UWORD index)
{
    PostToHandle(handle, parameter, P::ROUTE_WIRE_LENGTH, [&](cJTNetMessage &m) {
        m.SetDataBufferUBYTE(kind, 0);
        m.SetDataBufferUWORD(index, 1);
    });
}
} // namespace SennheiserMediaControlManagerDetail

using namespace SennheiserMediaControlManagerDetail;
using tKey = cSennheiserMediaControlManager::sSennheiserMediaControlDeviceKey;

// ---------------------------------------------------------------------------
// Keys

void tKey::TransmitMeter(UWORD parameter, UBYTE peak, UBYTE peakHold, bool clip) const
{
    PostToHandle(mHandle, parameter, P::METER_WIRE_LENGTH, [&](cJTNetMessage &m) {
        m.SetDataBufferUBYTE(peak, 0);
        m.SetDataBufferUBYTE(peakHold, 1);
        m.SetDataBufferUBYTE(clip, 2);
    });
}

void tKey::SetDeviceInitId(const std::string &id)
{
    const std::string kept = cSennheiserMediaControlManager::InitId(id);
    memcpy(mInitId, kept.c_str(), kept.size() + 1);
    TransmitString(P::D_INIT_ID, mInitId);
    UpdateConnected(false);
}

// The wire carries the media control stack's own type values.
static_assert(P::DEVICE_TYPE_UNKNOWN == SENNHEISER_MC_DEVICE_TYPE_UNKNOWN &&
              P::DEVICE_TYPE_EM_RECEIVER == SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER &&
              P::DEVICE_TYPE_SR_TRANSMITTER == SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER);

void tKey::SetDeviceType(eSennheiserMCDeviceType type)
{
    mDeviceType = type;
    TransmitUWORD(P::D_DEVICE_TYPE, UWORD(type));
}

void tKey::SetDeviceTypeValid(bool valid)
{
    if (mDeviceTypeValid == valid)
        return;
    mDeviceTypeValid = valid;
    TransmitUBYTE(P::D_DEVICE_TYPE_VALID, valid);
}

void tKey::SetAudioSource(const sAudioSource &source)
{
    if (mSource.IsSameSource(source))
        return;
    mSource = sAudioSource{source.mSourceType, source.mSourceNumber, 0};
    PostRoute(mHandle, P::D_AUDIO_SOURCE, UBYTE(source.mSourceType), source.mSourceNumber);
}

void tKey::SetAudioTargetLeft(const sAudioTarget &target)
{
    if (SameTarget(mTargetLeft, target))
        return;
    mTargetLeft = target;
    PostRoute(mHandle, P::D_AUDIO_TARGET_LEFT, UBYTE(target.mTargetType), target.mTargetNumber);
}

void tKey::SetAudioTargetRight(const sAudioTarget &target)
{
    if (SameTarget(mTargetRight, target))
        return;
    mTargetRight = target;
    PostRoute(mHandle, P::D_AUDIO_TARGET_RIGHT, UBYTE(target.mTargetType), target.mTargetNumber);
}

void tKey::UnassignAllChannels()
{
    SetAudioSource(NO_AUDIO_SOURCE);
    SetAudioTargetLeft(NO_KEY_TARGET);
    SetAudioTargetRight(NO_KEY_TARGET);
}

void tKey::Reset()
{
    mInitId[0] = '\0';
    TransmitString(P::D_INIT_ID, "");
    UpdateConnected(false);
    SetDeviceType(SENNHEISER_MC_DEVICE_TYPE_UNKNOWN);
    SetDeviceTypeValid(true);
    ResetKeyStateOnly();
}

void tKey::ResetKeyStateOnly()
{
    mInitId[0] = '\0';
    mConnected = false;
    mDeviceType = SENNHEISER_MC_DEVICE_TYPE_UNKNOWN;
    mDeviceTypeValid = true;
    mState = sSennheiserMediaControlDeviceStateData();
    mCyclic = sSennheiserMediaControlDeviceCyclicData();
    std::fill(std::begin(mClip), std::end(mClip), false);
    mSource = NO_AUDIO_SOURCE;
    mTargetLeft = NO_KEY_TARGET;
    mTargetRight = NO_KEY_TARGET;
}

bool tKey::IsMutedWithNoTargetSet() const
{
    return mSource.mSourceType == SOURCE_MUTED_CHANNEL && mTargetLeft.mTargetType == INVALID_TARGET &&
           mTargetRight.mTargetType == INVALID_TARGET;
}

void tKey::FillFrom(const cSennheiserMediaControlDevice &device)
{
    const std::string kept = cSennheiserMediaControlManager::InitId(device.GetInitId());
    memcpy(mInitId, kept.c_str(), kept.size() + 1);
    mConnected = false;
    mDeviceType = SENNHEISER_MC_DEVICE_TYPE_UNKNOWN;
    mDeviceTypeValid = true;
    mSource = device.GetAudioSource();
    mTargetLeft = device.GetAudioTargetLeft();
    mTargetRight = device.GetAudioTargetRight();
}

// ---------------------------------------------------------------------------
// Life

cSennheiserMediaControlManager::cSennheiserMediaControlManager(cNonVolatileStorageManager &storage)
    : QObject(nullptr), tSennheiserMediaControlRegistry(P::MANAGER_NAME, P::MANAGER_PARAMETERS, P::M_DEVICES_REGISTERED)
{
    setObjectName(P::MANAGER_NAME);
    qRegisterMetaType<sAudioSource>("sAudioSource");
    qRegisterMetaType<sAudioTarget>("sAudioTarget");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");
    OpenStore(storage, 1, SENTINEL_BEGINNING, SENTINEL_END);
    for (int slot = 0; slot < P::NUMBER_OF_DEVICES; ++slot)
    {
        char name[48];
        snprintf(name, sizeof name, P::DEVICE_NAME_FORMAT, slot + 1);
        mDevices.push_back(MakeNetObject<cSennheiserMediaControlDevice>(name, storage, this));
    }
    for (int slot = 0; slot < P::NUMBER_OF_DEVICES; ++slot)
    {
        tKey &key = mKeys[slot];
        key.mSlotIndex = slot;
        key.mHandle = mDevices[size_t(slot)]->GetHandle();
        key.FillFrom(*mDevices[size_t(slot)]);
    }
    FileKeys();
}

cSennheiserMediaControlManager::~cSennheiserMediaControlManager()
{
    mDevices.clear();
}

std::string cSennheiserMediaControlManager::InitId(const std::string &text)
{
    const size_t length = std::min(strnlen(text.c_str(), text.size()), size_t(P::INIT_ID_LENGTH));
    return text.substr(0, length);
}

std::vector<int> cSennheiserMediaControlManager::RegisteredSlots() const
{
    QMutexLocker lock(&mKeyLock);
    std::vector<int> registered;
    for (const tKey *key : mRegisteredKeys)
        registered.push_back(key->mSlotIndex);
    return registered;
}

// ---------------------------------------------------------------------------
// Requests of the slots and of the audio core

void cSennheiserMediaControlManager::RequestDeviceStateUpdate(const std::string &id)
{
    emit RequestDeviceStateUpdateSignal(QString::fromUtf8(id.c_str()));
}

void cSennheiserMediaControlManager::RequestDeviceSetMute(const std::string &id, UBYTE mute)
{
    emit DeviceSetMuteRequestSignal(QString::fromUtf8(id.c_str()), mute);
}

void cSennheiserMediaControlManager::RequestDeviceSetGain(const std::string &id, SBYTE step)
{
    emit DeviceSetGainRequestSignal(QString::fromUtf8(id.c_str()), step);
}

void cSennheiserMediaControlManager::RemoveAllDevices()
{
    emit RemoveAllDevicesRequestedSignal();
}

void cSennheiserMediaControlManager::SetSuppressSennheiserUpdates(bool suppress, bool flag)
{
    if (IsSystemEnabled())
        emit SuppressUpdates(suppress, flag);
}

// ---------------------------------------------------------------------------
// Flags

void cSennheiserMediaControlManager::UpdateDeviceCapacity()
{
    mCapacityFullSent = mFreeKeys.empty();
    PostToSelf(P::M_CAPACITY_FULL, mCapacityFullSent);
}

void cSennheiserMediaControlManager::SendOnAvailableDeviceList(const std::string &text)
{
    PostToHandle(GetHandle(), P::M_DEVICE_TYPES, UWORD(text.size() + 1),
                 [&](cJTNetMessage &m) { m.SetDataBufferString(text.c_str(), 0); });
}
