#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlDevice.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/SennheiserMediaControlManager.h"
#include "RirizOdu/Core/StorageRegion.h"
#include "RirizOdu/Core/StoredValueCheck.h"
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlInitString.h"

#include <cstring>

namespace SennheiserMediaControlDeviceDetail
{
namespace P = SennheiserMediaControlProtocol;

constexpr sAudioTarget NO_SLOT_TARGET = {INVALID_TARGET, 0};

// The meter of 0x100E to 0x1010, or -1.
int MeterOf(UWORD parameter)
{
    return parameter >= P::D_SOURCE_METER && parameter <= P::D_TARGET_RIGHT_METER ? int(parameter - P::D_SOURCE_METER)
                                                                                 : -1;
}

void PackRoute(cJTNetMessage &into, UBYTE kind, UWORD index)
{
    into.SetLength(P::ROUTE_WIRE_LENGTH);
    into.SetDataBufferUBYTE(kind, 0);
    into.SetDataBufferUWORD(index, 1);
}

// The order in which a cleared slot tells its listeners everything.
constexpr UWORD RESET_INFORM_ORDER[] = {P::D_INIT_ID,      P::D_DEVICE_TYPE,         P::D_DEVICE_TYPE_VALID,
                                        P::D_CONNECTED,    P::D_DEVICE_NAME,         P::D_FREQUENCY,
                                        P::D_MUTE,         P::D_GAIN,                P::D_BATTERY,
                                        P::D_RF_LEVEL,     P::D_STEREO_MODE,         P::D_SOURCE_METER,
                                        P::D_TARGET_LEFT_METER, P::D_TARGET_RIGHT_METER, P::D_AUDIO_SOURCE,
                                        P::D_AUDIO_TARGET_LEFT, P::D_AUDIO_TARGET_RIGHT};
// An init id the stack can make a device of: "type,address,port" with a
// type it knows. Any other would be refused by the stack at every boot.
bool IsDecodableInitId(const char *id)
{
    sSennheiserMediaControlInitString decoded;
    return DecodeSennheiserMediaControlInitString(id, decoded) == SENNHEISER_MC_INIT_STRING_DECODED;
}
} // namespace SennheiserMediaControlDeviceDetail

using namespace SennheiserMediaControlDeviceDetail;

cSennheiserMediaControlDevice::cSennheiserMediaControlDevice(const char *name, cNonVolatileStorageManager &storage,
                                                             cSennheiserMediaControlManager *manager)
    : cStoredValueObject(name, P::DEVICE_PARAMETERS), mManager(manager)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mInitId = AllocateStorageRegion<char>(storage, P::INIT_ID_FIELD);
    mDeviceName = AllocateStorageRegion<char>(storage, P::DEVICE_NAME_LENGTH + 1);
    mDeviceType = AllocateStorageRegion<UWORD>(storage);
    mSource = AllocateStorageRegion<sAudioSource>(storage);
    mTargetLeft = AllocateStorageRegion<sAudioTarget>(storage);
    mTargetRight = AllocateStorageRegion<sAudioTarget>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        // A store from an older build may hold anything: keep the texts
        // terminated within their fields.
        mInitId[P::INIT_ID_LENGTH] = '\0';
        mDeviceName[P::DEVICE_NAME_LENGTH] = '\0';
        if (mInitId[0] != '\0' && !SennheiserMediaControlDeviceDetail::IsDecodableInitId(mInitId))
        {
            StoredValueCheck::TraceRepaired(GetName(), "init id", 1);
            mInitId[0] = '\0';
        }
        if (mInitId[0] == '\0')
            ResetAll();
        else
            ResetVolatiles();
    }
    else
    {
        mInitId[0] = '\0';
        ResetAll();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
}

cSennheiserMediaControlDevice::~cSennheiserMediaControlDevice() = default;

void cSennheiserMediaControlDevice::ResetAll()
{
    mDeviceName[0] = '\0';
    *mDeviceType = 0;
    *mSource = NO_AUDIO_SOURCE;
    *mTargetLeft = NO_SLOT_TARGET;
    *mTargetRight = NO_SLOT_TARGET;
    ResetVolatiles();
}

