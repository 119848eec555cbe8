// The incoming half of the remote I/O link device manager: what a read
// brings back from the link, discovered boxes taken onto slots, confirmed
// messages, box, hub and WK statuses, boxes dropped, and a new box's cards
// configured. Everything read comes from the link and is checked against
// the bytes actually received before it is used.
#include "QVTCommon/StrondDeviceManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/FileEventLogger/EventLogger.h"
#include "QVTCommon/StrondDriverBase.h"
#include "QVTCommon/StrondFirmware.h"
#include "QVTCommon/StrondNetObject.h"
#include "QVTCommon/StrondProductTypes.h"

#include <cstring>
#include <vector>

namespace StrondDeviceManagerRepliesDetail
{
constexpr UBYTE POLL_BYTES = 4;
constexpr UBYTE READ_HEADER_BYTES = 4; // before the message in a message read
constexpr UBYTE NOTHING_WAITING = 0;
// Both reserved values share the poll byte with real lengths, so the length of a waiting message
// can be 1 to 254.
constexpr UBYTE LOCAL_STATUS_WANTED = 0xFF;
constexpr UBYTE HIGHEST_BOARD_ID = 84;
constexpr int HISTORY = 9;
// The highest card id accepted, inclusive, since the check is made with greater-than.
constexpr UBYTE CARD_ID_LIMIT = 20;
// The 48-bit address with every bit set. Several boxes can carry it at once, so it can't identify
// a duplicate.
constexpr unsigned long long ALL_ONES_MAC = 0xFFFFFFFFFFFFULL;

// Bytes a message of each command must carry to be read: the frame up to
// its last field.
int BytesNeeded(UBYTE command)
{
    // The counts include the four header bytes. A gain share is read up to byte 6 and needs 7, a
    // flag share up to byte 5 and needs 6. A handler that starts reading a later byte needs its
    // count raised here, because the handlers do no length check of their own.
    switch (command)
    {
    case cStrondDeviceManager::CMD_DISCOVERY_REPLY: return 18;
    case cStrondDeviceManager::CMD_CONFIRMATION: return 4;
    case cStrondDeviceManager::CMD_DEVICE_STATUS: return 14;
    case cStrondDeviceManager::CMD_PX_HUB_STATUS: return 13;
    case cStrondDeviceManager::CMD_WK_STATUS: return 18;
    case cStrondDeviceManager::CMD_GAIN_SHARE_1:
    case cStrondDeviceManager::CMD_GAIN_SHARE_2: return 7;
    case cStrondDeviceManager::CMD_HAS_MIC_PRE:
    case cStrondDeviceManager::CMD_PAD_SHARE_1:
    case cStrondDeviceManager::CMD_PAD_SHARE_2:
    case cStrondDeviceManager::CMD_PP_SHARE_1:
    case cStrondDeviceManager::CMD_PP_SHARE_2: return 6;
    default: return 5;
    }
}

// Replies that end the wait of the record they answer even when it went
// to every box.
bool EndsBroadcastWait(UBYTE command)
{
    // A record sent to every box with any other command stays in the waiting list after a reply,
    // so that further boxes answering with the same message id still find it.
    switch (command)
    {
    case cStrondDeviceManager::CMD_ASSIGN_ID:
    case cStrondDeviceManager::CMD_GET_DEVICE_STATUS:
    case cStrondDeviceManager::CMD_MIC_PRE_SETTINGS:
    case cStrondDeviceManager::CMD_SET_SRC_BYPASS:
    case cStrondDeviceManager::CMD_SET_DIGITAL_OUTPUT_RATE:
    case cStrondDeviceManager::CMD_CONFIGURE_LINE_OUT:
    case cStrondDeviceManager::CMD_DELUXE_MIC_PRE_SETTINGS: return true;
    default: return false;
    }
}

void ReportToEventLog(const char *text, bool explicitError)
{
    if (cEventLogger *logger = cEventLogger::Instance())
    {
        if (explicitError)
            logger->EventLoggerReportExplicitErrorEvent(text);
        else
            logger->EventLoggerReportEvent(text);
    }
}
} // namespace StrondDeviceManagerRepliesDetail

void cStrondDeviceManager::FlagChanged(UBYTE slot)
{
    // Without a driver or a net object the change is simply not announced; the slot's record is
    // already updated by then.
    if (mDriver != nullptr && mDriver->GetNetObject() != nullptr)
        mDriver->GetNetObject()->StrondDeviceStatusChanged(slot);
}

// ------------------------------------------------------------ bytes read

