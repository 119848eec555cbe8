/*
 * Keeps the card's configuration in the non-volatile store and mirrors it into the driver. The
 * constructor claims the stored fields, fills in defaults when needed and pushes them to the
 * driver. Later changes come as a whole status or as a single message, and both pass through the
 * same two Take methods, which offer a sync link or routing to the driver before storing it. The
 * configuration is published from the store, not from the incoming message, so listeners see what
 * was kept. Without a driver the object still stores, publishes and answers.
 */
#include "QVTCommon/PortBPlusMADIMk2Status.h"

#include "JTNet/Core/Trace.h"

#include <cstring>

namespace PortBPlusMADIMk2StatusDetail
{
using namespace OptionCardProtocol;
using D = cPortBPlusMADIMk2Driver;
constexpr int LINKS = D::NUMBER_OF_LINKS;
constexpr int PAIRS = D::NUMBER_OF_PAIRS;
constexpr int BLOCKS = D::NUMBER_OF_BLOCKS;
// Offsets within the configuration message.
constexpr int REDUNDANT_AT = 0;
constexpr int INPUTS_AT = REDUNDANT_AT + PAIRS;
constexpr int OUTPUTS_AT = INPUTS_AT + BLOCKS;
constexpr int RX_CONFIG_AT = OUTPUTS_AT + LINKS;
// Four flag bytes, then the rate mode byte.
constexpr int RX_CONFIG_BYTES = 5;
// The layout adds up as 4 redundancy bytes, 4 input bytes and 8 output bytes, so the receive
// settings start at 16, and 8 links of 5 bytes end at 56. Changing a count without the protocol's
// length stops the build here.
static_assert(RX_CONFIG_AT + LINKS * RX_CONFIG_BYTES == MADI_MK2_CONFIGURATION_LENGTH, "56 bytes");
constexpr UBYTE DEFAULT_INPUTS[BLOCKS] = {0, 0, 2, 2};
// Neighbouring links carry the same block: links 0 and 1 take block 0, links 2 and 3 take block 2,
// and links 4 to 7 repeat this.
constexpr UBYTE DEFAULT_OUTPUTS[LINKS] = {0, 0, 2, 2, 0, 0, 2, 2};
// A status puts its version in byte 0 and the sync link in byte 1, so its configuration fills
// bytes 2 to 57.
constexpr int STATUS_CONFIGURATION_AT = 2;
} // namespace PortBPlusMADIMk2StatusDetail

using namespace PortBPlusMADIMk2StatusDetail;

cPortBPlusMADIMk2Status::cPortBPlusMADIMk2Status(cNonVolatileStorageManager &storage, const char *name,
                                                 cPortBPlusMADIMk2Driver *driver)
    : cOptionCardStatusBase(name, MADI_MK2_STATUS_PARAMETERS, true)
    , mDriver(driver)
{
    // The member pointers refer to the store's fields, so assigning through them changes the kept
    // configuration itself.
    cOptionCardStore store(storage, MADI_MK2_SENTINEL_BEGINNING, MADI_MK2_SENTINEL_END);
    mSyncSourceLink = store.Allocate<UBYTE>();
    mRedundant = store.Allocate<UBYTE[PAIRS]>()[0];
    mRxConfig = store.Allocate<sMADIRxConfig[LINKS]>()[0];
    mInputRouting = store.Allocate<UBYTE[BLOCKS]>()[0];
    mOutputRouting = store.Allocate<UBYTE[LINKS]>()[0];
    // When Close returns false the fields are overwritten with defaults: sync link 0, every pair
    // redundant and the routings above.
    if (!store.Close(name))
    {
        *mSyncSourceLink = 0;
        std::memset(mRedundant, 1, PAIRS);
        for (int link = 0; link < LINKS; ++link)
            mRxConfig[link] = sMADIRxConfig();
        std::memcpy(mInputRouting, DEFAULT_INPUTS, BLOCKS);
        std::memcpy(mOutputRouting, DEFAULT_OUTPUTS, LINKS);
    }
    if (mDriver == nullptr)
        return;
    // The store's configuration, as a restore would apply it; a sync link
    // the driver refuses is replaced by the one the card runs.
    if (!mDriver->SetSyncSourceLinkNumber(*mSyncSourceLink))
        *mSyncSourceLink = mDriver->GetSyncSourceLinkNumber();
    // Redundancy must reach the driver before the routings, because the driver judges a routing
    // against it. In the other order a valid stored routing could be refused against outdated
    // flags.
    for (int pair = 0; pair < PAIRS; ++pair)
        mDriver->SetEnableRedundant(UBYTE(pair), mRedundant[pair] != 0);
    // Likewise a routing the card refuses against the stored redundancy:
    // the store and every page then show the routing the card carries.
    if (!mDriver->SetInputRouting(mInputRouting, true))
    {
        const auto inputs = mDriver->GetInputRouting();
        std::memcpy(mInputRouting, inputs.data(), BLOCKS);
    }
    if (!mDriver->SetOutputRouting(mOutputRouting, true))
    {
        const auto outputs = mDriver->GetOutputRouting();
        std::memcpy(mOutputRouting, outputs.data(), LINKS);
    }
    for (int link = 0; link < LINKS; ++link)
        mDriver->SetMADIRxConfig(UBYTE(link), mRxConfig[link]);
}

