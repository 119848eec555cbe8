/*
 * Publishes the state of one remote I/O link to the network and keeps the stereo link of each
 * input pair in non-volatile storage. Pair changes arrive as single messages or as a whole stored
 * status, and are passed on to the other objects. Box and link status works the other way: a
 * change only sets a flag, and ActionTick later builds and publishes the message. Replies are
 * built in mMessage and published changes in mInformMessage. Box details come from the settings,
 * and building them also updates the socket types.
 */
#include "QVTCommon/StrondNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/SettingsKeys.h"
#include "Constants/SettingsReads.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/StrondDriverBase.h"
#include "QVTCommon/StrondProductTypes.h"
#include "QVTCommon/StrondStatusManager.h"


#include <cstring>

namespace StrondNetObjectDetail
{
namespace P = StrondLinkProtocol;
// The offline boxes: the rack's first link box in slot 0, its second in
// slot 4, the surface's in slot 0.
constexpr int RACK_FIRST_BOX = 0;
// These three number the boxes in the settings keys and are not slots; OfflineBoxIndex maps a slot
// and link to them.
constexpr int RACK_SECOND_BOX = 1;
constexpr int SURFACE_BOX = 2;
constexpr UBYTE RACK_SECOND_BOX_SLOT = 4;
// The row an offline box is shown as.
constexpr int OFFLINE_BOX_ROW = 0;

// Both ends belong to the range. Callers subtract P_FIRST_PAIR and index mStereoLinks without
// another check, so the range must not grow beyond the number of pairs.
bool IsPair(UWORD method) { return method >= P::P_FIRST_PAIR && method <= P::P_LAST_PAIR; }
bool IsBoxStatus(UWORD method) { return method >= P::P_FIRST_BOX_STATUS && method <= P::P_LAST_BOX_STATUS; }

// How many sockets a card id takes and of which type; 0 sockets for the
// ids no box carries.
struct sCardSockets
{
    int mSockets;
    UBYTE mType;
};
// Card 0 takes the box's own number of inputs per card. Ids up to 20 that are not listed, such as
// 1 or 9, count as eight analogue sockets; those above 20 take none.
sCardSockets SocketsOfCard(UBYTE cardId, int inputsPerCard)
{
    switch (cardId)
    {
    case 0: return {inputsPerCard, cPortBSocketType::SOCKET_NONE};
    case 2:
    case 4:
    case 6:
    case 19: return {8, cPortBSocketType::SOCKET_NONE};
    case 3: return {8, cPortBSocketType::SOCKET_DIGITAL};
    case 7: return {8, cPortBSocketType::SOCKET_ANALOGUE_DELUXE};
    case 11:
    case 16: return {12, cPortBSocketType::SOCKET_ANALOGUE};
    case 12:
    case 15: return {16, cPortBSocketType::SOCKET_NONE};
    case 5:
    case 8:
    case 14: return {0, 0};
    default: return cardId > 20 ? sCardSockets{0, 0} : sCardSockets{8, cPortBSocketType::SOCKET_ANALOGUE};
    }
}
} // namespace StrondNetObjectDetail

cStrondNetObject::cStrondNetObject(cNonVolatileStorageManager &storage, cStrondDriverBase *driver, const char *name,
                                   cPortBSocketType *socketTypes)
    : cNetObject(name, StrondLinkProtocol::NUMBER_OF_PARAMETERS, true)
    , mDriver(driver)
    , mSocketTypes(socketTypes)
    , mSurfaceLink(std::strcmp(name, StrondLinkProtocol::SURFACE_LINK_NAME) == 0)
{
    using namespace StrondNetObjectDetail;
    // The stereo links live in storage memory rather than in the object, so they can already hold
    // values when it is constructed. They are kept only if the sentinels check out.
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStereoLinks = static_cast<UBYTE *>(storage.AllocateBBSRAM(NUMBER_OF_PAIRS));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, P::SENTINEL_BEGINNING, mSentinelEnd, P::SENTINEL_END,
                                     GetName()))
    {
        // The links are cleared before the sentinels are written, so an interruption in between
        // does not leave valid sentinels around uncleared data.
        ResetBatteryBackedMembers();
        *mSentinelBeginning = P::SENTINEL_BEGINNING;
        *mSentinelEnd = P::SENTINEL_END;
    }
}

cStrondNetObject::~cStrondNetObject() = default;

void cStrondNetObject::StrondDeviceStatusChanged(UBYTE slot)
{
    // Only marks the slot. Several changes before the next ActionTick become one message carrying
    // the details as they are then.
    if (slot < NUMBER_OF_SLOTS)
        mSlotChanged[slot] = true;
}