void cSennheiserMediaControlDevice::ResetVolatiles()
{
    mConnected = false;
    mDeviceTypeValid = true;
    mFrequency = NO_FREQUENCY;
    mMute = 0;
    mGain = DEFAULT_GAIN;
    mStereoMode = 0;
    mRFLevel = 0;
    mBattery = NO_BATTERY;
    for (sMeter &meter : mMeters)
        meter = sMeter();
}

void cSennheiserMediaControlDevice::ResetAllInformOtherObjects()
{
    for (UWORD parameter : RESET_INFORM_ORDER)
        InformStored(parameter);
}

bool cSennheiserMediaControlDevice::PackParameter(UWORD parameter, cJTNetMessage &into) const
{
    const int meter = MeterOf(parameter);
    if (meter >= 0)
    {
        into.SetLength(P::METER_WIRE_LENGTH);
        into.SetDataBufferUBYTE(mMeters[meter].mPeak, 0);
        into.SetDataBufferUBYTE(mMeters[meter].mPeakHold, 1);
        into.SetDataBufferUBYTE(mMeters[meter].mClip, 2);
        return true;
    }
    switch (parameter)
    {
    case P::D_INIT_ID:
        PackText(into, mInitId);
        return true;
    case P::D_DEVICE_TYPE:
        into.SetLength(2);
        into.SetDataBufferUWORD(*mDeviceType, 0);
        return true;
    case P::D_DEVICE_TYPE_VALID:
        PackByte(into, mDeviceTypeValid);
        return true;
    case P::D_CONNECTED:
        PackByte(into, mConnected);
        return true;
    case P::D_DEVICE_NAME:
        PackText(into, mDeviceName);
        return true;
    case P::D_FREQUENCY:
        into.SetLength(4);
        into.SetDataBufferULONG(mFrequency, 0);
        return true;
    case P::D_MUTE:
        PackByte(into, mMute);
        return true;
    case P::D_GAIN:
        PackByte(into, UBYTE(mGain));
        return true;
    case P::D_BATTERY:
        PackByte(into, mBattery);
        return true;
    case P::D_RF_LEVEL:
        PackByte(into, mRFLevel);
        return true;
    case P::D_STEREO_MODE:
        PackByte(into, mStereoMode);
        return true;
    case P::D_AUDIO_SOURCE:
        PackRoute(into, UBYTE(mSource->mSourceType), mSource->mSourceNumber);
        return true;
    case P::D_AUDIO_TARGET_LEFT:
        PackRoute(into, UBYTE(mTargetLeft->mTargetType), mTargetLeft->mTargetNumber);
        return true;
    case P::D_AUDIO_TARGET_RIGHT:
        PackRoute(into, UBYTE(mTargetRight->mTargetType), mTargetRight->mTargetNumber);
        return true;
    default:
        return false;
    }
}

bool cSennheiserMediaControlDevice::ReadText(const cJTNetMessage &message, char *field, int maxLength) const
{
    const auto *data = reinterpret_cast<const char *>(message.GetDataBuffer());
    const void *end = message.GetLength() > 0 ? memchr(data, '\0', message.GetLength()) : nullptr;
    if (end == nullptr)
    {
        ERR_TRACE("%s - parameter 0x%04X refused: no terminated text in %d bytes", GetName(), int(message.mMethod),
                  int(message.GetLength()));
        return false;
    }
    const size_t length = std::min(size_t(static_cast<const char *>(end) - data), size_t(maxLength));
    memcpy(field, data, length);
    field[length] = '\0';
    return true;
}

void cSennheiserMediaControlDevice::ReceiveInitId(const cJTNetMessage &message)
{
    char id[P::INIT_ID_FIELD];
    if (!ReadText(message, id, P::INIT_ID_LENGTH))
        return;
    if (id[0] != '\0')
    {
        if (!SennheiserMediaControlDeviceDetail::IsDecodableInitId(id))
        {
            ERR_TRACE("%s - init id of %d characters refused: not type, address and port", GetName(),
                      int(strlen(id)));
            return;
        }
        memcpy(mInitId, id, strlen(id) + 1);
        InformStored(P::D_INIT_ID, &message);
        return;
    }
    mInitId[0] = '\0';
    ResetAll();
    ResetAllInformOtherObjects();
}

