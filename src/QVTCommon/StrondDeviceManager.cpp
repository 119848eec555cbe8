/*
 * Keeps the table of remote I/O boxes on one link and builds, paces and times the messages
 * exchanged with them. A port number is resolved through mDevices to a box and card, and the
 * setting builders then read that whole card's values from mDriver. SetupUSBMessageIfRequired
 * drives the rest: on a kick it runs RunKick for timeouts, link supervision and polling, then
 * SetUpTransfer starts at most one transfer. A message that expects a reply waits in its own list,
 * holding an id from a shared free list until the wait is settled. Recursive mutexes guard the
 * lists; where two are held together, the queue's is taken first.
 */
#include "QVTCommon/StrondDeviceManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/StrondDriverBase.h"
#include "QVTCommon/StrondNetObject.h"
#include "QVTCommon/StrondProductTypes.h"
#include "QVTCommon/StrondStatusManager.h"

#include <algorithm>
#include <cstring>

namespace StrondDeviceManagerDetail
{
constexpr int DISCOVERY_EVERY_KICKS = 50; // once a second
// RunKick visits one slot per this many kicks, so a full round of status requests takes five times
// NUMBER_OF_SLOTS kicks.
constexpr int POLL_EVERY_KICKS = 5;
// RunKick counts silence in steps of SECOND_MS, so the limit is reached after five of its
// once-a-second checks and acted on at the sixth.
constexpr ULONG SILENCE_LIMIT_MS = 5000;
constexpr ULONG SECOND_MS = 1000;
constexpr ULONG CARD_MESSAGE_TIMEOUT_MS = 200;
constexpr UBYTE STATUS_REQUEST_RETRIES = 2;
constexpr UBYTE SHARE_RETRIES = 100;
// A queue nearly full of ids: its front is swapped for one that has an id.
constexpr size_t IDS_HELD_TO_SWAP = 255;
constexpr UBYTE LOCAL_STATUS_READ = 6;
constexpr UBYTE POLL_READ = 4;
constexpr UBYTE MESSAGE_READ_EXTRA = 5;
constexpr UBYTE MIC_IN_DELUXE_OLD = 5;

// An 8-input card's setting bytes, and where its two packed pad and
// phantom bytes go.
constexpr int EIGHT_INPUT_SETTING_BYTES[8] = {5, 6, 8, 9, 10, 11, 13, 14};

// Byte 4 is the card slot in card messages and the channel in share messages, so two messages
// match when the newer one makes the older one obsolete. Commands that leave byte 4 alone are
// matched by command and device.
bool SameCard(const cStrondDeviceManager::sStrondMessage &a, const cStrondDeviceManager::sStrondMessage &b)
{
    return a.Command() == b.Command() && a.DeviceId() == b.DeviceId() && a.mFrame[4] == b.mFrame[4];
}
} // namespace StrondDeviceManagerDetail

// Redundant mode starts on unless this is a Zorvane card. For an option card port the value is
// provisional, because RunKick reads it again from mOptionCards on each kick.
cStrondDeviceManager::cStrondDeviceManager(cStrondDriverBase *driver, bool optionCardPort, UBYTE optionCardSlot,
                                           cPortBPlusManager *optionCards, bool zorvaneCard)
    : mDriver(driver)
    , mOptionCardPort(optionCardPort)
    , mOptionCardSlot(optionCardSlot)
    , mOptionCards(optionCards)
    , mZorvaneCard(zorvaneCard)
    , mRedundantMode(!zorvaneCard)
{
    std::lock_guard<std::recursive_mutex> lock(mIdLock);
    // The list is used as a ring: TakeMessageID takes from the front and ReturnMessageID adds at
    // the back. An id just handed back is therefore the last to be used again, which keeps a late
    // reply from being matched to a new message for as long as possible.
    for (int id = 0; id < NUMBER_OF_MESSAGE_IDS; ++id)
        mFreeMessageIds.push_back(UBYTE(id));
}

cStrondDeviceManager::~cStrondDeviceManager() = default;

// ------------------------------------------------------------ port mapping

const cStrondDeviceManager::sDiscoveredStrondDevice *cStrondDeviceManager::GetDeviceForInputPortNumber(
    UBYTE port) const
{
    // A box owns the half-open range from its start port: with start 40 and 24 inputs it answers
    // for ports 40 to 63, and 64 belongs to another box. The sums are done in int so that a range
    // ending past 255 doesn't wrap. A slot in a state other than empty counts, not just a present
    // one.
    for (const sDiscoveredStrondDevice &device : mDevices)
        if (device.mState != DEVICE_EMPTY && device.mType != nullptr && int(port) >= device.mInputStart &&
            int(port) < int(device.mInputStart) + int(device.mType->mInputs))
            return &device;
    return nullptr;
}

const cStrondDeviceManager::sDiscoveredStrondDevice *cStrondDeviceManager::GetDeviceForOutputPortNumber(
    UBYTE port) const
{
    for (const sDiscoveredStrondDevice &device : mDevices)
        if (device.mState != DEVICE_EMPTY && device.mType != nullptr && int(port) >= device.mOutputStart &&
            int(port) < int(device.mOutputStart) + int(device.mType->mOutputs))
            return &device;
    return nullptr;
}

UBYTE cStrondDeviceManager::GetStartInputPortNumberForDeviceID(UBYTE slot) const
{
    // An out-of-range slot gives 0, which is also a valid start port, so callers that must tell
    // the two apart have to check the slot first.
    return slot < NUMBER_OF_SLOTS ? mDevices[slot].mInputStart : 0;
}

UBYTE cStrondDeviceManager::GetStartOutputPortNumberForDeviceID(UBYTE slot) const
{
    return slot < NUMBER_OF_SLOTS ? mDevices[slot].mOutputStart : 0;
}

cStrondDeviceManager::sCardOfPort cStrondDeviceManager::CardOfInputPort(UBYTE port) const
{
    // An empty result, with a null mDevice, is the answer for a port without a box, a box without
    // local I/O or a card past CARDS_PER_BOX. Callers test mDevice before they index mCardIds, and
    // that test is what keeps the index in range.
    const sDiscoveredStrondDevice *device = GetDeviceForInputPortNumber(port);
    if (device == nullptr || !HasLocalIO(device->mType->mProductType))
        return {};
    const int perCard = GetNumberOfInputsPerCard(device->mType->mProductType);
    if (perCard <= 0)
        return {};
    // With a box starting at port 40 and 8 inputs a card, port 61 gives 21 / 8, which is card 2.
    // The check of perCard above keeps this from dividing by zero.
    const int card = (int(port) - device->mInputStart) / perCard;
    if (card >= CARDS_PER_BOX)
        return {};
    return {device, card};
}

