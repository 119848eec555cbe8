// The stack's reports and the registry operations that the worker thread
// runs: everything that walks or changes the key lists, each under the key
// lock. Signals to the worker are queued, so none of this waits on the
// stack while holding the lock.
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlDevice.h"

#include <QMutexLocker>

#include <algorithm>

namespace SennheiserMediaControlManagerRegistryDetail
{
namespace P = SennheiserMediaControlProtocol;

QString Text(const std::string &id)
{
    return QString::fromUtf8(id.c_str());
}

// Stack reports and the operations that take a QString both pass their ids through InitId here, so
// FindKey compares ids in one form.
std::string Id(const QString &id)
{
    return cSennheiserMediaControlManager::InitId(id.toUtf8().toStdString());
}

// A meter from a reading: peak and hold as their low bytes, clip from a
// hold of 100 and over. Posted when either changed or everything is asked.
void CyclicMeter(const cSennheiserMediaControlManager::sSennheiserMediaControlDeviceKey &key, UWORD parameter,
                 std::uint32_t peak, std::uint32_t hold, std::uint32_t oldPeak, std::uint32_t oldHold, bool sendAll,
                 bool &clip)
{
    // An unchanged reading leaves `clip` as it was, so the caller's stored clip state holds until
    // the next change.
    if (!sendAll && peak == oldPeak && hold == oldHold)
        return;
    // Clip is tested on the full hold value, not on the byte that is sent: a hold of 300 goes out
    // as 44 but still sets clip. 99 does not set it, 100 does.
    clip = hold >= 100;
    key.TransmitMeter(parameter, UBYTE(peak), UBYTE(hold), clip);
}
} // namespace SennheiserMediaControlManagerRegistryDetail

using namespace SennheiserMediaControlManagerRegistryDetail;
using tKey = cSennheiserMediaControlManager::sSennheiserMediaControlDeviceKey;

// ---------------------------------------------------------------------------
// Reports of the stack

void cSennheiserMediaControlManager::HandleStatusMessageUpdate(std::string, std::string) {}

// The lock spans both the lookup and the update, because the key could otherwise be freed and
// given to another device in between. A report for an unknown id is ignored.
void cSennheiserMediaControlManager::HandleDeviceConnectionStateUpdate(std::string initId, bool connected)
{
    QMutexLocker lock(&mKeyLock);
    if (tKey *key = FindKey(Id(Text(initId))))
        key->UpdateConnected(connected);
}

void cSennheiserMediaControlManager::HandleStateDataUpdate(std::string initId,
                                                           sSennheiserMediaControlDeviceStateData state, bool sendAll)
{
    // DeviceStateUpdate takes the key lock itself, so none is taken here.
    DeviceStateUpdate(Id(Text(initId)), state, sendAll);
}

void cSennheiserMediaControlManager::HandleCyclicDataUpdate(std::string initId,
                                                            sSennheiserMediaControlDeviceCyclicData cyclic,
                                                            bool sendAll)
{
    DeviceCyclicUpdate(Id(Text(initId)), cyclic, sendAll);
}

void cSennheiserMediaControlManager::HandleDeviceAssignedUpdate(std::string initId, eSennheiserMCDeviceType type,
                                                                bool connected, bool assigned)
{
    RegisterNewDevice(Id(Text(initId)), type, connected, assigned);
}

void cSennheiserMediaControlManager::HandleDeviceTypeValidUpdate(std::string initId, bool valid)
{
    QMutexLocker lock(&mKeyLock);
    if (tKey *key = FindKey(Id(Text(initId))))
        key->SetDeviceTypeValid(valid);
}

void cSennheiserMediaControlManager::HandleDeviceRemovedUpdate(std::string id, bool)
{
    // The report's second argument is ignored; the key is freed whichever value it has.
    ResetRemovedDevice(Id(Text(id)));
}

