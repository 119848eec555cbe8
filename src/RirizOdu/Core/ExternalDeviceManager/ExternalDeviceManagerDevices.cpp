// The device API that the device stack calls from its threads, and the
// library operations that the worker thread runs: everything that walks
// or changes the key lists, each under the key lock.
#include "RirizOdu/Core/ExternalDeviceManager/ExternalDeviceManager.h"

#include "JTNet/Core/Trace.h"

#include <QMutexLocker>

#include <algorithm>

namespace ExternalDeviceManagerDevicesDetail
{
namespace P = ExternalDeviceProtocol;

// Discover() asks this before it looks at the key lists, so a category outside these three
// families takes no slot, even when it comes from a stored status.
bool IsDiscoverableFamily(ULONG category)
{
    return category == P::CATEGORY_ULXD || category == P::CATEGORY_QLXD || category == P::CATEGORY_AD;
}

// Channels the caller names come from devices over the network.
bool IsChannel(UBYTE channel, const char *what)
{
    // The update methods add the channel to the first parameter number of a block, as in D_GAIN +
    // channel. Channel 3 is the last of its block; a 4 would write to a parameter that belongs to
    // something else.
    if (channel < P::NUMBER_OF_CHANNELS)
        return true;
    ERR_TRACE("%s for channel %d ignored: devices have channels 0 to 3", what, int(channel));
    return false;
}
} // namespace ExternalDeviceManagerDevicesDetail

using namespace ExternalDeviceManagerDevicesDetail;

bool cExternalDeviceManager::DeviceDiscovered(const QString &name, ULONG category, bool connected, bool force)
{
    QMutexLocker lock(&mKeyLock);
    return Discover(NodeName(name), category, connected, force);
}

// Empties the node name shown by the slot, then clears the key. Reset() leaves mNodeName alone, so
// the caller must follow up: Discover() writes the new device's name over it, and the clearing
// operation blanks it before the key goes to the free list.
void cExternalDeviceManager::ReleaseKeyForReuse(sDeviceKey &key)
{
    key.TransmitString(P::D_NODE_NAME, "");
    key.Reset();
}

// Finds or makes the key for a name, and returns true when the name is registered afterwards. A
// known name keeps its key; a new one takes a free key, or failing that the key of a device that
// is unconnected and muted. It returns false for a foreign family or when no key can be had. The
// force argument only decides whether a full library is reported for an unconnected device.
bool cExternalDeviceManager::Discover(const std::string &name, ULONG category, bool connected, bool force)
{
    if (!IsDiscoverableFamily(category))
        return false;
    if (sDeviceKey *key = FindKey(name))
    {
        // A sighting can only raise the connection of a known device: connected == false leaves it
        // as it is. Going offline is reported through DeviceConnectionUpdated() or a full status.
        key->UpdateDeviceCategory(DevCategory_t(category));
        if (connected)
            key->UpdateConnected(true);
        return true;
    }
    sDeviceKey *key = nullptr;
    if (!mFreeKeys.empty())
    {
        key = mFreeKeys.back();
        mFreeKeys.pop_back();
        mRegisteredKeys.push_back(key);
    }
    else
    {
        // The first match in list order gives up its place. With 50 keys registered and only the
        // seventh unconnected and muted, the seventh is taken over. It is already in
        // mRegisteredKeys, so unlike a free key it must not be pushed again.
        const auto reusable = std::find_if(mRegisteredKeys.begin(), mRegisteredKeys.end(),
                                           [](const sDeviceKey *k) { return !k->mConnected && k->IsMuted(); });
        if (reusable == mRegisteredKeys.end())
        {
            // RestoreDevice() passes false for both, so a recall that finds no room does not raise
            // the capacity flag; it traces the failure itself.
            if (connected || force)
                CapacityExceeded();
            return false;
        }
        key = *reusable;
        ReleaseKeyForReuse(*key);
    }
    // The name must be in the key before the next line, which sends the key's own copy to the
    // slot.
    key->SetNodeName(name);
    key->TransmitString(P::D_NODE_NAME, key->mNodeName);
    key->UpdateDeviceCategory(DevCategory_t(category));
    key->UpdateConnected(false);
    if (connected)
        key->UpdateConnected(true);
    // Called for each new registration, even one that used the last free key. The library counts
    // as exceeded only once a device finds no key at all.
    UpdateDevicesRegistered();
    SlotAvailable();
    return true;
}

// An unknown device is added here only if it has just connected and a free key exists. The check
// on mFreeKeys keeps Discover() away from its other branch, so a mere connection change neither
// takes over the key of another device nor reports the library full.
void cExternalDeviceManager::DeviceConnectionUpdated(const QString &name, bool connected, ULONG category)
{
    QMutexLocker lock(&mKeyLock);
    const std::string nodeName = NodeName(name);
    if (sDeviceKey *key = FindKey(nodeName))
        key->UpdateConnected(connected);
    else if (connected && !mFreeKeys.empty())
        Discover(nodeName, category, true, false);
}