void cStrondDeviceManager::ProcessStrondReturnBytes(const UBYTE *bytes, UBYTE length)
{
    using namespace StrondDeviceManagerRepliesDetail;
    if (bytes == nullptr)
        return;
    // The same entry point receives two kinds of read, and this flag tells them apart: clear means
    // the answer to a poll, set means the message whose length an earlier poll gave.
    if (!mReadingMessage)
    {
        if (length < POLL_BYTES)
        {
            ERR_TRACE("Remote I/O poll of %d bytes dropped", int(length));
            return;
        }
        // Byte 3 decides the next step: 0 ends forced sending, 0xFF asks for a read of the local
        // status instead of a message, and any other value, say 22, is kept as the length of the
        // message to read.
        const UBYTE waiting = bytes[3];
        if (waiting == NOTHING_WAITING)
            mForceSend = false;
        else if (waiting == LOCAL_STATUS_WANTED)
        {
            mPendingReadLength = 0;
            mLocalStatusReadPending = true;
            mForceSend = false;
        }
        else
            mPendingReadLength = waiting;
        return;
    }
    // Cleared before the length check, so that a message dropped as too short doesn't make the
    // next poll answer be taken for a message.
    mReadingMessage = false;
    mForceSend = true;
    // Signed arithmetic keeps a read shorter than its header negative instead of wrapping to a
    // large count. The minimum here is the default of 5, which covers the command and byte 4: a
    // read of 8 bytes leaves 4 and is dropped, one of 9 goes on.
    const int received = int(length) - READ_HEADER_BYTES;
    if (received < BytesNeeded(0))
    {
        ERR_TRACE("Remote I/O message of %d bytes dropped", received);
        return;
    }
    sStrondMessage message;
    // Bytes beyond the 26 of a frame are cut off so the copy can't overrun it; in a shorter
    // message the rest of the frame stays zero.
    const int available = received < FRAME_LENGTH ? received : FRAME_LENGTH;
    std::memcpy(message.mFrame, bytes + READ_HEADER_BYTES, size_t(available));
    message.mBytesToTransfer = UBYTE(available);
    ProcessMessage(message, UBYTE(available));
}

// Checks the length for the command, restarts the sender's silence timer, matches replies to the
// sent record they answer, and then hands the message to its handler.
void cStrondDeviceManager::ProcessMessage(const sStrondMessage &message, UBYTE available)
{
    using namespace StrondDeviceManagerRepliesDetail;
    const UBYTE command = message.Command();
    if (available < BytesNeeded(command))
    {
        ERR_TRACE("Remote I/O message %d of %d bytes dropped", int(command), int(available));
        return;
    }
    const UBYTE sender = message.mFrame[4];
    // In a discovery reply byte 4 is the lowest byte of the MAC address, not a device id. Without
    // this exception an address ending in 3 would restart the timer of the box with id 3.
    if (command != CMD_DISCOVERY_REPLY)
        for (sDiscoveredStrondDevice &device : mDevices)
            if (device.mState != DEVICE_EMPTY && device.mDeviceId == sender)
                device.mMillisecondsSinceLastMessage = 0;
    bool accepted = false;
    sStrondMessage answered;
    // These four commands answer something this side sent, so they count only when a waiting
    // record has the same message id. The record is copied before it is erased, because the
    // confirmation handler needs its contents.
    if (command == CMD_CONFIRMATION || command == CMD_DEVICE_STATUS || command == CMD_PX_HUB_STATUS ||
        command == CMD_WK_STATUS)
    {
        bool returnId = false;
        {
            std::lock_guard<std::recursive_mutex> lock(mAwaitingLock);
            for (auto it = mStrondMessagesAwaitingReply.begin(); it != mStrondMessagesAwaitingReply.end(); ++it)
                if (it->MessageId() == message.MessageId())
                {
                    accepted = true;
                    answered = *it;
                    if (it->DeviceId() != EVERY_DEVICE || EndsBroadcastWait(it->Command()))
                    {
                        mStrondMessagesAwaitingReply.erase(it);
                        returnId = true;
                    }
                    break;
                }
        }
        // The id is handed back after the waiting list's lock is released, and only when the
        // record really left the list; a broadcast record that stays keeps its id in use.
        if (returnId && answered.MessageId() != NO_MESSAGE_ID)
            ReturnMessageID(answered.MessageId());
    }
    // A confirmation is handled through the record it answers, which says what was confirmed,
    // while statuses are handled from the received message itself. Late or repeated replies
    // without a waiting record are ignored here. Shares are started by the other side and need no
    // match.
    switch (command)
    {
    case CMD_DISCOVERY_REPLY: ProcessDiscoveryReply(message); break;
    case CMD_CONFIRMATION:
        if (accepted)
            ProcessConfirmation(answered);
        break;
    case CMD_DEVICE_STATUS:
        if (accepted)
            ProcessDeviceStatus(message);
        break;
    case CMD_PX_HUB_STATUS:
        if (accepted)
            ProcessPXHubStatus(message);
        break;
    case CMD_WK_STATUS:
        if (accepted)
            ProcessWKStatus(message);
        break;
    case CMD_GAIN_SHARE_1:
    case CMD_GAIN_SHARE_2:
    case CMD_HAS_MIC_PRE:
    case CMD_PAD_SHARE_1:
    case CMD_PAD_SHARE_2:
    case CMD_PP_SHARE_1:
    case CMD_PP_SHARE_2: ProcessShare(message); break;
    default: break;
    }
    // Data for an update waiting to go goes after each message read.
    if (mManagerUpdateState == 2)
        AddUpdateDataMessage(false);
}