void cSennheiserMediaControlManager::HandleManagerConnectionStateUpdate(bool open)
{
    // The state is posted and not stored, since this does not run on the dispatch thread.
    // EntrypointMessage compares it with the stored one and informs listeners on a change. The
    // library list is asked for on closing as well as on opening.
    PostToSelf(P::M_INTERFACE_CONNECTED, open);
    emit AvailableDeviceLibraryListRequestedSignal();
}

// ---------------------------------------------------------------------------
// Registering and releasing

void cSennheiserMediaControlManager::RegisterNewDevice(const std::string &id, eSennheiserMCDeviceType type,
                                                       bool connected, bool assigned)
{
    // Finds a key in three steps: the one that already has this id, then a free one, then a
    // registered one whose device is unconnected, muted and without a target. If all three fail,
    // the report is dropped. Reports without an assignment or an id never take a key.
    if (!assigned || id.empty())
        return;
    QMutexLocker lock(&mKeyLock);
    tKey *key = FindKey(id);
    if (key != nullptr)
    {
        // A known device keeps its key without a Reset, so a device that reconnects does not lose
        // what the key holds. The list of registered keys is unchanged, hence no
        // UpdateDevicesRegistered.
        key->SetDeviceInitId(id);
        key->SetDeviceType(type);
        key->UpdateConnected(connected);
        RequestDeviceStateUpdate(id);
        UpdateDeviceCapacity();
        return;
    }
    if (!mFreeKeys.empty())
    {
        // Keys are taken from the back, so the one freed last is used first. Reset goes before the
        // new values, so that they are not laid over the earlier device's.
        key = mFreeKeys.back();
        mFreeKeys.pop_back();
        key->Reset();
        key->SetDeviceInitId(id);
        key->SetDeviceType(type);
        key->UpdateConnected(connected);
        mRegisteredKeys.push_back(key);
        UpdateDevicesRegistered();
        UpdateDeviceCapacity();
        RequestDeviceStateUpdate(id);
        return;
    }
    // Takes the first match in order of registration. Both conditions are needed: a connected
    // device or one with a target must not lose its key to a newcomer.
    const auto reusable = std::find_if(mRegisteredKeys.begin(), mRegisteredKeys.end(),
                                       [](const tKey *k) { return !k->mConnected && k->IsMutedWithNoTargetSet(); });
    if (reusable == mRegisteredKeys.end())
        return;
    key = *reusable;
    // The key changes its device but stays in mRegisteredKeys, so the number of registered keys is
    // the same as before.
    key->Reset();
    key->SetDeviceInitId(id);
    key->SetDeviceType(type);
    key->UpdateConnected(connected);
    RequestDeviceStateUpdate(id);
    UpdateDeviceCapacity();
}

void cSennheiserMediaControlManager::ResetRemovedDevice(const std::string &id)
{
    // Goes through the whole list and frees every key that matches, not just the first.
    QMutexLocker lock(&mKeyLock);
    for (auto it = mRegisteredKeys.begin(); it != mRegisteredKeys.end();)
    {
        if (!(*it)->Matches(id))
        {
            ++it;
            continue;
        }
        (*it)->Reset();
        // The pointer is saved in mFreeKeys before erase makes the iterator invalid. erase returns
        // the next element, which is why the iterator is advanced only for keys that do not match.
        mFreeKeys.push_back(*it);
        it = mRegisteredKeys.erase(it);
    }
    UpdateDevicesRegistered();
    // Capacity needs a new report only if it was last reported full, since a freed key can only
    // end that state.
    if (!mFreeKeys.empty() && mCapacityFullSent)
        UpdateDeviceCapacity();
}

// ---------------------------------------------------------------------------
// Records

