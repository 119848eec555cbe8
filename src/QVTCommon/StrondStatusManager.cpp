/*
 * Keeps one record per box slot in mStatus, fed by status messages and read by the queries in the
 * second half. CreateAssignments queues the links that bring the messages in; EntrypointMessage
 * checks method and length, and DeviceStatusMessageReceived compares the message with the stored
 * record, updates it and tells the parent and the Inform hooks. Source queries run in a chain:
 * audio source to input port, port to box, box to card id. The static source queries also read
 * ZorvaneConnection, which the managers share, so their answers can change without a new status
 * message.
 */
#include "QVTCommon/StrondStatusManager.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/StrondStatusManagerParent.h"

#include <algorithm>
#include <cstring>

// At 0 each location answers for its own sources and IsSurfaceAudioSource is false for any source.
std::atomic<int> cStrondStatusManager::ZorvaneConnection{0};

// The records start as not present with product type 10, so the first status of a fitted box
// counts as a change. A null parent is accepted: the parent calls and the two InformStatus hooks
// are then skipped, while the hooks for single fields still run.
cStrondStatusManager::cStrondStatusManager(cStrondStatusManagerParent *parent, int location, const char *name,
                                           UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters)
    , mParent(parent)
    , mLocation(location)
{
}

cStrondStatusManager::~cStrondStatusManager() = default;

void cStrondStatusManager::CreateAssignments(const char *source)
{
    // Nothing is queued for later in this case: the slots stay empty until CreateAssignments is
    // called again with a builder in place.
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("%s - no system builder, not linked to %s", GetName(), source);
        return;
    }
    for (UWORD slot = 0; slot < NUMBER_OF_BOX_SLOTS; ++slot)
    {
        sParameterLinkingCommand command;
        // Both paths are the same on each pass, so leaving here gives up the remaining slots too.
        if (!command.SetSourcePath(source) || !command.SetDestinationPath(GetName()))
            return;
        // Source and destination advance together: slot 3 links source parameter 0x1018 to 0x1003
        // here.
        command.mSourceParam = UWORD(SOURCE_STATUS_PARAMETER + slot);
        command.mDestParam = UWORD(PARAMETER_BASE + slot);
        command.mSync = 1;
        // All ten links drop together when the source object is absent, so the link of slot 0
        // alone reports it.
        command.mNotFoundCallBack = [](sParameterLinkingCommand *dropped) {
            if (dropped->mSourceParam == SOURCE_STATUS_PARAMETER)
                TRACE("No \"%s\": \"%s\" shows no remote I/O boxes", dropped->mSourcePath,
                      dropped->mDestinationPath);
        };
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

void cStrondStatusManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // The upper bound is exclusive: slots 0 to 9 are taken here, and the base class handles any
    // other method.
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + NUMBER_OF_BOX_SLOTS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // This must come before decoding, which reads fixed offsets without checking the length
    // itself. A refused message leaves the slot's record as it was.
    if (message.GetLength() < STATUS_MESSAGE_LENGTH)
    {
        ERR_TRACE("%s: box status of %d bytes for slot %d refused", GetName(), int(message.GetLength()),
                  int(method - PARAMETER_BASE));
        return;
    }
    DeviceStatusMessageReceived(UBYTE(method - PARAMETER_BASE), message);
}