bool cSennheiserMediaControlDevice::ReceiveRequest(const cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P::D_REQUEST_STATE:
        if (mManager != nullptr)
            mManager->RequestDeviceStateUpdate(mInitId);
        break;
    case P::D_SET_MUTE:
        if (!HasLength(message, 1))
            return true;
        if (mManager != nullptr)
            mManager->RequestDeviceSetMute(mInitId, message.GetDataBufferUBYTE(0));
        break;
    case P::D_GAIN_STEP:
        if (!HasLength(message, 1))
            return true;
        if (mManager != nullptr)
            mManager->RequestDeviceSetGain(mInitId, message.GetDataBufferSBYTE(0));
        break;
    default:
        return false;
    }
    InformOtherObjects(message);
    return true;
}

bool cSennheiserMediaControlDevice::ReceiveValue(const cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const int meter = MeterOf(method);
    if (meter >= 0)
    {
        if (HasLength(message, P::METER_WIRE_LENGTH))
        {
            mMeters[meter].mPeak = message.GetDataBufferUBYTE(0);
            mMeters[meter].mPeakHold = message.GetDataBufferUBYTE(1);
            mMeters[meter].mClip = message.GetDataBufferUBYTE(2);
            InformStored(method, &message);
        }
        return true;
    }
    int width = 1;
    switch (method)
    {
    case P::D_DEVICE_NAME:
        if (ReadText(message, mDeviceName, P::DEVICE_NAME_LENGTH))
            InformStored(method, &message);
        return true;
    case P::D_DEVICE_TYPE:
        width = 2;
        break;
    case P::D_FREQUENCY:
        width = 4;
        break;
    case P::D_AUDIO_SOURCE:
    case P::D_AUDIO_TARGET_LEFT:
    case P::D_AUDIO_TARGET_RIGHT:
        width = P::ROUTE_WIRE_LENGTH;
        break;
    case P::D_DEVICE_TYPE_VALID:
    case P::D_CONNECTED:
    case P::D_MUTE:
    case P::D_GAIN:
    case P::D_BATTERY:
    case P::D_RF_LEVEL:
    case P::D_STEREO_MODE:
        break;
    default:
        return false;
    }
    if (!HasLength(message, width))
        return true;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    switch (method)
    {
    case P::D_DEVICE_TYPE:
        *mDeviceType = message.GetDataBufferUWORD(0);
        break;
    case P::D_FREQUENCY:
        mFrequency = message.GetDataBufferULONG(0);
        break;
    case P::D_AUDIO_SOURCE:
        *mSource = sAudioSource{eAudioSourceType(byte), message.GetDataBufferUWORD(1), 0};
        break;
    case P::D_AUDIO_TARGET_LEFT:
        *mTargetLeft = sAudioTarget{eAudioTargetType(byte), message.GetDataBufferUWORD(1)};
        break;
    case P::D_AUDIO_TARGET_RIGHT:
        *mTargetRight = sAudioTarget{eAudioTargetType(byte), message.GetDataBufferUWORD(1)};
        break;
    case P::D_DEVICE_TYPE_VALID:
        mDeviceTypeValid = byte != 0;
        break;
    case P::D_CONNECTED:
        mConnected = byte != 0;
        break;
    case P::D_MUTE:
        mMute = byte;
        break;
    case P::D_GAIN:
        mGain = SBYTE(byte);
        break;
    case P::D_BATTERY:
        mBattery = byte;
        break;
    case P::D_RF_LEVEL:
        mRFLevel = byte;
        break;
    default: // stereo mode
        mStereoMode = byte;
        break;
    }
    InformStored(method, &message);
    return true;
}

void cSennheiserMediaControlDevice::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == P::D_INIT_ID)
    {
        ReceiveInitId(message);
        return;
    }
    if (ReceiveRequest(message) || ReceiveValue(message))
        return;
    cNetObject::EntrypointMessage(message);
}

void cSennheiserMediaControlDevice::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (!PackParameter(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