// Registers a device that has just sent a value, hence connected is true. It takes the key lock
// itself, so the caller must have let go of it.
void cExternalDeviceManager::AttemptToAddDeviceAndForceFullUpdate(const std::string &name, ULONG category)
{
    bool registered;
    {
        QMutexLocker lock(&mKeyLock);
        registered = Discover(name, category, true, false);
    }
    // Emitted after the inner block has released the lock, since the request leads to the device
    // stack, which must not be called with the lock held.
    if (registered)
        emit RequestingFullStatusUpdate(QString::fromUtf8(name.c_str()));
}

// The value itself is dropped when the name is unknown: a gain for a new device registers it, and
// the full status requested then brings the gain with the rest. While the library has no room,
// each further value tries the registration again.
template <typename tSend> void cExternalDeviceManager::SendToKey(const QString &name, ULONG category, const tSend &send)
{
    const std::string nodeName = NodeName(name);
    {
        QMutexLocker lock(&mKeyLock);
        if (sDeviceKey *key = FindKey(nodeName))
        {
            // Runs under the lock, so the callable must stay short and must not call back into a
            // method that locks.
            send(*key);
            return;
        }
    }
    // Between the two locked sections another thread may register the same name. Discover() then
    // simply finds the key, and the full status is still requested.
    AttemptToAddDeviceAndForceFullUpdate(nodeName, category);
}

// Unlike the single values, a full status does not register its device: the name must have a key
// by now, otherwise the report is ignored. The model is taken by value because a missing channel
// count is filled in below.
void cExternalDeviceManager::DeviceFullStatusUpdate(const QString &name, bool connected, tDataModel model)
{
    QMutexLocker lock(&mKeyLock);
    sDeviceKey *key = FindKey(NodeName(name));
    if (key == nullptr)
        return;
    key->UpdateDeviceCategory(model.mCategory);
    key->UpdateConnected(connected);
    if (model.mChannelCount == 0)
        model.mChannelCount = DefaultChannelCount(model.mCategory);
    key->UpdateChannelCount(model.mChannelCount);
    key->UpdateQuadversityMode(model.mQuadversityMode);
    key->TransmitString(P::D_MODEL_NAME, model.mModelName.c_str());
    key->TransmitString(P::D_DEVICE_NAME, model.mDeviceName.c_str());
    // All four channels are sent whatever the channel count, so a slot taken over from a
    // four-channel device also gets new values for the channels that a two-channel successor
    // lacks. Each block of channel parameters must be consecutive for base + c to work.
    for (UWORD c = 0; c < P::NUMBER_OF_CHANNELS; ++c)
    {
        key->TransmitString(UWORD(P::D_CHANNEL_NAME + c), model.mChannelName[c].c_str());
        key->TransmitUBYTE(UWORD(P::D_BATTERY_BARS + c), model.mBatteryBars[c]);
        key->TransmitUBYTE(UWORD(P::D_BATTERY_TYPE + c), model.mBatteryType[c]);
        key->TransmitUWORD(UWORD(P::D_BATTERY_MINUTES + c), model.mBatteryMins[c]);
        key->TransmitUBYTE(UWORD(P::D_POWER_SOURCE + c), model.mPowerSource[c]);
        // One RF level per channel: the first antenna's.
        key->TransmitSWORD(UWORD(P::D_RF_LEVEL + c), model.mRFLevel[c][0]);
        key->TransmitULONG(UWORD(P::D_FREQUENCY + c), model.mFrequency[c]);
        key->TransmitSLONG(UWORD(P::D_RMS_LEVEL + c), model.mRMSAudioLevel[c]);
        key->TransmitSLONG(UWORD(P::D_PEAK_LEVEL + c), model.mPeakAudioLevel[c]);
        key->TransmitSBYTE(UWORD(P::D_GAIN + c), model.mGain[c]);
        key->TransmitUBYTE(UWORD(P::D_MUTE + c), model.mMute[c]);
    }
}

void cExternalDeviceManager::DeviceModelNameUpdated(const QString &name, ULONG category, const std::string &text)
{
    // The lambda may capture by reference because SendToKey() runs it before returning and does
    // not store it. The same holds for the updates below.
    SendToKey(name, category, [&](sDeviceKey &key) { key.TransmitString(P::D_MODEL_NAME, text.c_str()); });
}

void cExternalDeviceManager::DeviceNameUpdated(const QString &name, ULONG category, const std::string &text)
{
    SendToKey(name, category, [&](sDeviceKey &key) { key.TransmitString(P::D_DEVICE_NAME, text.c_str()); });
}