// Decodes into a copy first, so that the old record is still whole when the parent hears of the
// change. The order is: parent told with the old record, fields replaced one by one with their
// hooks, parent told with the new record.
void cStrondStatusManager::DeviceStatusMessageReceived(UBYTE slot, const cJTNetMessage &message)
{
    namespace B = StrondLinkProtocol::BoxStatus;
    auto byte = [&message](int offset) { return message.GetDataBufferUBYTE(offset); };
    sStrondDeviceStatus next = mStatus[slot];
    next.mPresent = UBYTEToBool(byte(B::PRESENT));
    next.mBoardId = byte(B::BOARD_ID);
    next.mUpdateState = byte(B::UPDATE_STATE);
    next.mLocked = byte(B::LOCKED) != 0;
    next.mPSU1Good = byte(B::PSU1_GOOD) != 0;
    next.mPSU2Good = byte(B::PSU2_GOOD) != 0;
    next.mLinkA = byte(B::LINK_A) != 0;
    next.mLinkB = byte(B::LINK_B) != 0;
    for (int card = 0; card < CARDS_PER_BOX; ++card)
        next.mCardIds[card] = byte(B::FIRST_CARD + card);
    next.mThruMode = byte(B::THRU_MODE) != 0;
    next.mAdditionalStatus = byte(B::ADDITIONAL_STATUS);
    next.mRedundant = UBYTEToBool(byte(B::REDUNDANT));
    next.mInputStart = byte(B::INPUT_START);
    next.mOutputStart = byte(B::OUTPUT_START);
    next.mProductType = byte(B::PRODUCT_TYPE);

    sStrondDeviceStatus &record = mStatus[slot];
    // Only what moves audio between sockets and channels is worth the
    // parent's re-linking.
    const bool cardsDiffer = std::memcmp(next.mCardIds, record.mCardIds, sizeof(next.mCardIds)) != 0;
    // A lost power supply or link, for example, fires its own hook below but does not reach the
    // parent.
    const bool matters = next.mPresent != record.mPresent || next.mRedundant != record.mRedundant ||
                         next.mAdditionalStatus != record.mAdditionalStatus || cardsDiffer;
    if (matters && mParent != nullptr)
    {
        // Has to run before the first take, because it passes the stored record by reference and
        // the parent must still see the old values in it.
        mParent->StrondDeviceStatusChanging(mLocation, record);
        InformStatusChanging(slot);
    }
    // Each field in turn, so that a hook sees the fields before it new and
    // those after it old.
    auto take = [slot, this](auto &field, const auto &value, void (cStrondStatusManager::*hook)(UBYTE)) {
        // A repeated status with equal values ends here for each field, so it fires no hooks.
        if (field == value)
            return;
        // Stored before the hook runs, so a hook that reads the slot's status finds the new value.
        field = value;
        (this->*hook)(slot);
    };
    take(record.mPresent, next.mPresent, &cStrondStatusManager::InformPresentChanged);
    take(record.mBoardId, next.mBoardId, &cStrondStatusManager::InformBoardIdChanged);
    take(record.mUpdateState, next.mUpdateState, &cStrondStatusManager::InformUpdateStateChanged);
    take(record.mLocked, next.mLocked, &cStrondStatusManager::InformLockedChanged);
    take(record.mPSU1Good, next.mPSU1Good, &cStrondStatusManager::InformPSU1GoodChanged);
    take(record.mPSU2Good, next.mPSU2Good, &cStrondStatusManager::InformPSU2GoodChanged);
    take(record.mLinkA, next.mLinkA, &cStrondStatusManager::InformLinkAChanged);
    take(record.mLinkB, next.mLinkB, &cStrondStatusManager::InformLinkBChanged);
    if (cardsDiffer)
    {
        std::memcpy(record.mCardIds, next.mCardIds, sizeof(record.mCardIds));
        InformIOCardsChanged(slot);
    }
    take(record.mThruMode, next.mThruMode, &cStrondStatusManager::InformThruModeChanged);
    take(record.mAdditionalStatus, next.mAdditionalStatus, &cStrondStatusManager::InformAdditionalStatusChanged);
    take(record.mRedundant, next.mRedundant, &cStrondStatusManager::InformRedundantModeChanged);
    // These three have no hook. They are stored before the closing parent call, so that it sees
    // the complete new record.
    record.mInputStart = next.mInputStart;
    record.mOutputStart = next.mOutputStart;
    record.mProductType = next.mProductType;
    // Uses the result worked out before the fields were overwritten, since a comparison made now
    // would find no difference. It also keeps the changing and changed calls in pairs.
    if (matters && mParent != nullptr)
    {
        mParent->StrondDeviceStatusChanged(mLocation, record);
        InformStatusChanged(slot);
    }
}

const char *cStrondStatusManager::GetLocationDisplayName(int location)
{
    static const char *const NAMES[] = {"VodAzuv",  "VodAzuv I/O Port 1", "VodAzuv I/O Port 2", "VodAzuv I/O Port 3",
                                        "Surface", "Surface I/O Port 4", "Surface I/O Port 5"};
    if (location >= 0 && location < int(sizeof NAMES / sizeof NAMES[0]))
        return NAMES[location];
    ERR_TRACE("Invalid Strond Location");
    return "Unknown";
}

const char *cStrondStatusManager::GetDeviceDisplayName(int location, ULONG device)
{
    // The rack's own link pairs its ports 1/2 and 3/4, the surface's its
    // ports 5/6; the option-card ports number each box on its own.
    static const char *const RACK[] = {"PX 1/2 Primary", "PX 1/2 Secondary", "PX 3/4 Primary", "PX 3/4 Secondary"};
    static const char *const SURFACE[] = {"PX 5/6 Primary", "PX 5/6 Secondary", "PX 3 Primary", "PX 3 Secondary"};
    static const char *const OTHER[] = {"PX 1 Primary",   "PX 1 Secondary", "PX 2 Primary",   "PX 2 Secondary",
                                        "PX 3 Primary",   "PX 3 Secondary", "PX 4 Primary",   "PX 4 Secondary",
                                        "PX Hub 1",       "PX Hub 2"};
    if (device >= NUMBER_OF_BOX_SLOTS)
    {
        ERR_TRACE("Invalid Strond Port");
        return "Unknown";
    }
    // Slots 4 and 5 move down by 2 to entries 2 and 3: slot 5 at location 0 gives "PX 3/4
    // Secondary". Slots 2, 3 and 6 to 9 fall through to the general names.
    if (location == LOCATION_VODAZUV && (device <= 1 || device == 4 || device == 5))
        return RACK[device <= 1 ? device : device - 2];
    if (location == LOCATION_SURFACE && (device <= 1 || device == 4 || device == 5))
        return SURFACE[device <= 1 ? device : device - 2];
    return OTHER[device];
}

