// The Orvalis MADI card: the routing rules of redundant pairs, the channel
// map the routing builds and the entries written of it, the pair bytes, and
// the status object's store, status and messages.
#include "QVTCommon/PortBPlusMADIMk2Driver.h"

#include "OptionCardFixture.h"
#include "QVTCommon/FPGARouterUSBDriver.h"
#include "QVTCommon/PortBPlusMADIMk2Status.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace PortBPlusMADIMk2TestDetail
{
using namespace OptionCardProtocol;
using tMk2 = cPortBPlusMADIMk2Driver;
using tMk2Heard = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
constexpr UBYTE MK2_CONTROL = 81;
constexpr UBYTE MK2_CARD = 10;

// The 58-byte status of a fresh store.
std::vector<UBYTE> DefaultStatus()
{
    // Layout of the status: version, sync link, 4 redundancy flags, the source link of 4 input
    // blocks, the block of 8 output links, then 5 bytes of receiver configuration for each of 8
    // links. That is 1 + 1 + 4 + 4 + 8 + 40 = 58 bytes; the receiver bytes are all 0 by default.
    std::vector<UBYTE> status{1, 0, 1, 1, 1, 1, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 2, 2};
    status.resize(MADI_MK2_STATUS_LENGTH, 0);
    return status;
}

// Its 56-byte configuration.
std::vector<UBYTE> DefaultConfiguration()
{
    const std::vector<UBYTE> status = DefaultStatus();
    // The configuration is the status without its version and sync link, so its offsets are 2
    // lower than those in the status.
    return std::vector<UBYTE>(status.begin() + 2, status.end());
}

// Cases reach the card's driver in two ways: directly through its setters, and by messages to the
// status object, which passes them to the driver and keeps in the store what was taken. No link is
// given, so the results are read from the driver's own map, configuration bytes and pending flags.
class PortBPlusMADIMk2Test : public cOptionCardTest
{
protected:
    void TearDown() override
    {
        {
            // The driver must be gone before the base class gives up the core and the listener.
            cSyscallPollLocker lock;
            mDriver.reset();
        }
        cOptionCardTest::TearDown();
    }
    // A driver in slot 1 with its status object, from the store.
    cPortBPlusMADIMk2Status *Create()
    {
        cSyscallPollLocker lock;
        // The old driver goes first, so that two status objects of the same name never exist side
        // by side.
        mDriver.reset();
        mDriver = std::make_unique<tMk2>(nullptr, MK2_CONTROL, MK2_CARD, 1,
                                      cOptionCardDriverBase::PortName(MADI_MK2_STATUS_NAME, 1).c_str());
        mDriver->CreateNetObjects(*mStorage, 1, nullptr);
        return mDriver->GetStatusObject();
    }
    // Runs the bus service until it has nothing to do; the entries written.
    std::vector<std::pair<UWORD, ULONG>> Serve()
    {
        std::vector<std::pair<UWORD, ULONG>> written;
        // The limit of 8 steps ends the loop even if one of the pending flags should never clear;
        // a served driver leaves it by the break.
        for (int step = 0; step < 8; ++step)
        {
            mDriver->USBSetup();
            if (mDriver->IsChannelMapWritePending() || mDriver->IsConfigUpdatePending() ||
                mDriver->IsChannelMapRebuildPending())
                continue;
            break;
        }
        // This is the last map write the driver made, not a sum over the steps.
        return mDriver->GetLastChannelMapWrite();
    }
    // The port starts at bit 24 and the channel at bit 13, with 0x1000 added to each entry. Port
    // 12, channel 64 gives 0x0C000000 + 0x80000 + 0x1000 = 0x0C081000.
    static ULONG Word(UBYTE port, UWORD channel) { return (ULONG(port) << 24) + (ULONG(channel) << 13) + 0x1000; }
    // Lets `edit` change the card's store as a first boot left it, then
    // reopens it for the next boot.
    void EditStore(const std::function<void(cOptionCardStore &)> &edit)
    {
        // A first start has to fill the store with the defaults, so that the edit changes single
        // values in an otherwise valid store.
        Create();
        {
            cSyscallPollLocker lock;
            mDriver.reset();
        }
        {
            OpenStore(false);
            // Allocate hands out the fields one after another from the beginning sentinel, so an
            // edit must allocate the earlier fields in the driver's order to reach a later one.
            cOptionCardStore store(*mStorage, MADI_MK2_SENTINEL_BEGINNING, MADI_MK2_SENTINEL_END);
            edit(store);
        }
        // Opened anew once the editing store is gone, so that the next start allocates from the
        // beginning again.
        OpenStore(false);
    }

    std::unique_ptr<tMk2> mDriver;
};
} // namespace PortBPlusMADIMk2TestDetail

