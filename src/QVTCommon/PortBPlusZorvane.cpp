/*
 * Runs a Zorvane card through a state machine that reads its MAC address, sets up its link and
 * then alternates between two register polls. Address writes and transmit-format changes are only
 * requested by other methods; USBReturn starts them at the end of a registers pass. The format
 * exists twice, as requested and as current, and the two differ until FinishFormatChange has run.
 * Gain sharing drives the format: it needs the Strond format and a capable far end, so changes to
 * either the mode or the far end may request another format.
 */
#include "QVTCommon/PortBPlusZorvane.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/PortBPlusDante.h"
#include "QVTCommon/PortBZorvaneNetObject.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <chrono>
#include <thread>

namespace PortBPlusZorvaneDetail
{
using namespace OptionCardProtocol;
constexpr int ZV_MAC_LENGTH = OptionCardProtocol::MAC_ADDRESS_LENGTH;
constexpr UBYTE ZV_PROGRAM_RUN = 0x3F;
constexpr UBYTE ZV_PROGRAM_SELECT = 0x7F;
constexpr UBYTE ZV_PROGRAM_LINK = 0xBF;
constexpr auto ZV_MEMORY_WRITE_WAIT = std::chrono::milliseconds(10);
} // namespace PortBPlusZorvaneDetail

using namespace PortBPlusZorvaneDetail;

cPortBZorvaneMACAddressNetObject::cPortBZorvaneMACAddressNetObject(const char *name, cPortBPlusZorvane *card)
    : cNetObject(name, 1), mCard(card)
{
}

void cPortBZorvaneMACAddressNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != ZORVANE_MAC_P_ADDRESS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A longer message is accepted and only its first six bytes are used.
    if (message.GetLength() < ZV_MAC_LENGTH)
    {
        ERR_TRACE("MAC address of %d bytes refused", int(message.GetLength()));
        return;
    }
    std::array<UBYTE, 6> address{};
    for (int i = 0; i < ZV_MAC_LENGTH; ++i)
        address[size_t(i)] = message.GetDataBufferUBYTE(i);
    if (mCard != nullptr)
        mCard->StoreMacAddress(address);
}

void cPortBZorvaneMACAddressNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                       UWORD sourceMethod)
{
    if (sourceMethod != ZORVANE_MAC_P_ADDRESS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const uint64_t address = mCard != nullptr ? mCard->GetMacAddress() : 0;
    mMessage.SetLength(ZV_MAC_LENGTH);
    // Sent least significant byte first, the reverse of the order EntrypointMessage takes. Without
    // a card the answer is six zero bytes.
    for (int i = 0; i < ZV_MAC_LENGTH; ++i)
        mMessage.SetDataBufferUBYTE(UBYTE(address >> (8 * i)), i);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

cPortBPlusZorvane::cPortBPlusZorvane(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress, UBYTE slotNumber,
                                     cPortBSocketType *socketTypes, const char *statusName)
    : cOptionCardDriverBase(manager, cardAddress)
    , cZorvaneBase(statusName, true)
    , mControlAddress(controlAddress)
    , mSlotNumber(slotNumber)
    , mSocketTypes(socketTypes)
    , mStatusName(statusName != nullptr ? statusName : "")
{
    AddDriver(CARD_SERVICE_ORDER, KICK_PERIOD);
    USBStart();
}

cPortBPlusZorvane::~cPortBPlusZorvane()
{
    // Leaves the bus service first, because USBReturn can reach the net object through
    // FinishFormatChange.
    RemoveDriver();
    mNetObject.reset();
    mMacNetObject.reset();
}

void cPortBPlusZorvane::CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                                         cStrondDeviceManager *deviceManager)
{
    mMacNetObject =
        MakeNetObject<cPortBZorvaneMACAddressNetObject>(PortName(ZORVANE_MAC_NAME, slotNumber).c_str(), this);
    const char *format = cPortBPlusDante::AnalogueInputFormat(slotNumber);
    mNetObject = MakeNetObject<cPortBZorvaneNetObject>(PortName(ZORVANE_CARD_NAME, slotNumber).c_str(), this,
                                                       deviceManager, mSocketTypes, format, storage);
    // GainSharingModeChanged does nothing while mNetObject is null, so it is called once the
    // object is in place to bring the format into line with the object's mode.
    GainSharingModeChanged();
}

void cPortBPlusZorvane::ForgetDeviceManager()
{
    if (mNetObject)
        mNetObject->ForgetDeviceManager();
}

cNetObject *cPortBPlusZorvane::GetNetObject() const { return mNetObject.get(); }

void cPortBPlusZorvane::SetRecallFilter(bool filter)
{
    if (mNetObject)
        mNetObject->SetRecallFilter(filter);
}

void cPortBPlusZorvane::CardProgrammed()
{
    // A variable, because a failed exchange writes the actual state into it. Only the waiting
    // state moves on to 2.
    int waiting = STATE_WAITING_FOR_PROGRAMMING;
    mSetupState.compare_exchange_strong(waiting, 2);
    USBStart();
}

bool cPortBPlusZorvane::GainSharingOn() const { return mNetObject && mNetObject->IsGainSharingOn(); }

bool cPortBPlusZorvane::IsExternalSPITransactionAllowed() const
{
    // Others get the bus only between set-up sequences, with no address write waiting, and by the
    // current format: a requested Strond format does not count until it has been applied.
    const int state = mSetupState.load();
    return (state == STATE_POLL || state == STATE_REGISTERS) && !mMacAddress.IsWritePending() &&
           mCurrentTxFormat.load() == ZORVANE_TX_FORMAT_STROND;
}

void cPortBPlusZorvane::OutputHasMicPre(UBYTE output, bool hasMicPre)
{
    if (output >= NUMBER_OF_OUTPUTS)
    {
        ERR_TRACE("Output %d has no preamp flag", int(output));
        return;
    }
    mOutputHasMicPre[output].store(hasMicPre);
    if (mNetObject)
        mNetObject->OutputHasMicPre(output, hasMicPre);
}

bool cPortBPlusZorvane::IsFarEndZorvaneGainSharingCapable() const
{
    const int farEnd = GetFarEndConnection();
    return farEnd >= 2 && farEnd <= 4;
}

bool cPortBPlusZorvane::IsGainSharingActive() const
{
    // Goes by the current format, while ShouldSendGainSharingData goes by the requested one.
    // Between a request for Strond and its completion, this one is still false and the other can
    // already be true.
    return mNetObject && IsFarEndZorvaneGainSharingCapable() &&
           mCurrentTxFormat.load() == ZORVANE_TX_FORMAT_STROND && GainSharingOn();
}

bool cPortBPlusZorvane::ShouldSendGainSharingData() const
{
    return mNetObject && mRequestedTxFormat.load() == ZORVANE_TX_FORMAT_STROND && GainSharingOn() &&
           IsFarEndZorvaneGainSharingCapable();
}

bool cPortBPlusZorvane::ShouldForceStrondMode() const
{
    return mNetObject && mRequestedTxFormat.load() == ZORVANE_TX_FORMAT_1 && GainSharingOn() &&
           IsFarEndZorvaneGainSharingCapable();
}

bool cPortBPlusZorvane::ShouldForceZorvaneMode() const
{
    return mNetObject && mRequestedTxFormat.load() == ZORVANE_TX_FORMAT_STROND && IsFarEndZorvaneGainSharingCapable() &&
           !GainSharingOn();
}

void cPortBPlusZorvane::GainSharingModeChanged()
{
    if (!mNetObject)
        return;
    // With a capable far end, the mode picks the format: on asks for Strond, off asks for format
    // 1. If Strond is already requested and the mode is on, only the data is sent again. With a
    // far end that is not capable, the format is left alone.
    const bool capable = IsFarEndZorvaneGainSharingCapable();
    const bool on = GainSharingOn();
    switch (mRequestedTxFormat.load())
    {
    case ZORVANE_TX_FORMAT_STROND:
        if (on && capable)
            mNetObject->SendGainSharingData();
        else if (capable)
            RequestTXFormatChange(ZORVANE_TX_FORMAT_1);
        return;
    case ZORVANE_TX_FORMAT_1:
        if (on && capable)
            RequestTXFormatChange(ZORVANE_TX_FORMAT_STROND);
        return;
    default: return;
    }
}

void cPortBPlusZorvane::RequestTXFormatChange(eZorvaneTxFormat format)
{
    // The format is stored before the flag, so a service that sees the flag also finds the new
    // format. Of two requests made before the flag is taken, the later one wins.
    mRequestedTxFormat.store(format);
    mFormatChangePending.store(true);
}

void cPortBPlusZorvane::ReceivedTxFormatChanged(eZorvaneTxFormat format) { RequestTXFormatChange(format); }

void cPortBPlusZorvane::FarEndZorvaneIdChanged(int connection)
{
    // Capability is read from GetFarEndConnection, not from the argument. This branch only moves
    // towards Strond; going back to format 1 is left to GainSharingModeChanged.
    if (mNetObject && mRequestedTxFormat.load() == ZORVANE_TX_FORMAT_1 && GainSharingOn() &&
        IsFarEndZorvaneGainSharingCapable())
        RequestTXFormatChange(ZORVANE_TX_FORMAT_STROND);
    else if (connection == 0 && GetLinkTxFormat() == ZORVANE_TX_FORMAT_1 && mNetObject)
        mNetObject->ClearMicPresIfNeeded(true);
}

void cPortBPlusZorvane::StoreMacAddress(const std::array<UBYTE, 6> &address) { mMacAddress.Store(address); }

bool cPortBPlusZorvane::USBSetup()
{
    cBoardStream *file = GetFile().get();
    switch (mSetupState.load())
    {
    // The address read in state 3 and the write in 12 to 14 each follow a select step (2 or 11).
    // State 4 returns the register to the run value after either of them.
    case 0:
    case 4:
    case 10: WriteProgramRegister(mControlAddress, ZV_PROGRAM_RUN); return true;
    case 2:
    case 11: WriteProgramRegister(mControlAddress, ZV_PROGRAM_SELECT); return true;
    case 5: WriteProgramRegister(mControlAddress, ZV_PROGRAM_LINK); return true;
    case 3:
        WriteFrame(cCardMacAddress::ReadFrame(GetCardAddress()));
        return true;
    case 6: SetEthernetHeaders(file, GetCardAddress(), mMacAddress.Get()); return true;
    case 7: SetTX_PAD_0(file, GetCardAddress(), UBYTE(mSlotNumber + 1)); return true;
    case STATE_POLL:
        // Polling is paced by the kick: without one there is no transfer and the state stays here.
        if (!TakeKick())
            return false;
        GetRxRegistersTx(file, GetCardAddress());
        return true;
    case STATE_REGISTERS:
        // Two reads share this transfer; USBReturn must take their replies in the same order.
        ReadClkCtrlTx(file, GetCardAddress());
        GetMiscRegistersTx(file, GetCardAddress());
        return true;
    case 12: WriteFrame(cCardMacAddress::WriteEnableFrame(GetCardAddress())); return true;
    case 13: WriteFrame(mMacAddress.WriteFrame(GetCardAddress())); return true;
    case 14: WriteFrame(cCardMacAddress::WriteDisableFrame(GetCardAddress())); return true;
    case STATE_APPLY_FORMAT: SetTxFormat(file, GetCardAddress(), mRequestedTxFormat.load()); return true;
    default: return false;
    }
}

void cPortBPlusZorvane::FinishFormatChange()
{
    // If another request arrived while this one was being applied, the current format is not
    // updated. The flag is still set, so the next registers pass applies the newer request.
    if (!mFormatChangePending.load())
    {
        const eZorvaneTxFormat format = mRequestedTxFormat.load();
        mCurrentTxFormat.store(format);
        StoreLinkTxFormat(format);
    }
    if (!mNetObject)
        return;
    if (mCurrentTxFormat.load() == ZORVANE_TX_FORMAT_STROND)
        mNetObject->SendGainSharingData();
    else
        mNetObject->ClearMicPresIfNeeded(true);
}

void cPortBPlusZorvane::USBReturn()
{
    cBoardStream *file = GetFile().get();
    const int state = mSetupState.load();
    switch (state)
    {
    case 0:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11: mSetupState.store(state + 1); return;
    case 3:
        mMacAddress.TakeReadReply(ReadReply(MAC_READ_REPLY_LENGTH), "ZEL MAC address not set");
        mSetupState.store(4);
        return;
    case STATE_POLL:
        GetRxRegistersRx(file);
        mSetupState.store(STATE_REGISTERS);
        return;
    case STATE_REGISTERS:
        ReadClkCtrlRx(file);
        GetMiscRegistersRx(file);
        // The address write is tested first, and the format flag is then not touched, so a waiting
        // format change survives the write and is taken on a later registers pass.
        if (mMacAddress.TakeWritePending())
            mSetupState.store(10);
        else if (mFormatChangePending.exchange(false))
            mSetupState.store(STATE_APPLY_FORMAT);
        else
            mSetupState.store(STATE_POLL);
        return;
    case 12:
    case 13:
        // The card's memory gets 10 ms after the write-enable and data frames before the next
        // frame is sent.
        std::this_thread::sleep_for(ZV_MEMORY_WRITE_WAIT);
        mSetupState.store(state + 1);
        return;
    // Back to 3, not 2, as the select from state 11 still holds. States 3 to 7 then run again,
    // which reads the address back and sets the Ethernet headers from it.
    case 14: mSetupState.store(3); return;
    case STATE_APPLY_FORMAT:
        FinishFormatChange();
        mSetupState.store(STATE_REGISTERS);
        return;
    default: return;
    }
}
