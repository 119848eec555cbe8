// Receivers of the shipped classes, played by fake receivers on 127.0.0.x,
// against the manager on the real ACN stack in loopback mode: each is
// subscribed, read and subscribed again as its family asks, its values
// reach the list, and a gain request reaches it as one Set Property.
#include "RecordingShureReports.h"

#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"
#include "RirizOdu/Core/Shure/Acn/AcnProtocol.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"
#include "Support/ShureReceiverFake/FakeShureReceiver.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <algorithm>
#include <memory>

namespace ShureDeviceSequenceLoopbackTestDetail
{
// One row per fake receiver. The rows' order fixes the index used for mFakes and Node, so the AXT
// is 1 and the P10T is 3; moving a row breaks the tests that pick a fake by number.
struct sFamily
{
    const char *mName;
    const char *mAddress;
    const char *mDcid;
    // Requests expected in each step. The last count leaves out ids already subscribed in the
    // first step, so an AXT sends 17 + 18 + 12 = 47 requests. Three zeros mark a class that is
    // asked for nothing.
    size_t mFirst, mReads, mLate;
};
// A four-channel ULXD, an AXT, a four-channel AD and a P10T.
const sFamily FAMILIES[] = {
    {"ULXD four-channel", "127.0.0.4", "CCD3A842-E139-11DF-8DA7-0015C5F3F612", 38, 40, 24},
    {"AXT", "127.0.0.5", "CCB90E10-E139-11DF-8E92-0015C5F3F612", 17, 18, 12},
    {"AD four-channel", "127.0.0.6", "CD28E12C-E139-11DF-8153-0015C5F3F612", 35, 37, 32},
    {"P10T", "127.0.0.7", "CCC93646-E139-11DF-81B4-0015C5F3F612", 0, 0, 0},
};

// Requests and reports cross real sockets at their own pace, so the tests poll for a condition.
// False means that the time limit passed first.
bool Until(const std::function<bool()> &condition)
{
    return cFakeShureReceiver::WaitUntil(condition, WaitLimits::ConditionMs());
}

// The requests as they came, cut into runs of one vector.
std::vector<std::pair<uint8_t, std::vector<uint32_t>>> Runs(const std::vector<sFakeDmpRequest> &requests)
{
    // Subscribe, subscribe, get, subscribe gives three runs of 2, 1 and 1 addresses. A request
    // sent out of its step would split a run, so the number of runs also checks that the steps do
    // not mix.
    std::vector<std::pair<uint8_t, std::vector<uint32_t>>> runs;
    for (const sFakeDmpRequest &request : requests) {
        if (runs.empty() || runs.back().first != request.mVector)
            runs.push_back({request.mVector, {}});
        runs.back().second.push_back(request.mAddress);
    }
    return runs;
}

// Whole lines are compared, so a line with another channel or value at its end is not counted.
size_t Count(const std::vector<std::string> &lines, const std::string &line)
{
    return size_t(std::count(lines.begin(), lines.end(), line));
}

// Tells, under the stack's lock, whether a device has answered its whole
// sequence: until its last late subscription is answered the manager drops
// the device's events.
class cSequencedManager : public cShureDeviceManager
{
public:
    using cShureDeviceManager::cShureDeviceManager;
    bool Sequenced(const std::string &node)
    {
        // The stack may change the device map while the test thread looks, so the guard is held
        // for the whole search.
        cPortGuard lock(*this);
        for (const auto &device : mDevices)
            if (NodeNameFromCID(device.first) == node)
                return device.second.mLateSubscribeDone;
        // A node that is not in the map counts as unfinished, so a caller that polls keeps waiting
        // until it appears.
        return false;
    }
};
} // namespace ShureDeviceSequenceLoopbackTestDetail

using namespace ShureDeviceSequenceLoopbackTestDetail;