using namespace PortBPlusMADIMk2TestDetail;

TEST_F(PortBPlusMADIMk2Test, AFreshStoreAnswersTheDefaultStatus)
{
    cPortBPlusMADIMk2Status *status = Create();
    EXPECT_STREQ(status->GetName(), "Port B MADI Mk2 Status - Port 2");
    EXPECT_EQ(Status(status), DefaultStatus());
    // All pairs redundant, inputs from links 0 and 2: pairs 0 and 1 used.
    EXPECT_EQ(mDriver->GetConfigByte(0), 4);
    // The 4 in byte n says that pair n is redundant. Byte 1 adds a bit for each pair in use, 32
    // for pair 0 and 64 for pair 1. Byte 0 also carries the sync link times 32, here 0.
    EXPECT_EQ(mDriver->GetConfigByte(1), 4 + 32 + 64);
    EXPECT_EQ(mDriver->GetConfigByte(2), 4);
    EXPECT_EQ(mDriver->GetConfigByte(3), 4);
}

TEST_F(PortBPlusMADIMk2Test, RoutingAgainstARedundantPairIsRefusedWhole)
{
    Create();
    cTraceCollector traces;
    // Links 0 and 1 form pair 0. While it is redundant its second link is only the spare, so block
    // 0 may not ask for link 1.
    const UBYTE fromSecondLink[] = {1, 0, 2, 2};
    EXPECT_FALSE(mDriver->SetInputRouting(fromSecondLink, true));
    EXPECT_EQ(traces.Count("Input block 0, cannot route from second link of pair 0 that is in redundant mode."), 1);
    // Nothing of the refused routing is taken over, not even the blocks that were valid.
    EXPECT_EQ(mDriver->GetInputRouting(), (std::array<UBYTE, 4>{0, 0, 2, 2}));
    const UBYTE outOfRange[] = {0, 0, 9, 2};
    EXPECT_FALSE(mDriver->SetInputRouting(outOfRange, true));
    EXPECT_EQ(traces.Count("Input block 2, source 9 out of range."), 1);

    // Links 0 and 1 ask for blocks 0 and 1. The other pairs agree within themselves, so only pair
    // 0 breaks the rule.
    const UBYTE splitPair[] = {0, 1, 0, 0, 2, 2, 2, 2};
    EXPECT_FALSE(mDriver->SetOutputRouting(splitPair, true));
    EXPECT_EQ(traces.Count("Link 1, outputs in a pair must have the same output routing when in redundant mode."), 1);
    // Both links of pair 3 ask for the same block 4, so the pair rule is met and the range check,
    // with 3 as the highest block, has to catch it.
    const UBYTE blockTooHigh[] = {0, 0, 0, 0, 2, 2, 4, 4};
    EXPECT_FALSE(mDriver->SetOutputRouting(blockTooHigh, true));
    EXPECT_EQ(traces.Count("Link 6, output channel 4 out of range."), 1);
    EXPECT_EQ(mDriver->GetOutputRouting(), (std::array<UBYTE, 8>{0, 0, 2, 2, 0, 0, 2, 2}));

    // Out of redundancy the same routings are taken.
    ASSERT_TRUE(mDriver->SetEnableRedundant(0, false));
    EXPECT_TRUE(mDriver->SetInputRouting(fromSecondLink, false));
    // Only pair 0 has left redundancy. The other three still have to agree, and in this routing
    // they do.
    EXPECT_TRUE(mDriver->SetOutputRouting(splitPair, false));
    EXPECT_EQ(mDriver->GetOutputRouting(), (std::array<UBYTE, 8>{0, 1, 0, 0, 2, 2, 2, 2}));
}