void cStrondDeviceManager::ProcessShare(const sStrondMessage &message)
{
    // The confirmation is queued before the receiver is checked, so the sender gets its answer
    // even when nothing is registered here.
    AddConfirmationMessage(message.MessageId(), message.Command());
    if (mShareReceiver == nullptr)
        return;
    const UBYTE channel = message.mFrame[4];
    // The gain comes high byte first: 0x01 then 0x2C gives 300. In the flag messages byte 6 may
    // not have been received; it is then zero and the gain goes unused.
    const UWORD gain = UWORD((message.mFrame[5] << 8) | message.mFrame[6]);
    const bool flag = message.mFrame[5] != 0;
    switch (message.Command())
    {
    case CMD_GAIN_SHARE_1: mShareReceiver->ReceiveGainShareMessage1(channel, gain); break;
    case CMD_GAIN_SHARE_2: mShareReceiver->ReceiveGainShareMessage2(channel, gain); break;
    case CMD_HAS_MIC_PRE: mShareReceiver->ReceiveHasMicPreMessage(channel, flag); break;
    case CMD_PAD_SHARE_1: mShareReceiver->ReceivePadShareMessage1(channel, flag); break;
    case CMD_PAD_SHARE_2: mShareReceiver->ReceivePadShareMessage2(channel, flag); break;
    case CMD_PP_SHARE_1: mShareReceiver->ReceivePPShareMessage1(channel, flag); break;
    case CMD_PP_SHARE_2: mShareReceiver->ReceivePPShareMessage2(channel, flag); break;
    default: break;
    }
}

// ------------------------------------------------------------ discovery

bool cStrondDeviceManager::PairPortUp(UBYTE pair) const
{
    if (pair > 3 || mDriver == nullptr)
        return false;
    // Behind a Zorvane card the boxes hang on the hubs in slots 8 and 9, so a port counts as up
    // when either hub reports it linked.
    if (mZorvaneCard)
        return mDevices[8].mHubPortLinks[pair] || mDevices[9].mHubPortLinks[pair];
    return mDriver->IsLinkUp(pair);
}

// Decides whether a box may be taken on the port it reported. It writes linkPort only when the
// search over a pair of ports succeeds, so the caller must set it beforehand. It isn't a pure
// test: behind a Zorvane card it can also drop boxes.
bool cStrondDeviceManager::PassesLinkCheck(const sAudioRackDevice &row, UBYTE port, bool paired, UBYTE &linkPort,
                                           unsigned long long mac)
{
    if (mDriver == nullptr)
        return false;
    if (IsHubDevice(row.mProductType))
    {
        const bool first = mDriver->IsZorvaneLinkUp(0);
        const bool second = mDriver->IsZorvaneLinkUp(1);
        // The first hub needs one of the two links up. Once slot 8 is taken, a further hub is
        // accepted only with both up.
        return mDevices[8].mState != DEVICE_EMPTY ? first && second : first || second;
    }
    // Boxes on ports 0 to 3 only: a port from the box's own byte beyond them
    // fails.
    if (port > 3)
        return false;
    if (mZorvaneCard)
    {
        // A box that turns up again with an address already in slots 0 to 7 loses its old slot
        // first, so one box can't hold two. The all-ones address is exempt, or one box without an
        // address would push out another.
        if (mac != StrondDeviceManagerRepliesDetail::ALL_ONES_MAC)
            for (int slot = 0; slot < 8; ++slot)
                if (mDevices[slot].mState != DEVICE_EMPTY && mDevices[slot].mMacAddress == mac)
                    DisconnectDevice(slot, REASON_SAME_MAC_ADDRESS, true);
        const sDiscoveredStrondDevice &hub8 = mDevices[8];
        const sDiscoveredStrondDevice &hub9 = mDevices[9];
        const bool present8 = hub8.mState == DEVICE_PRESENT;
        const bool present9 = hub9.mState == DEVICE_PRESENT;
        // With one hub present, its presence is enough. With both, at least one must show the port
        // linked and have no status outstanding, because a link flag may be out of date until the
        // hub has answered.
        if (!paired)
        {
            if (hub8.mHubPortLinks[port] && hub8.mHubStatusPending == 0)
                return present8 || present9;
            if (present8)
                return (hub9.mHubPortLinks[port] && hub9.mHubStatusPending == 0) || !present9;
            return present9;
        }
    }
    else if (!paired)
        return mDriver->IsLinkUp(port);
    // A paired box may be connected through either port of its pair, and linkPort receives the one
    // that is up. For port 2, port 2 is tried first and then 3.
    if (PairPortUp(port))
    {
        linkPort = port;
        return true;
    }
    if (port + 1 <= 3 && PairPortUp(UBYTE(port + 1)))
    {
        linkPort = UBYTE(port + 1);
        return true;
    }
    return false;
}

