/*
 * Runs the card one bus transfer at a time: USBSetup picks the next frame and records it in
 * mState, and USBReturn reads the reply according to that state. A pending register reset goes
 * first, then reading the card while it has data, and on a kick the marked preamp settings or,
 * with none left, a status read. That status read discovers waiting messages and the bridge
 * switch. Received words pass through the framer into mQueue, which the net object empties through
 * TakeMessage.
 */
#include "QVTCommon/PortBPlusDante.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/EthernetSwitchSetup.h"
#include "QVTCommon/PortBPlusDanteNetObject.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <cstring>

namespace PortBPlusDanteDetail
{
constexpr UBYTE DN_SYNC[4] = {'D', 'N', 'T', 'E'};
// Written once at the start and again after each batch of sends or reads. DN_PROGRAM_REGISTER_RUN
// has to follow it before the next batch, which mProgramRegister19Written tracks.
constexpr UBYTE DN_PROGRAM_REGISTER_RESET = 0x99;
constexpr UBYTE DN_PROGRAM_REGISTER_RUN = 0x19;
constexpr UWORD DN_SET_MIC_PRE_LENGTH = 8;
constexpr UWORD DN_CHANNEL_STATUS_REQUEST_LENGTH = 4;
constexpr int DN_STATUS_REPLY_LENGTH = 2;
constexpr int DN_CARD_READ_LENGTH = 4;

struct sCardFlags
{
    UBYTE mId;
    bool m128;
    bool mA;
    bool mB;
};
// Looked up by card id: 44 gives 128 channels with both variant flags, and 45 gives 64 channels
// with both.
constexpr sCardFlags DN_CARD_FLAGS[] = {{32, true, false, false}, {34, false, false, false}, {36, true, false, true},
                                     {38, false, false, true},  {40, true, true, false},   {42, false, true, false},
                                     {44, true, true, true},    {45, false, true, true}};
} // namespace PortBPlusDanteDetail

using namespace PortBPlusDanteDetail;

cPortBPlusDante::cPortBPlusDante(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress,
                                 cEthernetSwitchSetup *ethernetSwitch, UBYTE slotIndex, cPortBSocketType *socketTypes,
                                 UBYTE cardId)
    : cOptionCardDriverBase(manager, cardAddress)
    , mControlAddress(controlAddress)
    , mEthernetSwitch(ethernetSwitch)
    , mSlotIndex(slotIndex)
    , mSocketTypes(socketTypes)
    , mCardId(cardId)
{
    // An unlisted id is traced but the driver still runs, with the header's defaults of 128
    // channels and both variant flags off.
    bool known = false;
    for (const sCardFlags &flags : DN_CARD_FLAGS)
        if (flags.mId == cardId)
        {
            mIs128Channels = flags.m128;
            mVariantA = flags.mA;
            mVariantB = flags.mB;
            known = true;
        }
    if (!known)
        ERR_TRACE("Unknown CardID = 0x%X", unsigned(cardId));
    // The card's flags are settled before the driver joins the service.
    AddDriver(CARD_SERVICE_ORDER, KICK_PERIOD);
    USBStart();
}

cPortBPlusDante::~cPortBPlusDante()
{
    // The driver leaves the service before the net object goes, because USBSetup takes preamp
    // settings from that object.
    RemoveDriver();
    mNetObject.reset();
}

// The rack's slots are numbered first and the surface's ports follow, so the rack count is
// subtracted to index the second table. The result is a printf format for the channel number.
const char *cPortBPlusDante::AnalogueInputFormat(UBYTE slotNumber)
{
    if (slotNumber < IOObjectNames::RACK_OPTION_SLOTS)
        return IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[slotNumber];
    if (slotNumber < IOObjectNames::RACK_OPTION_SLOTS + IOObjectNames::SURFACE_IO_PORTS)
        return IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[slotNumber - IOObjectNames::RACK_OPTION_SLOTS];
    ERR_TRACE("Invalid SlotNumber = %d", int(slotNumber));
    return nullptr;
}

// A null input format from an invalid slot number still makes the net object, only without links.
void cPortBPlusDante::CreateNetObjects(cNonVolatileStorageManager &, UBYTE slotNumber, cStrondDeviceManager *)
{
    mNetObject = MakeNetObject<cPortBPlusDanteNetObject>(
        PortName(OptionCardProtocol::DANTE_CARD_NAME, slotNumber).c_str(), this, mSocketTypes,
        AnalogueInputFormat(slotNumber), mIs128Channels);
}

