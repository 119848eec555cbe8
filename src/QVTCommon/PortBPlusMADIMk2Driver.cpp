/*
 * Turns link routing, redundancy and receive settings into config bytes, rate bytes and a channel
 * map for the card's router. The setters check their input, store it under mLock and raise pending
 * flags, and USBSetup serves those flags on later passes. Routing changes and rate changes both
 * end in SetupChannelMapLocked, which marks the entries whose source moved, and USBSetup hands
 * just those to mRouter. Methods ending in Locked expect the caller to hold mLock, which is not
 * recursive.
 */
#include "QVTCommon/PortBPlusMADIMk2Driver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/FPGARouterUSBDriver.h"
#include "QVTCommon/PortBPlusMADIMk2Status.h"

#include <cstring>

namespace PortBPlusMADIMk2DriverDetail
{
constexpr UBYTE ROUTER_ADDRESS_2 = 0;
constexpr bool ROUTER_EXTENDED_HEADER = true;
constexpr UBYTE ROUTER_SPARE = 0;
constexpr int SECOND_LINK_OFFSET = 32;
constexpr ULONG SOURCE_PORT_SHIFT = 24;
constexpr ULONG SOURCE_CHANNEL_SHIFT = 13;
constexpr ULONG ENTRY_ENABLED = 1u << 12;

// Compares the fields and not the whole struct, so padding bytes cannot make equal settings look
// different.
bool SameRxConfig(const sMADIRxConfig &a, const sMADIRxConfig &b)
{
    return std::memcmp(a.mFlags, b.mFlags, sizeof a.mFlags) == 0 && a.mValue == b.mValue;
}
} // namespace PortBPlusMADIMk2DriverDetail

using namespace PortBPlusMADIMk2DriverDetail;

// The two links of a pair share their first two ports and differ in the third: links 2 and 3 have
// 3, 3 and then 4 or 5. On a shared port the second link is told apart by its channel offset of
// 32.
const cPortBPlusMADIMk2Driver::sLinkPorts cPortBPlusMADIMk2Driver::LINK_TO_ROUTER_PORT[NUMBER_OF_LINKS] = {
    {0, 0, 1}, {0, 0, 2}, {3, 3, 4}, {3, 3, 5}, {6, 6, 7}, {6, 6, 8}, {9, 9, 10}, {9, 9, 11}};

cPortBPlusMADIMk2Driver::cPortBPlusMADIMk2Driver(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress,
                                                 UBYTE slotNumber, const char *statusName)
    : cOptionCardDriverBase(manager, cardAddress)
    , mControlAddress(controlAddress)
    , mSlotNumber(slotNumber)
    , mStatusName(statusName != nullptr ? statusName : "")
    , mRouter(std::make_unique<cFPGARouterUSBDriver>(manager, ROUTER_ENTRIES, cardAddress, ROUTER_ADDRESS_2,
                                                     ROUTER_RAM_BASE, ROUTER_EXTENDED_HEADER, ROUTER_SPARE))
    , mChannelMap(ROUTER_ENTRIES)
{
    AddDriver(CARD_SERVICE_ORDER, 0);
}

// The status object was given a pointer to this driver, so it goes first. The router goes last,
// after the driver has left the service, because USBSetup writes through it.
cPortBPlusMADIMk2Driver::~cPortBPlusMADIMk2Driver()
{
    mStatusObject.reset();
    RemoveDriver();
    mRouter.reset();
}

void cPortBPlusMADIMk2Driver::CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE, cStrondDeviceManager *)
{
    mStatusObject = MakeNetObject<cPortBPlusMADIMk2Status>(storage, mStatusName.c_str(), this);
}

cNetObject *cPortBPlusMADIMk2Driver::GetNetObject() const { return mStatusObject.get(); }

// Has no effect before CreateNetObjects has made the status object.
void cPortBPlusMADIMk2Driver::SetRecallFilter(bool filter)
{
    if (mStatusObject)
        mStatusObject->SetRecallFilter(filter);
}

// Each byte carries its own pair's redundancy in bit 2, but the upper bits are shared out
// differently: byte 0 has the sync link, byte 1 the use of pairs 0 and 1, byte 2 that of pairs 2
// and 3. Sync link 5 with pair 0 redundant gives 5 * 32 + 4 = 164.
void cPortBPlusMADIMk2Driver::UpdateConfigByteLocked(int pair)
{
    const UBYTE redundant = mRedundant[size_t(pair)] ? 4 : 0;
    switch (pair)
    {
    case 0: mConfigBytes[0] = UBYTE(redundant + mSyncSourceLink * 32); break;
    case 1: mConfigBytes[1] = UBYTE(redundant + (mUsedByInput[0] ? 32 : 0) + (mUsedByInput[1] ? 64 : 0)); break;
    case 2: mConfigBytes[2] = UBYTE(redundant + (mUsedByInput[2] ? 32 : 0) + (mUsedByInput[3] ? 64 : 0)); break;
    default: mConfigBytes[3] = redundant; break;
    }
    // Raised even when the byte comes out the same, so each call asks for a config update.
    mConfigUpdatePending.store(true);
}