// Returns the slot for a new box, or -1 when there is no room. Port n owns slots 2n and 2n + 1, so
// port 3 owns 6 and 7; the second slot is for cascadable boxes. Hubs use 8, then 9.
int cStrondDeviceManager::ChooseSlot(const sAudioRackDevice &row, UBYTE pair, bool paired) const
{
    auto empty = [this](int slot) { return mDevices[slot].mState == DEVICE_EMPTY; };
    const bool cascadable = IsCascadableDevice(row.mProductType);
    if (IsHubDevice(row.mProductType))
        return empty(8) ? 8 : empty(9) ? 9 : -1;
    const int first = 2 * pair;
    if (empty(first))
        return first;
    if (!paired || empty(first + 1))
        return cascadable && empty(first + 1) ? first + 1 : -1;
    // A paired box on a full pair moves to the next pair, while there is one.
    if (pair >= 3 || !PairPortUp(UBYTE(pair + 1)))
        return -1;
    // The pair is at most 2 here, so the highest slot reached is 7 and the hub slots are not
    // touched. With pair 1 full, the box gets slot 4, or 5 if it is cascadable.
    if (empty(first + 2))
        return first + 2;
    return cascadable && empty(first + 3) ? first + 3 : -1;
}

void cStrondDeviceManager::PushDiscoveredMac(unsigned long long mac)
{
    // Runs from the oldest entry down, so that each address is moved before its place is
    // overwritten.
    for (int copy = 8; copy > 0; --copy)
        mMacHistory[copy] = mMacHistory[copy - 1];
    mMacHistory[0] = mLastDiscoveredMac;
    mLastDiscoveredMac = mac;
}

void cStrondDeviceManager::ProcessDiscoveryReply(const sStrondMessage &message)
{
    using namespace StrondDeviceManagerRepliesDetail;
    const UBYTE *frame = message.mFrame;
    unsigned long long mac = 0;
    // The address arrives lowest byte first: bytes 01 02 03 04 05 06 become 0x060504030201.
    for (int k = 5; k >= 0; --k)
        mac = (mac << 8) | frame[4 + k];
    // A box repeats its reply to later discoveries; while its address is still in the list, it is
    // ignored and does not take a second slot.
    if (mac == mLastDiscoveredMac)
        return;
    for (unsigned long long seen : mMacHistory)
        if (mac == seen)
            return;
    const UBYTE boardId = frame[10];
    const sAudioRackDevice *row = StrondVocabulary::DeviceRowForBoardId(boardId);
    if (UpdateRuns() || frame[11] < '0' || boardId > HIGHEST_BOARD_ID || row == nullptr)
        return;
    // The version is two ASCII digits, so '1' and '8' give 18. Boards 0, 1 and 4 below version 20
    // count ports in pairs, and their reported number is doubled: 1 means port 2.
    const int version = (frame[11] - '0') * 10 + (frame[12] - '0');
    const UBYTE reported = frame[13];
    const bool paired = (boardId == 0 || boardId == 1 || boardId == 4) && version < 20;
    const int port = paired ? 2 * reported : reported;
    UBYTE linkPort = reported;
    // The doubled port is kept as an int and checked before narrowing, because a reported 200
    // gives 400, which would wrap to 144. For an unpaired box linkPort stays the reported port.
    if (port > 255 || !PassesLinkCheck(*row, UBYTE(port), paired, linkPort, mac))
        return;
    const ULONG type = row->mProductType;
    if (type == PRODUCT_Y2440 || type == PRODUCT_Y2660W || type == PRODUCT_YKREL)
        return;
    UBYTE pair = UBYTE(port);
    if (!IsHubDevice(type) && mRedundantMode)
    {
        // In redundant mode ports 0 and 1 share one pair and 2 and 3 the other, so a box on port 3
        // gets pair 2 and slot 4. If slot 4 is already held by a box that came in on port 2, the
        // reply on port 3 is dropped as the second path.
        pair = UBYTE(port & ~1);
        const sDiscoveredStrondDevice &primary = mDevices[2 * pair];
        if (primary.mState != DEVICE_EMPTY && primary.mLinkPort != port && !paired)
            return;
    }
    // Replies refused above are not remembered and are looked at afresh when they come again. From
    // here on the address is remembered, even if no slot is free.
    PushDiscoveredMac(mac);
    const int slot = ChooseSlot(*row, pair, paired);
    if (slot < 0)
        return;
    AcceptDevice(slot, message, *row, linkPort, mac);
}