TEST_F(PortBPlusMADIMk2Test, TheDefaultMapTakesInputsFromLinks0And2AndWritesOnlyChangedEntries)
{
    Create();
    Serve();
    const std::vector<std::pair<UWORD, ULONG>> first = mDriver->GetLastChannelMapWrite();
    EXPECT_EQ(first.size(), size_t(tMk2::ROUTER_ENTRIES)) << "every entry starts changed";
    struct sCase
    {
        UWORD mEntry;
        UBYTE mSourcePort;
        UWORD mSourceChannel;
        UBYTE mDestinationPort;
        UWORD mDestinationChannel;
    };
    // Entries 0 to 127 bring 4 input blocks of 32 channels to port 12. From 128 and again from 384
    // there are 32 entries for each of 8 links, taking their channels from port 12. Entry 384 + 3
    // × 32 + 5 is link 3, channel 5: block 2 starts at channel 64, so its source is channel 69.
    // Entry 160 is not a port of its own but channel 32 of the port that entry 128 begins.
    const sCase cases[] = {
        {0, 0, 0, 12, 0},        {31, 0, 31, 12, 31},      // block 0: link 0, lower half
        {32, 0, 32, 12, 32},     {63, 0, 63, 12, 63},      // block 1: link 0, upper half
        {64, 3, 0, 12, 64},      {127, 3, 63, 12, 127},    // blocks 2 and 3: link 2
        {128, 12, 0, 0, 0},      {160, 12, 32, 0, 32},     // link 0 and 1's shared output
        {128 + 2 * 32, 12, 64, 3, 0},                      // link 2 carries block 2
        {384 + 3 * 32 + 5, 12, 69, 5, 5},                  // link 3's own output
        {384 + 7 * 32 + 31, 12, 95, 11, 31}};
    for (const sCase &c : cases)
    {
        const tMk2::sChannelMapEntry entry = mDriver->GetChannelMapEntry(c.mEntry);
        EXPECT_EQ(entry.mSourcePort, c.mSourcePort) << c.mEntry;
        EXPECT_EQ(entry.mSourceChannel, c.mSourceChannel) << c.mEntry;
        EXPECT_EQ(entry.mDestinationPort, c.mDestinationPort) << c.mEntry;
        EXPECT_EQ(entry.mDestinationChannel, c.mDestinationChannel) << c.mEntry;
        EXPECT_TRUE(entry.mEnabled) << c.mEntry;
        // The first write holds every entry in order from 0, so the entry number can serve as the
        // index.
        EXPECT_EQ(first[c.mEntry], std::make_pair(c.mEntry, Word(c.mSourcePort, c.mSourceChannel))) << c.mEntry;
    }
    EXPECT_FALSE(mDriver->GetChannelMapEntry(640).mEnabled) << "entries from 640 are not used";

    // Link 4 and 5 now carry block 1: their 2 × 2 × 32 output entries change.
    const UBYTE outputs[] = {0, 0, 2, 2, 1, 1, 2, 2};
    ASSERT_TRUE(mDriver->SetOutputRouting(outputs, true));
    const std::vector<std::pair<UWORD, ULONG>> second = Serve();
    std::set<UWORD> entries;
    // The set removes repeats and sorts, so its size and its two ends describe what was written.
    for (const auto &written : second)
        entries.insert(written.first);
    ASSERT_EQ(entries.size(), 128u);
    // The changed entries are 256 to 319 and 512 to 575, twice 64. Entries of the links between
    // these runs must not be written again.
    EXPECT_EQ(*entries.begin(), 128 + 4 * 32);
    EXPECT_EQ(*entries.rbegin(), 384 + 6 * 32 - 1);
    EXPECT_EQ(mDriver->GetChannelMapEntry(384 + 5 * 32).mSourceChannel, 32);
}