class cShureSequenceLoopback : public ::testing::Test
{
protected:
    // The fakes start first, because the stack's configuration is built from the SLP addresses
    // they report.
    void SetUp() override
    {
        // Each fake gets its own first CID byte, from 0x31 to 0x34, so the node names differ and
        // every line can be traced to one receiver.
        uint8_t first = 0x31;
        for (const sFamily &family : FAMILIES) {
            sFakeReceiverSetup setup;
            setup.mAddress = family.mAddress;
            setup.mCid = {first++, 0x0A, 0x0B, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
            textToCid(family.mDcid, setup.mDcid.data());
            setup.mProperties[0x02000102] = {0xF6}; // gain -10 on channel 0
            setup.mProperties[0x01000000] = {'R', 'X'};
            mFakes.push_back(std::make_unique<cFakeShureReceiver>(setup));
            // A fatal failure here ends SetUp, and the test body is then not run.
            ASSERT_TRUE(mFakes.back()->Started());
        }
        std::vector<sockaddr_in> slp;
        for (const auto &fake : mFakes)
            slp.push_back(fake->SlpAddress());
        const sAcnNetworkConfig config = sAcnNetworkConfig::Loopback(slp, htonl(INADDR_LOOPBACK));
        cShureDeviceManager::sLibOptions options;
        // The options own the stack until they are moved into the manager, so they cannot be used
        // again after that.
        options.mStack = std::make_unique<cAcnLayer>(config);
        options.mInterface = config.mInterface;
        // Ten milliseconds for both the first check and the tick keeps the waits in the tests
        // short.
        options.mFirstCheck = std::chrono::milliseconds(10);
        options.mTickPeriod = std::chrono::milliseconds(10);
        mManager = std::make_unique<cSequencedManager>(&mReports, std::move(options));
        mManager->WaitForLibStarted();
        ASSERT_TRUE(mManager->IsLibStarted());
    }
    // The manager goes first, while the fakes and the list it reports to still exist.
    void TearDown() override { mManager.reset(); }

    std::string Node(size_t i) const
    {
        return cShureDeviceManager::NodeNameFromCID(CCid(mFakes[i]->Setup().mCid.data()));
    }
    cShureDeviceManager::DeviceReqInfo_t Class(const sFamily &family) const
    {
        uint8_t dcid[16] = {};
        textToCid(family.mDcid, dcid);
        const auto info = mManager->DcidInfo().Find(CCid(dcid));
        // A function that returns a value cannot use ASSERT, so a missing class is recorded as a
        // failure and an empty description is returned instead of reading through an empty result.
        EXPECT_TRUE(info) << family.mName;
        return info ? *info : cShureDeviceManager::DeviceReqInfo_t{};
    }

    // Members are destroyed in reverse order, so the manager declared last also goes before the
    // fakes and the list if TearDown has not ended it.
    cRecordingShureReports mReports;
    std::vector<std::unique_ptr<cFakeShureReceiver>> mFakes;
    std::unique_ptr<cSequencedManager> mManager;
};

TEST_F(cShureSequenceLoopback, EachFamilyIsSubscribedReadAndLateSubscribedInAscendingRunsAndReportsItsValues)
{
    for (size_t i = 0; i < mFakes.size(); ++i) {
        const sFamily &family = FAMILIES[i];
        SCOPED_TRACE(family.mName);
        cFakeShureReceiver &fake = *mFakes[i];
        const std::string node = Node(i);
        const long category = long(Class(family).mCategory);
        // The "full" line is awaited first, so the P10T's empty request list below is read only
        // after that receiver has been reported.
        ASSERT_TRUE(Until([&] { return Count(mReports.Lines(), "full " + node + " 1 " + std::to_string(category)); }));
        if (family.mFirst == 0) {
            EXPECT_TRUE(fake.Connected());
            EXPECT_TRUE(fake.Requests().empty()) << "a class with empty sets gets its session and nothing else";
            continue;
        }
        const size_t total = family.mFirst + family.mReads + family.mLate;
        // At least the total is awaited, and the sizes are compared exactly further down, so a
        // surplus request already received shows as a run that is too long.
        ASSERT_TRUE(Until([&] { return fake.Requests().size() >= total; })) << fake.Requests().size();
        const auto runs = Runs(fake.Requests());
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[0].first, AcnProtocol::DMP_SUBSCRIBE);
        EXPECT_EQ(runs[1].first, AcnProtocol::DMP_GET_PROPERTY);
        EXPECT_EQ(runs[2].first, AcnProtocol::DMP_SUBSCRIBE);
        const size_t sizes[3] = {family.mFirst, family.mReads, family.mLate};
        for (size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(runs[r].second.size(), sizes[r]) << r;
            EXPECT_TRUE(std::is_sorted(runs[r].second.begin(), runs[r].second.end())) << r;
        }
        const auto info = Class(family);
        // The set iterates in ascending order, so this compares the addresses and their order with
        // the class description in one step.
        EXPECT_EQ(runs[1].second, std::vector<uint32_t>(info.mGetProperties.begin(), info.mGetProperties.end()));
        for (const sFakeDmpRequest &request : fake.Requests())
            EXPECT_EQ(request.mAddressType, 0x02);
        // The reads' replies reach the list; the fake holds only two values.
        ASSERT_TRUE(Until([&] { return Count(mReports.Lines(), "gain " + node + " " + std::to_string(category) +
                                                                   " -10 0") == 1; }));
        // The model is read at 0x01000000, ahead of the gain at 0x02000102, so the wait for the
        // gain's line serves for this one too.
        EXPECT_EQ(Count(mReports.Lines(), "model " + node + " RX " + std::to_string(category)), 1u);
    }
    EXPECT_EQ(mFakes[3]->Count("join"), 1);
}

