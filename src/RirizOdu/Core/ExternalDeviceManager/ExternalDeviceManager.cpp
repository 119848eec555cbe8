/*
 * Keeps one key per device slot and turns each changed value into a message posted to the slot
 * object, so callers never touch the slot itself. At start the constructor opens the manager's
 * store region, creates the slots, copies what they have stored into the keys and files the keys
 * as registered or free. Requests from the slots go the other way and leave as Qt signals that
 * carry the node name. The capacity flag is posted to the manager itself, and only when it
 * changes.
 */
#include "RirizOdu/Core/ExternalDeviceManager/ExternalDeviceManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/ExternalDevice/ExternalDevice.h"

#include <QMetaType>
#include <QMutexLocker>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ExternalDeviceManagerDetail
{
namespace P = ExternalDeviceProtocol;

sAudioSource Source(UBYTE kind, UWORD number)
{
    return sAudioSource{eAudioSourceType(kind), number, 0};
}
} // namespace ExternalDeviceManagerDetail

using namespace ExternalDeviceManagerDetail;

// ---------------------------------------------------------------------------
// Keys

void cExternalDeviceManager::sDeviceKey::UpdateDeviceCategory(P::DevCategory_t category)
{
    // The key remembers the last value sent, so a device that repeats its report causes no
    // message.
    if (mCategory == category)
        return;
    mCategory = category;
    TransmitUBYTE(P::D_CATEGORY, UBYTE(category));
}

void cExternalDeviceManager::sDeviceKey::UpdateChannelCount(UBYTE count)
{
    if (mChannelCount == count)
        return;
    mChannelCount = count;
    TransmitUBYTE(P::D_CHANNEL_COUNT, count);
}

void cExternalDeviceManager::sDeviceKey::UpdateQuadversityMode(UBYTE mode)
{
    if (mQuadversityMode == mode)
        return;
    mQuadversityMode = mode;
    TransmitUBYTE(P::D_QUADVERSITY, mode);
}

void cExternalDeviceManager::sDeviceKey::SetAudioSource(const sAudioSource &source, UBYTE channel)
{
    // The range check has to come first: it guards the array and keeps D_AUDIO_SOURCE + channel
    // within the parameters of the sources.
    if (channel >= P::NUMBER_OF_CHANNELS || mSources[channel].IsSameSource(source))
        return;
    mSources[channel] = Source(UBYTE(source.mSourceType), source.mSourceNumber);
    DeviceSlotPost::PostToHandle(mHandle, UWORD(P::D_AUDIO_SOURCE + channel), P::SOURCE_WIRE_LENGTH,
                                 [&](cJTNetMessage &m) {
                                     // Byte 0 holds the type and bytes 1 and 2 the number.
                                     m.SetDataBufferUBYTE(UBYTE(source.mSourceType), 0);
                                     m.SetDataBufferUWORD(source.mSourceNumber, 1);
                                 });
}

void cExternalDeviceManager::sDeviceKey::UnassignAllChannels()
{
    // Channels that have no source already are skipped by SetAudioSource, so only real changes are
    // posted.
    for (int c = 0; c < P::NUMBER_OF_CHANNELS; ++c)
        SetAudioSource(NO_AUDIO_SOURCE, UBYTE(c));
}

void cExternalDeviceManager::sDeviceKey::Reset()
{
    UpdateDeviceCategory(P::CATEGORY_NONE);
    UpdateConnected(false);
    // From here on only the key is cleared and nothing is posted. UnassignAllChannels called after
    // this would find no source left to change, so it has to run before when the slot must hear of
    // it.
    mChannelCount = 0;
    mQuadversityMode = 0;
    for (sAudioSource &source : mSources)
        source = NO_AUDIO_SOURCE;
}

void cExternalDeviceManager::sDeviceKey::SetNodeName(const std::string &name)
{
    // Cuts at a byte count, even inside a character; NodeName is what shortens a name at a
    // character boundary.
    const size_t length = std::min(name.size(), size_t(P::NODE_NAME_LENGTH));
    memcpy(mNodeName, name.data(), length);
    mNodeName[length] = '\0';
}