void cSennheiserMediaControlManager::DeviceStateUpdate(const std::string &id,
                                                       const sSennheiserMediaControlDeviceStateData &state,
                                                       bool sendAll)
{
    // Compares the new record with the last one field by field and transmits just the differences;
    // sendAll transmits every field even when nothing changed. Lookup, comparison and storing
    // happen under one lock.
    QMutexLocker lock(&mKeyLock);
    tKey *key = FindKey(id);
    if (key == nullptr || (!sendAll && state == key->mState))
        return;
    // This is a reference into the key, not a copy. The new record must be stored after the last
    // comparison, or each field would compare equal to itself.
    const sSennheiserMediaControlDeviceStateData &old = key->mState;
    if (sendAll || state.mDeviceName != old.mDeviceName)
        key->TransmitString(P::D_DEVICE_NAME, state.mDeviceName.c_str());
    // Compared in the form in which it is sent, so a difference that the conversion drops causes
    // no transmission.
    if (sendAll || ULONG(state.mFrequency) != ULONG(old.mFrequency))
        key->TransmitULONG(P::D_FREQUENCY, ULONG(state.mFrequency));
    if (sendAll || state.mMute != old.mMute)
        key->TransmitUBYTE(P::D_MUTE, state.mMute ? 1 : 0);
    if (sendAll || state.mAfOut != old.mAfOut)
        key->TransmitSBYTE(P::D_GAIN, SBYTE(state.mAfOut));
    if (sendAll || state.mStereoMode != old.mStereoMode)
        key->TransmitUBYTE(P::D_STEREO_MODE, state.mStereoMode ? 1 : 0);
    key->mState = state;
}

void cSennheiserMediaControlManager::DeviceCyclicUpdate(const std::string &id,
                                                        const sSennheiserMediaControlDeviceCyclicData &cyclic,
                                                        bool sendAll)
{
    QMutexLocker lock(&mKeyLock);
    tKey *key = FindKey(id);
    if (key == nullptr || (!sendAll && cyclic == key->mCyclic))
        return;
    const sSennheiserMediaControlDeviceCyclicData &old = key->mCyclic;
    if (sendAll || cyclic.mRfLevel != old.mRfLevel)
        key->TransmitUBYTE(P::D_RF_LEVEL, UBYTE(cyclic.mRfLevel));
    // A status of -1 goes out as 255, since the byte has no sign; other values are sent as their
    // low byte.
    if (sendAll || cyclic.mBatteryStatus != old.mBatteryStatus)
        key->TransmitUBYTE(P::D_BATTERY, cyclic.mBatteryStatus == -1 ? UBYTE(255) : UBYTE(cyclic.mBatteryStatus));
    // The clip states are kept per meter: index 0 for the source, 1 for the left target, 2 for the
    // right.
    CyclicMeter(*key, P::D_SOURCE_METER, cyclic.mAudioPeak, cyclic.mAudioPeakHold, old.mAudioPeak,
                old.mAudioPeakHold, sendAll, key->mClip[0]);
    CyclicMeter(*key, P::D_TARGET_LEFT_METER, cyclic.mAfPeak1, cyclic.mAfPeakHold1, old.mAfPeak1, old.mAfPeakHold1,
                sendAll, key->mClip[1]);
    CyclicMeter(*key, P::D_TARGET_RIGHT_METER, cyclic.mAfPeak2, cyclic.mAfPeakHold2, old.mAfPeak2, old.mAfPeakHold2,
                sendAll, key->mClip[2]);
    key->mCyclic = cyclic;
}

// ---------------------------------------------------------------------------
// Registry operations (worker thread)

void cSennheiserMediaControlManager::InitialiseNewDevices()
{
    // The ids are copied under the lock and the signals emitted after its release, so no receiver
    // runs while the lock is held and the list cannot change under the loop.
    std::vector<std::string> ids;
    {
        QMutexLocker lock(&mKeyLock);
        for (const tKey *key : mRegisteredKeys)
            ids.emplace_back(key->mInitId);
    }
    for (const std::string &id : ids)
        emit AddNewDeviceRequestedSignal(Text(id));
}

void cSennheiserMediaControlManager::ResetDeviceKeys()
{
    QMutexLocker lock(&mKeyLock);
    // The keys move to mFreeKeys in their registered order and the list is cleared after the loop,
    // not during it, because the loop runs over that list.
    for (tKey *key : mRegisteredKeys)
    {
        key->ResetKeyStateOnly();
        mFreeKeys.push_back(key);
    }
    mRegisteredKeys.clear();
    UpdateDevicesRegistered();
    if (!mFreeKeys.empty() && mCapacityFullSent)
        UpdateDeviceCapacity();
}