TEST_F(cShureSequenceLoopback, AnEventAfterTheSequenceIsReportedAndAGainGoesOutAsOneSetProperty)
{
    cFakeShureReceiver &fake = *mFakes[1]; // the AXT
    const std::string node = Node(1);
    // This shows only that all 47 requests have arrived at the fake, and says nothing about its
    // answers having come back.
    ASSERT_TRUE(Until([&] { return fake.Requests().size() >= 17u + 18u + 12u; }));
    // The late answers may still be on their way: the event goes once they
    // are all in.
    ASSERT_TRUE(Until([&] { return mManager->Sequenced(node); }));
    fake.SendEvent(0x02000104, {1});
    ASSERT_TRUE(Until([&] { return Count(mReports.Lines(), "mute " + node + " 1 1 0") == 1; }));
    // 0xF4 is -12, a change from the -10 that was read during the sequence. Waiting for its line
    // also makes sure that -12 is stored before the repeated request below.
    fake.SendEvent(0x02000102, {0xF4});
    ASSERT_TRUE(Until([&] { return Count(mReports.Lines(), "gain " + node + " 1 -12 0") == 1; }));

    // Blocks sent during the sequence are already in this list, so the test counts from here.
    const size_t before = fake.DmpBlocks().size();
    // -40 goes out as -30, the lowest gain sent. The address 0x02010102 is the gain on channel 1.
    mManager->SetGain(node, 1, -40);
    ASSERT_TRUE(Until([&] { return fake.DmpBlocks().size() > before; }));
    // The low twelve bits of the first two bytes hold the block's length, 9, which counts those
    // two bytes as well.
    const std::vector<uint8_t> set = {0x70, 0x09, 0x02, 0x02, 0x02, 0x01, 0x01, 0x02, uint8_t(-30)};
    EXPECT_EQ(fake.DmpBlocks().back(), set);
    // The stored gain is -12: asking it again sends nothing; the locate does.
    mManager->SetGain(node, 0, -12);
    // The locate is asked for after the repeated gain, so its arrival gives the test something to
    // wait for where the gain itself should send nothing.
    mManager->SetLocate(node, false);
    ASSERT_TRUE(Until([&] { return fake.DmpBlocks().size() > before + 1; }));
    EXPECT_EQ(fake.DmpBlocks().back(), (std::vector<uint8_t>{0x70, 0x09, 0x02, 0x02, 0x01, 0x00, 0x00, 0x27, 1}));
    // One block for the gain on channel 1 and one for the locate; a third would mean that the
    // unchanged gain was sent.
    EXPECT_EQ(fake.DmpBlocks().size(), before + 2);
}

TEST_F(cShureSequenceLoopback, AReceiverThatLeavesAndIsJoinedAgainRunsTheWholeSequenceAgain)
{
    cFakeShureReceiver &fake = *mFakes[1]; // the AXT
    const std::string node = Node(1);
    const size_t once = 17u + 18u + 12u;
    ASSERT_TRUE(Until([&] { return fake.Requests().size() >= once; }));
    ASSERT_TRUE(Until([&] { return Count(mReports.Lines(), "full " + node + " 1 1") == 1; }));
    fake.SendLeaving();
    // The second "full" line marks the new session. The first had to be awaited before the leave,
    // or the two could not be told apart.
    ASSERT_TRUE(Until([&] { return Count(mReports.Lines(), "full " + node + " 1 1") == 2; }));
    ASSERT_TRUE(Until([&] { return fake.Requests().size() >= 2 * once; })) << fake.Requests().size();
    const std::vector<sFakeDmpRequest> requests = fake.Requests();
    // The requests are split at 47 before they are cut into runs. Otherwise the late subscriptions
    // of the first round and the first ones of the second, both of the same vector, would merge
    // into one run and give five runs instead of six.
    const auto first = Runs({requests.begin(), requests.begin() + long(once)});
    const auto again = Runs({requests.begin() + long(once), requests.end()});
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(again.size(), 3u);
    // Both rounds must match address for address, so the answers taken in during the first session
    // may not shorten what the second one asks.
    for (size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(again[r].first, first[r].first) << r;
        EXPECT_EQ(again[r].second, first[r].second) << r;
    }
    // The gain read again is the one already stored: nothing new to tell.
    EXPECT_EQ(Count(mReports.Lines(), "gain " + node + " 1 -10 0"), 1u);
}