cStrondDeviceManager::sCardOfPort cStrondDeviceManager::CardOfOutputPort(UBYTE port) const
{
    const sDiscoveredStrondDevice *device = GetDeviceForOutputPortNumber(port);
    if (device == nullptr || !HasLocalIO(device->mType->mProductType))
        return {};
    const int perCard = GetNumberOfOutputsPerCard(device->mType->mProductType);
    if (perCard <= 0)
        return {};
    // Same arithmetic as for inputs, but from the box's output start and its outputs per card,
    // which may differ from the input side.
    const int card = (int(port) - device->mOutputStart) / perCard;
    if (card >= CARDS_PER_BOX)
        return {};
    return {device, card};
}

bool cStrondDeviceManager::IsAnalogueInput(UBYTE port) const
{
    // For the PX40 and PX66 the answer depends on the card fitted at the port; the other handled
    // products answer the same for the whole box. A new product type must be added here and in
    // PortHasDigitalAssistance, or both trace it and answer false.
    const sDiscoveredStrondDevice *device = GetDeviceForInputPortNumber(port);
    if (device == nullptr)
        return false;
    switch (device->mType->mProductType)
    {
    case PRODUCT_PX40:
    {
        const sCardOfPort card = CardOfInputPort(port);
        return card.mDevice != nullptr && (card.mDevice->mCardIds[card.mCardSlot] == StrondVocabulary::CARD_MIC_IN ||
                                           card.mDevice->mCardIds[card.mCardSlot] ==
                                               StrondVocabulary::CARD_MIC_IN_DELUXE);
    }
    case PRODUCT_PX66:
    {
        const sCardOfPort card = CardOfInputPort(port);
        return card.mDevice != nullptr &&
               (card.mDevice->mCardIds[card.mCardSlot] == StrondVocabulary::CARD_PX66_MIC_IN ||
                card.mDevice->mCardIds[card.mCardSlot] == StrondVocabulary::CARD_PX66_MIC_LINE);
    }
    case PRODUCT_PX2440:
    case PRODUCT_PX2660W:
    case PRODUCT_WK3612:
    case PRODUCT_Y2440:
    case PRODUCT_Y2660W: return true;
    case PRODUCT_PX_HUB:
    case PRODUCT_PX036:
    case PRODUCT_YKREL:
    case PRODUCT_NONE_FITTED: return false;
    default: ERR_TRACE("Unhandled mAudioRackProductType %d", int(device->mType->mProductType)); return false;
    }
}

bool cStrondDeviceManager::IsDigitalInput(UBYTE port) const
{
    const sDiscoveredStrondDevice *device = GetDeviceForInputPortNumber(port);
    if (device == nullptr)
        return false;
    if (device->mType->mProductType > PRODUCT_NONE_FITTED)
    {
        ERR_TRACE("Unhandled mAudioRackProductType %d", int(device->mType->mProductType));
        return false;
    }
    // The PX40 is the one product here whose inputs can be digital, and then just where a digital
    // input card is fitted.
    if (device->mType->mProductType != PRODUCT_PX40)
        return false;
    const sCardOfPort card = CardOfInputPort(port);
    return card.mDevice != nullptr && card.mDevice->mCardIds[card.mCardSlot] == StrondVocabulary::CARD_DIGITAL_IN;
}

bool cStrondDeviceManager::PortHasDigitalAssistance(UBYTE port) const
{
    // Differs from IsAnalogueInput in two ways: a PX40 deluxe mic card is analogue but gets no
    // assistance, and a PX66 box is assisted whatever card is fitted.
    const sDiscoveredStrondDevice *device = GetDeviceForInputPortNumber(port);
    if (device == nullptr)
        return false;
    switch (device->mType->mProductType)
    {
    case PRODUCT_PX2440:
    case PRODUCT_PX2660W:
    case PRODUCT_WK3612:
    case PRODUCT_Y2440:
    case PRODUCT_Y2660W:
    case PRODUCT_PX66: return true;
    case PRODUCT_PX40:
    {
        const sCardOfPort card = CardOfInputPort(port);
        return card.mDevice != nullptr && card.mDevice->mCardIds[card.mCardSlot] == StrondVocabulary::CARD_MIC_IN;
    }
    case PRODUCT_PX_HUB:
    case PRODUCT_PX036:
    case PRODUCT_YKREL:
    case PRODUCT_NONE_FITTED: return false;
    default: ERR_TRACE("Unhandled mAudioRackProductType %d", int(device->mType->mProductType)); return false;
    }
}

bool cStrondDeviceManager::IsDeluxeMixPre(UBYTE port) const
{
    const sCardOfPort card = CardOfInputPort(port);
    return card.mDevice != nullptr && card.mDevice->mCardIds[card.mCardSlot] == StrondVocabulary::CARD_MIC_IN_DELUXE;
}

cStrondDeviceManager::sDiscoveredStrondDevice cStrondDeviceManager::GetDeviceDetails(UBYTE slot) const
{
    // Hands out a copy, so later changes to the table don't show in it. An out-of-range slot gives
    // a default-constructed device rather than a trace.
    return slot < NUMBER_OF_SLOTS ? mDevices[slot] : sDiscoveredStrondDevice();
}

bool cStrondDeviceManager::GetDevicePresent(UBYTE slot) const
{
    return slot < NUMBER_OF_SLOTS && mDevices[slot].mState == DEVICE_PRESENT;
}