// The parameter is sent as given, without a channel check, so for a channel's text the caller must
// already have added the channel to the base number.
void cExternalDeviceManager::DeviceStringUpdated(const QString &name, ULONG category, UWORD parameter,
                                                 const std::string &text)
{
    SendToKey(name, category, [&](sDeviceKey &key) { key.TransmitString(parameter, text.c_str()); });
}

void cExternalDeviceManager::ChannelCountUpdated(const QString &name, ULONG category, UBYTE count)
{
    // Count and quadversity mode go through the key's own update methods, not a plain Transmit
    // call, because the key keeps a copy of both.
    SendToKey(name, category, [&](sDeviceKey &key) { key.UpdateChannelCount(count); });
}

void cExternalDeviceManager::QuadversityModeUpdated(const QString &name, ULONG category, UBYTE mode)
{
    SendToKey(name, category, [&](sDeviceKey &key) { key.UpdateQuadversityMode(mode); });
}

void cExternalDeviceManager::DeviceChannelNameUpdated(const QString &name, ULONG category, const std::string &text,
                                                      UBYTE channel)
{
    // Checked before SendToKey(), so a report with a bad channel neither registers a device nor
    // requests a status. Channel 2 is sent as D_CHANNEL_NAME + 2.
    if (IsChannel(channel, "Channel name"))
        SendToKey(name, category,
                  [&](sDeviceKey &key) { key.TransmitString(UWORD(P::D_CHANNEL_NAME + channel), text.c_str()); });
}

void cExternalDeviceManager::DeviceBatteryBarsUpdated(const QString &name, ULONG category, UBYTE bars, UBYTE channel)
{
    if (IsChannel(channel, "Battery bars"))
        SendToKey(name, category, [&](sDeviceKey &key) { key.TransmitUBYTE(UWORD(P::D_BATTERY_BARS + channel), bars); });
}

void cExternalDeviceManager::DeviceRFLevelUpdated(const QString &name, ULONG category, SWORD level, UBYTE channel)
{
    // The integer width must agree with the one DeviceFullStatusUpdate() uses for the same
    // parameter, since both write the same slot value.
    if (IsChannel(channel, "RF level"))
        SendToKey(name, category, [&](sDeviceKey &key) { key.TransmitSWORD(UWORD(P::D_RF_LEVEL + channel), level); });
}

void cExternalDeviceManager::DeviceRMSAudioLevelUpdated(const QString &name, ULONG category, SLONG level,
                                                        UBYTE channel)
{
    if (IsChannel(channel, "RMS level"))
        SendToKey(name, category, [&](sDeviceKey &key) { key.TransmitSLONG(UWORD(P::D_RMS_LEVEL + channel), level); });
}

void cExternalDeviceManager::DevicePeakAudioLevelUpdated(const QString &name, ULONG category, SLONG level,
                                                         UBYTE channel)
{
    if (IsChannel(channel, "Peak level"))
        SendToKey(name, category, [&](sDeviceKey &key) { key.TransmitSLONG(UWORD(P::D_PEAK_LEVEL + channel), level); });
}

void cExternalDeviceManager::DeviceGainUpdated(const QString &name, ULONG category, SBYTE gain, UBYTE channel)
{
    // This is the gain the device reports. A user's change takes the opposite path, through
    // RequestDeviceSetGain().
    if (IsChannel(channel, "Gain"))
        SendToKey(name, category, [&](sDeviceKey &key) { key.TransmitSBYTE(UWORD(P::D_GAIN + channel), gain); });
}

void cExternalDeviceManager::DeviceMuteUpdated(const QString &name, ULONG category, UBYTE mute, UBYTE channel)
{
    if (IsChannel(channel, "Mute"))
        SendToKey(name, category, [&](sDeviceKey &key) { key.TransmitUBYTE(UWORD(P::D_MUTE + channel), mute); });
}

void cExternalDeviceManager::DeviceFreqUpdated(const QString &name, ULONG category, ULONG frequency, UBYTE channel)
{
    if (IsChannel(channel, "Frequency"))
        SendToKey(name, category,
                  [&](sDeviceKey &key) { key.TransmitULONG(UWORD(P::D_FREQUENCY + channel), frequency); });
}

void cExternalDeviceManager::DeviceBatteryTypeUpdated(const QString &name, ULONG category, UBYTE type, UBYTE channel)
{
    if (IsChannel(channel, "Battery type"))
        SendToKey(name, category, [&](sDeviceKey &key) { key.TransmitUBYTE(UWORD(P::D_BATTERY_TYPE + channel), type); });
}

