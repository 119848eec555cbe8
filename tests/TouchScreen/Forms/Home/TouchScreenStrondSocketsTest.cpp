// The touch screen's remote I/O mirror keeps its location's sockets in step
// with the boxes and their cards, follows a PX Link card's redundancy, names
// the box slots and tells the option-card model of hub changes; and the
// remote I/O naming helpers.
#include "QVTCommon/TouchScreen/OptionCards/StrondDeviceStatus.h"
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/TouchScreen/StrondUtils.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>

#include <cstdio>
#include <memory>
#include <vector>

namespace TouchScreenStrondSocketsTestDetail
{
namespace B = StrondLinkProtocol::BoxStatus;
using tBoxes = cTouchScreenStrondStatusManager;
// Put into the third byte of the card report below, where it makes the mirror take port 1 for a PX
// Link card.
constexpr UBYTE SOCKETS_PX_LINK_CARD = 27;
constexpr UBYTE SOCKETS_PRODUCT_HUB = 3;

struct sSocketsBox
{
    bool mPresent = true;
    UBYTE mProductType = PRODUCT_PX40;
    // One value for each card position. In the tests below 1 is an analogue input card, 3 a
    // digital input card and 2 an output card.
    std::vector<UBYTE> mCards = {1, 1, 1, 1};
    UBYTE mInputStart = 0;
    UBYTE mOutputStart = 0;
};

// A box status as the link object sends it (32 bytes).
std::vector<UBYTE> SocketsBoxStatus(const sSocketsBox &box)
{
    // Starts as zeros over the full message length, so the bytes that are not filled in below are
    // 0.
    std::vector<UBYTE> status(cStrondStatusManager::STATUS_MESSAGE_LENGTH, 0);
    status[B::PRESENT] = box.mPresent ? 1 : 0;
    status[B::BOARD_ID] = 1;
    for (size_t card = 0; card < box.mCards.size(); ++card)
        status[B::FIRST_CARD + card] = box.mCards[card];
    status[B::INPUT_START] = box.mInputStart;
    status[B::OUTPUT_START] = box.mOutputStart;
    status[B::PRODUCT_TYPE] = box.mProductType;
    return status;
}

// The mirror with its GUI thread let in as the dispatch thread is about to
// change a box's record: the dispatch thread stops there until the test has
// run the GUI's queued work, as a loaded machine may run it.
class cInterleavedBoxes : public tBoxes
{
public:
    using tBoxes::tBoxes;
    // Released by the dispatch thread when it has reached the point before the change. The test
    // must take one permit for each status sent, or a later wait would succeed on an old one.
    QSemaphore mChanging;
    QSemaphore mGuiRan;

protected:
    void InformStatusChanging(UBYTE slot) override
    {
        // The base class runs first, so what it queues for the GUI is already waiting when the
        // test is let in. The box's record still holds the old status at this point.
        tBoxes::InformStatusChanging(slot);
        mChanging.release();
        // The wait is bounded, so a test that fails before releasing mGuiRan does not hang the
        // dispatch thread.
        mGuiRan.tryAcquire(1, WaitLimits::ConditionMs());
    }
};

class TouchScreenStrondSocketsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The factory hands out no driver, so the sockets work without one. It must be in place
        // before the socket manager is made.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mSockets = std::make_unique<cSocketManager>(sUnitSocketCounts());
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The mirror goes before the card model and the sockets, as it was handed plain
            // pointers to both. The holder's pointer to the card model is cleared before that
            // model is destroyed.
            mBoxes.reset();
            cUIManagerHolder::Instance()->SetOptionCardManager(nullptr);
            mCards.reset();
            mPXLink.reset();
            mRackCards.reset();
            mSurfaceCards.reset();
        }
        mSockets.reset();
        // Objects waiting for deferred deletion are destroyed here, as no event loop will run to
        // do it. The factory is global state and is then emptied for the tests that follow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cSocketSwitchDriver::SetFactory({});
    }
    // The type parameter lets a test put a derived mirror in place while the fixture keeps it as
    // tBoxes.
    template <class tMade = tBoxes>
    tMade *Make(int location, QList<cSocket::eSocketLocation> sockets)
    {
        tBoxes::sPeers peers;
        peers.mSocketLocations = sockets;
        peers.mSockets = mSockets.get();
        // Null unless the test has made mCards already, so a test that needs the card model has to
        // create it before calling Make.
        peers.mOptionCards = mCards.get();
        cSyscallPollLocker lock;
        tNetObjectPtr<tMade> made =
            MakeNetObject<tMade>(location, "TouchScreen Sockets Test Strond Status Manager", peers, nullptr);
        // Taken before the move, which leaves made empty. The caller gets the derived type and so
        // can reach members that mBoxes does not offer.
        tMade *boxes = made.get();
        mBoxes = std::move(made);
        return boxes;
    }
    // The box's status arrives and the queued socket updates run.
    void Report(UBYTE slot, const sSocketsBox &box)
    {
        // Each box slot has a parameter of its own, counted from PARAMETER_BASE: slot 2 is sent to
        // PARAMETER_BASE + 2.
        ASSERT_TRUE(cCoreRunner::Post(mBoxes->GetHandle(), UWORD(PARAMETER_BASE + slot), SocketsBoxStatus(box)));
        QCoreApplication::processEvents();
    }
    static bool Settle()
    {
        // Core and GUI are run in turn until the system builder is idle, since work on one side
        // can give the other more to do. The last round after the loop handles what the final tick
        // left, and the result tells whether the builder came to rest in time.
        const bool settled = cCoreRunner::WaitFor([] {
            cCoreRunner::Tick();
            QCoreApplication::processEvents();
            return !gSystemBuilder->IsBusy();
        });
        cCoreRunner::Settle();
        QCoreApplication::processEvents();
        return settled;
    }
    // What the sockets from..to show: present, and AES (else XLR).
    std::vector<std::pair<bool, bool>> Shown(cSocket::eDirection direction, int from, int to) const
    {
        std::vector<std::pair<bool, bool>> shown;
        const QList<cSocket *> sockets = mBoxes->GetSockets(direction);
        // Both ends are included, but the run stops at the last socket. A location with too few
        // sockets gives a shorter list, which then fails the comparison by its length.
        for (int i = from; i <= to && i < sockets.size(); ++i)
            shown.emplace_back(sockets[i]->Exists(), sockets[i]->GetSocketType() == cSocket::SOCKET_AES);
        return shown;
    }
    static std::vector<std::pair<bool, bool>> SocketRun(int count, bool present, bool aes)
    {
        return std::vector<std::pair<bool, bool>>(size_t(count), {present, aes});
    }
    static std::vector<std::pair<bool, bool>> SocketRuns(std::vector<std::vector<std::pair<bool, bool>>> runs)
    {
        std::vector<std::pair<bool, bool>> joined;
        for (const auto &run : runs)
            joined.insert(joined.end(), run.begin(), run.end());
        return joined;
    }

    // Declared first, so the core is there before the other members and is destroyed after them.
    cCoreRunner mCore;
    std::unique_ptr<cSocketManager> mSockets;
    tNetObjectPtr<cUIOptionCardManager> mCards;
    std::unique_ptr<cListener> mRackCards, mSurfaceCards, mPXLink;
    tNetObjectPtr<tBoxes> mBoxes;
};
} // namespace TouchScreenStrondSocketsTestDetail

