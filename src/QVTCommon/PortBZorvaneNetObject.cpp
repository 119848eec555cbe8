#include "QVTCommon/PortBZorvaneNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/PortBPlusZorvane.h"
#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <QString>

namespace PortBZorvaneNetObjectDetail
{
using namespace OptionCardProtocol;
constexpr UWORD ZORVANE_CHANNELS = cPortBZorvaneNetObject::NUMBER_OF_CHANNELS;
constexpr UWORD ZN_SEND_GAIN = ZORVANE_CARD_P_SEND_GAIN;
constexpr UWORD ZN_SHARE2_GAIN = ZORVANE_CARD_P_SHARE2_GAIN;
constexpr UWORD ZN_SEND_PAD = ZORVANE_CARD_P_SEND_PAD;
constexpr UWORD ZN_SHARE2_PAD = ZORVANE_CARD_P_SHARE2_PAD;
constexpr UWORD ZN_SEND_PHANTOM = ZORVANE_CARD_P_SEND_PHANTOM;
constexpr UWORD ZN_SHARE2_PHANTOM = ZORVANE_CARD_P_SHARE2_PHANTOM;

// The block a channel parameter falls in and its channel.
bool InZorvaneBlock(UWORD method, UWORD first, UBYTE &channel)
{
    if (method < first || method >= first + ZORVANE_CHANNELS)
        return false;
    channel = UBYTE(method - first);
    return true;
}

bool ZorvaneChannelFits(UBYTE channel, const char *what)
{
    if (channel < ZORVANE_CHANNELS)
        return true;
    ERR_TRACE("Gain sharing %s for channel %d dropped", what, int(channel));
    return false;
}
} // namespace PortBZorvaneNetObjectDetail

using namespace PortBZorvaneNetObjectDetail;

cPortBZorvaneNetObject::cPortBZorvaneNetObject(const char *name, cPortBPlusZorvane *card,
                                               cStrondDeviceManager *deviceManager, cPortBSocketType *socketTypes,
                                               const char *inputFormat, cNonVolatileStorageManager &storage)
    : cOptionCardStatusBase(name, ZORVANE_CARD_PARAMETERS, true)
    , mCard(card)
    , mDeviceManager(deviceManager)
    , mSocketTypes(socketTypes)
    , mInputFormat(inputFormat != nullptr ? inputFormat : "")
{
    mSentGain.fill(INITIAL_GAIN);
    mSentPad.fill(true);
    mSentPhantom.fill(false);
    mReceivedGain.fill(INITIAL_GAIN);
    mReceivedPad.fill(true);
    mReceivedPhantom.fill(false);
    cOptionCardStore store(storage, ZORVANE_SENTINEL_BEGINNING, ZORVANE_SENTINEL_END);
    mSetting = store.Allocate<UBYTE>();
    if (!store.Close(name))
        *mSetting = 0;
    *mSetting = *mSetting != 0 ? 1 : 0;
    if (mDeviceManager != nullptr)
        mDeviceManager->SetShareReceiver(this);
}

cPortBZorvaneNetObject::~cPortBZorvaneNetObject() { ForgetDeviceManager(); }

void cPortBZorvaneNetObject::ForgetDeviceManager()
{
    // The manager calls in from the link's service: it must not find this
    // object once it is going.
    cSyscallPollLocker lock;
    if (mDeviceManager != nullptr)
        mDeviceManager->SetShareReceiver(nullptr);
    mDeviceManager = nullptr;
}

bool cPortBZorvaneNetObject::Active() const { return mCard != nullptr && mCard->IsGainSharingActive(); }

bool cPortBZorvaneNetObject::FarEndCapable() const
{
    return mCard != nullptr && mCard->IsFarEndZorvaneGainSharingCapable();
}

void cPortBZorvaneNetObject::ClearAllSocketTypes()
{
    if (mSocketTypes == nullptr)
        return;
    for (UWORD ch = 0; ch < ZORVANE_CHANNELS; ++ch)
        mSocketTypes->SetInputSocketType(UBYTE(ch), cPortBSocketType::SOCKET_NONE);
}

void cPortBZorvaneNetObject::TakeSetting(bool on)
{
    *mSetting = on ? 1 : 0;
    MarkChanged();
    if (mCard != nullptr)
        mCard->GainSharingModeChanged();
    if (FarEndCapable() && !on)
        ClearAllSocketTypes();
}

void cPortBZorvaneNetObject::EnableGainSharing(bool on) { TakeGainSharingMessage(on); }