TEST_F(PortBPlusMADIMk2Test, AHighRateSecondLinkFeedsItsUpperHalfAndMarksItsPair)
{
    Create();
    // This has to come first: link 3 is the second link of pair 1, and while the pair is redundant
    // it would be refused as a source further down.
    ASSERT_TRUE(mDriver->SetEnableRedundant(1, false));
    sMADIRxConfig highRate;
    highRate.mValue = 1;
    highRate.mFlags[0] = true;
    ASSERT_TRUE(mDriver->SetMADIRxConfig(3, highRate));
    // The rate mode sits in the upper four bits and flag 0 in the lowest, so mode 1 with flag 0
    // gives 0x10 + 0x01.
    EXPECT_EQ(mDriver->GetRxConfigByte(3), 0x11);
    EXPECT_TRUE(mDriver->IsChannelMapRebuildPending()) << "a new rate mode rebuilds the map";
    const UBYTE inputs[] = {0, 0, 3, 3};
    ASSERT_TRUE(mDriver->SetInputRouting(inputs, true));
    // The byte belongs to the pair, and only the pair whose high-rate link feeds an input is
    // marked.
    EXPECT_EQ(mDriver->GetRateByte(1), tMk2::RATE_BYTE_HIGH_RATE);
    EXPECT_EQ(mDriver->GetRateByte(0), 0);
    // Port 3 is also the source for link 2 in the default map, so it is channel 32 that shows the
    // second link was chosen.
    EXPECT_EQ(mDriver->GetChannelMapEntry(64).mSourcePort, 3);
    EXPECT_EQ(mDriver->GetChannelMapEntry(64).mSourceChannel, 32) << "block 2 from link 3's upper half";
    EXPECT_EQ(mDriver->GetChannelMapEntry(96).mSourceChannel, 32) << "and block 3 as well";
    // Pairs 0 and 1 are used, pair 1 no longer redundant.
    EXPECT_EQ(mDriver->GetConfigByte(1), 32 + 64);
}

TEST_F(PortBPlusMADIMk2Test, TheServiceWritesTheMapThenTakesTheConfigurationStep)
{
    Create();
    ASSERT_TRUE(mDriver->IsChannelMapWritePending());
    // One call does one job. The first writes the map and returns false, the second takes the
    // configuration step and returns true, and the third finds nothing to do.
    EXPECT_FALSE(mDriver->USBSetup()) << "the map write makes no configuration step";
    EXPECT_FALSE(mDriver->IsChannelMapWritePending());
    EXPECT_TRUE(mDriver->USBSetup()) << "the configuration step";
    EXPECT_FALSE(mDriver->USBSetup());
    // Asking for link 1 causes no new step; of the two links asked here only link 0 does. The
    // order matters, as the flag would already be set the other way round.
    mDriver->GetMADIStatus(1);
    EXPECT_FALSE(mDriver->IsConfigUpdatePending());
    mDriver->GetMADIStatus(0);
    EXPECT_TRUE(mDriver->IsConfigUpdatePending()) << "asking for link 0 asks for a step";
    struct sRefusal
    {
        std::function<void()> mCall;
        const char *mTrace;
    };
    // Each call uses the first number past the end: 8 for the links 0 to 7 and 4 for the pairs 0
    // to 3.
    const sRefusal refusals[] = {
        {[this] { mDriver->GetMADIStatus(8); }, "Invalid Link, returning status for Link 0"},
        {[this] { EXPECT_FALSE(mDriver->SetSyncSourceLinkNumber(8)); }, "Invalid MADI Sync Source Link Number"},
        {[this] { EXPECT_FALSE(mDriver->SetEnableRedundant(4, true)); }, "Invalid LinkPair"},
        {[this] { EXPECT_FALSE(mDriver->SetMADIRxConfig(8, sMADIRxConfig())); }, "Invalid Link"}};
    for (const sRefusal &refusal : refusals)
    {
        // A collector for each call, because "Invalid Link" is also how two of the other texts
        // begin, and their traces must not be counted here.
        cTraceCollector traces;
        refusal.mCall();
        EXPECT_EQ(traces.Count(refusal.mTrace), 1) << refusal.mTrace;
    }
    EXPECT_EQ(mDriver->GetConfigByte(0), 4) << "nothing refused changed the sync link";
    ASSERT_TRUE(mDriver->SetSyncSourceLinkNumber(5));
    // The sync link is added in steps of 32 to the 4 of the redundant pair 0, so link 5 gives 164.
    EXPECT_EQ(mDriver->GetConfigByte(0), 4 + 5 * 32);
}