ULONG cStrondStatusManager::GetAudioRackProductType(eStrondDevice device) const
{
    if (device >= NUMBER_OF_BOX_SLOTS)
    {
        ERR_TRACE("Unknown Device %d", int(device));
        return GetAudioRackProductType(UBYTE(0));
    }
    // The cast selects the UBYTE overload; passing device on unchanged would call this function
    // again without end.
    return GetAudioRackProductType(UBYTE(device));
}

ULONG cStrondStatusManager::GetAudioRackProductType(UBYTE slot) const
{
    // Presence is tested first because the record may still hold a product type while no box is
    // there. Unlike the enum overload, a slot beyond 9 gives 10 without a trace.
    if (slot >= NUMBER_OF_BOX_SLOTS || !mStatus[slot].mPresent)
        return PRODUCT_NONE;
    return mStatus[slot].mProductType;
}

UBYTE cStrondStatusManager::GetStrondDeviceIDFromDevice(eStrondDevice device)
{
    if (device < NUMBER_OF_BOX_SLOTS)
        return UBYTE(device);
    ERR_TRACE("Unknown Device %d", int(device));
    // Slot 0 is also a valid answer, so a caller that must tell the two apart has to check the
    // device first. DEVICE_NONE ends up here too.
    return 0;
}

cStrondStatusManager::eStrondDevice cStrondStatusManager::GetStrondDeviceFromDeviceID(UBYTE id)
{
    if (id < NUMBER_OF_BOX_SLOTS)
        return eStrondDevice(id);
    ERR_TRACE("Unknown Device ID %d", int(id));
    return DEVICE_NONE;
}

bool cStrondStatusManager::GetIsWKPresent() const
{
    // Looks at the hub slots alone; a WK3612 reported in slots 0 to 7 does not count.
    for (int hub : {8, 9})
        if (mStatus[hub].mPresent && mStatus[hub].mProductType == PRODUCT_WK3612)
            return true;
    return false;
}

bool cStrondStatusManager::IsSurfaceAudioSource(const sAudioSource &source)
{
    // Loaded once, so that the range test and the comparison use the same value even if another
    // thread writes in between.
    const int connection = ZorvaneConnection.load();
    return connection >= 1 && connection <= 4 && int(source.mSourceType) == connection;
}

namespace StrondStatusManagerDetail
{
// Each source at its own port's location, the surface hanging on none.
bool SourcedFromOwnLocation(int location, const sAudioSource &source)
{
    // Kept at 16 bits because surface sockets run to 299. Sockets 0 to 11 and those above 299
    // belong to no location.
    const UWORD socket = source.mSourceNumber;
    switch (location)
    {
    case 0: return source.mSourceType == SOURCE_STROND_1_INPUT || source.mSourceType == SOURCE_STROND_2_INPUT;
    case 1: return source.mSourceType == SOURCE_IO_MODULE_1_INPUT;
    case 2: return source.mSourceType == SOURCE_IO_MODULE_2_INPUT;
    case 3: return source.mSourceType == SOURCE_IO_MODULE_3_INPUT;
    case 4: return source.mSourceType == SOURCE_ZORVANE_INPUT && socket >= 12 && socket <= 43;
    case 5: return source.mSourceType == SOURCE_ZORVANE_INPUT && socket >= 44 && socket <= 171;
    case 6: return source.mSourceType == SOURCE_ZORVANE_INPUT && socket >= 172 && socket <= 299;
    default: return false;
    }
}
} // namespace StrondStatusManagerDetail

bool cStrondStatusManager::IsAudioSourcedFromStrondLocation(int location, const sAudioSource &source)
{
    return IsAudioSourcedFromStrondLocation(location, source, ZorvaneConnection.load());
}