using namespace TouchScreenStrondSocketsTestDetail;

TEST_F(TouchScreenStrondSocketsTest, ABoxMarksItsSocketsWithItsCardsAndLeavesThemAbsentWhenItGoes)
{
    Make(cStrondStatusManager::LOCATION_VODAZUV, {cSocket::LOC_VODAZUV_STROND_12, cSocket::LOC_VODAZUV_STROND_34});
    ASSERT_EQ(mBoxes->GetSockets(cSocket::Input).size(), 64);
    const auto before = Shown(cSocket::Input, 0, 31);

    sSocketsBox box;
    // The run starts at 32 with eight sockets a card, so the digital card in second place covers
    // 40 to 47 and the analogue ones cover 32 to 39 and 48 to 63.
    box.mCards = {1, 3, 1, 1};
    box.mInputStart = 32;
    Report(0, box);
    // Eight inputs a card: analogue, digital, analogue, analogue.
    EXPECT_EQ(Shown(cSocket::Input, 32, 63), SocketRuns({SocketRun(8, true, false), SocketRun(8, true, true), SocketRun(16, true, false)}));
    EXPECT_EQ(Shown(cSocket::Input, 0, 31), before) << "outside the box's run nothing changes";
    EXPECT_EQ(Shown(cSocket::Output, 0, 31), SocketRun(32, false, false)) << "input cards fit no output";

    // The absent status carries no positions: the update queued before it
    // with the old ones clears the box's sockets.
    Report(0, sSocketsBox{false, PRODUCT_PX40, {0, 0, 0, 0}, 0, 0});
    // Just the presence goes: sockets 40 to 47 keep their AES type after the box has left.
    EXPECT_EQ(Shown(cSocket::Input, 32, 63), SocketRuns({SocketRun(8, false, false), SocketRun(8, false, true), SocketRun(16, false, false)}));
}