TEST_F(PortBPlusMADIMk2Test, MessagesSetTheConfigurationKeepItAndTellWhatWasTaken)
{
    cPortBPlusMADIMk2Status *status = Create();
    // Joining tells the value at once; the default sync link is 0.
    EXPECT_EQ(Listen(status, MADI_MK2_STATUS_P_SYNC_SOURCE).at(0).mPayload, (std::vector<UBYTE>{0}));
    const auto configuration = Listen(status, MADI_MK2_STATUS_P_CONFIGURATION);
    ASSERT_EQ(configuration.size(), 1u);
    EXPECT_EQ(configuration[0].mPayload, DefaultConfiguration());

    Send(status, MADI_MK2_STATUS_P_SYNC_SOURCE, {3});
    EXPECT_EQ(mDriver->GetSyncSourceLinkNumber(), 3);
    // Pair 0 out of redundancy, inputs from link 1, link 1 on block 3, link
    // 7 ignoring symbol errors at rate 2.
    std::vector<UBYTE> wanted = DefaultConfiguration();
    // Offsets in the configuration: redundancy flags from 0, input sources from 4, output blocks
    // from 8, and receivers from 16 with 5 bytes each, four flags and then the rate mode. For link
    // 7 these are bytes 51 to 55.
    wanted[0] = 0;
    wanted[4] = 1;
    wanted[9] = 3;
    wanted[16 + 7 * 5 + 3] = 1;
    wanted[16 + 7 * 5 + 4] = 2;
    // Redundancy and routing arrive together, and the routing must be judged by the new flags:
    // with pair 0 still redundant, input link 1 and the split output would both be refused.
    Send(status, MADI_MK2_STATUS_P_CONFIGURATION, wanted);
    EXPECT_EQ(mDriver->GetInputRouting()[0], 1);
    EXPECT_EQ(mDriver->GetOutputRouting()[1], 3);
    // Rate mode 2 gives 0x20 and flag 3 gives 0x08.
    EXPECT_EQ(mDriver->GetRxConfigByte(7), 0x28);
    EXPECT_FALSE(mDriver->IsRedundant(0));
    // The configuration is told once and whole, however many of its fields changed.
    EXPECT_EQ(Heard(), (tMk2Heard{{MADI_MK2_STATUS_P_SYNC_SOURCE, {3}}, {MADI_MK2_STATUS_P_CONFIGURATION, wanted}}));

    // A refused routing is not kept: pair 1 redundant, input from link 3.
    std::vector<UBYTE> refused = wanted;
    // Offset 6 is input block 2, and link 3 is the second link of pair 1, which `wanted` left
    // redundant.
    refused[6] = 3;
    Send(status, MADI_MK2_STATUS_P_CONFIGURATION, refused);
    EXPECT_EQ(Heard(), (tMk2Heard{{MADI_MK2_STATUS_P_CONFIGURATION, wanted}})) << "what the card runs";
    cTraceCollector traces;
    // Three bytes cannot hold the 56 of a configuration, so unlike a refused routing this does not
    // even repeat the values in force.
    Send(status, MADI_MK2_STATUS_P_CONFIGURATION, {0, 0, 0});
    EXPECT_TRUE(Heard().empty()) << "short: nothing told";
    Send(status, MADI_MK2_STATUS_P_SYNC_SOURCE, {9});
    EXPECT_EQ(Heard(), (tMk2Heard{{MADI_MK2_STATUS_P_SYNC_SOURCE, {3}}})) << "refused: the link in force";
    EXPECT_EQ(traces.Count("Invalid MADI Sync Source Link Number"), 1);

    // The store keeps it for the next start.
    {
        cSyscallPollLocker lock;
        // The driver and its status object have to go before the store they were given is
        // replaced.
        mDriver.reset();
    }
    OpenStore(false);
    status = Create();
    // Version 1 and the sync link 3 from the first message, followed by the last configuration
    // that was taken. The refused messages after it must have left no trace.
    std::vector<UBYTE> kept{1, 3};
    kept.insert(kept.end(), wanted.begin(), wanted.end());
    EXPECT_EQ(Status(status), kept);
    EXPECT_EQ(mDriver->GetInputRouting()[0], 1) << "applied to the driver at creation";
}

