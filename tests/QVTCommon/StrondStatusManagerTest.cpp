// A remote I/O status manager on a running core: box statuses arrive from a
// stand-in link object over real links (with sync), the parent hears of the
// changes that move audio, and the card questions of the strips are
// answered from the boxes' card ids; short statuses are refused.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/StrondStatusManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/StrondStatusManagerParent.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace StrondStatusManagerTestDetail
{
class cRecordingParent : public cStrondStatusManagerParent
{
public:
    void StrondDeviceStatusChanging(int location, const cStrondStatusManager::sStrondDeviceStatus &status) override
    {
        Add("changing " + std::to_string(location), status);
    }
    void StrondDeviceStatusChanged(int location, const cStrondStatusManager::sStrondDeviceStatus &status) override
    {
        Add("changed " + std::to_string(location), status);
    }
    // What each call saw, in order.
    std::vector<cStrondStatusManager::sStrondDeviceStatus> TakeRecords()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<cStrondStatusManager::sStrondDeviceStatus> records;
        records.swap(mRecords);
        return records;
    }
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<std::string> calls;
        calls.swap(mCalls);
        return calls;
    }

private:
    void Add(const std::string &call, const cStrondStatusManager::sStrondDeviceStatus &status)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mCalls.push_back(call);
        mRecords.push_back(status);
    }
    std::mutex mMutex;
    std::vector<std::string> mCalls;
    std::vector<cStrondStatusManager::sStrondDeviceStatus> mRecords;
};

// Records each field hook it is called with, as "board 0", "cards 0" ...
class cRecordingStatusManager : public cStrondStatusManager
{
public:
    using cStrondStatusManager::cStrondStatusManager;
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<std::string> hooks;
        hooks.swap(mHooks);
        return hooks;
    }

protected:
    void InformPresentChanged(UBYTE slot) override { Add("present", slot); }
    void InformBoardIdChanged(UBYTE slot) override { Add("board", slot); }
    void InformLockedChanged(UBYTE slot) override { Add("locked", slot); }
    void InformIOCardsChanged(UBYTE slot) override { Add("cards", slot); }
    void InformRedundantModeChanged(UBYTE slot) override { Add("redundant", slot); }
    void InformStatusChanging(UBYTE slot) override { Add("changing", slot); }
    void InformStatusChanged(UBYTE slot) override { Add("changed", slot); }

private:
    void Add(const char *hook, UBYTE slot)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mHooks.push_back(std::string(hook) + " " + std::to_string(slot));
    }
    std::mutex mMutex;
    std::vector<std::string> mHooks;
};

// A box status as the link object publishes it.
std::vector<UBYTE> Status(bool present, UBYTE productType, UBYTE inputStart, std::vector<UBYTE> cards,
                          UBYTE boardId = 1)
{
    std::vector<UBYTE> status(cStrondStatusManager::STATUS_MESSAGE_LENGTH, 0);
    status[9] = present ? 1 : 0;
    status[10] = boardId;
    cards.resize(4, 0);
    for (size_t card = 0; card < 4; ++card)
        status[22 + card] = cards[card];
    status[29] = inputStart;
    status[31] = productType;
    return status;
}

sAudioSource Source(eAudioSourceType kind, UWORD number) { return {kind, number, 0}; }