void cStrondNetObject::SetStereoLink(UBYTE pair, bool linked)
{
    if (pair >= NUMBER_OF_PAIRS)
    {
        ERR_TRACE("ChannelPair = %d out-of-range", int(pair));
        return;
    }
    // Stored and marked as changed, but not published from here.
    mStereoLinks[pair] = BoolToUBYTE(linked);
    mChangedSinceTracking = true;
}

bool cStrondNetObject::GetStereoLink(UBYTE pair) const
{
    if (pair >= NUMBER_OF_PAIRS)
    {
        ERR_TRACE("ChannelPair = %d out-of-range", int(pair));
        return false;
    }
    return mStereoLinks[pair] != 0;
}

void cStrondNetObject::ResetBatteryBackedMembers() { std::memset(mStereoLinks, 0, NUMBER_OF_PAIRS); }

void cStrondNetObject::ResetStatus()
{
    ResetBatteryBackedMembers();
    mChangedSinceTracking = true;
    // Each pair is published, even one that was already zero, unlike SetStatus, which publishes
    // only the differences.
    for (int pair = 0; pair < NUMBER_OF_PAIRS; ++pair)
    {
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(0, 0);
        Publish(UWORD(StrondLinkProtocol::P_FIRST_PAIR + pair), mInformMessage);
    }
}

void cStrondNetObject::BuildStatus()
{
    // Byte 0 is the version and pair p sits at byte 1 + p, so pair 5 is byte 6. SetStatus reads
    // the same layout, so the two must change together.
    mMessage.SetLength(StrondLinkProtocol::STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(StrondLinkProtocol::STATUS_VERSION, 0);
    for (int pair = 0; pair < NUMBER_OF_PAIRS; ++pair)
        mMessage.SetDataBufferUBYTE(mStereoLinks[pair], UWORD(1 + pair));
    mMessage.mSource = GetHandle();
}

void cStrondNetObject::GetStatus(const cJTNetMessage &request)
{
    BuildStatus();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cStrondNetObject::SetStatus(const cJTNetMessage &message)
{
    // The length is tested first, so an empty message never has its version byte read. This check
    // and the next come before the first store, so a refused message changes nothing.
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != StrondLinkProtocol::STATUS_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        return;
    }
    if (message.GetLength() < StrondLinkProtocol::STATUS_LENGTH)
    {
        ERR_TRACE("%s: status of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    for (int pair = 0; pair < NUMBER_OF_PAIRS; ++pair)
    {
        // Brought to the form the store uses, so that a different byte with the same meaning is
        // not taken for a change and published.
        const UBYTE value = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(UWORD(1 + pair))));
        if (value == mStereoLinks[pair])
            continue;
        mStereoLinks[pair] = value;
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(value, 0);
        Publish(UWORD(StrondLinkProtocol::P_FIRST_PAIR + pair), mInformMessage);
    }
    // Set even when no pair differed, so the next update request is answered with the full status.
    mChangedSinceTracking = true;
}

void cStrondNetObject::UpdateCurrentStore(const cJTNetMessage &request)
{
    // The full status goes out unless tracking is on and nothing has changed since it was set. In
    // that case the reply is empty and carries M_REPLY_FAIL, which here means there is nothing new
    // rather than an error.
    if (!mTrackingChanges || mChangedSinceTracking)
    {
        GetStatus(request);
        return;
    }
    mMessage.SetLength(0);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
}

void cStrondNetObject::EntrypointMessage(cJTNetMessage &message)
{
    using namespace StrondNetObjectDetail;
    const UWORD method = message.mMethod;
    if (IsPair(method))
    {
        // Checked before the store, so a message without a value leaves the pair as it was and is
        // not passed on.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: stereo link %d without a value refused", GetName(), int(method - P::P_FIRST_PAIR));
            return;
        }
        mStereoLinks[method - P::P_FIRST_PAIR] = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        mChangedSinceTracking = true;
        // The received message itself goes on to the other objects, with its value byte as it
        // came.
        InformOtherObjects(message);
        return;
    }
    if (IsBoxStatus(method))
    {
        // A mirrored unit's box passes through to the status managers.
        InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: ResetStatus(); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // With the recall filter on, this form of recall is dropped without a trace;
        // M_ALL_SET_CURRENT_STORE ignores the filter.
        if (mRecallFilter)
            return;
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // An empty message turns tracking off. Switching it either way clears the change mark, and
        // answering an update request does not, so full replies continue until the next tracking
        // message.
        mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        mChangedSinceTracking = false;
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

// Serves both the tick and a new subscriber, so a subscription also refreshes the socket types.
// The message is built before the driver is told, so it carries the state as loaded.
void cStrondNetObject::BuildSlot(UBYTE slot, cJTNetMessage &message)
{
    const cStrondDeviceManager::sDiscoveredStrondDevice device = LoadDeviceDetailsFromSettings(slot);
    UpdatePortBSocketTypes(device);
    BuildDeviceStatusMessage(slot, message, device);
    if (device.mUpdateState == cStrondDeviceManager::UPDATE_COMPLETE && mDriver != nullptr)
        mDriver->UpdateCompleteStateSent(slot);
}

void cStrondNetObject::ActionTick()
{
    for (UBYTE slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        if (!mSlotChanged[slot])
            continue;
        // Cleared before the message is built, so a change marked while building or publishing is
        // kept for the next tick.
        mSlotChanged[slot] = false;
        BuildSlot(slot, mInformMessage);
        Publish(UWORD(StrondLinkProtocol::P_FIRST_BOX_STATUS + slot), mInformMessage);
    }
    if (mLocalStatusChanged)
    {
        mLocalStatusChanged = false;
        BuildLocalStatusMessage(mInformMessage);
        Publish(StrondLinkProtocol::P_LOCAL_STATUS, mInformMessage);
    }
}

// Gives a new subscriber the present value at once, sent to the method it named as destination.
// Pairs, box slots and local status are answered here; other methods go to the base class, as does
// local status when there is no driver.
void cStrondNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    using namespace StrondNetObjectDetail;
    if (sourceMethod == P::P_LOCAL_STATUS && mDriver != nullptr)
        BuildLocalStatusMessage(mMessage);
    else if (IsPair(sourceMethod))
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mStereoLinks[sourceMethod - P::P_FIRST_PAIR], 0);
    }
    else if (IsBoxStatus(sourceMethod))
        BuildSlot(UBYTE(sourceMethod - P::P_FIRST_BOX_STATUS), mMessage);
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// Gives the settings number of the box shown in a slot, or -1 for none. On the rack's link slot 0
// gives 0 and slot 4 gives 1; on the surface's link slot 0 gives 2 and slot 4 gives -1. An option
// card's link, or one without a device manager, has no such box.
int cStrondNetObject::OfflineBoxIndex(UBYTE slot) const
{
    using namespace StrondNetObjectDetail;
    const cStrondDeviceManager *manager = mDriver != nullptr ? mDriver->GetDeviceManager() : nullptr;
    if (manager == nullptr || manager->IsOptionCardPort())
        return -1;
    if (slot == 0)
        return mSurfaceLink ? SURFACE_BOX : RACK_FIRST_BOX;
    if (slot == RACK_SECOND_BOX_SLOT && !mSurfaceLink)
        return RACK_SECOND_BOX;
    return -1;
}