TEST_F(PortBPlusMADIMk2Test, APeerWhoseSyncLinkIsRefusedHearsTheLinkInForce)
{
    cPortBPlusMADIMk2Status *status = Create();
    // A listener of its own with a real handle: Send posts with handle 0, so there would be no
    // sender to hear the answer.
    cListener *peer = Make<cListener>("MADI Mk2 Sync Peer", 0x100);
    // ListenAs already takes the value told on joining, so both listeners start empty.
    ListenAs(peer, status, MADI_MK2_STATUS_P_SYNC_SOURCE);
    Listen(status, MADI_MK2_STATUS_P_SYNC_SOURCE);
    const auto sendFromPeer = [status, peer](UBYTE link) {
        Post(LOCAL_CONNECTION_ID, status->GetHandle(), peer->GetHandle(), MADI_MK2_STATUS_P_SYNC_SOURCE, {link});
        Drain();
    };
    sendFromPeer(6);
    EXPECT_TRUE(peer->Take().empty()) << "a link taken is not echoed to its sender";
    EXPECT_EQ(Heard(), (tMk2Heard{{MADI_MK2_STATUS_P_SYNC_SOURCE, {6}}}));

    // 8 is the first number past the last link and 0xFF the highest a byte can hold.
    for (const UBYTE refused : {UBYTE(8), UBYTE(0xFF)})
    {
        cTraceCollector traces;
        sendFromPeer(refused);
        EXPECT_EQ(traces.Count("Invalid MADI Sync Source Link Number"), 1) << int(refused);
        const std::vector<sReceived> told = peer->Take();
        ASSERT_EQ(told.size(), 1u) << int(refused);
        EXPECT_EQ(told[0].mMethod, MADI_MK2_STATUS_P_SYNC_SOURCE);
        EXPECT_EQ(told[0].mPayload, (std::vector<UBYTE>{6})) << "the sender hears the link in force";
        // Told in both rounds, although the link in force did not change.
        EXPECT_EQ(Heard(), (tMk2Heard{{MADI_MK2_STATUS_P_SYNC_SOURCE, {6}}})) << "and so does every listener";
    }
    EXPECT_EQ(mDriver->GetSyncSourceLinkNumber(), 6);
    EXPECT_EQ(Status(status)[1], 6) << "nothing refused was kept";
}