void cStrondDeviceManager::AcceptDevice(int slot, const sStrondMessage &message, const sAudioRackDevice &row,
                                        UBYTE linkPort, unsigned long long mac)
{
    using namespace StrondDeviceManagerRepliesDetail;
    const UBYTE *frame = message.mFrame;
    sDiscoveredStrondDevice &device = mDevices[slot];
    // A failed update is carried over into the fresh record, so that it still shows after the box
    // has come back.
    const ULONG failedUpdate = device.mUpdateState == UPDATE_FAILED ? UPDATE_FAILED : UPDATE_NONE;
    device = sDiscoveredStrondDevice();
    device.mDeviceId = UBYTE(slot);
    device.mPosition = UBYTE(slot);
    device.mLinkPort = linkPort;
    device.mMacAddress = mac;
    device.mType = &row;
    // Finds the table index by comparing addresses, so row must refer to an entry of the table
    // itself, not to a copy.
    for (int r = 0; r < StrondVocabulary::NUMBER_OF_DEVICE_ROWS; ++r)
        if (StrondVocabulary::DeviceRow(r) == &row)
            device.mRow = UBYTE(r);
    for (int card = 0; card < CARDS_PER_BOX; ++card)
        device.mCardIds[card] = frame[14 + card];
    device.mUpdateState = failedUpdate;
    // Both starts are derived from the product type and must come after mType is set; without a
    // type they return and change nothing.
    SetInputPortNumberStart(UBYTE(slot));
    SetOutputPortNumberStart(UBYTE(slot));
    mUpdateDone[slot] = false;
    // The version check: a box whose firmware differs from the table's is
    // updated once it has its id.
    const sAudioRackFirmware *firmware = GetFirmware(&row);
    if (firmware == nullptr || firmware->mImage == nullptr)
    {
        // Without an image no update can follow, so a differing version is only reported and the
        // box is used with the firmware it has.
        if (firmware == nullptr || firmware->mVersion[0] != frame[11] || firmware->mVersion[1] != frame[12])
            ERR_TRACE("Updating of %s devices is not supported. The system will attempt to work with the firmware "
                      "already in the unit.",
                      row.mName);
    }
    else
        device.mNeedsUpdate = firmware->mVersion[0] != frame[11] || firmware->mVersion[1] != frame[12];
    device.mSecondOfPair = slot % 2 == 1;
    // The box is not usable yet: it becomes present when the assign-id message queued below is
    // confirmed.
    device.mState = DEVICE_ID_ASSIGNED;
    FlagChanged(UBYTE(slot));
    AddAssignIDMessage(mac, UBYTE(slot));
    // The lower three bytes are the part of a MAC address that tells single units apart. All zeros
    // or all ones there is reported, but the box keeps its slot.
    const unsigned long long low = mac & 0xFFFFFFULL;
    if (low == 0 || low == 0xFFFFFFULL)
        ReportToEventLog("Discovered PX device MAC address is not set", true);
}

namespace StrondDeviceManagerRepliesDetail
{
// A slot's first flat port: slot x 16, but 0 for the boxes that span the
// whole range (hubs, YKrel, WK3612) and for a PX036's inputs; -1 for a type
// the table does not have.
int PortStart(ULONG type, UBYTE slot, bool output)
{
    // Slot 3 starts at 48 and slot 9 at 144, which still fits a byte. The default treats types
    // above PRODUCT_PX66 as unknown, so a new type numbered beyond it needs a case of its own.
    switch (type)
    {
    case PRODUCT_PX_HUB:
    case PRODUCT_YKREL:
    case PRODUCT_WK3612: return 0;
    case PRODUCT_PX036: return output ? 16 * slot : 0;
    default: return type > PRODUCT_PX66 ? -1 : 16 * slot;
    }
}
} // namespace StrondDeviceManagerRepliesDetail

void cStrondDeviceManager::SetInputPortNumberStart(UBYTE slot)
{
    sDiscoveredStrondDevice &device = mDevices[slot];
    if (device.mType == nullptr)
        return;
    const int start = StrondDeviceManagerRepliesDetail::PortStart(device.mType->mProductType, slot, false);
    // For an unknown type the start keeps its earlier value, which is 0 in a fresh record.
    if (start < 0)
        ERR_TRACE("Unhandled Device Type %d", int(device.mType->mProductType));
    else
        device.mInputStart = UBYTE(start);
}