bool cPortBPlusMADIMk2Driver::SetSyncSourceLinkNumber(UBYTE link)
{
    // The range check also keeps the config byte from overflowing, as link 7 gives at most 7 * 32
    // + 4 = 228.
    if (link >= NUMBER_OF_LINKS)
    {
        ERR_TRACE("Invalid MADI Sync Source Link Number");
        return false;
    }
    std::lock_guard<std::mutex> lock(mLock);
    mSyncSourceLink = link;
    UpdateConfigByteLocked(0);
    return true;
}

bool cPortBPlusMADIMk2Driver::SetEnableRedundant(UBYTE pair, bool redundant)
{
    if (pair >= NUMBER_OF_PAIRS)
    {
        ERR_TRACE("Invalid LinkPair");
        return false;
    }
    // Changes the config byte only. The stored routings are not looked at here; the routing
    // setters apply the redundancy rules when they are next called.
    std::lock_guard<std::mutex> lock(mLock);
    mRedundant[pair] = redundant;
    UpdateConfigByteLocked(pair);
    return true;
}

void cPortBPlusMADIMk2Driver::UpdateConfigByte(UBYTE pair)
{
    if (pair >= NUMBER_OF_PAIRS)
    {
        ERR_TRACE("Invalid LinkPair");
        return;
    }
    std::lock_guard<std::mutex> lock(mLock);
    UpdateConfigByteLocked(pair);
}

bool cPortBPlusMADIMk2Driver::SetMADIRxConfig(UBYTE link, const sMADIRxConfig &configuration)
{
    if (link >= NUMBER_OF_LINKS)
    {
        ERR_TRACE("Invalid Link");
        return false;
    }
    std::lock_guard<std::mutex> lock(mLock);
    sMADIRxConfig &stored = mRxConfig[link];
    // Setting the same configuration again succeeds without raising any flag.
    if (SameRxConfig(stored, configuration))
        return true;
    // The rate decides which half of a link's channels an input block takes, so a new mValue also
    // needs a new map. The rebuild is left to USBSetup.
    const bool rateChanged = stored.mValue != configuration.mValue;
    stored = configuration;
    mConfigUpdatePending.store(true);
    if (rateChanged)
        mChannelMapRebuildPending.store(true);
    return true;
}

// An invalid link is traced and answered with link 0's status. Only a genuine request for link 0
// raises the config update, so a caller stepping through all links raises it once a round.
sMADIStatus cPortBPlusMADIMk2Driver::GetMADIStatus(UBYTE link)
{
    if (link >= NUMBER_OF_LINKS)
    {
        ERR_TRACE("Invalid Link, returning status for Link 0");
        link = 0;
    }
    else if (link == 0)
        mConfigUpdatePending.store(true);
    std::lock_guard<std::mutex> lock(mLock);
    return mStatus[link];
}

// Reads four source links, one per input block. All four are checked before any is stored, so a
// refused call leaves the old routing whole.
bool cPortBPlusMADIMk2Driver::SetInputRouting(const UBYTE *fourLinks, bool rebuild)
{
    std::lock_guard<std::mutex> lock(mLock);
    for (int block = 0; block < NUMBER_OF_BLOCKS; ++block)
    {
        const UBYTE source = fourLinks[block];
        if (source >= NUMBER_OF_LINKS)
        {
            ERR_TRACE("Input block %d, source %d out of range.", block, int(source));
            return false;
        }
        // Odd links are the second of their pair: source 3 is refused while pair 1 is redundant,
        // source 2 is not.
        if ((source & 1) != 0 && mRedundant[source / 2])
        {
            ERR_TRACE("Input block %d, cannot route from second link of pair %d that is in redundant mode.", block,
                      int(source / 2));
            return false;
        }
    }
    // Sources 0, 1, 4, 4 use pairs 0 and 2, which puts 32 into both config byte 1 and config byte
    // 2.
    std::array<bool, NUMBER_OF_PAIRS> used{};
    for (int block = 0; block < NUMBER_OF_BLOCKS; ++block)
    {
        mInputRouting[size_t(block)] = fourLinks[block];
        used[fourLinks[block] / 2] = true;
    }
    // The usage bits live in bytes 1 and 2 only, and they are recomputed only if the set of used
    // pairs changed.
    if (used != mUsedByInput)
    {
        mUsedByInput = used;
        UpdateConfigByteLocked(1);
        UpdateConfigByteLocked(2);
    }
    // Without a rebuild the routing is stored but the map keeps its old sources, which lets a
    // caller set inputs and outputs and rebuild once.
    if (rebuild)
        SetupChannelMapLocked();
    return true;
}