bool cStrondStatusManager::IsAudioSourcedFromStrondLocation(int location, const sAudioSource &source,
                                                            int zorvaneConnection)
{
    const int kind = int(source.mSourceType);
    // Sources other than the three option-card ports are not affected by the surface's far end.
    if (kind < SOURCE_IO_MODULE_1_INPUT || kind > SOURCE_IO_MODULE_3_INPUT || zorvaneConnection < 2)
        return StrondStatusManagerDetail::SourcedFromOwnLocation(location, source);
    // With connection 3, a source of type 3 belongs to location 4 and no longer to its own port's
    // location; types 2 and 4 go on to the last line.
    if (zorvaneConnection == kind)
        return location == 4;
    // The other two ports keep their own boxes while the surface hangs on
    // one of them.
    return zorvaneConnection <= 4 && StrondStatusManagerDetail::SourcedFromOwnLocation(location, source);
}

// Each surface range restarts at port 0: socket 50 gives port 6 and socket 180 gives port 8. The
// location is lost in the result, so the port has meaning only together with the manager of the
// source's location. The 0 returned for an unhandled source is also a valid port.
UBYTE cStrondStatusManager::GetPortNumberFromAudioSource(const sAudioSource &source)
{
    const int index = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_ZORVANE_INPUT:
        if (index >= 12 && index <= 43)
            return UBYTE(index - 12);
        if (index >= 44 && index <= 171)
            return UBYTE(index - 44);
        if (index >= 172 && index <= 299)
            return UBYTE(index - 172);
        ERR_TRACE("Unhandled Audio Source %d %d", int(source.mSourceType), index);
        return 0;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
        // The surface hangs on this port: its link's boxes from socket 12.
        if (ZorvaneConnection.load() == int(source.mSourceType))
        {
            if (index >= 12 && index <= 43)
                return UBYTE(index - 12);
            ERR_TRACE("Unhandled Audio Source %d %d", int(source.mSourceType), index);
            return 0;
        }
        return UBYTE(index & 0xFF);
    case SOURCE_STROND_1_INPUT: return UBYTE(index & 0xFF);
    // Wraps within the 256 ports: index 0 gives 64, and index 200 gives 264 % 256 = 8.
    case SOURCE_STROND_2_INPUT: return UBYTE((index + 64) % 256);
    default: ERR_TRACE("Unhandled AudioSource %d %d", int(source.mSourceType), index); return 0;
    }
}

const cStrondStatusManager::sStrondDeviceStatus *cStrondStatusManager::GetDeviceStatusForInputPortNumber(
    UBYTE port) const
{
    for (const sStrondDeviceStatus &status : mStatus)
    {
        if (!status.mPresent || status.mProductType == PRODUCT_NONE)
            continue;
        const int inputs = GetNumberOfInputs(status.mProductType);
        // The end is exclusive and worked out as int, so a high start plus 128 inputs does not
        // wrap at 256. With 32-input boxes starting at 0 and 32, port 32 belongs to the second. A
        // PX036 has no inputs and never matches.
        if (int(port) >= status.mInputStart && int(port) < int(status.mInputStart) + inputs)
            return &status;
    }
    return nullptr;
}

bool cStrondStatusManager::IsDeviceConnected(const sAudioSource &source) const
{
    // The source's location is not compared with this manager's, so the caller must ask the
    // manager of the right location.
    return GetDeviceStatusForInputPortNumber(GetPortNumberFromAudioSource(source)) != nullptr;
}

int cStrondStatusManager::CardIdForPort(UBYTE port) const
{
    const sStrondDeviceStatus *status = GetDeviceStatusForInputPortNumber(port);
    // Hubs and YKrel can hold the port in their range but have no cards of their own.
    if (status == nullptr || !HasLocalIO(status->mProductType))
        return -1;
    const int perCard = GetNumberOfInputsPerCard(status->mProductType);
    // Guards the division below.
    if (perCard <= 0)
        return -1;
    // A PX40 has 32 / 4 = 8 inputs per card, so with an input start of 32, port 45 gives 13 / 8 =
    // 1, the second card.
    const int card = (int(port) - status->mInputStart) / perCard;
    // Bounded by the product's card count and by the four ids a record holds, so the index stays
    // inside mCardIds.
    return card < std::min(CARDS_PER_BOX, GetNumberOfCards(status->mProductType)) ? status->mCardIds[card] : -1;
}

bool cStrondStatusManager::IsAnalogueInputCard(const sAudioSource &source) const
{
    const int id = CardIdForPort(GetPortNumberFromAudioSource(source));
    // The sign is tested before the cast, which would turn -1 into card id 255.
    return id >= 0 && IsAnalogueInputCard(UBYTE(id));
}

bool cStrondStatusManager::IsDigitalInputCard(const sAudioSource &source) const
{
    const int id = CardIdForPort(GetPortNumberFromAudioSource(source));
    // An empty card position reports id 0, which is neither a digital nor an analogue input card.
    return id >= 0 && IsDigitalInputCard(UBYTE(id));
}