TEST_F(TouchScreenStrondSocketsTest, ABoxThatGoesLeavesItsSocketsAbsentWhateverTheGUIThreadRanMeanwhile)
{
    cInterleavedBoxes *boxes = Make<cInterleavedBoxes>(
        cStrondStatusManager::LOCATION_VODAZUV, {cSocket::LOC_VODAZUV_STROND_12, cSocket::LOC_VODAZUV_STROND_34});
    // A permit given in advance lets the first status pass the stop in InformStatusChanging
    // without waiting for the test.
    boxes->mGuiRan.release(); // the box's arrival runs straight through
    Report(0, sSocketsBox{true, PRODUCT_PX40, {1, 2, 0, 0}, 0, 0});
    // Uses up the permit from the arrival, so that the next wait on mChanging can only be met by
    // the box going.
    ASSERT_TRUE(boxes->mChanging.tryAcquire(1, WaitLimits::ConditionMs()));
    ASSERT_EQ(Shown(cSocket::Input, 0, 7), SocketRun(8, true, false));

    // The box goes; the GUI thread runs what is queued while the dispatch
    // thread is still to take the change into the record.
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mBoxes->GetHandle(), 0, UWORD(PARAMETER_BASE),
                                       SocketsBoxStatus(sSocketsBox{false, PRODUCT_PX40, {1, 2, 0, 0}, 0, 0})));
    // The dispatch thread is now held before the change. The events run next see a record in which
    // the box is still present, and may mark its sockets as present again.
    ASSERT_TRUE(boxes->mChanging.tryAcquire(1, WaitLimits::ConditionMs()));
    QCoreApplication::processEvents();
    // Now the record takes the change. The sockets must still end up absent, so the update that
    // ran too early cannot be the last word.
    boxes->mGuiRan.release();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown(cSocket::Input, 0, 7), SocketRun(8, false, false)) << "the box's first card has gone";
    const QList<cSocket *> inputs = mBoxes->GetSockets(cSocket::Input);
    // The second card has the value 2, an output card, and its run begins at 8. On an input socket
    // such a card shows up as the other type being fitted, and that mark must be cleared as well.
    EXPECT_FALSE(inputs[8]->OtherTypeFitted()) << "nor is its output card fitted any more";
}