bool cExternalDeviceManager::sDeviceKey::IsMuted() const
{
    // One assigned channel is enough for false; the devices' own mute values play no part.
    for (const sAudioSource &source : mSources)
        if (!source.IsSameSource(NO_AUDIO_SOURCE))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Life

cExternalDeviceManager::cExternalDeviceManager(cNonVolatileStorageManager &storage)
    : QObject(nullptr), tExternalDeviceRegistry(P::MANAGER_NAME, P::MANAGER_PARAMETERS, P::M_DEVICES_REGISTERED)
{
    setObjectName(P::MANAGER_NAME);
    // Registered by name so that signals with these argument types can be queued to another
    // thread.
    qRegisterMetaType<sAudioSource>("sAudioSource");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");
    OpenStore(storage, STORED_BYTES, SENTINEL_BEGINNING, SENTINEL_END);
    mCapacityExceededSent = false;
    mCapacityExceededReceived = false;
    for (int slot = 0; slot < P::NUMBER_OF_DEVICES; ++slot)
    {
        char name[48];
        // Slots count from 0 but names from 1: slot 0 gets number 1.
        snprintf(name, sizeof name, P::DEVICE_NAME_FORMAT, "", slot + 1);
        mDevices.push_back(MakeNetObject<cExternalDevice>(name, storage, this));
    }
    for (int slot = 0; slot < P::NUMBER_OF_DEVICES; ++slot)
    {
        const cExternalDevice &device = *mDevices[size_t(slot)];
        // The fields are set directly, not through the updaters, because the slot already holds
        // these values and needs no message.
        sDeviceKey &key = mKeys[slot];
        key.mSlotIndex = slot;
        key.mHandle = device.GetHandle();
        // A connection is not stored, so each device starts as not connected until it is reported.
        key.mConnected = false;
        key.mCategory = DevCategory_t(device.GetCategory());
        key.mChannelCount = device.GetChannelCount();
        key.mQuadversityMode = device.GetQuadversityMode();
        key.SetNodeName(device.GetNodeName());
        for (int c = 0; c < P::NUMBER_OF_CHANNELS; ++c)
            key.mSources[c] = device.GetAudioSource(c);
    }
    // Must follow the loop, since filing goes by whether a key has a name.
    FileKeys();
}

cExternalDeviceManager::~cExternalDeviceManager()
{
    // The slots hold a pointer to this manager, so they are released while its members still
    // exist.
    mDevices.clear();
}

std::string cExternalDeviceManager::NodeName(const char *text, int maxBytes)
{
    // Looks one byte past the limit to tell a name that just fits from one that must be cut.
    size_t length = strnlen(text, size_t(maxBytes) + 1);
    if (length > size_t(maxBytes))
    {
        // With maxBytes 4 and "abcé", five bytes in UTF-8, text[4] is a continuation byte, so
        // length drops to 3 and "abc" is left.
        length = size_t(maxBytes);
        // Back off over continuation bytes to the start of the character
        // that does not fit whole.
        while (length > 0 && (UBYTE(text[length]) & 0xC0) == 0x80)
            --length;
    }
    return std::string(text, length);
}

std::string cExternalDeviceManager::NodeName(const QString &name)
{
    // The temporary UTF-8 buffer lives until the call returns, and the result is a copy.
    return NodeName(name.toUtf8().constData(), P::NODE_NAME_LENGTH);
}

UBYTE cExternalDeviceManager::DefaultChannelCount(ULONG category)
{
    switch (category)
    {
    case P::CATEGORY_AXT:
    case P::CATEGORY_PSM1000:
    case P::CATEGORY_AD:
        return 2;
    case P::CATEGORY_ULXD:
    case P::CATEGORY_QLXD:
        return 1;
    // CATEGORY_NONE and unknown values end here with no channels.
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Requests of the slots

void cExternalDeviceManager::RequestDeviceLocate(const std::string &nodeName, bool on)
{
    emit DeviceLocateRequested(QString::fromUtf8(nodeName.c_str()), on);
}

void cExternalDeviceManager::RequestDeviceSetGain(const std::string &nodeName, UBYTE channel, SBYTE gain)
{
    emit DeviceSetGainRequested(QString::fromUtf8(nodeName.c_str()), channel, gain);
}

void cExternalDeviceManager::RequestDeviceSetMute(const std::string &nodeName, UBYTE channel, UBYTE mute)
{
    emit DeviceSetMuteRequested(QString::fromUtf8(nodeName.c_str()), channel, mute);
}

// ---------------------------------------------------------------------------
// Flags

void cExternalDeviceManager::SlotAvailable()
{
    // Compares with the value last sent, not last received, as an earlier message may still be on
    // its way.
    if (!mCapacityExceededSent)
        return;
    mCapacityExceededSent = false;
    PostToSelf(P::M_DEVICE_CAPACITY_EXCEEDED, false);
}

void cExternalDeviceManager::CapacityExceeded()
{
    if (mCapacityExceededSent)
        return;
    mCapacityExceededSent = true;
    PostToSelf(P::M_DEVICE_CAPACITY_EXCEEDED, true);
}