// The link object: publishes box statuses on 0x1015 + slot.
class cLinkObject : public cListener
{
public:
    explicit cLinkObject(const char *name) : cListener(name, 0x20) {}
    void PublishStatus(UBYTE slot, std::vector<UBYTE> status)
    {
        cSyscallPollLocker lock;
        mStatus[slot] = std::move(status);
        cJTNetMessage message(UWORD(mStatus[slot].size()));
        message.SetLength(UWORD(mStatus[slot].size()));
        memcpy(message.GetDataBuffer(), mStatus[slot].data(), mStatus[slot].size());
        Publish(UWORD(cStrondStatusManager::SOURCE_STATUS_PARAMETER + slot), message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        const int slot = sourceMethod - cStrondStatusManager::SOURCE_STATUS_PARAMETER;
        if (slot < 0 || slot >= 10 || mStatus[slot].empty())
            return;
        mMessage.SetLength(UWORD(mStatus[slot].size()));
        memcpy(mMessage.GetDataBuffer(), mStatus[slot].data(), mStatus[slot].size());
        SendReply(connectionId, handle, destinationMethod);
    }

private:
    std::vector<UBYTE> mStatus[10];
};

class cStrondStatusManagerTest : public testing::Test
{
protected:
    ~cStrondStatusManagerTest() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mLink.reset();
        }
        mCore.reset();
    }
    void Start(int location)
    {
        {
            cSyscallPollLocker lock;
            mLink = std::make_unique<cLinkObject>("Strond Link");
            mManager = MakeNetObject<cRecordingStatusManager>(&mParent, location, "Strond Status", 10);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void Link()
    {
        {
            cSyscallPollLocker lock;
            mManager->CreateAssignments("Strond Link");
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    bool Analogue(const sAudioSource &source)
    {
        cSyscallPollLocker lock;
        return mManager->IsAnalogueInputCard(source);
    }
    bool Digital(const sAudioSource &source)
    {
        cSyscallPollLocker lock;
        return mManager->IsDigitalInputCard(source);
    }

    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    cRecordingParent mParent;
    std::unique_ptr<cLinkObject> mLink;
    tNetObjectPtr<cRecordingStatusManager> mManager;
};
} // namespace StrondStatusManagerTestDetail

using namespace StrondStatusManagerTestDetail;

TEST_F(cStrondStatusManagerTest, TheSurfaceLinksBoxAnswersByCardOfEachSocket)
{
    ASSERT_NO_FATAL_FAILURE(Start(4));
    // A PX40 (four cards of eight inputs): mic card, digital card, empty
    // slot, a second mic card of another id. Already published: the sync
    // of the link brings it.
    mLink->PublishStatus(0, Status(true, 0, 0, {1, 3, 0, 7}));
    ASSERT_NO_FATAL_FAILURE(Link());
    EXPECT_EQ(mParent.Take(), (std::vector<std::string>{"changing 4", "changed 4"}));
    struct sCase
    {
        UWORD mSocket;
        bool mAnalogue;
        bool mDigital;
    } const cases[] = {{12, true, false}, {19, true, false}, {20, false, true}, {27, false, true},
                       {28, false, false}, {36, true, false}, {43, true, false}};
    for (const sCase &c : cases)
    {
        EXPECT_EQ(Analogue(Source(SOURCE_ZORVANE_INPUT, c.mSocket)), c.mAnalogue) << c.mSocket;
        EXPECT_EQ(Digital(Source(SOURCE_ZORVANE_INPUT, c.mSocket)), c.mDigital) << c.mSocket;
    }
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mManager->IsDeviceConnected(Source(SOURCE_ZORVANE_INPUT, 43)));
        EXPECT_TRUE(mManager->GetDeviceStatus(0).mPresent);
    }
}

TEST_F(cStrondStatusManagerTest, OnlyChangesThatMoveAudioReachTheParent)
{
    ASSERT_NO_FATAL_FAILURE(Start(5));
    ASSERT_NO_FATAL_FAILURE(Link());
    mParent.Take();
    // A box appears, then only its board id changes, then a card changes,
    // then it goes.
    mLink->PublishStatus(2, Status(true, 1, 0, {1, 1}, 4));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mParent.Take(), (std::vector<std::string>{"changing 5", "changed 5"}));
    EXPECT_TRUE(Analogue(Source(SOURCE_ZORVANE_INPUT, 44 + 9)));
    mLink->PublishStatus(2, Status(true, 1, 0, {1, 1}, 44));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mParent.Take().empty());
    mLink->PublishStatus(2, Status(true, 1, 0, {1, 3}, 44));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mParent.Take(), (std::vector<std::string>{"changing 5", "changed 5"}));
    EXPECT_FALSE(Analogue(Source(SOURCE_ZORVANE_INPUT, 44 + 9)));
    EXPECT_TRUE(Digital(Source(SOURCE_ZORVANE_INPUT, 44 + 9)));
    mLink->PublishStatus(2, Status(false, 1, 0, {1, 3}, 44));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mParent.Take(), (std::vector<std::string>{"changing 5", "changed 5"}));
    EXPECT_FALSE(Digital(Source(SOURCE_ZORVANE_INPUT, 44 + 9)));
}