TEST_F(TouchScreenStrondSocketsTest, AHubChangesNoSocketAndARunStopsWhereTheSocketsEnd)
{
    Make(cStrondStatusManager::LOCATION_VODAZUV, {cSocket::LOC_VODAZUV_STROND_12, cSocket::LOC_VODAZUV_STROND_34});
    const auto before = Shown(cSocket::Input, 0, 63);
    // The status carries four cards and start 0, which from a PX40 would mark inputs 0 to 31. The
    // product type alone makes the mirror leave them as they are.
    Report(2, sSocketsBox{true, SOCKETS_PRODUCT_HUB, {1, 1, 1, 1}, 0, 0});
    EXPECT_EQ(Shown(cSocket::Input, 0, 63), before) << "a hub has no local I/O";

    // Four cards need 32 sockets, so a run from 48 would reach 79. The location has 64, and just
    // 48 to 63 are marked.
    Report(1, sSocketsBox{true, PRODUCT_PX40, {1, 1, 1, 1}, 48, 0});
    EXPECT_EQ(Shown(cSocket::Input, 48, 63), SocketRun(16, true, false)) << "the run ends with the location's sockets";
}

TEST_F(TouchScreenStrondSocketsTest, AResyncClearsEverySocketAndTellsTheBoxesAgain)
{
    Make(cStrondStatusManager::LOCATION_VODAZUV, {cSocket::LOC_VODAZUV_STROND_12, cSocket::LOC_VODAZUV_STROND_34});
    Report(0, sSocketsBox{true, PRODUCT_PX40, {1, 1, 1, 1}, 32, 0});
    // Marks input 0 as present by hand, outside the box's run from 32. No box would ever clear it,
    // so this shows that the resync resets the sockets that no box covers.
    mBoxes->GetSockets(cSocket::Input)[0]->StrondDeviceChanged(true, 1);
    mBoxes->ReSyncAllDevices();
    // No events are run in between: the resync does its work within the call, and restores 32 to
    // 63 from the status it already holds, without a new report.
    EXPECT_EQ(Shown(cSocket::Input, 0, 31), SocketRun(32, false, false));
    EXPECT_EQ(Shown(cSocket::Input, 32, 63), SocketRun(32, true, false));
}

TEST_F(TouchScreenStrondSocketsTest, TheRedundancyReachesTheBoxSlotsOnlyWhenItChanges)
{
    Make(cStrondStatusManager::LOCATION_VODAZUV_PORT_1, {cSocket::LOC_VODAZUV_IO_PORT_A});
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (UBYTE slot = 0; slot < cStrondStatusManager::NUMBER_OF_BOX_SLOTS; ++slot)
        spies.push_back(std::make_unique<QSignalSpy>(mBoxes->GetDeviceStatusObject(slot),
                                                     &cStrondDeviceStatus::RedundantModeChanged));
    cTraceCollector traces;
    // The mode starts as off, so the 0 is no change, and the empty message is traced and dropped.
    // The 1 switches it on; the 5 also counts as on and so changes nothing. Four messages make one
    // signal.
    ASSERT_TRUE(cCoreRunner::Post(mBoxes->GetHandle(), tBoxes::P_REDUNDANCY, {0}));
    ASSERT_TRUE(cCoreRunner::Post(mBoxes->GetHandle(), tBoxes::P_REDUNDANCY, {}));
    EXPECT_EQ(traces.Count("redundancy without its byte"), 1);
    ASSERT_TRUE(cCoreRunner::Post(mBoxes->GetHandle(), tBoxes::P_REDUNDANCY, {1}));
    ASSERT_TRUE(cCoreRunner::Post(mBoxes->GetHandle(), tBoxes::P_REDUNDANCY, {5}));
    QCoreApplication::processEvents();
    for (UBYTE slot = 0; slot < cStrondStatusManager::NUMBER_OF_BOX_SLOTS; ++slot)
    {
        // The slots from FIRST_HUB_POSITION on are for hubs, and they are not told of the
        // redundancy.
        const int expected = slot < tBoxes::FIRST_HUB_POSITION ? 1 : 0;
        ASSERT_EQ(spies[slot]->count(), expected) << int(slot);
        if (expected == 1)
            EXPECT_TRUE(spies[slot]->at(0).at(0).toBool()) << int(slot);
    }
    EXPECT_TRUE(mBoxes->GetRedundancyMode());
}

