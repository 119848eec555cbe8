#include "RirizOdu/Core/DelaySettings.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/StorageRegion.h"

const char *const cDelaySettings::OBJECT_NAME = DelaySettingsProtocol::OBJECT_NAME;

cDelaySettings::cDelaySettings(cNonVolatileStorageManager &storage)
    : cAudioObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    for (int kind = 0; kind < 3; ++kind)
    {
        mUnits[kind] = AllocateStorageRegion<ULONG>(storage);
        mMute[kind] = AllocateStorageRegion<UBYTE>(storage);
    }
    mTemperature = AllocateStorageRegion<UWORD>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME))
    {
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
        LoadDefaults();
    }
}

cDelaySettings::~cDelaySettings() = default;

UWORD cDelaySettings::GetValue(UWORD parameter) const
{
    if (parameter == P_TEMPERATURE)
        return *mTemperature;
    if (parameter < P_INPUT_UNITS || parameter > P_PFL_MUTE)
        return 0;
    const int kind = (parameter - P_INPUT_UNITS) / 2;
    return (parameter - P_INPUT_UNITS) % 2 == 0 ? UWORD(*mUnits[kind]) : UWORD(*mMute[kind]);
}

void cDelaySettings::Store(UWORD parameter, UWORD value)
{
    if (parameter == P_TEMPERATURE)
    {
        *mTemperature = value;
        return;
    }
    if (parameter < P_INPUT_UNITS || parameter > P_PFL_MUTE)
        return;
    const int kind = (parameter - P_INPUT_UNITS) / 2;
    if ((parameter - P_INPUT_UNITS) % 2 == 0)
        *mUnits[kind] = ULONG(value);
    else
        *mMute[kind] = UBYTE(value);
}

void cDelaySettings::PackageParameter(UWORD parameter)
{
    if (parameter == P_TEMPERATURE)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GetValue(parameter), 0);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(GetValue(parameter)), 0);
}

void cDelaySettings::SetAndInform(UWORD parameter, UWORD value)
{
    Store(parameter, value);
    PackageParameter(parameter);
    InformAll(parameter);
}

void cDelaySettings::LoadDefaults()
{
    SetInputUnits(DELAY_UNITS_MILLISECONDS);
    SetInputMuteOnDelayChange(false);
    SetMixUnits(DELAY_UNITS_MILLISECONDS);
    SetMixMuteOnDelayChange(false);
    SetPFLUnits(DELAY_UNITS_MILLISECONDS);
    SetPFLMuteOnDelayChange(false);
    SetTemperature(DEFAULT_TEMPERATURE);
}

void cDelaySettings::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(DELAY_SETTINGS_VERSION_1, 0);
    for (UWORD p = P_INPUT_UNITS; p <= P_PFL_MUTE; ++p)
        mMessage.SetDataBufferUBYTE(UBYTE(GetValue(p)), 1 + (p - P_INPUT_UNITS));
    mMessage.SetDataBufferUWORD(*mTemperature, 7);
}

void cDelaySettings::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != DELAY_SETTINGS_VERSION_1)
    {
        ERR_TRACE("%s - Mismatched version numbers", GetName());
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    // The values are read first: informing reuses the reply buffer.
    UWORD values[NUMBER_OF_PARAMETERS];
    for (UWORD p = 0; p < 6; ++p)
        values[p] = message.GetDataBufferUBYTE(1 + p);
    values[6] = message.GetDataBufferUWORD(7);
    for (UWORD p = 0; p < NUMBER_OF_PARAMETERS; ++p)
        SetAndInform(UWORD(P_INPUT_UNITS + p), values[p]);
}

void cDelaySettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < P_INPUT_UNITS || sourceMethod > P_TEMPERATURE)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackageParameter(sourceMethod);
    SendReply(connectionId, handle, destinationMethod);
}

namespace DelaySettingsDetail
{
// The store methods the settings keep: the rest, the scene update and the
// tracking switch among them, are the net-object base's.
bool IsOwnStoreMethod(UWORD method)
{
    return method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED ||
           method == M_ALL_GET_CURRENT_STORE || method == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE;
}
} // namespace DelaySettingsDetail

void cDelaySettings::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (DelaySettingsDetail::IsOwnStoreMethod(method) && HandleStoreMethod(message))
        return;
    if (method < P_INPUT_UNITS || method > P_TEMPERATURE)
    {
        cAudioObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < (method == P_TEMPERATURE ? 2 : 1))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    Store(method, method == P_TEMPERATURE ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}