void cStrondDeviceManager::SetOutputPortNumberStart(UBYTE slot)
{
    sDiscoveredStrondDevice &device = mDevices[slot];
    if (device.mType == nullptr)
        return;
    const int start = StrondDeviceManagerRepliesDetail::PortStart(device.mType->mProductType, slot, true);
    if (start < 0)
        ERR_TRACE("Unhandled Device Type %d", int(device.mType->mProductType));
    else
        device.mOutputStart = UBYTE(start);
}

// ------------------------------------------------------------ confirmations and statuses

void cStrondDeviceManager::ProcessConfirmation(const sStrondMessage &confirmed)
{
    switch (confirmed.Command())
    {
    // For a slot that is already empty the drop returns early, so the confirmed reset that a drop
    // itself sent doesn't set off another.
    case CMD_SOFT_RESET: DisconnectDevice(confirmed.DeviceId(), REASON_SOFT_RESET, true); break;
    case CMD_ASSIGN_ID:
    {
        const UBYTE slot = confirmed.mFrame[10];
        // The state check lets a box become present once: a late confirmation for a slot since
        // emptied, or a second one for a present box, changes nothing.
        if (slot >= NUMBER_OF_SLOTS || mDevices[slot].mState != DEVICE_ID_ASSIGNED)
            break;
        sDiscoveredStrondDevice &device = mDevices[slot];
        device.mState = DEVICE_PRESENT;
        // A box that needs new firmware is marked for the update and its cards are not configured
        // here.
        if (device.mNeedsUpdate)
            device.mUpdateState = UPDATE_REQUESTED;
        else if (device.mType != nullptr && HasLocalIO(device.mType->mProductType))
            SetupDeviceAtPosition(slot);
        FlagChanged(slot);
        break;
    }
    case CMD_ENTER_UPDATE_MODE: UpdateModeConfirmed(); break;
    case CMD_UPDATE_DATA: UpdateDataConfirmed(confirmed); break;
    default: break;
    }
}

void cStrondDeviceManager::ProcessDeviceStatus(const sStrondMessage &message)
{
    const UBYTE *frame = message.mFrame;
    const UBYTE slot = frame[4];
    // The slot number comes from the link and is checked before it indexes the table.
    if (slot >= NUMBER_OF_SLOTS)
    {
        ERR_TRACE("Remote I/O status of slot %d dropped", int(slot));
        return;
    }
    sDiscoveredStrondDevice &device = mDevices[slot];
    if (device.mState == DEVICE_EMPTY || device.mType == nullptr)
        return;
    // The old record is kept to notice a link that has just gone down and to announce the status
    // only when something changed.
    const sDiscoveredStrondDevice before = device;
    // One bit per flag: 0x31 means link A up, locked and the first supply good.
    const UBYTE flags = frame[6];
    device.mLinkA = (flags & 0x01) != 0;
    device.mLinkB = (flags & 0x02) != 0;
    device.mLinkC = (flags & 0x04) != 0;
    device.mLinkD = (flags & 0x08) != 0;
    device.mLocked = (flags & 0x10) != 0;
    device.mPSU1Good = (flags & 0x20) != 0;
    device.mPSU2Good = (flags & 0x40) != 0;
    device.mAdditionalStatus = frame[13];
    for (UBYTE card = 0; card < CARDS_PER_BOX; ++card)
    {
        const UBYTE id = frame[7 + card];
        // Byte 11 has a bit for each card whose settings are to be sent again although its id is
        // unchanged: 0x04 configures card slot 2 once more. An empty card slot is left out.
        const bool again = (frame[11] & (1u << card)) != 0 && id != 0;
        if (id != device.mCardIds[card] || again)
        {
            device.mCardIds[card] = id;
            ConfigureNewCard(slot, card, id);
        }
    }
    const ULONG type = device.mType->mProductType;
    const bool cascadable = IsCascadableDevice(type);
    // The box in an odd slot is reached through link B of its even neighbour, so it is dropped
    // when that link goes from up to down.
    if (cascadable && slot % 2 == 0 && before.mLinkB && !device.mLinkB)
        DisconnectDevice(slot + 1, REASON_CASCADED_DEVICE, true);
    if (cascadable)
    {
        device.mThruMode = frame[12] != 0;
        // This is tested on each status, not just on a change; once the neighbour's slot is empty
        // the call has no effect.
        if (!device.mThruMode && slot % 2 == 0)
            DisconnectDevice(slot + 1, REASON_REDUNDANT_MODE_ENABLED, true);
    }
    if (device.mStatusReplies < 2)
        ++device.mStatusReplies;
    const bool changed = before.mLinkA != device.mLinkA || before.mLinkB != device.mLinkB ||
                         before.mLinkC != device.mLinkC || before.mLinkD != device.mLinkD ||
                         before.mLocked != device.mLocked || before.mPSU1Good != device.mPSU1Good ||
                         before.mPSU2Good != device.mPSU2Good || before.mThruMode != device.mThruMode ||
                         before.mAdditionalStatus != device.mAdditionalStatus ||
                         std::memcmp(before.mCardIds, device.mCardIds, sizeof device.mCardIds) != 0;
    if (changed)
        FlagChanged(slot);
}