TEST_F(cStrondStatusManagerTest, TheRacksSecondLinkStartsAtPort64)
{
    ASSERT_NO_FATAL_FAILURE(Start(0));
    ASSERT_NO_FATAL_FAILURE(Link());
    // First link: a PX2440 from port 0 with a digital card first; second
    // link: a PX2660W from port 64 with a mic card first.
    mLink->PublishStatus(0, Status(true, 1, 0, {3, 1}));
    mLink->PublishStatus(2, Status(true, 2, 64, {9, 0}));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Digital(Source(SOURCE_STROND_1_INPUT, 0)));
    EXPECT_TRUE(Analogue(Source(SOURCE_STROND_1_INPUT, 8)));
    EXPECT_TRUE(Analogue(Source(SOURCE_STROND_2_INPUT, 0)));
    EXPECT_TRUE(Analogue(Source(SOURCE_STROND_2_INPUT, 7)));
    EXPECT_FALSE(Analogue(Source(SOURCE_STROND_2_INPUT, 8)));
    // Port 16 onwards of the first link: no box there.
    EXPECT_FALSE(Analogue(Source(SOURCE_STROND_1_INPUT, 16)));
    EXPECT_FALSE(Digital(Source(SOURCE_STROND_1_INPUT, 16)));
}

TEST_F(cStrondStatusManagerTest, HubsAndOutputBoxesCarryNoInputCards)
{
    ASSERT_NO_FATAL_FAILURE(Start(4));
    ASSERT_NO_FATAL_FAILURE(Link());
    // A hub on slot 8 spans every port; a PX036 has no inputs.
    mLink->PublishStatus(8, Status(true, 3, 0, {1, 1, 1, 1}));
    mLink->PublishStatus(0, Status(true, 5, 0, {1}));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(Analogue(Source(SOURCE_ZORVANE_INPUT, 12)));
    EXPECT_EQ(cStrondStatusManager::GetNumberOfInputsPerCard(3), 0);
    EXPECT_EQ(cStrondStatusManager::GetNumberOfInputsPerCard(5), 0);
    EXPECT_EQ(cStrondStatusManager::GetNumberOfInputsPerCard(4), 12);
    EXPECT_EQ(cStrondStatusManager::GetNumberOfCards(cStrondStatusManager::PRODUCT_NONE), 0);
    cTraceCollector traces;
    EXPECT_EQ(cStrondStatusManager::GetNumberOfCards(11), 0);
    EXPECT_EQ(traces.Count("Unhandled eAudioRackProductType 11"), 1);
}

TEST_F(cStrondStatusManagerTest, AShortStatusIsRefusedAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start(4));
    mLink->PublishStatus(0, Status(true, 0, 0, {1}));
    ASSERT_NO_FATAL_FAILURE(Link());
    mParent.Take();
    std::vector<UBYTE> shortStatus = Status(false, 0, 0, {3});
    shortStatus.resize(31);
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mManager->GetHandle(), {{"31 bytes", PARAMETER_BASE, shortStatus}, {"empty", PARAMETER_BASE + 3, {}}}));
    EXPECT_TRUE(mParent.Take().empty());
    EXPECT_TRUE(Analogue(Source(SOURCE_ZORVANE_INPUT, 12)));
}

