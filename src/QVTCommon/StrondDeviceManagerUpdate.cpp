// The firmware update of one box at a time on a remote I/O link: update
// mode asked for once a second, the image streamed in 16-byte chunks each
// confirmed by the box, the last message once every chunk is confirmed,
// and the box dropped to restart. A time-out, a message out of retries, a
// drop or a cancel fails the update.
#include "QVTCommon/StrondDeviceManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/FileEventLogger/EventLogger.h"
#include "QVTCommon/StrondDriverBase.h"
#include "QVTCommon/StrondFirmware.h"
#include "QVTCommon/StrondProductTypes.h"

#include <cstring>

namespace StrondDeviceManagerUpdateDetail
{
constexpr UBYTE DATA_FRAME_LENGTH = 24;
constexpr UBYTE CHUNK_BYTES = 16;
constexpr ULONG DATA_TIMEOUT_MS = 800;
constexpr UBYTE DATA_RETRIES = 7;
constexpr int CHUNKS_AT_ONCE = 8;
constexpr UBYTE DATA_CHUNK = 0;
constexpr UBYTE LAST_MESSAGE = 1;
constexpr UBYTE DATA_KIND = 2;

// Bytes 4 to 8 of an update data message: its kind and the flash address,
// 24 bits big-endian; its reply time and retries.
void SetDataHeader(cStrondDeviceManager::sStrondMessage &message, UBYTE kind, ULONG address)
{
    message.mFrame[4] = kind;
    message.mFrame[5] = DATA_KIND;
    message.mFrame[6] = UBYTE(address >> 16);
    message.mFrame[7] = UBYTE(address >> 8);
    message.mFrame[8] = UBYTE(address);
    message.mTimeout = DATA_TIMEOUT_MS;
    message.mMaximumRetries = DATA_RETRIES;
}
} // namespace StrondDeviceManagerUpdateDetail