void cStrondDeviceManager::ProcessPXHubStatus(const sStrondMessage &message)
{
    const UBYTE slot = message.mFrame[4];
    if (slot >= NUMBER_OF_SLOTS)
    {
        ERR_TRACE("Remote I/O hub status of slot %d dropped", int(slot));
        return;
    }
    sDiscoveredStrondDevice &device = mDevices[slot];
    if (device.mState == DEVICE_EMPTY)
        return;
    bool changed = false;
    const bool locked = (message.mFrame[6] & 0x01) != 0;
    changed = locked != device.mLocked;
    device.mLocked = locked;
    for (int port = 0; port < 4; ++port)
    {
        // A clear bit means linked, the reverse of the lock flag: 0x0E reports port 0 alone as
        // linked.
        const bool linked = (message.mFrame[12] & (1u << port)) == 0;
        changed = changed || linked != device.mHubPortLinks[port];
        device.mHubPortLinks[port] = linked;
    }
    if (device.mStatusReplies < 2)
        ++device.mStatusReplies;
    // The port flags are now fresh, and the link check for new boxes may rely on them again.
    device.mHubStatusPending = 0;
    if (changed)
        FlagChanged(slot);
}

void cStrondDeviceManager::ProcessWKStatus(const sStrondMessage &message)
{
    const UBYTE slot = message.mFrame[4];
    if (slot >= NUMBER_OF_SLOTS)
    {
        ERR_TRACE("Remote I/O WK status of slot %d dropped", int(slot));
        return;
    }
    sDiscoveredStrondDevice &device = mDevices[slot];
    if (device.mState == DEVICE_EMPTY)
        return;
    const bool locked = (message.mFrame[6] & 0x10) != 0;
    const bool redundant = (message.mFrame[6] & 0x80) != 0;
    bool changed = locked != device.mLocked || redundant != device.mRedundant;
    device.mLocked = locked;
    device.mRedundant = redundant;
    // Ports 2 and 3 lead to slots 4 to 7. Byte 17 with value 0x04 reports port 2 down and drops
    // slots 4 and 5. This happens on a change from up to down, so a first status with a port down
    // drops nothing.
    for (int port = 2; port <= 3; ++port)
    {
        const bool up = (message.mFrame[17] & (1u << port)) == 0;
        if (up != device.mHubPortLinks[port])
        {
            changed = true;
            device.mHubPortLinks[port] = up;
            if (!up)
            {
                DisconnectDevice(2 * port, REASON_LOST_LINK, true);
                DisconnectDevice(2 * port + 1, REASON_LOST_LINK, true);
            }
        }
    }
    if (changed)
        FlagChanged(slot);
}

// ------------------------------------------------------------ dropping

void cStrondDeviceManager::DisconnectDevice(int slot, eDisconnectReason reason, bool notify)
{
    // This check just traces. The next one guards the table, so a box in slot 8 or 9 is still
    // dropped when there is no Zorvane card.
    if (slot < 0 || slot > (mZorvaneCard ? 9 : 7))
        ERR_TRACE("Attempting to disconnect device in nonexistent slot %d.", slot);
    if (slot < 0 || slot >= NUMBER_OF_SLOTS || mDevices[slot].mState == DEVICE_EMPTY)
        return;
    char text[64];
    GetDisconnectReasonString(reason, text, sizeof text);
    HISTORY_TRACE("Remote I/O box of slot %d dropped: %s", slot, text);
    sDiscoveredStrondDevice &device = mDevices[slot];
    // The update result outlives the box only when the slot is marked done; otherwise the emptied
    // slot starts again at none. The device id is saved too, because the steps below need it after
    // the record is cleared.
    const ULONG updateState = mUpdateDone[slot] ? device.mUpdateState : UPDATE_NONE;
    const UBYTE deviceId = device.mDeviceId;
    device = sDiscoveredStrondDevice();
    device.mUpdateState = updateState;
    if (slot >= 8)
    {
        mDevices[8].mHubStatusPending = 0;
        mDevices[9].mHubStatusPending = 0;
    }
    if (UpdateRuns() && mUpdateSlot == slot)
        FailUpdate(true);
    {
        std::lock_guard<std::recursive_mutex> lock(mAwaitingLock);
        // Waiting records stay in the list without further retries, and their ids are not handed
        // back here.
        for (sStrondMessage &waiting : mStrondMessagesAwaitingReply)
            if (waiting.DeviceId() == deviceId)
                waiting.mMaximumRetries = 0;
    }
    // Ids are collected under the queue's lock and returned after it is released. A queued soft
    // reset is spared, since it must still reach the box being dropped.
    std::vector<UBYTE> ids;
    {
        std::lock_guard<std::recursive_mutex> lock(mQueueLock);
        for (auto it = mStrondMessageQueue.begin(); it != mStrondMessageQueue.end();)
            if (it->DeviceId() == deviceId && it->Command() != CMD_SOFT_RESET)
            {
                if (it->MessageId() != NO_MESSAGE_ID)
                    ids.push_back(it->MessageId());
                it = mStrondMessageQueue.erase(it);
            }
            else
                ++it;
    }
    for (UBYTE id : ids)
        ReturnMessageID(id);
    // notify governs the reset message to the box alone; the net object is told in either case.
    if (notify)
        AddDeviceResetMessage(deviceId);
    FlagChanged(UBYTE(slot));
}