// Puts the header before the body. The 8-byte preamp body goes out as "DNTE", 00 08, 00 01 and the
// 8 bytes, 16 in all.
void cPortBPlusDante::WriteMessage(const std::vector<UBYTE> &body)
{
    std::vector<UBYTE> data(DN_SYNC, DN_SYNC + 4);
    data.push_back(UBYTE(body.size() >> 8));
    data.push_back(UBYTE(body.size()));
    data.push_back(0x00);
    data.push_back(0x01);
    data.insert(data.end(), body.begin(), body.end());
    WriteFrame(Frame(GetCardAddress(), CODE_WRITE, data));
}

void cPortBPlusDante::SendMicPre(UBYTE channel)
{
    // Without a net object there are no settings to send, and a channel of 128 or more is ignored
    // without a trace.
    if (!mNetObject || channel >= cPortBPlusDanteNetObject::NUMBER_OF_CHANNELS)
        return;
    const sDantePreamp preamp = mNetObject->GetPreamp(channel);
    // Phantom power and pad both on give 0x03, phantom power alone 0x02.
    const UBYTE flags = UBYTE((preamp.mPhantomPower ? PHANTOM_POWER_MASK : 0) | (preamp.mPad ? PAD_MASK : 0));
    std::vector<UBYTE> body{0x00, COMMAND_SET_MIC_PRE, 0x00, 0x00, channel, UBYTE(preamp.mGain),
                            UBYTE(preamp.mGain >> 8), flags};
    body.resize(DN_SET_MIC_PRE_LENGTH);
    WriteMessage(body);
}

// The request is a bare command with no data. The net object handles messages with the same
// command in TakeChannelStatus.
void cPortBPlusDante::GetDanteChannelStatus()
{
    std::vector<UBYTE> body{0x00, COMMAND_CHANNEL_STATUS, 0x00, 0x00};
    body.resize(DN_CHANNEL_STATUS_REQUEST_LENGTH);
    WriteMessage(body);
}

// Keeps the value written, because WriteStatusRead has to send the register's current value along
// with its read.
void cPortBPlusDante::WriteProgramRegisterValue(UBYTE value)
{
    WriteProgramRegister(mControlAddress, value);
    mProgramRegister = value;
}

void cPortBPlusDante::WriteStatusRead() { WriteFrame(Frame(mControlAddress, CODE_READ, {0x00, mProgramRegister})); }

// Rule 4: up to eight marked channels a kick; none left re-arms the reset.
bool cPortBPlusDante::SendPendingMicPres()
{
    // The any-pending mark stays set after the last channel is taken. That gives one more pass
    // here, in which the scan finds nothing and the reset is re-armed once per batch.
    if (!mNetObject || !mNetObject->HasPendingChannels())
        return false;
    // The register write uses up this transfer. No channel has been taken yet, so its mark
    // survives until the next call.
    if (!mProgramRegister19Written)
    {
        WriteProgramRegisterValue(DN_PROGRAM_REGISTER_RUN);
        mProgramRegister19Written = true;
        return true;
    }
    UBYTE channel = 0;
    if (!mNetObject->TakeLowestPending(channel))
    {
        // Returning false lets USBSetup use the same kick for a status read.
        mProgramRegister99Pending.store(true);
        return false;
    }
    SendMicPre(channel);
    // The kick stays up for the first seven sends, so USBSetup comes straight back here. The
    // eighth takes it, and a ninth channel waits for the next kick.
    if (++mSendCount >= SENDS_PER_KICK)
    {
        TakeKick();
        mSendCount = 0;
    }
    mState.store(STATE_MIC_PRE_SENT);
    return true;
}

bool cPortBPlusDante::USBSetup()
{
    // The flag starts true, so the reset value is the first thing written to a new card.
    if (mProgramRegister99Pending.exchange(false))
    {
        WriteProgramRegisterValue(DN_PROGRAM_REGISTER_RESET);
        mProgramRegister19Written = false;
        return true;
    }
    // Reading goes on without waiting for a kick. Card reads and status reads alternate until a
    // status byte shows no more data, and preamp sends wait meanwhile.
    if (mDataAvailable.load())
    {
        if (!mProgramRegister19Written)
        {
            WriteProgramRegisterValue(DN_PROGRAM_REGISTER_RUN);
            mProgramRegister19Written = true;
        }
        else if (mState.load() == STATE_STATUS_READ_DUE)
        {
            WriteStatusRead();
            mState.store(STATE_STATUS_READ);
        }
        else
        {
            WriteFrame(Frame(GetCardAddress(), CODE_READ, {0, 0, 0, 0}));
            mState.store(STATE_CARD_READ);
        }
        return true;
    }
    if (!IsKicked())
        return false;
    if (SendPendingMicPres())
        return true;
    // The kick is taken here because SendPendingMicPres takes it only on a full group of eight.
    TakeKick();
    WriteStatusRead();
    mState.store(STATE_PERIODIC_STATUS_READ);
    return true;
}