TEST_F(TouchScreenStrondSocketsTest, APXLinkCardInThePortLinksItsRedundancyAndHubsNotifyTheCardModel)
{
    {
        cSyscallPollLocker lock;
        mRackCards = std::make_unique<cListener>(OptionCardProtocol::RACK_DISCOVERY_NAME, 1);
        mSurfaceCards = std::make_unique<cListener>(OptionCardProtocol::SURFACE_DISCOVERY_NAME, 1);
        char name[128];
        std::snprintf(name, sizeof name, OptionCardProtocol::PX_LINK_CARD_NAME, 1);
        mPXLink = std::make_unique<cListener>(name, 2);
        // Made before the mirror, because Make passes on the pointer to the card model as it
        // stands at that moment.
        mCards = MakeNetObject<cUIOptionCardManager>();
        cUIManagerHolder::Instance()->SetOptionCardManager(mCards.get());
    }
    Make(cStrondStatusManager::LOCATION_VODAZUV_PORT_1, {cSocket::LOC_VODAZUV_IO_PORT_A});
    EXPECT_FALSE(mBoxes->IsPXLinkCard());
    ASSERT_TRUE(Settle());
    {
        // The rack reports the PX Link card in port 1.
        cSyscallPollLocker lock;
        cJTNetMessage message(3);
        message.SetLength(3);
        // The value comes first and the byte's index second, so the three bytes read 1, 0, 27.
        message.SetDataBufferUBYTE(1, 0);
        message.SetDataBufferUBYTE(0, 1);
        message.SetDataBufferUBYTE(SOCKETS_PX_LINK_CARD, 2);
        mRackCards->Publish(OptionCardProtocol::P_CARD_IDS, message);
    }
    // Lets the report reach the card model and the mirror, and any links that follow from it be
    // built, before the card is asked about.
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(mBoxes->IsPXLinkCard());
    // Watched from here on, so what is counted comes after the card was recognised.
    QSignalSpy redundancy(mBoxes->GetDeviceStatusObject(0), &cStrondDeviceStatus::RedundantModeChanged);
    {
        cSyscallPollLocker lock;
        cJTNetMessage message(1);
        message.SetLength(1);
        message.SetDataBufferUBYTE(1, 0);
        mPXLink->Publish(OptionCardProtocol::PX_LINK_CARD_P_DUAL_REDUNDANCY, message);
    }
    ASSERT_TRUE(Settle());
    EXPECT_GE(redundancy.count(), 1) << "the card's redundancy arrives on 0x100A";
    EXPECT_TRUE(mBoxes->GetRedundancyMode());

    QSignalSpy notices(mCards.get(), &cUIOptionCardManager::NotifyZorvaneOptionCardTxFormatChanged);
    QSignalSpy hubs(mBoxes.get(), &tBoxes::HasPXHubsConnectedChanged);
    // The card model asks whether hubs are there when it hears of them.
    std::vector<bool> hubsWhenTold;
    // The direct connection runs the lambda inside the emit, so it records what the mirror answers
    // at that very moment. A queued one would ask later and could miss a flag that is set too
    // late.
    QObject::connect(mCards.get(), &cUIOptionCardManager::NotifyZorvaneOptionCardTxFormatChanged, mBoxes.get(),
                     [&] { hubsWhenTold.push_back(mBoxes->HasPXHubsConnected()); }, Qt::DirectConnection);
    Report(tBoxes::FIRST_HUB_POSITION, sSocketsBox{true, SOCKETS_PRODUCT_HUB, {0, 0, 0, 0}, 0, 0});
    ASSERT_GE(notices.count(), 1);
    // Each notice must have found the hubs present, so the mirror has to update its own answer
    // before it tells the card model.
    EXPECT_EQ(hubsWhenTold, std::vector<bool>(size_t(notices.count()), true));
    // Ports are numbered from 0 here, so LOCATION_VODAZUV_PORT_1 gives 0.
    EXPECT_EQ(notices.at(0).at(0).value<UBYTE>(), 0) << "the manager's I/O port";
    EXPECT_EQ(hubs.count(), 1);
    EXPECT_TRUE(mBoxes->property("HasPXHubsConnected").toBool());
}