// Takes one output block per link and, like SetInputRouting, stores nothing unless every entry
// passes.
bool cPortBPlusMADIMk2Driver::SetOutputRouting(const UBYTE *eightBlocks, bool rebuild)
{
    std::lock_guard<std::mutex> lock(mLock);
    for (int link = 0; link < NUMBER_OF_LINKS; ++link)
        if (eightBlocks[link] >= NUMBER_OF_BLOCKS)
        {
            ERR_TRACE("Link %d, output channel %d out of range.", link, int(eightBlocks[link]));
            return false;
        }
    // In a redundant pair both links must carry the same block: for pair 1, links 2 and 3 need
    // equal entries.
    for (int pair = 0; pair < NUMBER_OF_PAIRS; ++pair)
        if (mRedundant[size_t(pair)] && eightBlocks[2 * pair] != eightBlocks[2 * pair + 1])
        {
            ERR_TRACE("Link %d, outputs in a pair must have the same output routing when in redundant mode.",
                      2 * pair + 1);
            return false;
        }
    std::copy(eightBlocks, eightBlocks + NUMBER_OF_LINKS, mOutputRouting.begin());
    if (rebuild)
        SetupChannelMapLocked();
    return true;
}

void cPortBPlusMADIMk2Driver::SetEntryLocked(int index, UBYTE sourcePort, UWORD sourceChannel, UBYTE destinationPort,
                                             UWORD destinationChannel)
{
    sChannelMapEntry &entry = mChannelMap[size_t(index)];
    // Only the source is compared, because SetupChannelMapLocked gives an index the same
    // destination each time. The mark is set but not cleared here, so a change still waiting
    // survives a second rebuild.
    if (entry.mSourcePort != sourcePort || entry.mSourceChannel != sourceChannel)
        entry.mChanged = true;
    entry.mSourcePort = sourcePort;
    entry.mSourceChannel = sourceChannel;
    entry.mDestinationPort = destinationPort;
    entry.mDestinationChannel = destinationChannel;
    entry.mSpare = 0;
    entry.mEnabled = true;
}

void cPortBPlusMADIMk2Driver::SetupChannelMapLocked()
{
    // Starts from zero so that a pair no longer fed from its second link at a high rate loses its
    // mark.
    mRateBytes.fill(0);
    for (int block = 0; block < NUMBER_OF_BLOCKS; ++block)
    {
        const int link = mInputRouting[size_t(block)];
        if ((link & 1) != 0 && RateMode(link) != 0)
            mRateBytes[size_t(link / 2)] = RATE_BYTE_HIGH_RATE;
    }
    for (int block = 0; block < NUMBER_OF_BLOCKS; ++block)
    {
        const int link = mInputRouting[size_t(block)];
        // A second link at a high rate, or an odd block at the normal
        // rate, takes the upper half of the link's channels.
        const bool upper = RateMode(link) != 0 ? (link & 1) != 0 : (block & 1) != 0;
        // Block 1 fed by link 2 at the normal rate is an odd block, so its channel n comes from
        // channel n + 32 of router port 3.
        for (int n = 0; n < CHANNELS_PER_BLOCK; ++n)
            SetEntryLocked(FIRST_INPUT_ENTRY + CHANNELS_PER_BLOCK * block + n, LINK_TO_ROUTER_PORT[link].mInput,
                           UWORD(n + (upper ? SECOND_LINK_OFFSET : 0)), CONSOLE_PORT,
                           UWORD(CHANNELS_PER_BLOCK * block + n));
    }
    // Every link is fed twice, once on the port shared by its pair and once on its own. Link 3
    // with block 2 fills channels 32 + n of shared port 3 and channels n of its own port 5.
    for (int link = 0; link < NUMBER_OF_LINKS; ++link)
    {
        const int block = mOutputRouting[size_t(link)];
        const int second = (link & 1) != 0 ? SECOND_LINK_OFFSET : 0;
        for (int n = 0; n < CHANNELS_PER_BLOCK; ++n)
        {
            SetEntryLocked(FIRST_SHARED_OUTPUT_ENTRY + CHANNELS_PER_BLOCK * link + n, CONSOLE_PORT,
                           UWORD(CHANNELS_PER_BLOCK * block + second + n), LINK_TO_ROUTER_PORT[link].mSharedOutput,
                           UWORD(second + n));
            SetEntryLocked(FIRST_OWN_OUTPUT_ENTRY + CHANNELS_PER_BLOCK * link + n, CONSOLE_PORT,
                           UWORD(CHANNELS_PER_BLOCK * block + n), LINK_TO_ROUTER_PORT[link].mOwnOutput, UWORD(n));
        }
    }
    mChannelMapWritePending.store(true);
}