// The status is the second byte of the reply. Refreshing mDataAvailable here means the periodic
// read also starts the reading of a waiting message.
UBYTE cPortBPlusDante::ReadStatusByte()
{
    const std::vector<UBYTE> reply = ReadReply(DN_STATUS_REPLY_LENGTH);
    const UBYTE status = reply[1];
    mDataAvailable.store((status & DATA_AVAILABLE_BIT) != 0);
    return status;
}

void cPortBPlusDante::USBReturn()
{
    switch (mState.load())
    {
    case STATE_CARD_READ:
    {
        const std::vector<UBYTE> bytes = ReadReply(DN_CARD_READ_LENGTH);
        FeedReceivedBytes(bytes.data());
        // A status read must come between two card reads, since only the status tells whether four
        // more bytes are waiting.
        mState.store(STATE_STATUS_READ_DUE);
        return;
    }
    case STATE_STATUS_READ:
        ReadStatusByte();
        // While data remains the state stays at STATE_STATUS_READ, which USBSetup answers with
        // another card read. Once the card is empty the register reset is armed.
        if (!mDataAvailable.load())
        {
            mState.store(STATE_IDLE);
            mProgramRegister99Pending.store(true);
        }
        return;
    case STATE_PERIODIC_STATUS_READ:
    {
        mState.store(STATE_IDLE);
        const bool bridge = (ReadStatusByte() & BRIDGE_BIT) != 0;
        // Only a change is passed to the switch. mBridge starts false, so a first reading with the
        // bridge off calls nothing.
        if (bridge != mBridge.load())
        {
            mBridge.store(bridge);
            if (mEthernetSwitch != nullptr)
                mEthernetSwitch->SetPortEnabledState(mSlotIndex, bridge);
        }
        return;
    }
    default: return;
    }
}

// Carries its position between calls: hunting for the sync word, then expecting the length, then
// collecting the body. The sync word is matched only as a whole 4-byte read.
void cPortBPlusDante::FeedReceivedBytes(const UBYTE bytes[4])
{
    if (mWaitingForSync)
    {
        if (memcmp(bytes, DN_SYNC, 4) == 0)
        {
            mWaitingForSync = false;
            mExpectingLength = true;
        }
        return;
    }
    if (mExpectingLength)
    {
        mExpectingLength = false;
        mReceiving = sDanteSPIMessage();
        mReceiving.mLength = UWORD((bytes[0] << 8) | bytes[1]);
        mReceivedBytes = 0;
        // The limit is checked before any body byte is stored, which keeps the index into mData
        // below 129.
        if (mReceiving.mLength == 0 || mReceiving.mLength > sDanteSPIMessage::MAXIMUM_BODY)
        {
            ERR_TRACE("Dante message of %d bytes dropped", int(mReceiving.mLength));
            mWaitingForSync = true;
        }
        return;
    }
    // The length check inside the loop drops the padding of the last read. A 10-byte body takes
    // three reads, and the last two bytes of the third are ignored.
    for (int i = 0; i < 4 && mReceivedBytes < mReceiving.mLength; ++i, ++mReceivedBytes)
    {
        if (mReceivedBytes == 1)
            mReceiving.mCommand = bytes[i];
        else if (mReceivedBytes >= sDanteSPIMessage::DATA_START)
            mReceiving.mData[mReceivedBytes] = bytes[i];
    }
    if (mReceivedBytes < mReceiving.mLength)
        return;
    // The framer is ready for the next message before the queue is tried, so a full queue loses
    // this message but not the framing.
    mWaitingForSync = true;
    std::lock_guard<std::mutex> lock(mQueueLock);
    if (mQueue.size() >= QUEUE_LIMIT)
    {
        ERR_TRACE("Dante message queue full, command %d dropped", int(mReceiving.mCommand));
        return;
    }
    mQueue.push_back(mReceiving);
}

// On an empty queue the caller's message is left as it was.
bool cPortBPlusDante::TakeMessage(sDanteSPIMessage &message)
{
    std::lock_guard<std::mutex> lock(mQueueLock);
    if (mQueue.empty())
        return false;
    message = mQueue.front();
    mQueue.pop_front();
    return true;
}

size_t cPortBPlusDante::GetQueueLength() const
{
    std::lock_guard<std::mutex> lock(mQueueLock);
    return mQueue.size();
}