void cSennheiserMediaControlManager::ReInitDeviceKeys()
{
    // Rebuilds the key list from the slots. The lock is taken only for the middle part, since
    // ResetDeviceKeys before it and InitialiseNewDevices after it each lock for themselves.
    ResetDeviceKeys();
    {
        QMutexLocker lock(&mKeyLock);
        for (int slot = 0; slot < P::NUMBER_OF_DEVICES && !mFreeKeys.empty(); ++slot)
        {
            const cSennheiserMediaControlDevice &device = *mDevices[size_t(slot)];
            if (!device.IsDeviceInitialisedWithAssignments())
                continue;
            // The slot's own key, so that the device comes back where it was.
            auto own = std::find_if(mFreeKeys.begin(), mFreeKeys.end(),
                                    [slot](const tKey *k) { return k->mSlotIndex == slot; });
            // The slot's own key can be gone if an earlier slot had to take it as a substitute.
            // The last free key then serves; it exists because the loop condition requires a
            // non-empty list.
            if (own == mFreeKeys.end())
                own = mFreeKeys.end() - 1;
            // The pointer is read out before the erase, which makes `own` invalid.
            tKey *key = *own;
            mFreeKeys.erase(own);
            // A substitute key still carries another slot's index and handle, so both are set to
            // this slot's. For the slot's own key the index stays the same.
            key->mSlotIndex = slot;
            key->mHandle = device.GetHandle();
            key->FillFrom(device);
            mRegisteredKeys.push_back(key);
            UpdateDevicesRegistered();
            UpdateDeviceCapacity();
            RequestDeviceStateUpdate(key->mInitId);
        }
    }
    InitialiseNewDevices();
}

void cSennheiserMediaControlManager::SetAudioSource(const QString &id, const sAudioSource &source)
{
    QMutexLocker lock(&mKeyLock);
    // An id without a key is ignored, so a route set before the device is registered has no
    // effect. The two target setters behave alike.
    if (tKey *key = FindKey(Id(id)))
        key->SetAudioSource(source);
}

void cSennheiserMediaControlManager::SetAudioTargetLeft(const QString &id, const sAudioTarget &target)
{
    QMutexLocker lock(&mKeyLock);
    if (tKey *key = FindKey(Id(id)))
        key->SetAudioTargetLeft(target);
}

void cSennheiserMediaControlManager::SetAudioTargetRight(const QString &id, const sAudioTarget &target)
{
    QMutexLocker lock(&mKeyLock);
    if (tKey *key = FindKey(Id(id)))
        key->SetAudioTargetRight(target);
}

// Only requests the removals; the keys stay registered until a removal report brings
// ResetRemovedDevice to free them. The ids are collected first so that the signals go out without
// the lock.
void cSennheiserMediaControlManager::ClearAllUnconnectedAndMutedDevices()
{
    std::vector<std::string> ids;
    {
        QMutexLocker lock(&mKeyLock);
        for (const tKey *key : mRegisteredKeys)
            if (!key->mConnected && key->IsMutedWithNoTargetSet())
                ids.emplace_back(key->mInitId);
    }
    for (const std::string &id : ids)
        emit RemoveDeviceRequestedSignal(Text(id));
}

void cSennheiserMediaControlManager::UnassignAllUnconnectedChannels()
{
    QMutexLocker lock(&mKeyLock);
    for (tKey *key : mRegisteredKeys)
        if (!key->mConnected)
            key->UnassignAllChannels();
}

// Treats connected and unconnected devices alike. UpdateSennheiserMediaControlEnabled calls this
// from the dispatch thread too, so the lock guards against the worker thread.
void cSennheiserMediaControlManager::UnassignAllChannels()
{
    QMutexLocker lock(&mKeyLock);
    for (tKey *key : mRegisteredKeys)
        key->UnassignAllChannels();
}