cPortBPlusMADIMk2Status::~cPortBPlusMADIMk2Status() = default;

// Writes exactly 56 bytes, so the caller's buffer must be that long. TakeConfiguration reads the
// same layout, and the two must change together.
void cPortBPlusMADIMk2Status::PackConfiguration(UBYTE *bytes) const
{
    std::memcpy(bytes + REDUNDANT_AT, mRedundant, PAIRS);
    std::memcpy(bytes + INPUTS_AT, mInputRouting, BLOCKS);
    std::memcpy(bytes + OUTPUTS_AT, mOutputRouting, LINKS);
    for (int link = 0; link < LINKS; ++link)
    {
        // Link 2, for example, starts at 16 + 2 * 5 = 26 and has its rate mode at 30.
        UBYTE *at = bytes + RX_CONFIG_AT + link * RX_CONFIG_BYTES;
        for (int flag = 0; flag < 4; ++flag)
            at[flag] = mRxConfig[link].mFlags[flag] ? 1 : 0;
        at[4] = mRxConfig[link].mValue;
    }
}

bool cPortBPlusMADIMk2Status::TakeSyncSourceLink(UBYTE link)
{
    if (mDriver != nullptr && !mDriver->SetSyncSourceLinkNumber(link))
        return false;
    *mSyncSourceLink = link;
    return true;
}

// The offset is 0 for a configuration message and 2 for a status. A 20-byte status therefore
// reaches configuration bytes 0 to 17: the redundancy, both routings and the first two flags of
// link 0. Everything after that stays as stored.
void cPortBPlusMADIMk2Status::TakeConfiguration(const cJTNetMessage &message, int offset)
{
    // A byte the message does not reach keeps the value in force.
    const auto present = [&message, offset](int at) { return offset + at < int(message.GetLength()); };
    const auto byteOr = [&](int at, UBYTE kept) { return present(at) ? message.GetDataBufferUBYTE(offset + at) : kept; };
    for (int pair = 0; pair < PAIRS; ++pair)
    {
        // Any non-zero byte is stored as 1, so the configuration sent out holds only 0 or 1 here.
        mRedundant[pair] = byteOr(REDUNDANT_AT + pair, mRedundant[pair]) != 0 ? 1 : 0;
        if (mDriver != nullptr)
            mDriver->SetEnableRedundant(UBYTE(pair), mRedundant[pair] != 0);
    }
    // The routing is completed in a local copy and offered as a whole. If the driver refuses it,
    // all four stored bytes stay as they were, including those that were acceptable on their own.
    UBYTE inputs[BLOCKS];
    for (int block = 0; block < BLOCKS; ++block)
        inputs[block] = byteOr(INPUTS_AT + block, mInputRouting[block]);
    if (mDriver == nullptr || mDriver->SetInputRouting(inputs, true))
        std::memcpy(mInputRouting, inputs, BLOCKS);
    UBYTE outputs[LINKS];
    for (int link = 0; link < LINKS; ++link)
        outputs[link] = byteOr(OUTPUTS_AT + link, mOutputRouting[link]);
    if (mDriver == nullptr || mDriver->SetOutputRouting(outputs, true))
        std::memcpy(mOutputRouting, outputs, LINKS);
    for (int link = 0; link < LINKS; ++link)
    {
        // Starting from the stored settings lets a message that ends inside a link's five bytes
        // change just the ones it carries.
        sMADIRxConfig configuration = mRxConfig[link];
        const int at = RX_CONFIG_AT + link * RX_CONFIG_BYTES;
        for (int flag = 0; flag < 4; ++flag)
            if (present(at + flag))
                configuration.mFlags[flag] = message.GetDataBufferUBYTE(offset + at + flag) != 0;
        if (present(at + 4))
            configuration.mValue = message.GetDataBufferUBYTE(offset + at + 4);
        mRxConfig[link] = configuration;
        if (mDriver != nullptr)
            mDriver->SetMADIRxConfig(UBYTE(link), configuration);
    }
}