void cStrondDeviceManager::StartRequestedUpdate()
{
    for (UBYTE slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
        if (mDevices[slot].mUpdateState == UPDATE_REQUESTED)
        {
            AddEnterUpdateMessage(slot);
            return;
        }
}

void cStrondDeviceManager::AddEnterUpdateMessage(UBYTE slot)
{
    if (slot >= NUMBER_OF_SLOTS)
        return;
    sDiscoveredStrondDevice &device = mDevices[slot];
    sStrondMessage message = NewMessage(3, CMD_ENTER_UPDATE_MODE, device.mDeviceId);
    AddMessageToQueue(message, false);
    mUpdateTimer = 0;
    mUpdateSlot = slot;
    const sAudioRackFirmware *firmware = GetFirmware(device.mType);
    mUpdateTimeout = firmware != nullptr ? firmware->mTimeout : StrondFirmware::TIMEOUT_WITHOUT_ROW;
    mManagerUpdateState = 1;
    device.mUpdateState = UPDATE_UPDATING;
    device.mEnteringUpdate = true;
    FlagChanged(slot);
}

void cStrondDeviceManager::UpdateModeConfirmed()
{
    if (mManagerUpdateState != 1)
        return;
    sDiscoveredStrondDevice &device = mDevices[mUpdateSlot];
    if (device.mState != DEVICE_PRESENT)
    {
        AddDeviceResetMessage(mUpdateSlot);
        return;
    }
    device.mEnteringUpdate = false;
    const sAudioRackFirmware *firmware = GetFirmware(device.mType);
    if (firmware == nullptr || firmware->mImage == nullptr || firmware->mSize == 0)
    {
        // A box in update mode with nothing to send it: the update cannot
        // go on.
        ERR_TRACE("Firmware update not supproted for this device.");
        FailUpdate(false);
        return;
    }
    mManagerUpdateState = 2;
    mImage = firmware->mImage;
    mImageSize = firmware->mSize;
    mFlashAddress = firmware->mFlashAddress;
    mUpdateTimeout = firmware->mTimeout;
    mBytesRemaining = mImageSize;
    mSendInterval = 1;
    for (int k = 0; k < StrondDeviceManagerUpdateDetail::CHUNKS_AT_ONCE; ++k)
        AddUpdateDataMessage(false);
}

void cStrondDeviceManager::AddUpdateDataMessage(bool)
{
    using namespace StrondDeviceManagerUpdateDetail;
    if (mManagerUpdateState == 2 && mImage != nullptr && mBytesRemaining > 0)
    {
        const ULONG offset = mImageSize - mBytesRemaining;
        const ULONG chunk = mBytesRemaining < CHUNK_BYTES ? mBytesRemaining : CHUNK_BYTES;
        const ULONG address = mFlashAddress + offset;
        sStrondMessage message = NewMessage(DATA_FRAME_LENGTH, CMD_UPDATE_DATA, mDevices[mUpdateSlot].mDeviceId);
        SetDataHeader(message, DATA_CHUNK, address);
        // The last chunk may be short: its tail stays zero.
        std::memcpy(&message.mFrame[9], mImage + offset, chunk);
        mBytesRemaining -= chunk;
        if (mBytesRemaining == 0)
            mManagerUpdateState = 3;
        AddMessageToQueue(message, false);
        return;
    }
    if (mManagerUpdateState != 3)
        return;
    size_t outstanding = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mAwaitingLock);
        for (const sStrondMessage &waiting : mStrondMessagesAwaitingReply)
            outstanding += waiting.Command() == CMD_UPDATE_DATA ? 1 : 0;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(mQueueLock);
        for (const sStrondMessage &queued : mStrondMessageQueue)
            outstanding += queued.Command() == CMD_UPDATE_DATA ? 1 : 0;
    }
    if (outstanding > 0)
        return;
    const ULONG address = mFlashAddress + mImageSize;
    sStrondMessage message = NewMessage(DATA_FRAME_LENGTH, CMD_UPDATE_DATA, mDevices[mUpdateSlot].mDeviceId);
    SetDataHeader(message, LAST_MESSAGE, address);
    mDevices[mUpdateSlot].mUpdateState = UPDATE_COMPLETE;
    mUpdateDone[mUpdateSlot] = true;
    mSendInterval = 1;
    mManagerUpdateState = 0;
    AddMessageToQueue(message, false);
}

void cStrondDeviceManager::UpdateDataConfirmed(const sStrondMessage &confirmed)
{
    if (confirmed.mFrame[4] == StrondDeviceManagerUpdateDetail::LAST_MESSAGE)
    {
        // The box restarts with its new firmware and is found again.
        for (UBYTE slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
            if (mUpdateDone[slot] && mDevices[slot].mState != DEVICE_EMPTY &&
                mDevices[slot].mDeviceId == confirmed.DeviceId())
                DisconnectDevice(slot, REASON_UPDATE_COMPLETE, true);
        return;
    }
    if (mManagerUpdateState == 2 || mManagerUpdateState == 3)
        AddUpdateDataMessage(false);
}

void cStrondDeviceManager::CancelUpdate()
{
    if (UpdateRuns())
        FailUpdate(false);
}

void cStrondDeviceManager::FailUpdate(bool dropping)
{
    if (mUpdateFailing)
        return;
    mUpdateFailing = true;
    if (cEventLogger *logger = cEventLogger::Instance())
        logger->EventLoggerReportEvent("Strond Device Update Failed.");
    const UBYTE slot = mUpdateSlot;
    mManagerUpdateState = 0;
    mSendInterval = 1;
    mImage = nullptr;
    mBytesRemaining = 0;
    if (!dropping)
        DisconnectDevice(slot, REASON_UPDATE_TIMED_OUT, true);
    mDevices[slot].mUpdateState = UPDATE_FAILED;
    mDevices[slot].mEnteringUpdate = false;
    FlagChanged(slot);
    mUpdateFailing = false;
}