bool cStrondDeviceManager::AreAnyDevicesPresent() const
{
    for (UBYTE slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
        if (GetDevicePresent(slot))
            return true;
    return false;
}

bool cStrondDeviceManager::IsWK3612Present() const
{
    // Looks at slots 8 and 9 alone, the two hub positions, and accepts a state other than empty,
    // so a hub that isn't yet DEVICE_PRESENT also counts.
    for (int hub : {8, 9})
        if (mDevices[hub].mState != DEVICE_EMPTY && mDevices[hub].mType != nullptr &&
            mDevices[hub].mType->mProductType == PRODUCT_WK3612)
            return true;
    return false;
}

void cStrondDeviceManager::PlaceDevice(UBYTE slot, const sDiscoveredStrondDevice &device)
{
    if (slot >= NUMBER_OF_SLOTS)
    {
        ERR_TRACE("Box slot %d out of range", int(slot));
        return;
    }
    // The table is written before the net object is told, so that whoever reacts to the status
    // change reads the new device and not the old one. Without a driver or net object the device
    // is still stored.
    mDevices[slot] = device;
    if (mDriver != nullptr && mDriver->GetNetObject() != nullptr)
        mDriver->GetNetObject()->StrondDeviceStatusChanged(slot);
}

void cStrondDeviceManager::LoadOfflineStrondDevice(UBYTE slot)
{
    if (slot >= NUMBER_OF_SLOTS)
    {
        ERR_TRACE("Offline box slot %d out of range", int(slot));
        return;
    }
    if (mDriver == nullptr || mDriver->GetNetObject() == nullptr)
    {
        ERR_TRACE("No link object to publish offline box slot %d", int(slot));
        return;
    }
    // Publishes the slot as it stands in mDevices without changing it, so the device has to be
    // placed before this call for the notice to carry anything new.
    mDriver->GetNetObject()->StrondDeviceStatusChanged(slot);
}

void cStrondDeviceManager::ResetUpdateState(UBYTE slot)
{
    // The slot test comes first so that the table isn't indexed out of range. Just UPDATE_COMPLETE
    // may go back to UPDATE_NONE; a running update keeps its state.
    if (slot >= NUMBER_OF_SLOTS || mDevices[slot].mUpdateState != UPDATE_COMPLETE)
    {
        ERR_TRACE("Attempting to reset from invalid PX update state.");
        return;
    }
    mDevices[slot].mUpdateState = UPDATE_NONE;
}

// ------------------------------------------------------------ admission

cStrondDeviceManager::sStrondMessage cStrondDeviceManager::NewMessage(UBYTE frameLength, UBYTE command,
                                                                      UBYTE deviceId)
{
    sStrondMessage message;
    // Byte 0 is the frame's length without itself, so the transfer is one byte longer: a bare
    // command has length 3 and sends 4 bytes, namely length, device, id and command. The id stays
    // NO_MESSAGE_ID until the message is about to be sent.
    message.mFrame[0] = frameLength;
    message.mFrame[1] = deviceId;
    message.mFrame[2] = NO_MESSAGE_ID;
    message.mFrame[3] = command;
    message.mBytesToTransfer = UBYTE(frameLength + 1);
    return message;
}

void cStrondDeviceManager::AddMessageToQueue(sStrondMessage &message, bool)
{
    std::lock_guard<std::recursive_mutex> lock(mQueueLock);
    // A refused message is traced and dropped; the caller isn't told and the observer doesn't see
    // it. The observer is called with the queue lock held, so it must not wait for another thread
    // that needs the queue.
    if (mStrondMessageQueue.size() > MESSAGE_QUEUE_LIMIT)
    {
        ERR_TRACE("mStrondMessageQueue is full with %d elements.", int(MESSAGE_QUEUE_LIMIT));
        return;
    }
    // The record is not kept: this link sends confirmations only.
    if (mAdmissionObserver)
        mAdmissionObserver(message);
}

void cStrondDeviceManager::AddOrReplaceCardMessage(sStrondMessage &message, bool front)
{
    using StrondDeviceManagerDetail::SameCard;
    {
        // The queue lock is released before the awaiting lock is taken. SetUpTransfer holds the
        // queue lock while AwaitReply takes the awaiting one, so nesting them the other way round
        // here could deadlock.
        std::lock_guard<std::recursive_mutex> lock(mQueueLock);
        for (sStrondMessage &queued : mStrondMessageQueue)
            if (SameCard(queued, message))
            {
                // The replacement keeps the queued message's place and id. A retry already owns an
                // id taken from the free list, and overwriting it with the new message's
                // NO_MESSAGE_ID would lose that id for good.
                const UBYTE id = queued.MessageId();
                queued = message;
                queued.mFrame[2] = id;
                return;
            }
    }
    {
        // An older message already sent can't be recalled, but it can be kept from being repeated:
        // with no retries left, RunKick drops it when its wait runs out and returns its id.
        // Otherwise its retry could put old settings back over the new ones.
        std::lock_guard<std::recursive_mutex> lock(mAwaitingLock);
        for (sStrondMessage &waiting : mStrondMessagesAwaitingReply)
            if (SameCard(waiting, message))
                waiting.mMaximumRetries = 0;
    }
    AddMessageToQueue(message, front);
}

size_t cStrondDeviceManager::GetMessageQueueLength() const
{
    std::lock_guard<std::recursive_mutex> lock(mQueueLock);
    return mStrondMessageQueue.size();
}

size_t cStrondDeviceManager::GetConfirmationQueueLength() const
{
    std::lock_guard<std::recursive_mutex> lock(mConfirmationLock);
    return mConfirmationQueue.size();
}

size_t cStrondDeviceManager::GetAwaitingReplyLength() const
{
    std::lock_guard<std::recursive_mutex> lock(mAwaitingLock);
    return mStrondMessagesAwaitingReply.size();
}

std::vector<cStrondDeviceManager::sAwaiting> cStrondDeviceManager::GetAwaitingReplies() const
{
    // The waiting messages are copied out under the lock, so the caller can go through the result
    // while replies and timeouts change the real list.
    std::lock_guard<std::recursive_mutex> lock(mAwaitingLock);
    std::vector<sAwaiting> waiting;
    for (const sStrondMessage &message : mStrondMessagesAwaitingReply)
        waiting.push_back({message.Command(), message.MessageId(), message.mTimeout, message.mWaited});
    return waiting;
}

UBYTE cStrondDeviceManager::TakeMessageID()
{
    std::lock_guard<std::recursive_mutex> lock(mIdLock);
    // With no id left the caller gets NO_MESSAGE_ID and must not treat it as a usable id.
    // SetUpTransfer looks for a free id beforehand and leaves the message queued when there is
    // none.
    if (mFreeMessageIds.empty())
    {
        ERR_TRACE("No Message IDs available");
        return NO_MESSAGE_ID;
    }
    const UBYTE id = mFreeMessageIds.front();
    mFreeMessageIds.pop_front();
    return id;
}

void cStrondDeviceManager::ReturnMessageID(UBYTE id)
{
    // Each id must come back once per TakeMessageID. Nothing here looks for duplicates, and an id
    // returned twice would end up on two messages at once. RunKick filters out NO_MESSAGE_ID
    // before calling.
    std::lock_guard<std::recursive_mutex> lock(mIdLock);
    mFreeMessageIds.push_back(id);
}

// ------------------------------------------------------------ builders

void cStrondDeviceManager::AddMicPreMessage(UBYTE port)
{
    using namespace StrondDeviceManagerDetail;
    const sCardOfPort card = CardOfInputPort(port);
    // The port lookup accepts a box in a state other than empty, so presence is tested separately:
    // settings go out just for a box that is there and a port that has a preamp.
    if (card.mDevice == nullptr || card.mDevice->mState != DEVICE_PRESENT || !IsAnalogueInput(port) ||
        mDriver == nullptr)
        return;
    const ULONG type = card.mDevice->mType->mProductType;
    const int perCard = GetNumberOfInputsPerCard(type);
    // One message carries the settings of the whole card, so a change to one input sends its
    // neighbours too and a newer message can replace an older one without losing anything. In a
    // box starting at 0 with 8 inputs a card, port 21 is on card 2, whose first input is 16.
    const int first = card.mDevice->mInputStart + card.mCardSlot * perCard;
    auto input = [first](int k) { return UBYTE(first + k); };
    sStrondMessage message;
    if (IsDeluxeMixPre(port))
    {
        message = NewMessage(20, CMD_DELUXE_MIC_PRE_SETTINGS, card.mDevice->mDeviceId);
        message.mFrame[4] = UBYTE(card.mCardSlot);
        int byte = 5;
        // Inputs go from the last on the card to the first, two bytes each, so byte 5 belongs to
        // the highest input. The test on FRAME_LENGTH keeps a card with many inputs from writing
        // past the frame.
        for (int k = perCard - 1; k >= 0 && byte + 1 < FRAME_LENGTH; --k)
        {
            // The gain is in 1/256 units, is cut to whole units and then split into steps of three
            // and a remainder code. A gain of 10240 is 40: 13 steps with remainder 1, so c is 2. A
            // gain of 39 units also has 13 steps, but remainder 0 and c 3. With phantom on and pad
            // off, the second byte for 40 is 0x30 + 0x08 + 0x02 = 0x3A.
            const int gain = UBYTE(int(mDriver->GetMicPreGain(input(k))) / 256);
            const int steps = gain / 3;
            const int remainder = gain % 3;
            const UBYTE c = remainder == 1 ? 2 : remainder == 2 ? 1 : 3;
            message.mFrame[byte++] = UBYTE(steps);
            message.mFrame[byte++] = UBYTE(0x30 | (mDriver->GetPhPwr(input(k)) ? 1 << 3 : 0) |
                                           (mDriver->GetPad(input(k)) ? 1 << 2 : 0) | c);
        }
        message.mBytesToTransfer = 21;
    }
    else if (type == PRODUCT_WK3612)
    {
        message = NewMessage(20, CMD_MIC_PRE_SETTINGS, card.mDevice->mDeviceId);
        message.mFrame[4] = UBYTE(card.mCardSlot);
        auto set = [&](int byte, int k) { message.mFrame[byte] = mDriver->GetMicPreData(input(k)); };
        auto pack = [&](int byte, int a, int b, int c, int d) {
            message.mFrame[byte] = mDriver->GetPPAndPadData(input(a), input(b), input(c), input(d));
        };
        // Twelve inputs run downwards through the frame with the packed pad and phantom bytes
        // between them at 5, 10, 13 and 18. The groups don't line up with the setting bytes around
        // them: input 8 has its setting in byte 9 but its pad and phantom in byte 10, together
        // with 6, 7 and 9. Bytes 5 and 13 carry two inputs of their own and repeat input 0 in the
        // other places.
        pack(5, 10, 11, 0, 0);
        set(6, 11), set(7, 10), set(8, 9), set(9, 8);
        pack(10, 6, 7, 8, 9);
        set(11, 7), set(12, 6);
        pack(13, 4, 5, 0, 0);
        set(14, 5), set(15, 4), set(16, 3), set(17, 2);
        pack(18, 0, 1, 2, 3);
        set(19, 1), set(20, 0);
        message.mBytesToTransfer = 21;
    }
    else
    {
        message = NewMessage(14, CMD_MIC_PRE_SETTINGS, card.mDevice->mDeviceId);
        message.mFrame[4] = UBYTE(card.mCardSlot);
        // The PX66 lists its inputs upwards and the other eight-input cards downwards, so byte 5
        // is input 0 on a PX66 and input 7 elsewhere.
        const bool upwards = type == PRODUCT_PX66;
        for (int k = 0; k < 8; ++k)
            message.mFrame[EIGHT_INPUT_SETTING_BYTES[k]] = mDriver->GetMicPreData(input(upwards ? k : 7 - k));
        if (upwards)
        {
            // Byte 7 packs the four inputs whose settings are in bytes 5, 6, 8 and 9, and byte 12
            // the four in bytes 10, 11, 13 and 14. That is why the groups swap with the direction:
            // on a PX66 byte 7 covers inputs 0 to 3, otherwise 4 to 7. Changing the order above
            // means changing it here too.
            message.mFrame[7] = mDriver->GetPPAndPadData(input(3), input(2), input(1), input(0));
            message.mFrame[12] = mDriver->GetPPAndPadData(input(7), input(6), input(5), input(4));
        }
        else
        {
            message.mFrame[7] = mDriver->GetPPAndPadData(input(4), input(5), input(6), input(7));
            message.mFrame[12] = mDriver->GetPPAndPadData(input(0), input(1), input(2), input(3));
        }
        message.mBytesToTransfer = 15;
    }
    // For a type past the known ones just the header and card number are transferred, so settings
    // laid out for another card aren't sent to it.
    if (type > PRODUCT_PX66)
    {
        ERR_TRACE("Unknown MicPre SPI Length %d", int(type));
        message.mBytesToTransfer = 5;
    }
    message.mTimeout = CARD_MESSAGE_TIMEOUT_MS;
    AddOrReplaceCardMessage(message, false);
}

void cStrondDeviceManager::AddSRCBypassMessage(UBYTE port)
{
    const sCardOfPort card = CardOfInputPort(port);
    if (card.mDevice == nullptr || mDriver == nullptr ||
        card.mDevice->mCardIds[card.mCardSlot] != StrondVocabulary::CARD_DIGITAL_IN)
        return;
    const int perCard = GetNumberOfInputsPerCard(card.mDevice->mType->mProductType);
    // Bypass is kept per pair of inputs, hence the halving. With 8 inputs a card and a box
    // starting at 16, card 1 begins at input 24, which is pair 12, and bits 0 to 3 of byte 5 stand
    // for pairs 12 to 15.
    const int firstPair = (card.mDevice->mInputStart + card.mCardSlot * perCard) / 2;
    sStrondMessage message = NewMessage(8, CMD_SET_SRC_BYPASS, card.mDevice->mDeviceId);
    message.mFrame[4] = UBYTE(card.mCardSlot);
    for (int k = 0; k < perCard / 2 && k < 8; ++k)
        if (mDriver->GetSRCBypass(UBYTE(firstPair + k)))
            message.mFrame[5] |= UBYTE(1 << k);
    AddOrReplaceCardMessage(message, false);
}

// Reverses the order of the first three rates: 0 becomes 3, 1 becomes 2 and 2 becomes 1. Rate 3
// and above become 0, which fits the two bits a pair has in the message.
UBYTE cStrondDeviceManager::GetDigitalOutputRateUBYTEFromEnum(ULONG rate) { return rate < 3 ? UBYTE(3 - rate) : 0; }

void cStrondDeviceManager::AddDigitalOutputSampleRateMessage(UBYTE port)
{
    const sCardOfPort card = CardOfOutputPort(port);
    if (card.mDevice == nullptr || mDriver == nullptr ||
        card.mDevice->mCardIds[card.mCardSlot] != StrondVocabulary::CARD_DIGITAL_OUT)
        return;
    const int perCard = GetNumberOfOutputsPerCard(card.mDevice->mType->mProductType);
    const int firstPair = (card.mDevice->mOutputStart + card.mCardSlot * perCard) / 2;
    auto rate = [&](int k) { return ULONG(mDriver->GetSampleRate(UBYTE(firstPair + k))); };
    auto oneHot = [](ULONG code) { return UBYTE(code == 0 ? 8 : code == 1 ? 4 : code == 2 ? 2 : 1); };
    sStrondMessage message = NewMessage(8, CMD_SET_DIGITAL_OUTPUT_RATE, card.mDevice->mDeviceId);
    message.mFrame[4] = UBYTE(card.mCardSlot);
    // Each pair's rate is sent in more than one form: as a two-bit code in byte 5, as one bit of a
    // nibble in bytes 6 and 7, and as a flag in byte 8 for rate 3. Rates 0, 1, 2, 3 for pairs 0 to
    // 3 give 0x1B in byte 5, 0x12 in byte 6, 0x48 in byte 7 and 0x08 in byte 8.
    for (int k = 0; k < 4; ++k)
    {
        message.mFrame[5] |= UBYTE(GetDigitalOutputRateUBYTEFromEnum(rate(k)) << (2 * k));
        if (rate(k) == 3)
            message.mFrame[8] |= UBYTE(1 << k);
    }
    // Byte 6 holds the upper two pairs and byte 7 the lower two, with the lower-numbered pair of
    // each in the low nibble.
    message.mFrame[6] = UBYTE(oneHot(rate(2)) | (oneHot(rate(3)) << 4));
    message.mFrame[7] = UBYTE(oneHot(rate(0)) | (oneHot(rate(1)) << 4));
    AddOrReplaceCardMessage(message, false);
}

void cStrondDeviceManager::AddLineOutMessage(UBYTE port)
{
    const sCardOfPort card = CardOfOutputPort(port);
    if (card.mDevice == nullptr)
        return;
    sStrondMessage message = NewMessage(4, CMD_CONFIGURE_LINE_OUT, card.mDevice->mDeviceId);
    message.mFrame[4] = UBYTE(card.mCardSlot);
    AddMessageToQueue(message, false);
}

void cStrondDeviceManager::AddGetDeviceStatusMessage(UBYTE slot)
{
    sStrondMessage message = NewMessage(3, CMD_GET_DEVICE_STATUS, slot);
    message.mMaximumRetries = StrondDeviceManagerDetail::STATUS_REQUEST_RETRIES;
    // Polling comes round again whether or not the box has answered, so a request still queued for
    // the slot is reused, and one still awaiting its reply gets no further retries.
    AddOrReplaceCardMessage(message, false);
}

void cStrondDeviceManager::AddConfirmationMessage(UBYTE messageId, UBYTE command)
{
    sStrondMessage message = NewMessage(6, CMD_CONFIRMATION, EVERY_DEVICE);
    // This is the id of the message being confirmed, not one from the free list. Both flags below
    // matter for that reason: SetUpTransfer neither gives the confirmation an id nor puts it on
    // the awaiting list, where its expiry would hand back an id that was not taken here.
    message.mFrame[2] = messageId;
    message.mFrame[4] = 0xFF;
    message.mFrame[5] = command;
    message.mExpectsReply = false;
    message.mNeedsMessageId = false;
    std::lock_guard<std::recursive_mutex> lock(mConfirmationLock);
    mConfirmationQueue.push_back(message);
}

void cStrondDeviceManager::AddDiscoveryMessage()
{
    if (!LinkIsUp())
        return;
    sStrondMessage message = NewMessage(3, CMD_DISCOVERY, EVERY_DEVICE);
    AddMessageToQueue(message, false);
}

void cStrondDeviceManager::AddDevicePokeMessage()
{
    sStrondMessage message = NewMessage(3, CMD_DEVICE_POKE, EVERY_DEVICE);
    AddMessageToQueue(message, false);
}

void cStrondDeviceManager::AddAssignIDMessage(unsigned long long, UBYTE slot)
{
    sStrondMessage message = NewMessage(3, CMD_ASSIGN_ID, EVERY_DEVICE);
    // The message is addressed to EVERY_DEVICE, so byte 1 can't tell which slot was meant. RunKick
    // reads it back from byte 10 to disconnect that slot when the assignment runs out of retries.
    message.mFrame[10] = slot;
    AddMessageToQueue(message, false);
}

void cStrondDeviceManager::AddDeviceResetMessage(UBYTE slot)
{
    sStrondMessage message = NewMessage(3, CMD_SOFT_RESET, slot);
    AddMessageToQueue(message, false);
}

void cStrondDeviceManager::AddSetMACMessage(unsigned long long)
{
    sStrondMessage message = NewMessage(3, CMD_SET_MAC_ADDRESS, EVERY_DEVICE);
    AddMessageToQueue(message, false);
}

void cStrondDeviceManager::AddLCDBrightnessMessage(UBYTE slot, UBYTE, UBYTE)
{
    sStrondMessage message = NewMessage(3, CMD_LCD_BRIGHTNESS, slot);
    AddMessageToQueue(message, false);
}

void cStrondDeviceManager::AddPollForReceivedMessage(bool front)
{
    sStrondMessage message = NewMessage(3, CMD_POLL, EVERY_DEVICE);
    AddMessageToQueue(message, front);
}

void cStrondDeviceManager::AddConfigMessage(UBYTE deviceId, UBYTE cardSlot, UBYTE)
{
    {
        // A config still awaiting its reply for the same card loses its retries, so it can't be
        // repeated after this newer one. Unlike AddOrReplaceCardMessage, this doesn't look for a
        // queued one to replace.
        std::lock_guard<std::recursive_mutex> lock(mAwaitingLock);
        for (sStrondMessage &waiting : mStrondMessagesAwaitingReply)
            if (waiting.Command() == CMD_SET_DEVICE_CONFIG && waiting.DeviceId() == deviceId &&
                waiting.mFrame[4] == cardSlot)
                waiting.mMaximumRetries = 0;
    }
    sStrondMessage message = NewMessage(4, CMD_SET_DEVICE_CONFIG, deviceId);
    message.mFrame[4] = cardSlot;
    AddMessageToQueue(message, false);
}

void cStrondDeviceManager::AddIOCardTypeMessage(UBYTE slot, bool front)
{
    sStrondMessage message = NewMessage(3, CMD_SET_IO_CARD_TYPE, slot);
    AddMessageToQueue(message, front);
}

void cStrondDeviceManager::AdmitShare(UBYTE command, UBYTE channel, const UBYTE *value, int valueLength)
{
    // Byte 4 is the channel and the value starts at byte 5, so a two-byte value makes length 6 and
    // a transfer of 7 bytes. With the channel in byte 4, SameCard finds an older share of the same
    // command and channel, and the latest value takes its place.
    sStrondMessage message = NewMessage(UBYTE(4 + valueLength), command, EVERY_DEVICE);
    message.mFrame[4] = channel;
    std::memcpy(&message.mFrame[5], value, size_t(valueLength));
    message.mMaximumRetries = StrondDeviceManagerDetail::SHARE_RETRIES;
    AddOrReplaceCardMessage(message, false);
}

void cStrondDeviceManager::SendGainShareMessage1(UBYTE channel, UWORD gain)
{
    // The high byte goes first: a gain of 0x1234 is sent as 0x12, 0x34.
    const UBYTE value[2] = {UBYTE(gain >> 8), UBYTE(gain)};
    AdmitShare(CMD_GAIN_SHARE_1, channel, value, 2);
}

void cStrondDeviceManager::SendGainShareMessage2(UBYTE channel, UWORD gain)
{
    const UBYTE value[2] = {UBYTE(gain >> 8), UBYTE(gain)};
    AdmitShare(CMD_GAIN_SHARE_2, channel, value, 2);
}

void cStrondDeviceManager::SendHasMicPreMessage(UBYTE channel, bool on)
{
    const UBYTE value = on ? 1 : 0;
    AdmitShare(CMD_HAS_MIC_PRE, channel, &value, 1);
}

void cStrondDeviceManager::SendPadShareMessage1(UBYTE channel, bool on)
{
    const UBYTE value = on ? 1 : 0;
    AdmitShare(CMD_PAD_SHARE_1, channel, &value, 1);
}

void cStrondDeviceManager::SendPadShareMessage2(UBYTE channel, bool on)
{
    const UBYTE value = on ? 1 : 0;
    AdmitShare(CMD_PAD_SHARE_2, channel, &value, 1);
}

void cStrondDeviceManager::SendPPShareMessage1(UBYTE channel, bool on)
{
    const UBYTE value = on ? 1 : 0;
    AdmitShare(CMD_PP_SHARE_1, channel, &value, 1);
}

void cStrondDeviceManager::SendPPShareMessage2(UBYTE channel, bool on)
{
    const UBYTE value = on ? 1 : 0;
    AdmitShare(CMD_PP_SHARE_2, channel, &value, 1);
}

// ------------------------------------------------------------ service

bool cStrondDeviceManager::LinkIsUp() const
{
    if (mDriver == nullptr)
        return false;
    // One working link is enough: either of the two on a Zorvane card, or one of the driver's link
    // flags otherwise. A link manager without a driver counts as down.
    if (mZorvaneCard)
        return mDriver->IsZorvaneLinkUp(0) || mDriver->IsZorvaneLinkUp(1);
    for (UBYTE flag = 0; flag < cStrondDriverBase::NUMBER_OF_LINK_FLAGS; ++flag)
        if (mDriver->IsLinkUp(flag))
            return true;
    return false;
}

bool cStrondDeviceManager::SetupUSBMessageIfRequired(bool kick)
{
    if (kick)
        RunKick();
    // RunKick advances the counter, so update data is paced in kicks however often this is called;
    // mForceSend skips the wait once. The counter restarts even if nothing is added. Data is held
    // back while more than 39 messages are queued, which leaves room for the other traffic.
    if (mSendIntervalCounter >= mSendInterval || mForceSend)
    {
        mSendIntervalCounter = 0;
        mForceSend = false;
        if (GetMessageQueueLength() <= 39 && (mManagerUpdateState == 2 || mManagerUpdateState == 3))
            AddUpdateDataMessage(false);
    }
    const bool set = SetUpTransfer();
    // Counts transfers set up in an unbroken run. At MAX_TRANSFERS_IN_A_ROW SetUpTransfer declines
    // once, that false sets the count back to 0 here, and the next call may send again.
    mConsecutiveTransfers = set ? mConsecutiveTransfers + 1 : 0;
    return set;
}

void cStrondDeviceManager::RunKick()
{
    using namespace StrondDeviceManagerDetail;
    // The byte budget that SetUpTransfer checks is per kick; without this reset sending would stop
    // for good once it was used up.
    mBytesSentThisCycle = 0;
    // The update's watchdog.
    if (UpdateRuns())
    {
        mUpdateTimer += KICK_MS;
        if (mUpdateTimer > mUpdateTimeout)
        {
            AddDeviceResetMessage(mUpdateSlot);
            FailUpdate(false);
        }
    }
    // Awaiting replies: wait on, retry, or give up. What is retried or
    // dropped is acted on once the list's lock is released.
    std::vector<sStrondMessage> retries;
    std::vector<sStrondMessage> expired;
    {
        std::lock_guard<std::recursive_mutex> lock(mAwaitingLock);
        for (auto it = mStrondMessagesAwaitingReply.begin(); it != mStrondMessagesAwaitingReply.end();)
        {
            sStrondMessage &waiting = *it;
            // The wait is compared before it is advanced. At fifty kicks a second, 20 ms each, a
            // timeout of 200 is used up after ten kicks and the message is retried or given up on
            // the eleventh.
            if (waiting.mWaited < waiting.mTimeout)
            {
                waiting.mWaited += KICK_MS;
                ++it;
                continue;
            }
            // mMaximumRetries counts repeats after the first sending, so 2 allows three sendings.
            // A message whose limit was set to 0 because a newer one replaced it goes straight to
            // the expired list.
            if (waiting.mRetries < waiting.mMaximumRetries)
            {
                // The id travels with the record sent again.
                retries.push_back(waiting);
                ++retries.back().mRetries;
                retries.back().mWaited = 0;
            }
            else
                expired.push_back(waiting);
            it = mStrondMessagesAwaitingReply.erase(it);
        }
    }
    for (sStrondMessage &again : retries)
        AddMessageToQueue(again, true);
    // Several update messages may expire in one kick. The flag fails the update once, after the
    // loop has handed back the ids, and UpdateRuns is asked again in case the update ended
    // meanwhile.
    bool updateFailed = false;
    for (const sStrondMessage &gone : expired)
    {
        if ((gone.Command() == CMD_ENTER_UPDATE_MODE || gone.Command() == CMD_UPDATE_DATA) && UpdateRuns())
            updateFailed = true;
        if (gone.Command() == CMD_ASSIGN_ID)
            DisconnectDevice(gone.mFrame[10], REASON_ASSIGN_ID_TIMED_OUT, true);
        if (gone.MessageId() != NO_MESSAGE_ID)
            ReturnMessageID(gone.MessageId());
    }
    if (updateFailed && UpdateRuns())
        FailUpdate(false);
    // Once a second: discovery, an update asked for, and the boxes' silence.
    if (++mDiscoveryCounter >= DISCOVERY_EVERY_KICKS)
    {
        mDiscoveryCounter = 0;
        // Discovery and the start of a requested update are held off while an update is running.
        if (!UpdateRuns())
        {
            AddDiscoveryMessage();
            StartRequestedUpdate();
        }
        PushDiscoveredMac(0);
        for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
        {
            sDiscoveredStrondDevice &device = mDevices[slot];
            // Empty slots and boxes entering an update are held at zero, so their silence isn't
            // counted. For the others the count stops once it reaches SILENCE_LIMIT_MS. The limit
            // then disconnects just the slots from 8 up on a Zorvane card, and spares them while
            // both links are up and no hub status is pending.
            if (device.mState == DEVICE_EMPTY || device.mEnteringUpdate)
                device.mMillisecondsSinceLastMessage = 0;
            else if (device.mMillisecondsSinceLastMessage < SILENCE_LIMIT_MS)
                device.mMillisecondsSinceLastMessage += SECOND_MS;
            else if (mZorvaneCard && slot >= 8 &&
                     !(mDriver != nullptr && mDriver->IsZorvaneLinkUp(0) && mDriver->IsZorvaneLinkUp(1) &&
                       device.mHubStatusPending == 0))
                DisconnectDevice(slot, REASON_TIMED_OUT, true);
        }
    }
    if (mOptionCardPort && mOptionCards != nullptr)
        mRedundantMode = mOptionCards->GetPxRedundantMode(mOptionCardSlot);
    SuperviseLinks();
    // Status polling: one slot every five kicks, the link's own status
    // after the last.
    if (++mPollCounter >= POLL_EVERY_KICKS)
    {
        mPollCounter = 0;
        // The round begins again at slot 0 after the last slot, and that is when the link's own
        // status is asked for. A box in the middle of an update isn't polled.
        if (++mPollSlot >= NUMBER_OF_SLOTS)
        {
            mPollSlot = 0;
            if (mDriver != nullptr)
                mDriver->TriggerGetLocalStatus();
        }
        if (GetDevicePresent(mPollSlot) && mDevices[mPollSlot].mUpdateState != UPDATE_UPDATING)
            AddGetDeviceStatusMessage(mPollSlot);
    }
    if (mManagerUpdateState == 0 && !mOptionCardPort)
        SendVJNames();
    ++mSendIntervalCounter;
}

void cStrondDeviceManager::SuperviseLinks()
{
    if (mDriver == nullptr)
        return;
    if (mZorvaneCard)
    {
        SuperviseZorvaneLinks();
        return;
    }
    // Link port p carries slots 2p and 2p + 1, the second cascaded behind the first, so losing the
    // port takes both away.
    for (UBYTE port = 0; port < 4; ++port)
    {
        if (mRedundantMode)
        {
            // In redundant mode the ports back each other up in pairs, 0 with 1 and 2 with 3,
            // which is what the XOR with 1 picks. With port 2 down and 3 up nothing happens; with
            // both down, the passes for 2 and 3 disconnect slots 4 to 7.
            if (!mDriver->IsLinkUp(port) && !mDriver->IsLinkUp(UBYTE(port ^ 1)))
            {
                DisconnectDevice(2 * port, REASON_LOST_REDUNDANT_LINK, true);
                DisconnectDevice(2 * port + 1, REASON_LOST_REDUNDANT_LINK, true);
            }
        }
        else if (!mDriver->IsLinkUp(port))
        {
            DisconnectDevice(2 * port, REASON_LOST_LINK, true);
            DisconnectDevice(2 * port + 1, REASON_CASCADED_DEVICE, true);
        }
    }
}

void cStrondDeviceManager::SuperviseZorvaneLinks()
{
    const bool up[2] = {mDriver->IsZorvaneLinkUp(0), mDriver->IsZorvaneLinkUp(1)};
    if (!up[0] && !up[1])
    {
        if (!mBothZorvaneLinksLost)
        {
            mBothZorvaneLinksLost = true;
            std::lock_guard<std::recursive_mutex> lock(mQueueLock);
            mStrondMessageQueue.clear();
        }
        else
            mBothZorvaneLinksLost = false;
        DisconnectDevice(8, REASON_LOST_LINK_TO_HUB, false);
        DisconnectDevice(9, REASON_LOST_LINK_TO_HUB, false);
        for (int slot = 0; slot < 8; ++slot)
            DisconnectDevice(slot, REASON_LOST_UPSTREAM_HUB, true);
        // Both links are remembered as down, so when one comes back alone the other isn't taken
        // for a link just lost.
        mZorvaneLinkWasUp[0] = mZorvaneLinkWasUp[1] = false;
        return;
    }
    // Acts on the change from up to down, not on the level, so a link that stays down marks the
    // hubs once. The old states may be overwritten just after this loop.
    for (int link = 0; link < 2; ++link)
        if (mZorvaneLinkWasUp[link] && !up[link])
            for (int hub : {8, 9})
                if (mDevices[hub].mState == DEVICE_PRESENT)
                    mDevices[hub].mHubStatusPending = 1;
    mZorvaneLinkWasUp[0] = up[0];
    mZorvaneLinkWasUp[1] = up[1];
    const sDiscoveredStrondDevice &hub8 = mDevices[8];
    const sDiscoveredStrondDevice &hub9 = mDevices[9];
    // While a hub status is pending, a pair is dropped if either hub lacks its port link. This
    // waits until both hubs are present with at least two status replies each, so that port flags
    // not yet reported aren't read as lost links.
    if ((hub8.mHubStatusPending != 0 || hub9.mHubStatusPending != 0) && hub8.mState == DEVICE_PRESENT &&
        hub9.mState == DEVICE_PRESENT && hub8.mStatusReplies >= 2 && hub9.mStatusReplies >= 2)
        for (int pair = 0; pair < 4; ++pair)
            if (!hub8.mHubPortLinks[pair] || !hub9.mHubPortLinks[pair])
            {
                DisconnectDevice(2 * pair, REASON_LOST_LINK, true);
                DisconnectDevice(2 * pair + 1, REASON_CASCADED_DEVICE, true);
            }
    for (int pair = 0; pair < 4; ++pair)
    {
        const sDiscoveredStrondDevice &box = mDevices[2 * pair];
        // The port number indexes mHubPortLinks below, so a box with a port past 3 is left out.
        // The test here is milder than the one above: the pair goes when neither hub has the link,
        // and one remaining path keeps it.
        if (box.mState == DEVICE_EMPTY || box.mLinkPort > 3)
            continue;
        if (!mDevices[8].mHubPortLinks[box.mLinkPort] && !mDevices[9].mHubPortLinks[box.mLinkPort])
        {
            DisconnectDevice(2 * pair, REASON_LOST_LINK_ON_HUB, true);
            DisconnectDevice(2 * pair + 1, REASON_CASCADED_DEVICE, true);
        }
    }
}

bool cStrondDeviceManager::SetUpTransfer()
{
    using namespace StrondDeviceManagerDetail;
    if (mDriver == nullptr)
        return false;
    if (mConsecutiveTransfers >= MAX_TRANSFERS_IN_A_ROW)
        return false;
    // Both locks are held to the end, so the message chosen is still the front one when it is
    // popped. The id and awaiting locks are taken inside them; code holding either of those must
    // not ask for the queue lock.
    std::lock_guard<std::recursive_mutex> queueLock(mQueueLock);
    std::lock_guard<std::recursive_mutex> confirmationLock(mConfirmationLock);
    // The steps run in order of urgency and each returns after one transfer: the local status,
    // then an announced message, then a poll at the front of the queue, then something to send.
    if (mLocalStatusReadPending)
    {
        mLocalStatusReadPending = false;
        mPendingReadLength = 0;
        mDriver->ReadLocalStatus(0, UBYTE(LOCAL_STATUS_READ - 4));
        return true;
    }
    if (mPendingReadLength > 0)
    {
        mReadingMessage = true;
        mDriver->ReadStrondMessage(mPendingReadLength);
        mPendingReadLength = 0;
        return true;
    }
    if (!mStrondMessageQueue.empty() && mStrondMessageQueue.front().Command() == CMD_POLL)
    {
        mStrondMessageQueue.pop_front();
        mDriver->CheckForNewMessage();
        return true;
    }
    std::deque<sStrondMessage> *queue = nullptr;
    // Confirmations go ahead of ordinary messages until CONFIRMATION_BYTES have been sent in this
    // kick. After that the queue has its turn, and confirmations follow when it is empty, so
    // neither list can shut the other out.
    if (!mConfirmationQueue.empty() && mBytesSentThisCycle < CONFIRMATION_BYTES)
        queue = &mConfirmationQueue;
    else if (!mStrondMessageQueue.empty())
        queue = &mStrondMessageQueue;
    else if (!mConfirmationQueue.empty())
        queue = &mConfirmationQueue;
    if (queue == nullptr)
        return false;
    bool idFree;
    {
        std::lock_guard<std::recursive_mutex> idLock(mIdLock);
        idFree = !mFreeMessageIds.empty();
    }
    // With the ids used up, a front message that needs one would block the queue, while the
    // messages able to free ids by being sent and answered stand behind it. Swapping in one that
    // already has an id gets things moving. The count of at least 255 also guarantees that the
    // search finds one.
    if (queue == &mStrondMessageQueue && !idFree && mStrondMessageQueue.front().mNeedsMessageId &&
        mStrondMessageQueue.front().MessageId() == NO_MESSAGE_ID)
    {
        const size_t holding = size_t(std::count_if(mStrondMessageQueue.begin(), mStrondMessageQueue.end(),
                                                    [](const sStrondMessage &m) { return m.MessageId() != 0xFF; }));
        if (holding >= IDS_HELD_TO_SWAP)
        {
            auto withId = std::find_if(mStrondMessageQueue.begin(), mStrondMessageQueue.end(),
                                       [](const sStrondMessage &m) { return m.MessageId() != 0xFF; });
            std::iter_swap(mStrondMessageQueue.begin(), withId);
        }
    }
    sStrondMessage message = queue->front();
    // A message that doesn't fit stays at the front for a later kick, and as this comes before the
    // id is taken, waiting costs no id. Exactly filling the budget isn't allowed: if it were 100
    // with 80 sent, 19 bytes would go and 20 would wait.
    if (mBytesSentThisCycle >= CYCLE_BYTES - int(message.mBytesToTransfer))
        return false;
    if (message.mNeedsMessageId && message.MessageId() == NO_MESSAGE_ID)
    {
        if (!idFree)
            return false;
        // The id is written to the copy, which is both sent and handed to AwaitReply, so the
        // waiting record carries the same id as the frame on the link.
        message.mFrame[2] = TakeMessageID();
    }
    mDriver->SendStrondMessage(message);
    queue->pop_front();
    mBytesSentThisCycle += message.mBytesToTransfer;
    if (message.mExpectsReply)
        AwaitReply(message);
    return true;
}

UBYTE cStrondDeviceManager::AwaitReply(sStrondMessage message)
{
    // A message that already has an id, as one from SetUpTransfer does, keeps it. The result is
    // the id in use, or NO_MESSAGE_ID if the message isn't being waited for.
    if (message.mNeedsMessageId && message.MessageId() == NO_MESSAGE_ID)
    {
        message.mFrame[2] = TakeMessageID();
        if (message.MessageId() == NO_MESSAGE_ID)
            return NO_MESSAGE_ID;
    }
    std::lock_guard<std::recursive_mutex> lock(mAwaitingLock);
    if (mStrondMessagesAwaitingReply.size() >= AWAITING_REPLY_LIMIT)
    {
        ERR_TRACE("mStrondMessagesAwaitingReply is full with %d elements.", int(AWAITING_REPLY_LIMIT));
        return NO_MESSAGE_ID;
    }
    // The wait starts afresh at each sending, but mRetries is left alone; clearing it here would
    // let a message that gets no answer be repeated without end.
    message.mWaited = 0;
    message.mTimeout = ReplyTimeout(message.mTimeout, message.MessageId());
    mStrondMessagesAwaitingReply.push_back(message);
    return message.MessageId();
}