// ------------------------------------------------------------ set-up

bool cStrondDeviceManager::ValidateUnitCardConfiguration(UBYTE slot) const
{
    const sDiscoveredStrondDevice &device = mDevices[slot];
    // One combination is refused: a PX66 with card 19 in its first slot and 18 in its second. A
    // box without a type passes.
    return !(device.mType != nullptr && device.mType->mProductType == PRODUCT_PX66 && device.mCardIds[0] == 19 &&
             device.mCardIds[1] == 18);
}

void cStrondDeviceManager::SetupDeviceAtPosition(UBYTE slot)
{
    if (slot >= NUMBER_OF_SLOTS || mDevices[slot].mType == nullptr)
        return;
    // A refused box stays in its slot, but no card messages are sent for it.
    if (!ValidateUnitCardConfiguration(slot))
    {
        ERR_TRACE("Invalid IO card configuration, device %d", int(slot));
        return;
    }
    for (UBYTE card = 0; card < CARDS_PER_BOX; ++card)
        ConfigureNewCard(slot, card, mDevices[slot].mCardIds[card]);
    // First cards 0 to 4, 6 and 7 need no card type message; others, such as 11, get one at the
    // back of the queue.
    const UBYTE first = mDevices[slot].mCardIds[0];
    if (!(first <= 4 || first == 6 || first == 7))
        AddIOCardTypeMessage(slot, false);
    if (mDevices[slot].mType->mProductType == PRODUCT_Y2660W)
        AddLCDBrightnessMessage(slot, 0, 0);
}

void cStrondDeviceManager::ConfigureNewCard(UBYTE slot, UBYTE cardSlot, UBYTE cardId)
{
    if (slot >= NUMBER_OF_SLOTS || cardSlot >= CARDS_PER_BOX)
        return;
    // Ids come unchecked from the link; 0 to 20 are known except 5, 8 and 14.
    if (cardId > StrondDeviceManagerRepliesDetail::CARD_ID_LIMIT || cardId == 5 || cardId == 8 || cardId == 14)
    {
        ERR_TRACE("Unknown Card Type 0x%02x ", int(cardId));
        return;
    }
    const sDiscoveredStrondDevice &device = mDevices[slot];
    // The message builders take a flat port and look up the card from it. Card slot 2 of the box
    // in slot 3 starts at 48 + 16 = 64.
    const int input = device.mInputStart + 8 * cardSlot;
    const int output = device.mOutputStart + 8 * cardSlot;
    auto port = [](int p) { return UBYTE(p); };
    switch (cardId)
    {
    case 0:
    case 12:
    case 15: break;
    case 3: AddSRCBypassMessage(port(input)); break;
    case 4: AddDigitalOutputSampleRateMessage(port(output)); break;
    case 2:
    case 6:
    case 19:
        if (device.mType != nullptr && HasLocalIO(device.mType->mProductType))
            AddLineOutMessage(port(output));
        break;
    case 11:
    // These cards are spaced 12 inputs apart instead of 8, so card slot 1 begins at the box's
    // input start plus 12.
    case 16: AddMicPreMessage(port(device.mInputStart + 12 * cardSlot)); break;
    // This card has inputs in its own block and outputs in the following one: in card slot 0 of
    // the box in slot 1, the inputs start at port 16 and the outputs at 24.
    case 20:
        AddMicPreMessage(port(input));
        AddLineOutMessage(port(output + 8));
        break;
    default: AddMicPreMessage(port(input)); break;
    }
}