void cExternalDeviceManager::DeviceBatteryMinsUpdated(const QString &name, ULONG category, UWORD minutes,
                                                      UBYTE channel)
{
    if (IsChannel(channel, "Battery minutes"))
        SendToKey(name, category,
                  [&](sDeviceKey &key) { key.TransmitUWORD(UWORD(P::D_BATTERY_MINUTES + channel), minutes); });
}

void cExternalDeviceManager::DevicePowerSourceUpdated(const QString &name, ULONG category, UBYTE source,
                                                      UBYTE channel)
{
    if (IsChannel(channel, "Power source"))
        SendToKey(name, category,
                  [&](sDeviceKey &key) { key.TransmitUBYTE(UWORD(P::D_POWER_SOURCE + channel), source); });
}

// ---------------------------------------------------------------------------
// Library operations

void cExternalDeviceManager::ClearingAllUnconnectedAndMutedDevices()
{
    // Splits the registered keys in one pass, keeping their order. With A connected, B unconnected
    // and muted, and C unconnected but not muted, A and C stay and B becomes free. Collecting into
    // a second list avoids erasing from the one being walked.
    QMutexLocker lock(&mKeyLock);
    std::vector<sDeviceKey *> kept;
    for (sDeviceKey *key : mRegisteredKeys)
    {
        if (key->mConnected || !key->IsMuted())
        {
            kept.push_back(key);
            continue;
        }
        ReleaseKeyForReuse(*key);
        // Reset() keeps the name, and a free key must not go on matching its former device.
        key->mNodeName[0] = '\0';
        mFreeKeys.push_back(key);
    }
    mRegisteredKeys.swap(kept);
    UpdateDevicesRegistered();
    // The free list may also hold keys from before this call, so room is announced even if nothing
    // was cleared now.
    if (!mFreeKeys.empty())
        SlotAvailable();
}

void cExternalDeviceManager::UnassigningAllUnconnectedChannels()
{
    QMutexLocker lock(&mKeyLock);
    // The devices stay registered and only lose their sources; giving up the keys is the work of
    // the clearing operation.
    for (sDeviceKey *key : mRegisteredKeys)
        if (!key->mConnected)
            key->UnassignAllChannels();
}

void cExternalDeviceManager::UnassigningAllChannels()
{
    QMutexLocker lock(&mKeyLock);
    for (sDeviceKey *key : mRegisteredKeys)
        key->UnassignAllChannels();
}

void cExternalDeviceManager::DeviceAudioSourceSet(const QString &name, sAudioSource source, UBYTE channel)
{
    if (!IsChannel(channel, "Audio source"))
        return;
    QMutexLocker lock(&mKeyLock);
    // An unknown name is ignored, where a restore would register it. NodeName() cuts the name just
    // as it was cut at registration, so longer names still match.
    if (sDeviceKey *key = FindKey(NodeName(name)))
        key->SetAudioSource(source, channel);
}

void cExternalDeviceManager::DeviceAllAudioSourceSet(const QString &name, UBYTE category, UBYTE channelCount,
                                                     UBYTE quadversityMode, sAudioSource s0, sAudioSource s1,
                                                     sAudioSource s2, sAudioSource s3)
{
    const sAudioSource sources[P::NUMBER_OF_CHANNELS] = {s0, s1, s2, s3};
    // No lock is taken here because RestoreDevice() takes it.
    RestoreDevice(NodeName(name), category, channelCount, quadversityMode, sources);
}

void cExternalDeviceManager::RestoreDevice(const std::string &name, UBYTE category, UBYTE channelCount,
                                           UBYTE quadversityMode,
                                           const sAudioSource (&sources)[ExternalDeviceProtocol::NUMBER_OF_CHANNELS])
{
    QMutexLocker lock(&mKeyLock);
    sDeviceKey *key = FindKey(name);
    if (key == nullptr)
    {
        // Registered as unconnected, since a stored entry says nothing about the device being on
        // the network. This also fails for a category that is not a discoverable family.
        if (!Discover(name, category, false, false))
        {
            ERR_TRACE("External device %s could not be registered", name.c_str());
            return;
        }
        key = FindKey(name);
        if (key == nullptr)
        {
            ERR_TRACE("External device %s: its audio sources could not be updated", name.c_str());
            return;
        }
    }
    // The stored count and mode serve only until the device speaks for itself. If the store says 2
    // channels and the connected device has reported 4, the 4 stays.
    if (key->mCategory == category && !key->mConnected)
    {
        key->UpdateChannelCount(channelCount);
        key->UpdateQuadversityMode(quadversityMode);
    }
    // The sources are the user's assignment, not the device's state, so they are applied whether
    // or not it is connected.
    for (int c = 0; c < P::NUMBER_OF_CHANNELS; ++c)
        key->SetAudioSource(sources[c], UBYTE(c));
}