void cPortBPlusMADIMk2Status::PublishConfiguration()
{
    UBYTE bytes[MADI_MK2_CONFIGURATION_LENGTH];
    PackConfiguration(bytes);
    PublishBytes(MADI_MK2_STATUS_P_CONFIGURATION, bytes, MADI_MK2_CONFIGURATION_LENGTH);
}

void cPortBPlusMADIMk2Status::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty status refused", GetName());
        return;
    }
    // A status of another length is restored as far as it reaches.
    const bool oddLength = message.GetLength() != MADI_MK2_STATUS_LENGTH;
    if (oddLength)
        ERR_TRACE("Problem with message length");
    // The version is checked before anything is applied, since another version's bytes cannot be
    // assumed to follow these offsets.
    if (message.GetDataBufferUBYTE(0) != MADI_MK2_STATUS_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        return;
    }
    if (message.GetLength() > 1 && TakeSyncSourceLink(message.GetDataBufferUBYTE(1)))
        PublishByte(MADI_MK2_STATUS_P_SYNC_SOURCE, *mSyncSourceLink);
    // A status of the version byte alone gets this far too: it changes no value, but the
    // configuration is applied to the driver again and published.
    TakeConfiguration(message, STATUS_CONFIGURATION_AT);
    MarkChanged();
    PublishConfiguration();
    if (oddLength)
        ERR_TRACE("Problem with message length");
}

void cPortBPlusMADIMk2Status::FillStatus(cJTNetMessage &reply)
{
    // The length is set before the bytes are written into the reply. The order is the one
    // SetStatus reads back.
    reply.SetLength(MADI_MK2_STATUS_LENGTH);
    reply.SetDataBufferUBYTE(MADI_MK2_STATUS_VERSION, 0);
    reply.SetDataBufferUBYTE(*mSyncSourceLink, 1);
    UBYTE bytes[MADI_MK2_CONFIGURATION_LENGTH];
    PackConfiguration(bytes);
    for (int i = 0; i < MADI_MK2_CONFIGURATION_LENGTH; ++i)
        reply.SetDataBufferUBYTE(bytes[i], STATUS_CONFIGURATION_AT + i);
}

void cPortBPlusMADIMk2Status::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStatusMessage(message))
        return;
    switch (message.mMethod)
    {
    case MADI_MK2_STATUS_P_LINK_STATUS: InformOtherObjects(message); return;
    case MADI_MK2_STATUS_P_SYNC_SOURCE:
        if (!HasPayload(message, 1))
            return;
        if (!TakeSyncSourceLink(message.GetDataBufferUBYTE(0)))
        {
            // The sender too hears the link the card still runs, so that
            // it no longer shows the one it asked for.
            PublishByte(MADI_MK2_STATUS_P_SYNC_SOURCE, *mSyncSourceLink);
            return;
        }
        MarkChanged();
        // An accepted link equals the one in the message, so the message itself can be passed on;
        // a refusal needs a new one carrying the stored link.
        InformOtherObjects(message);
        return;
    case MADI_MK2_STATUS_P_CONFIGURATION:
        if (!HasPayload(message, MADI_MK2_CONFIGURATION_LENGTH))
            return;
        TakeConfiguration(message, 0);
        MarkChanged();
        // What was kept, which is what came unless the driver refused some.
        PublishConfiguration();
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cPortBPlusMADIMk2Status::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case MADI_MK2_STATUS_P_CONFIGURATION:
    {
        UBYTE bytes[MADI_MK2_CONFIGURATION_LENGTH];
        PackConfiguration(bytes);
        AnswerListener(connectionId, handle, destinationMethod, bytes, MADI_MK2_CONFIGURATION_LENGTH);
        return;
    }
    case MADI_MK2_STATUS_P_SYNC_SOURCE:
        AnswerListener(connectionId, handle, destinationMethod, mSyncSourceLink, 1);
        return;
    // Link status ends up here as well: it is only relayed, so there is no stored value to answer
    // with.
    default: ERR_TRACE("No matching method at this level."); return;
    }
}