cStrondDeviceManager::sDiscoveredStrondDevice cStrondNetObject::LoadDeviceDetailsFromSettings(UBYTE slot) const
{
    cStrondDeviceManager::sDiscoveredStrondDevice device;
    const int box = OfflineBoxIndex(slot);
    // A slot without a box yields the default record, so its status message can still be built.
    if (box < 0)
        return device;
    if (SettingsReads::ReadBool(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(box), DEFAULT_EXPANDER_CONNECTED))
    {
        device.mState = cStrondDeviceManager::DEVICE_PRESENT;
        device.mType = StrondVocabulary::DeviceRow(StrondNetObjectDetail::OFFLINE_BOX_ROW);
        device.mLocked = true;
        device.mPSU1Good = true;
        device.mLinkA = true;
    }
    // The card ids are read whether or not the box is set as connected.
    for (int card = 0; card < cStrondDeviceManager::CARDS_PER_BOX; ++card)
        device.mCardIds[card] =
            UBYTE(SettingsReads::ReadUnsigned(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(box).arg(card), DEFAULT_EXPANDER_CARD_ID));
    return device;
}

void cStrondNetObject::UpdatePortBSocketTypes(const cStrondDeviceManager::sDiscoveredStrondDevice &device)
{
    // Without a socket-type object there is nothing to update, and without a type the card layout
    // is unknown.
    if (mSocketTypes == nullptr || device.mType == nullptr)
        return;
    const ULONG type = device.mType->mProductType;
    if (!cStrondStatusManager::HasLocalIO(type))
        return;
    const int perCard = cStrondStatusManager::GetNumberOfInputsPerCard(type);
    // Apart from PRODUCT_WK3612, which starts at socket 0, each device id begins 16 sockets after
    // the one before: id 2 starts at 32.
    int socket = type == PRODUCT_WK3612 ? 0 : 16 * int(device.mDeviceId);
    const int cards = cStrondStatusManager::GetNumberOfCards(type);
    // Bounded by the array as well as by the product's card count, as mCardIds holds only
    // CARDS_PER_BOX entries.
    for (int card = 0; card < cards && card < cStrondDeviceManager::CARDS_PER_BOX; ++card)
    {
        const UBYTE id = device.mCardIds[card];
        const StrondNetObjectDetail::sCardSockets sockets = StrondNetObjectDetail::SocketsOfCard(id, perCard);
        // Card 0 in a box with no inputs per card is expected and not traced. An id without
        // sockets does not move `socket`, so the next card starts where this one would have.
        if (sockets.mSockets == 0 && !(id == 0 && perCard == 0))
            ERR_TRACE("Unknown Card ID: 0x%X", unsigned(id));
        // `socket` runs on from card to card. For device 1 starting at 16, card id 3 makes 16 to
        // 23 digital, and id 11 after it makes 24 to 35 analogue. Sockets past the last channel
        // are dropped.
        for (int k = 0; k < sockets.mSockets && socket < cPortBSocketType::NUMBER_OF_CHANNELS; ++k, ++socket)
            mSocketTypes->SetInputSocketType(UBYTE(socket), sockets.mType);
    }
}

