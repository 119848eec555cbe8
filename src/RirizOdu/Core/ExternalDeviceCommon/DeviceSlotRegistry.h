// What the rack's libraries of networked devices have in common: a fixed
// row of slot objects, one key per slot that ties the slot to a device, the
// key lists under their lock, the store region that keeps the library's
// switch between its sentinels, and the flag that tells whether any device
// is registered. A library's key derives from sDeviceSlotKey and answers
// Matches(id) and IsNamed().
//
// Threads: the key lists and the flag as sent are touched only under the
// key lock; the flag as received belongs to the dispatch thread. Values
// reach the slots and the manager only as posted messages.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <QRecursiveMutex>

#include <cstring>
#include <string>
#include <vector>

namespace DeviceSlotPost
{
// One value to a slot object (or a manager), through the router's buffer:
// the object's handle both ways on connection 0.
template <typename tFill> void PostToHandle(UWORD handle, UWORD parameter, UWORD length, const tFill &fill)
{
    cJTNetMessage message(length);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = handle;
    message.mSource = handle;
    message.mMethod = parameter;
    message.SetLength(length);
    fill(message);
    SyscallSendMessage(message);
}

inline void PostFlag(UWORD handle, UWORD parameter, bool value)
{
    PostToHandle(handle, parameter, 1, [&](cJTNetMessage &m) { m.SetDataBufferUBYTE(value, 0); });
}
} // namespace DeviceSlotPost

// The part of a slot key every library has: its slot, the slot object's
// handle, whether the device is connected, and the values it posts to the
// slot object.
struct sDeviceSlotKey
{
    int mSlotIndex = 0;
    UWORD mHandle = INVALID_HANDLE;
    bool mConnected = false;

    void TransmitString(UWORD parameter, const char *text) const
    {
        DeviceSlotPost::PostToHandle(mHandle, parameter, UWORD(strlen(text) + 1),
                                     [&](cJTNetMessage &m) { m.SetDataBufferString(text, 0); });
    }
    void TransmitUBYTE(UWORD parameter, UBYTE value) const
    {
        DeviceSlotPost::PostToHandle(mHandle, parameter, 1, [&](cJTNetMessage &m) { m.SetDataBufferUBYTE(value, 0); });
    }
    void TransmitSBYTE(UWORD parameter, SBYTE value) const { TransmitUBYTE(parameter, UBYTE(value)); }
    void TransmitUWORD(UWORD parameter, UWORD value) const
    {
        DeviceSlotPost::PostToHandle(mHandle, parameter, 2, [&](cJTNetMessage &m) { m.SetDataBufferUWORD(value, 0); });
    }
    void TransmitSWORD(UWORD parameter, SWORD value) const { TransmitUWORD(parameter, UWORD(value)); }
    void TransmitULONG(UWORD parameter, ULONG value) const
    {
        DeviceSlotPost::PostToHandle(mHandle, parameter, 4, [&](cJTNetMessage &m) { m.SetDataBufferULONG(value, 0); });
    }
    void TransmitSLONG(UWORD parameter, SLONG value) const { TransmitULONG(parameter, ULONG(value)); }

protected:
    // Keeps `connected` and tells the slot on `parameter` when it changed.
    void ChangeConnected(UWORD parameter, bool connected)
    {
        if (mConnected == connected)
            return;
        mConnected = connected;
        TransmitUBYTE(parameter, connected);
    }
};

template <typename tKey, typename tDevice, int tCount> class tDeviceSlotRegistry : public cNetObject
{
public:
    tDevice *GetDevice(int slot) const // slot 0 to tCount - 1, else null
    {
        return slot >= 0 && slot < int(mDevices.size()) ? mDevices[size_t(slot)].get() : nullptr;
    }

protected:
    // `registeredParameter` is the manager's parameter that tells whether
    // any device is registered.
    tDeviceSlotRegistry(const char *name, UWORD parameters, UWORD registeredParameter)
        : cNetObject(name, parameters), mRegisteredParameter(registeredParameter)
    {
    }

    // The library's store region of `bytes` bytes between its sentinels.
    // One the sentinels do not vouch for starts with the switch (byte 0)
    // off; a switch out of range is taken as on.
    void OpenStore(cNonVolatileStorageManager &storage, int bytes, UWORD begin, UWORD end)
    {
        mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
        mStoredFlags = AllocateStorageRegion<UBYTE>(storage, bytes);
        mEndSentinel = AllocateStorageRegion<UWORD>(storage);
        if (!storage.AreSentinelsCorrect(mBeginSentinel, begin, mEndSentinel, end, GetName()))
        {
            mStoredFlags[0] = 0;
            *mBeginSentinel = begin;
            *mEndSentinel = end;
        }
        else if (mStoredFlags[0] > 1)
            mStoredFlags[0] = 1;
    }

    // Puts every key on the registered or the free list, by whether it
    // names a device; the flag starts as the store leaves it.
    void FileKeys()
    {
        for (tKey &key : mKeys)
            (key.IsNamed() ? mRegisteredKeys : mFreeKeys).push_back(&key);
        mDevicesRegisteredSent = !mRegisteredKeys.empty();
        mDevicesRegisteredReceived = mDevicesRegisteredSent;
    }

    tKey *FindKey(const std::string &id) const // key lock held
    {
        for (tKey *key : mRegisteredKeys)
            if (key->Matches(id))
                return key;
        return nullptr;
    }

    void PostToSelf(UWORD parameter, bool value) const { DeviceSlotPost::PostFlag(GetHandle(), parameter, value); }

    // Tells the manager whether any device is registered, when that
    // changed. Key lock held.
    void UpdateDevicesRegistered()
    {
        const bool registered = !mRegisteredKeys.empty();
        if (registered == mDevicesRegisteredSent)
            return;
        mDevicesRegisteredSent = registered;
        PostToSelf(mRegisteredParameter, registered);
    }

    const UWORD mRegisteredParameter;

    UWORD *mBeginSentinel = nullptr;
    UBYTE *mStoredFlags = nullptr; // byte 0: the library's switch
    UWORD *mEndSentinel = nullptr;
    std::vector<tNetObjectPtr<tDevice>> mDevices;

    mutable QRecursiveMutex mKeyLock;
    tKey mKeys[tCount];
    std::vector<tKey *> mRegisteredKeys;     // guarded by mKeyLock
    std::vector<tKey *> mFreeKeys;           // guarded by mKeyLock
    bool mDevicesRegisteredSent = false;     // guarded by mKeyLock
    bool mDevicesRegisteredReceived = false; // dispatch thread: the copy last received
};