// Which location a source comes from, by the far end of the surface's link.
TEST(StrondStatusManagerLocation, TheRacksIOPortSourcesFollowTheSurfaceLinksFarEnd)
{
    struct sCase
    {
        int mLocation;
        eAudioSourceType mKind;
        UWORD mNumber;
        int mConnection;
        bool mExpected;
    } const cases[] = {
        {2, SOURCE_IO_MODULE_2_INPUT, 20, 0, true},  {4, SOURCE_IO_MODULE_2_INPUT, 20, 0, false},
        {4, SOURCE_IO_MODULE_2_INPUT, 20, 3, true},  {2, SOURCE_IO_MODULE_2_INPUT, 20, 3, false},
        {4, SOURCE_IO_MODULE_2_INPUT, 20, 2, false}, {1, SOURCE_IO_MODULE_1_INPUT, 20, 3, true},
        {1, SOURCE_IO_MODULE_1_INPUT, 20, 5, false}, {4, SOURCE_IO_MODULE_1_INPUT, 20, 5, false},
        {4, SOURCE_ZORVANE_INPUT, 12, 3, true},      {5, SOURCE_ZORVANE_INPUT, 44, 1, true},
        {0, SOURCE_STROND_2_INPUT, 3, 4, true},      {4, SOURCE_STAGEBOX_INPUT, 3, 1, false},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(cStrondStatusManager::IsAudioSourcedFromStrondLocation(c.mLocation, {c.mKind, c.mNumber, 0},
                                                                         c.mConnection),
                  c.mExpected)
            << c.mLocation << " " << int(c.mKind) << " " << c.mNumber << " " << c.mConnection;
}

TEST_F(cStrondStatusManagerTest, ABoardIdAloneIsAFieldHookAndACardChangeTellsTheParentAroundIt)
{
    ASSERT_NO_FATAL_FAILURE(Start(0));
    mLink->PublishStatus(3, Status(true, 0, 48, {1, 1}));
    ASSERT_NO_FATAL_FAILURE(Link());
    mParent.Take();
    mParent.TakeRecords();
    mManager->Take();

    mLink->PublishStatus(3, Status(true, 0, 48, {1, 1}, 7));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mManager->Take(), std::vector<std::string>{"board 3"});
    EXPECT_TRUE(mParent.Take().empty());

    mLink->PublishStatus(3, Status(true, 0, 48, {1, 3}, 7));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mManager->Take(), (std::vector<std::string>{"changing 3", "cards 3", "changed 3"}));
    EXPECT_EQ(mParent.Take(), (std::vector<std::string>{"changing 0", "changed 0"}));
    const auto records = mParent.TakeRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].mCardIds[1], 1) << "before: the old cards";
    EXPECT_EQ(records[1].mCardIds[1], 3) << "after: the new ones";
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetAudioRackProductType(UBYTE(3)), 0u);
    EXPECT_EQ(mManager->GetAudioRackProductType(UBYTE(2)), 10u) << "an empty slot";
    cTraceCollector traces;
    EXPECT_EQ(mManager->GetAudioRackProductType(cStrondStatusManager::eStrondDevice(12)), 10u) << "slot 0";
    EXPECT_EQ(traces.Count("Unknown Device 12"), 1);
}

TEST(StrondStatusManagerQueries, SourcesMapToPortsAndLocationsByTheSurfaceLinksFarEnd)
{
    struct sCase
    {
        int mConnection;
        eAudioSourceType mKind;
        UWORD mIndex;
        int mPort;
        int mLocation; // the one location it belongs to, or -1
        bool mTraced;
    } const cases[] = {
        {0, SOURCE_STROND_2_INPUT, 200, 8, 0, false},    {0, SOURCE_ZORVANE_INPUT, 300, 0, -1, true},
        {0, SOURCE_ZORVANE_INPUT, 171, 127, 5, false},    {3, SOURCE_IO_MODULE_2_INPUT, 20, 8, 4, false},
        {0, SOURCE_IO_MODULE_2_INPUT, 20, 20, 2, false},  {3, SOURCE_IO_MODULE_2_INPUT, 60, 0, 4, true},
        {5, SOURCE_IO_MODULE_3_INPUT, 20, 20, -1, false}, {0, SOURCE_STAGEBOX_INPUT, 4, 0, -1, true},
    };
    for (const sCase &c : cases)
    {
        cStrondStatusManager::ZorvaneConnection = c.mConnection;
        cTraceCollector traces;
        const sAudioSource source{c.mKind, c.mIndex, 0};
        EXPECT_EQ(cStrondStatusManager::GetPortNumberFromAudioSource(source), c.mPort)
            << int(c.mKind) << " " << c.mIndex << " with " << c.mConnection;
        EXPECT_EQ(traces.Count("Unhandled Audio"), c.mTraced ? 1 : 0) << int(c.mKind) << " " << c.mIndex;
        for (int location = 0; location <= 6; ++location)
            EXPECT_EQ(cStrondStatusManager::IsAudioSourcedFromStrondLocation(location, source),
                      location == c.mLocation)
                << int(c.mKind) << " " << c.mIndex << " at " << location << " with " << c.mConnection;
    }
    cStrondStatusManager::ZorvaneConnection = 0;
}