void cStrondNetObject::BuildDeviceStatusMessage(UBYTE slot, cJTNetMessage &message,
                                                const cStrondDeviceManager::sDiscoveredStrondDevice &device)
{
    namespace B = StrondLinkProtocol::BoxStatus;
    message.SetLength(StrondLinkProtocol::BOX_STATUS_LENGTH);
    // The message object is reused, so it is cleared first; a byte not written below then reads
    // zero instead of keeping an earlier slot's value.
    std::memset(message.GetDataBuffer(), 0, StrondLinkProtocol::BOX_STATUS_LENGTH);
    auto put = [&message](int offset, UBYTE value) { message.SetDataBufferUBYTE(value, UWORD(offset)); };
    put(B::SLOT, slot);
    // The address is sent as two 32-bit halves: 0x010203040506 becomes 0x0102 and 0x03040506.
    message.SetDataBufferULONG(ULONG(device.mMacAddress >> 32), B::MAC_HIGH);
    message.SetDataBufferULONG(ULONG(device.mMacAddress & 0xFFFFFFFFULL), B::MAC_LOW);
    put(B::PRESENT, device.mState == cStrondDeviceManager::DEVICE_PRESENT ? 1 : 0);
    // 0xFF stands for no known type, since 0 is a real board id in the firmware table.
    put(B::BOARD_ID, device.mType != nullptr ? device.mType->mBoardId : 0xFF);
    put(B::DEVICE_ID, device.mDeviceId);
    put(B::LINK_PORT, device.mLinkPort);
    put(B::POSITION, device.mPosition);
    put(B::UPDATE_STATE, UBYTE(device.mUpdateState));
    put(B::LOCKED, BoolToUBYTE(device.mLocked));
    put(B::PSU1_GOOD, BoolToUBYTE(device.mPSU1Good));
    put(B::PSU2_GOOD, BoolToUBYTE(device.mPSU2Good));
    put(B::LINK_A, BoolToUBYTE(device.mLinkA));
    put(B::LINK_B, BoolToUBYTE(device.mLinkB));
    put(B::LINK_C, BoolToUBYTE(device.mLinkC));
    put(B::LINK_D, BoolToUBYTE(device.mLinkD));
    for (int card = 0; card < cStrondDeviceManager::CARDS_PER_BOX; ++card)
        put(B::FIRST_CARD + card, device.mCardIds[card]);
    put(B::THRU_MODE, BoolToUBYTE(device.mThruMode));
    put(B::ADDITIONAL_STATUS, device.mAdditionalStatus);
    put(B::REDUNDANT, BoolToUBYTE(device.mRedundant));
    put(B::INPUT_START, device.mInputStart);
    put(B::OUTPUT_START, device.mOutputStart);
    // Narrowed to one byte; a box without a type reports PRODUCT_NONE_FITTED.
    put(B::PRODUCT_TYPE, device.mType != nullptr ? UBYTE(device.mType->mProductType) : UBYTE(PRODUCT_NONE_FITTED));
}

void cStrondNetObject::BuildLocalStatusMessage(cJTNetMessage &message) const
{
    message.SetLength(StrondLinkProtocol::LOCAL_STATUS_LENGTH);
    // The flag number is both the port asked for and the byte written. Without a driver each byte
    // is the false value, as it is for a port the driver does not have.
    for (UBYTE flag = 0; flag < StrondLinkProtocol::LOCAL_STATUS_LENGTH; ++flag)
        message.SetDataBufferUBYTE(BoolToUBYTE(mDriver != nullptr && mDriver->IsLinkUp(flag)), flag);
}