bool cPortBPlusMADIMk2Driver::USBSetup()
{
    // While disabled the pending flags are left standing, so the work is done once the driver is
    // enabled.
    if (!mEnabled.load())
        return false;
    std::lock_guard<std::mutex> lock(mLock);
    // Serves one kind of work per call: map write, then config update, then rebuild. With no map
    // write waiting, a new receive rate takes three passes: config update, rebuild, and the write
    // that the rebuild asks for.
    if (mChannelMapWritePending.exchange(false))
    {
        // Keeps the words of the latest pass only, and stays empty if no entry had changed.
        mLastWrite.clear();
        for (UWORD index = 0; index < ROUTER_ENTRIES; ++index)
        {
            sChannelMapEntry &entry = mChannelMap[index];
            if (!entry.mChanged)
                continue;
            // Source port 3, channel 33 gives 0x03000000 + 0x00042000 + 0x1000 = 0x03043000. The
            // channel has the 11 bits below the port, so it must stay under 2048. The destination
            // is not in the word; the index stands for it.
            const ULONG word = (ULONG(entry.mSourcePort) << SOURCE_PORT_SHIFT) +
                               (ULONG(entry.mSourceChannel) << SOURCE_CHANNEL_SHIFT) + ENTRY_ENABLED;
            mRouter->WriteChannelMap(index, word);
            mLastWrite.emplace_back(index, word);
            entry.mChanged = false;
        }
        return false;
    }
    if (mConfigUpdatePending.exchange(false))
        return true;
    if (mChannelMapRebuildPending.exchange(false))
        SetupChannelMapLocked();
    return false;
}

void cPortBPlusMADIMk2Driver::USBReturn()
{
    std::lock_guard<std::mutex> lock(mLock);
    mStatus.fill(MADICommon::ULONGToMADIStatus(0));
}

UBYTE cPortBPlusMADIMk2Driver::GetSyncSourceLinkNumber() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mSyncSourceLink;
}

// A pair out of range reads as not redundant.
bool cPortBPlusMADIMk2Driver::IsRedundant(UBYTE pair) const
{
    std::lock_guard<std::mutex> lock(mLock);
    return pair < NUMBER_OF_PAIRS && mRedundant[pair];
}

UBYTE cPortBPlusMADIMk2Driver::GetConfigByte(UBYTE pair) const
{
    std::lock_guard<std::mutex> lock(mLock);
    return pair < NUMBER_OF_PAIRS ? mConfigBytes[pair] : 0;
}

UBYTE cPortBPlusMADIMk2Driver::GetRateByte(UBYTE pair) const
{
    std::lock_guard<std::mutex> lock(mLock);
    return pair < NUMBER_OF_PAIRS ? mRateBytes[pair] : 0;
}

// Takes no lock of its own, because GetMADIRxConfig already does and a second lock on the same
// thread would hang.
UBYTE cPortBPlusMADIMk2Driver::GetRxConfigByte(UBYTE link) const
{
    return MADICommon::MADIRxConfigToUBYTE(GetMADIRxConfig(link));
}

// A link out of range gives a default configuration without a trace.
sMADIRxConfig cPortBPlusMADIMk2Driver::GetMADIRxConfig(UBYTE link) const
{
    std::lock_guard<std::mutex> lock(mLock);
    return link < NUMBER_OF_LINKS ? mRxConfig[link] : sMADIRxConfig();
}

std::array<UBYTE, cPortBPlusMADIMk2Driver::NUMBER_OF_BLOCKS> cPortBPlusMADIMk2Driver::GetInputRouting() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mInputRouting;
}

std::array<UBYTE, cPortBPlusMADIMk2Driver::NUMBER_OF_LINKS> cPortBPlusMADIMk2Driver::GetOutputRouting() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mOutputRouting;
}

// Returns a copy, with a default entry for an index beyond the map.
cPortBPlusMADIMk2Driver::sChannelMapEntry cPortBPlusMADIMk2Driver::GetChannelMapEntry(UWORD index) const
{
    std::lock_guard<std::mutex> lock(mLock);
    return index < ROUTER_ENTRIES ? mChannelMap[index] : sChannelMapEntry();
}

std::vector<std::pair<UWORD, ULONG>> cPortBPlusMADIMk2Driver::GetLastChannelMapWrite() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mLastWrite;
}
