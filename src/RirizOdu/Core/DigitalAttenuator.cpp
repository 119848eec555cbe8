#include "RirizOdu/Core/DigitalAttenuator.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/DigitalAttenuatorDriver.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <algorithm>

namespace DigitalAttenuatorDetail
{
constexpr GAIN OFF_GAIN = -32767;
}

cDigitalAttenuator::cDigitalAttenuator(const char *name, cNonVolatileStorageManager &storage,
                                       cDigitalAttenuatorDriver &driver, bool forceDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mAttenuation = AllocateStorageRegion<GAIN>(storage);
    mPolarity = AllocateStorageRegion<UBYTE>(storage);
    mMute = AllocateStorageRegion<UBYTE>(storage);
    mFollowCompensation = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    const bool intact = storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END,
                                                    GetName());
    if (!intact || forceDefaults)
    {
        *mFollowCompensation = 0;
        *mAttenuation = 0;
        *mPolarity = 0;
        *mMute = 0;
        mDriver.ChangeDatt(0, false);
        InformObjectsOfNewSettings();
        WriteSentinels();
    }
    else
    {
        ApplySetting();
    }
    SetRecallFilter(false);
    SetChanged(false);
    mCompensationSum = *mAttenuation;
}

cDigitalAttenuator::~cDigitalAttenuator() = default;

GAIN cDigitalAttenuator::GetAttenuation() const { return *mAttenuation; }
bool cDigitalAttenuator::IsInverted() const { return *mPolarity != 0; }
bool cDigitalAttenuator::IsMuted() const { return *mMute != 0; }
bool cDigitalAttenuator::IsFollowingCompensation() const { return *mFollowCompensation != 0; }

void cDigitalAttenuator::WriteSentinels()
{
    *mBeginSentinel = SENTINEL_BEGINNING;
    *mEndSentinel = SENTINEL_END;
}

void cDigitalAttenuator::ApplySetting()
{
    mDriver.ChangeDatt(IsMuted() ? DigitalAttenuatorDetail::OFF_GAIN : GetAttenuation(), IsInverted());
}

void cDigitalAttenuator::StoreAttenuation(GAIN gain)
{
    *mAttenuation = gain;
    mCompensationSum = gain;
}

void cDigitalAttenuator::SetAttenuation(GAIN gain)
{
    StoreAttenuation(gain);
    if (!IsMuted())
        mDriver.ChangeDatt(gain, IsInverted());
    MarkChanged();
}

void cDigitalAttenuator::SetPhase(bool inverted)
{
    *mPolarity = BoolToUBYTE(inverted);
    if (!IsMuted())
        mDriver.ChangeDatt(GetAttenuation(), inverted);
    MarkChanged();
}

void cDigitalAttenuator::SetMute(bool muted)
{
    *mMute = BoolToUBYTE(muted);
    ApplySetting();
    MarkChanged();
}

void cDigitalAttenuator::SetFollowCompensation(bool follow) { *mFollowCompensation = BoolToUBYTE(follow); }

void cDigitalAttenuator::NewPreAmpCompensationDelta(SWORD delta)
{
    if (!IsFollowingCompensation())
        return;
    // The sum runs free so that a move back first undoes what the limit cut
    // off; it is held far beyond any preamp range so that it can never wrap.
    mCompensationSum = std::max(-0x40000000, std::min(0x40000000, mCompensationSum + SLONG(delta)));
    *mAttenuation = GAIN(std::max(SLONG(-COMPENSATION_LIMIT), std::min(SLONG(COMPENSATION_LIMIT), mCompensationSum)));
    InformParameter(P_ATTENUATION);
    if (!IsMuted())
        mDriver.ChangeDatt(GetAttenuation(), IsInverted());
    MarkChanged();
}

void cDigitalAttenuator::Refresh() { ApplySetting(); }

void cDigitalAttenuator::LoadDefaults()
{
    StoreAttenuation(0);
    *mPolarity = 0;
    *mMute = 0;
    mDriver.ChangeDatt(0, false);
    InformObjectsOfNewSettings();
}

void cDigitalAttenuator::Reset()
{
    *mFollowCompensation = 0;
    LoadDefaults();
}

void cDigitalAttenuator::PackageParameter(UWORD parameter)
{
    switch (parameter)
    {
    case P_ATTENUATION:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(GetAttenuation()), 0);
        break;
    case P_POLARITY:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(*mPolarity, 0);
        break;
    case P_MUTE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(*mMute, 0);
        break;
    default:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(*mFollowCompensation, 0);
        break;
    }
}

void cDigitalAttenuator::InformParameter(UWORD parameter)
{
    PackageParameter(parameter);
    InformAll(parameter);
}

void cDigitalAttenuator::InformObjectsOfNewSettings()
{
    for (UWORD parameter = P_ATTENUATION; parameter <= P_FOLLOW_COMPENSATION; ++parameter)
        InformParameter(parameter);
}

void cDigitalAttenuator::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (sourceMethod < P_ATTENUATION || sourceMethod > P_FOLLOW_COMPENSATION)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackageParameter(sourceMethod);
    SendReply(connectionId, handle, destinationMethod);
}

void cDigitalAttenuator::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(CURRENT_DIGITAL_ATTENUATOR_VERSION, 0);
    mMessage.SetDataBufferSWORD(GetAttenuation(), 1);
    mMessage.SetDataBufferUBYTE(*mPolarity, 3);
    mMessage.SetDataBufferUBYTE(*mMute, 4);
    mMessage.SetDataBufferUBYTE(0, 5);
    mMessage.SetDataBufferUBYTE(0, 6);
}

void cDigitalAttenuator::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != CURRENT_DIGITAL_ATTENUATOR_VERSION)
    {
        ERR_TRACE("%s - Mismatched version numbers", GetName());
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    const GAIN attenuation = message.GetDataBufferSWORD(1);
    const UBYTE polarity = BoolToUBYTE(message.GetDataBufferUBYTE(3) != 0);
    const UBYTE mute = BoolToUBYTE(message.GetDataBufferUBYTE(4) != 0);
    if (attenuation != GetAttenuation() || polarity != *mPolarity || mute != *mMute)
    {
        StoreAttenuation(attenuation);
        *mPolarity = polarity;
        *mMute = mute;
        ApplySetting();
        InformObjectsOfNewSettings();
    }
    MarkChanged();
}

void cDigitalAttenuator::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    const bool byteParameter = method == P_POLARITY || method == P_MUTE || method == P_FOLLOW_COMPENSATION;
    const bool wordParameter = method == P_ATTENUATION || method == M_PREAMP_COMPENSATION_DELTA;
    if ((byteParameter && message.GetLength() < 1) || (wordParameter && message.GetLength() < 2))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    switch (method)
    {
    case P_ATTENUATION:
        SetAttenuation(UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
        break;
    case P_POLARITY:
        SetPhase(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        break;
    case P_MUTE:
        SetMute(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        break;
    case P_FOLLOW_COMPENSATION:
        SetFollowCompensation(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        break;
    case M_PREAMP_COMPENSATION_DELTA:
        NewPreAmpCompensationDelta(message.GetDataBufferSWORD(0));
        break;
    default:
        cAudioObject::EntrypointMessage(message);
        break;
    }
}