TEST(StrondStatusManagerQueries, LocationsAndDevicesHaveTheirDisplayNames)
{
    EXPECT_STREQ(cStrondStatusManager::GetLocationDisplayName(0), "VodAzuv");
    EXPECT_STREQ(cStrondStatusManager::GetLocationDisplayName(3), "VodAzuv I/O Port 3");
    EXPECT_STREQ(cStrondStatusManager::GetLocationDisplayName(6), "Surface I/O Port 5");
    struct sCase
    {
        int mLocation;
        ULONG mDevice;
        const char *mName;
    } const cases[] = {{0, 0, "PX 1/2 Primary"}, {0, 5, "PX 3/4 Secondary"}, {0, 2, "PX 2 Primary"},
                       {4, 1, "PX 5/6 Secondary"}, {4, 4, "PX 3 Primary"},    {2, 0, "PX 1 Primary"},
                       {5, 7, "PX 4 Secondary"},   {1, 9, "PX Hub 2"}};
    for (const sCase &c : cases)
        EXPECT_STREQ(cStrondStatusManager::GetDeviceDisplayName(c.mLocation, c.mDevice), c.mName)
            << c.mLocation << " " << c.mDevice;
    cTraceCollector traces;
    EXPECT_STREQ(cStrondStatusManager::GetLocationDisplayName(7), "Unknown");
    EXPECT_STREQ(cStrondStatusManager::GetDeviceDisplayName(0, 10), "Unknown");
    EXPECT_EQ(traces.Count("Invalid Strond Location"), 1);
    EXPECT_EQ(traces.Count("Invalid Strond Port"), 1);
    EXPECT_EQ(cStrondStatusManager::GetStrondDeviceFromDeviceID(10), cStrondStatusManager::DEVICE_NONE);
    EXPECT_EQ(traces.Count("Unknown Device ID 10"), 1);
}

TEST(cStrondStatusManagerTrims, ATrimResetCarriesTheBoxsLayoutAndWhichCardsAmplifyDigitally)
{
    cStrondStatusManager::sStrondDeviceStatus status;
    status.mProductType = 4;
    status.mInputStart = 64;
    const UBYTE cards[cStrondStatusManager::CARDS_PER_BOX] = {1, 2, 9, 0};
    std::memcpy(status.mCardIds, cards, sizeof cards);
    const sStrondTrimReset reset = cStrondStatusManager::GetTrimReset(5, status);
    EXPECT_EQ(reset.mLocation, 5);
    EXPECT_EQ(reset.mInputsPerCard, 12);
    EXPECT_EQ(reset.mFirstInputOffset, 64);
    const int expectedCards = std::min(cStrondStatusManager::GetNumberOfCards(4), cStrondStatusManager::CARDS_PER_BOX);
    ASSERT_GT(expectedCards, 0);
    EXPECT_EQ(reset.mNumberOfCards, expectedCards);
    for (int card = 0; card < expectedCards; ++card)
        EXPECT_EQ(reset.mDigitalAssistance[card], cards[card] == 1 || cards[card] == 9) << card;
    for (int card = expectedCards; card < sStrondTrimReset::MAX_CARDS; ++card)
        EXPECT_FALSE(reset.mDigitalAssistance[card]) << card;
}