void cPortBZorvaneNetObject::TakeGainSharingMessage(bool on)
{
    // Only a message turns the far end's own sharing off with it; a restored
    // status leaves what the far end said.
    if (!on)
        mFarEndEnabled = false;
    TakeSetting(on);
}

void cPortBZorvaneNetObject::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != ZORVANE_CARD_STATUS_VERSION)
    {
        ERR_TRACE("Mismatched version numbers: %d", int(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (!HasPayload(message, ZORVANE_CARD_STATUS_LENGTH))
        return;
    TakeSetting(message.GetDataBufferUBYTE(1) != 0);
    PublishByte(ZORVANE_CARD_P_GAIN_SHARING, *mSetting);
}

void cPortBZorvaneNetObject::FillStatus(cJTNetMessage &reply)
{
    reply.SetLength(ZORVANE_CARD_STATUS_LENGTH);
    reply.SetDataBufferUBYTE(ZORVANE_CARD_STATUS_VERSION, 0);
    reply.SetDataBufferUBYTE(*mSetting, 1);
}

void cPortBZorvaneNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStatusMessage(message))
        return;
    if (message.mMethod >= ZORVANE_SELF_RECEIVED_GAIN && message.mMethod <= ZORVANE_SELF_SEND_PHANTOM)
    {
        HandleSelfMessage(message);
        return;
    }
    switch (message.mMethod)
    {
    case ZORVANE_CARD_P_GAIN_SHARING:
        if (!HasPayload(message, 1))
            return;
        TakeGainSharingMessage(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        return;
    case ZORVANE_CARD_P_FAR_END_SHARING:
        if (!HasPayload(message, 1))
            return;
        mFarEndEnabled = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
        return;
    default: break;
    }
    if (message.mMethod > ZORVANE_CARD_P_GAIN_SHARING && message.mMethod < ZORVANE_CARD_P_FAR_END_SHARING)
    {
        HandleChannelParameter(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cPortBZorvaneNetObject::HandleChannelParameter(const cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    UBYTE ch = 0;
    const bool gain = InZorvaneBlock(method, ZN_SEND_GAIN, ch) || InZorvaneBlock(method, ZN_SHARE2_GAIN, ch);
    if (!gain && !InZorvaneBlock(method, ZN_SEND_PAD, ch) && !InZorvaneBlock(method, ZN_SHARE2_PAD, ch) &&
        !InZorvaneBlock(method, ZN_SEND_PHANTOM, ch) && !InZorvaneBlock(method, ZN_SHARE2_PHANTOM, ch))
    {
        // The unused first entry of each block.
        ERR_TRACE("Gain sharing parameter 0x%X has no channel", unsigned(method));
        return;
    }
    if (!HasPayload(message, gain ? 2 : 1))
        return;
    const UWORD word = gain ? message.GetDataBufferUWORD(0) : 0;
    const bool flag = message.GetDataBufferUBYTE(0) != 0;
    const bool active = Active();
    if (InZorvaneBlock(method, ZN_SEND_GAIN, ch))
    {
        mSentGain[ch] = word;
        if (active && mDeviceManager != nullptr)
            mDeviceManager->SendGainShareMessage1(ch, word);
    }
    else if (InZorvaneBlock(method, ZN_SHARE2_GAIN, ch))
    {
        if (active && mDeviceManager != nullptr)
            mDeviceManager->SendGainShareMessage2(ch, word);
    }
    else if (InZorvaneBlock(method, ZN_SEND_PAD, ch))
    {
        mSentPad[ch] = flag;
        if (active && mDeviceManager != nullptr)
            mDeviceManager->SendPadShareMessage1(ch, flag);
    }
    else if (InZorvaneBlock(method, ZN_SHARE2_PAD, ch))
    {
        if (active && mDeviceManager != nullptr)
            mDeviceManager->SendPadShareMessage2(ch, flag);
    }
    else if (InZorvaneBlock(method, ZN_SEND_PHANTOM, ch))
    {
        mSentPhantom[ch] = flag;
        if (active && mDeviceManager != nullptr)
            mDeviceManager->SendPPShareMessage1(ch, flag);
    }
    else if (active && mDeviceManager != nullptr)
        mDeviceManager->SendPPShareMessage2(ch, flag);
}

void cPortBZorvaneNetObject::HandleSelfMessage(const cJTNetMessage &message)
{
    if (message.mConnectionId != LOCAL_CONNECTION_ID || message.mSource != GetHandle())
    {
        ERR_TRACE("Gain sharing message %d from elsewhere dropped", int(message.mMethod));
        return;
    }
    const int valueLength = message.mMethod == ZORVANE_SELF_RECEIVED_GAIN || message.mMethod == ZORVANE_SELF_SEND_GAIN ? 2 : 1;
    if (!HasPayload(message, 1 + valueLength))
        return;
    const UBYTE ch = message.GetDataBufferUBYTE(0);
    if (!ZorvaneChannelFits(ch, "message"))
        return;
    const UBYTE *value = message.GetDataBuffer() + 1;
    const bool flag = value[0] != 0;
    switch (message.mMethod)
    {
    case ZORVANE_SELF_RECEIVED_GAIN:
        mReceivedGain[ch] = message.GetDataBufferUWORD(1);
        PublishBytes(UWORD(ZN_SHARE2_GAIN + ch), value, 2);
        return;
    case ZORVANE_SELF_SEND_GAIN: PublishBytes(UWORD(ZN_SEND_GAIN + ch), value, 2); return;
    case ZORVANE_SELF_HAS_MIC_PRE:
        if (mSocketTypes != nullptr)
            mSocketTypes->SetInputSocketType(ch, flag ? cPortBSocketType::SOCKET_ANALOGUE : cPortBSocketType::SOCKET_NONE);
        if (flag)
            CreateAssignments(ch);
        return;
    case ZORVANE_SELF_RECEIVED_PAD:
        mReceivedPad[ch] = flag;
        PublishByte(UWORD(ZN_SHARE2_PAD + ch), flag ? 1 : 0);
        return;
    case ZORVANE_SELF_SEND_PAD: PublishByte(UWORD(ZN_SEND_PAD + ch), flag ? 1 : 0); return;
    case ZORVANE_SELF_RECEIVED_PHANTOM:
        mReceivedPhantom[ch] = flag;
        PublishByte(UWORD(ZN_SHARE2_PHANTOM + ch), flag ? 1 : 0);
        return;
    default: PublishByte(UWORD(ZN_SEND_PHANTOM + ch), flag ? 1 : 0); return;
    }
}

void cPortBZorvaneNetObject::CreateAssignments(UBYTE channel)
{
    if (mInputFormat.empty())
        return;
    const std::string input = QString::asprintf(mInputFormat.c_str(), int(channel) + 1).toStdString();
    RequestOptionalParameterLink(GetName(), UWORD(ZN_SHARE2_GAIN + channel), input, AnalogueInputProtocol::P_GAIN, 1,
                                 true);
    RequestOptionalParameterLink(GetName(), UWORD(ZN_SHARE2_PAD + channel), input, AnalogueInputProtocol::P_PAD, 1,
                                 true);
    RequestOptionalParameterLink(GetName(), UWORD(ZN_SHARE2_PHANTOM + channel), input,
                                 AnalogueInputProtocol::P_PHANTOM_POWER, 1, true);
}

void cPortBZorvaneNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    UBYTE ch = 0;
    if (sourceMethod == ZORVANE_CARD_P_GAIN_SHARING)
    {
        AnswerListener(connectionId, handle, destinationMethod, mSetting, 1);
        return;
    }
    if (sourceMethod == ZORVANE_CARD_P_FAR_END_SHARING)
    {
        const UBYTE flag = mFarEndEnabled ? 1 : 0;
        AnswerListener(connectionId, handle, destinationMethod, &flag, 1);
        return;
    }
    if (InZorvaneBlock(sourceMethod, ZN_SHARE2_GAIN, ch))
    {
        const UBYTE bytes[2] = {UBYTE(mReceivedGain[ch] >> 8), UBYTE(mReceivedGain[ch])};
        AnswerListener(connectionId, handle, destinationMethod, bytes, 2);
        return;
    }
    if (InZorvaneBlock(sourceMethod, ZN_SHARE2_PAD, ch) || InZorvaneBlock(sourceMethod, ZN_SHARE2_PHANTOM, ch))
    {
        const bool value = sourceMethod < ZN_SHARE2_PHANTOM ? mReceivedPad[ch] : mReceivedPhantom[ch];
        const UBYTE flag = value ? 1 : 0;
        AnswerListener(connectionId, handle, destinationMethod, &flag, 1);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cPortBZorvaneNetObject::ActionTick()
{
    if (!mSendPending)
        return;
    if (++mSendDelay < SEND_DELAY_TICKS)
        return;
    mSendDelay = 0;
    const bool active = Active();
    for (UWORD ch = 0; ch < ZORVANE_CHANNELS && mDeviceManager != nullptr && mCard != nullptr; ++ch)
    {
        const bool hasMicPre = mCard->GetOutputHasMicPre(UBYTE(ch));
        if (active)
            mDeviceManager->SendHasMicPreMessage(UBYTE(ch), hasMicPre);
        if (hasMicPre)
        {
            mDeviceManager->SendGainShareMessage1(UBYTE(ch), mSentGain[ch]);
            mDeviceManager->SendPadShareMessage1(UBYTE(ch), mSentPad[ch]);
            mDeviceManager->SendPPShareMessage1(UBYTE(ch), mSentPhantom[ch]);
        }
    }
    mSendPending = false;
}

void cPortBZorvaneNetObject::OutputHasMicPre(UBYTE output, bool hasMicPre)
{
    if (!ZorvaneChannelFits(output, "output"))
        return;
    if (Active() && mDeviceManager != nullptr)
        mDeviceManager->SendHasMicPreMessage(output, hasMicPre);
}

void cPortBZorvaneNetObject::SendGainSharingData()
{
    if (Active())
        mSendPending = true;
}

void cPortBZorvaneNetObject::ClearMicPresIfNeeded(bool force)
{
    if (force || (FarEndCapable() && !IsGainSharingOn()))
        ClearAllSocketTypes();
}

void cPortBZorvaneNetObject::PostToSelf(UWORD method, UBYTE channel, const UBYTE *value, int length)
{
    cJTNetMessage message(UWORD(1 + length));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetLength(UWORD(1 + length));
    message.SetDataBufferUBYTE(channel, 0);
    for (int i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(value[i], 1 + i);
    SyscallSendMessage(message);
}

void cPortBZorvaneNetObject::ReceiveGainShareMessage1(UBYTE channel, UWORD gain)
{
    if (!ZorvaneChannelFits(channel, "share"))
        return;
    const UBYTE bytes[2] = {UBYTE(gain >> 8), UBYTE(gain)};
    PostToSelf(ZORVANE_SELF_RECEIVED_GAIN, channel, bytes, 2);
}

void cPortBZorvaneNetObject::ReceivePadShareMessage1(UBYTE channel, bool value)
{
    if (!ZorvaneChannelFits(channel, "share"))
        return;
    const UBYTE flag = value ? 1 : 0;
    PostToSelf(ZORVANE_SELF_RECEIVED_PAD, channel, &flag, 1);
}

void cPortBZorvaneNetObject::ReceivePPShareMessage1(UBYTE channel, bool value)
{
    if (!ZorvaneChannelFits(channel, "share"))
        return;
    const UBYTE flag = value ? 1 : 0;
    PostToSelf(ZORVANE_SELF_RECEIVED_PHANTOM, channel, &flag, 1);
}

void cPortBZorvaneNetObject::ReceiveGainShareMessage2(UBYTE channel, UWORD gain)
{
    if (!ZorvaneChannelFits(channel, "share") || !IsGainSharingOn())
        return;
    mSentGain[channel] = gain;
    const UBYTE bytes[2] = {UBYTE(gain >> 8), UBYTE(gain)};
    PostToSelf(ZORVANE_SELF_SEND_GAIN, channel, bytes, 2);
}

void cPortBZorvaneNetObject::ReceivePadShareMessage2(UBYTE channel, bool value)
{
    if (!ZorvaneChannelFits(channel, "share") || !IsGainSharingOn())
        return;
    mSentPad[channel] = value;
    const UBYTE flag = value ? 1 : 0;
    PostToSelf(ZORVANE_SELF_SEND_PAD, channel, &flag, 1);
}

void cPortBZorvaneNetObject::ReceivePPShareMessage2(UBYTE channel, bool value)
{
    if (!ZorvaneChannelFits(channel, "share") || !IsGainSharingOn())
        return;
    mSentPhantom[channel] = value;
    const UBYTE flag = value ? 1 : 0;
    PostToSelf(ZORVANE_SELF_SEND_PHANTOM, channel, &flag, 1);
}

void cPortBZorvaneNetObject::ReceiveHasMicPreMessage(UBYTE channel, bool value)
{
    if (!ZorvaneChannelFits(channel, "has mic pre"))
        return;
    if (!IsGainSharingOn())
    {
        cSyscallPollLocker lock;
        *mSetting = 1;
        MarkChanged();
        if (mCard != nullptr)
            mCard->GainSharingModeChanged();
        mFarEndEnabled = true;
        PublishByte(ZORVANE_CARD_P_GAIN_SHARING, 1);
        PublishByte(ZORVANE_CARD_P_FAR_END_SHARING, 1);
    }
    const UBYTE flag = value ? 1 : 0;
    PostToSelf(ZORVANE_SELF_HAS_MIC_PRE, channel, &flag, 1);
}