// A status of another length is restored as far as it reaches, with the
// length logged before and after; a byte it does not reach keeps the value
// in force. Another version is refused whole, after the length is told.
TEST_F(PortBPlusMADIMk2Test, StatusRestoresCheckVersionAndLength)
{
    cPortBPlusMADIMk2Status *status = Create();
    Listen(status, MADI_MK2_STATUS_P_SYNC_SOURCE);
    cTraceCollector traces;
    std::vector<UBYTE> other = DefaultStatus();
    // Version 2 with a sync link that would be valid, so that applying it by mistake would be
    // heard.
    other[0] = 2;
    other[1] = 4;
    Send(status, M_ALL_SET_CURRENT_STORE, other);
    EXPECT_EQ(traces.Count("Mismatched version numbers"), 1);
    // At 58 bytes the length is right and only the version is traced. The collector lives through
    // the whole case, so the counts below add up.
    EXPECT_EQ(traces.Count("Problem with message length"), 0);
    std::vector<UBYTE> shortOther = other;
    shortOther.resize(40);
    Send(status, M_ALL_SET_CURRENT_STORE, shortOther);
    EXPECT_EQ(traces.Count("Mismatched version numbers"), 2);
    EXPECT_EQ(traces.Count("Problem with message length"), 1) << "the length is told before the version";
    EXPECT_TRUE(Heard().empty());

    // The last link's rate mode, past the short status's end, in force.
    std::vector<UBYTE> full = DefaultStatus();
    // The last byte of the status is the rate mode of link 7, which a status of 40 bytes cannot
    // reach.
    full[MADI_MK2_STATUS_LENGTH - 1] = 3;
    Send(status, M_ALL_SET_CURRENT_STORE, full);
    ASSERT_EQ(Status(status), full);
    Heard();

    std::vector<UBYTE> shortStatus = DefaultStatus();
    shortStatus[1] = 4;
    // Receivers start at byte 18 with 5 bytes a link, so 40 bytes end inside link 4, whose part
    // begins at 38. The cut does not have to fall between two fields.
    shortStatus.resize(40);
    Send(status, M_ALL_SET_CURRENT_STORE, shortStatus);
    EXPECT_EQ(traces.Count("Problem with message length"), 3) << "before and after applying it";
    EXPECT_EQ(mDriver->GetSyncSourceLinkNumber(), 4);
    EXPECT_EQ(Heard(), (tMk2Heard{{MADI_MK2_STATUS_P_SYNC_SOURCE, {4}}}));
    std::vector<UBYTE> kept = full;
    // Only the sync link differs from the full status: the mode 3 in the last byte was not reset
    // to 0.
    kept[1] = 4;
    EXPECT_EQ(Status(status), kept) << "what the status did not reach is kept";

    std::vector<UBYTE> longStatus = DefaultStatus();
    longStatus[1] = 5;
    // One byte too many, 59 in all. The extra byte is ignored and the rest is applied.
    longStatus.push_back(0xEE);
    Send(status, M_ALL_SET_CURRENT_STORE, longStatus);
    // Two more than before, as this restore also traces its length before and after.
    EXPECT_EQ(traces.Count("Problem with message length"), 5);
    EXPECT_EQ(mDriver->GetSyncSourceLinkNumber(), 5);
    EXPECT_EQ(Heard(), (tMk2Heard{{MADI_MK2_STATUS_P_SYNC_SOURCE, {5}}}));
    EXPECT_EQ(Status(status)[1], 5);
}

TEST_F(PortBPlusMADIMk2Test, AStoredSyncLinkAbove7IsNotApplied)
{
    // The sync link is the first byte after the beginning sentinel.
    EditStore([](cOptionCardStore &store) { *store.Allocate<UBYTE>() = 9; });
    // Starts after the edit, so that only the start that finds the 9 is counted.
    cTraceCollector traces;
    Create();
    EXPECT_EQ(traces.Count("Invalid MADI Sync Source Link Number"), 1);
    // The driver keeps the 0 it began with, as for any other refused link.
    EXPECT_EQ(mDriver->GetSyncSourceLinkNumber(), 0);
    EXPECT_EQ(Status(mDriver->GetStatusObject())[1], 0) << "the store keeps what the card runs";
}

TEST_F(PortBPlusMADIMk2Test, AStoredRoutingTheRedundantPairsRefuseGivesWayToTheCardsOwn)
{
    // Every pair is redundant in a fresh store; route input block 0 and
    // link 1 against that.
    EditStore([](cOptionCardStore &store) {
        // The order in the store is not that of the status: sync link, redundancy flags and
        // receivers come before the two routings. The first three are allocated only to move past
        // them.
        store.Allocate<UBYTE>();
        store.Allocate<UBYTE[4]>();
        store.Allocate<sMADIRxConfig[8]>();
        (*store.Allocate<UBYTE[4]>())[0] = 1;
        (*store.Allocate<UBYTE[8]>())[1] = 3;
    });
    Create();
    const auto inputs = mDriver->GetInputRouting();
    const auto outputs = mDriver->GetOutputRouting();
    const std::vector<UBYTE> status = Status(mDriver->GetStatusObject());
    // Bytes 6 to 9 of the status are the input sources and 10 to 17 the output blocks. They are
    // compared with the driver's own routing, so store and card must agree after the refusal.
    EXPECT_EQ(std::vector<UBYTE>(status.begin() + 6, status.begin() + 10),
              std::vector<UBYTE>(inputs.begin(), inputs.end()));
    EXPECT_EQ(std::vector<UBYTE>(status.begin() + 10, status.begin() + 18),
              std::vector<UBYTE>(outputs.begin(), outputs.end()));
    // The refused link 1 for block 0 has given way to the default routing.
    EXPECT_EQ(inputs, (std::array<UBYTE, 4>{0, 0, 2, 2}));
}