TEST_F(TouchScreenStrondSocketsTest, AWK3612BehindTheRackTakesTheFirstNamesForItsSecondHalf)
{
    Make(cStrondStatusManager::LOCATION_VODAZUV, {cSocket::LOC_VODAZUV_STROND_12, cSocket::LOC_VODAZUV_STROND_34});
    // Before any report the slots carry the names of the second pair. The unit's type, arriving in
    // the first hub slot, is what moves slots 4 and 6 to the names of the first.
    EXPECT_EQ(mBoxes->GetDeviceStatusObject(4)->GetAlias(), "PX 3/4 Primary");
    EXPECT_EQ(mBoxes->GetDeviceStatusObject(6)->GetAlias(), "PX 4 Primary");
    QSignalSpy renamed(mBoxes->GetDeviceStatusObject(4), &cStrondDeviceStatus::AliasChanged);
    Report(tBoxes::FIRST_HUB_POSITION, sSocketsBox{true, PRODUCT_WK3612, {0, 0, 0, 0}, 0, 0});
    EXPECT_EQ(mBoxes->GetDeviceStatusObject(4)->GetAlias(), "PX 1/2 Primary");
    EXPECT_EQ(mBoxes->GetDeviceStatusObject(6)->GetAlias(), "PX 2 Primary");
    // The single status renames the slot once, so listeners are not told twice.
    EXPECT_EQ(renamed.count(), 1);
}

TEST(StrondUtils, LocationsNameAndNumberTheirPorts)
{
    using L = cStrondStatusManager;
    struct sCase
    {
        L::eStrondLocation mLocation;
        int mPort;
        int mTraces;
    };
    // The last two locations lie on no port and return 0, the same number as the first port. The
    // trace is what tells them apart, so it is counted for each row.
    const sCase cases[] = {{L::LOCATION_VODAZUV_PORT_1, 0, 0}, {L::LOCATION_VODAZUV_PORT_2, 1, 0},
                           {L::LOCATION_VODAZUV_PORT_3, 2, 0}, {L::LOCATION_SURFACE_PORT_4, 3, 0},
                           {L::LOCATION_SURFACE_PORT_5, 4, 0}, {L::LOCATION_VODAZUV, 0, 1},
                           {L::LOCATION_SURFACE, 0, 1}};
    for (const sCase &c : cases)
    {
        cTraceCollector traces;
        EXPECT_EQ(StrondUtils::GetIOPortNumberForStrondLocation(c.mLocation), c.mPort) << int(c.mLocation);
        EXPECT_EQ(traces.Count("PX Port is not on an I/O Port"), c.mTraces) << int(c.mLocation);
    }
    // The port counted as 0 in the table is written as 1 in the text, and device 3 reads as "PX 2
    // Secondary".
    EXPECT_EQ(StrondUtils::GetStrondPortDescription(L::LOCATION_VODAZUV_PORT_1, L::eStrondDevice(3)),
              "VodAzuv I/O Port 1 PX 2 Secondary");
    // A fresh collector, so the counts below cover just the two lookups that follow. Each value
    // out of range gives "Unknown" and one trace of its own.
    cTraceCollector traces;
    EXPECT_EQ(StrondUtils::GetStrondLocationString(L::eStrondLocation(7)), "Unknown");
    EXPECT_EQ(StrondUtils::GetStrondDeviceString(L::LOCATION_SURFACE, L::eStrondDevice(10)), "Unknown");
    EXPECT_EQ(traces.Count("Invalid Strond Location"), 1);
    EXPECT_EQ(traces.Count("Invalid Strond Port"), 1);
    EXPECT_EQ(StrondUtils::GetPXUnitTypeString(eAudioRackProductType(3)), "Unknown");
    EXPECT_EQ(StrondUtils::GetStrondCardDescription(21), "Card not recognised");
}
