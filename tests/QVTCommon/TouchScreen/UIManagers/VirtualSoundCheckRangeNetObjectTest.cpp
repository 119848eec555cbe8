// The user interface's virtual sound-check range against the rack's real
// patch bay on a running core: the links bring the rack's range over and
// carry changes both ways, every whole word is passed on, short words are
// refused and go no further, and the range the UI manager holder makes
// reaches the channels and the virtual sound-check sockets.
#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/IOScreenProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "Support/CoreHarness.h"
#include "Support/RackPatchBay.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace VirtualSoundCheckRangeNetObjectTest
{
namespace M = ChannelMapperProtocol;
namespace P = IOScreenProtocol;

// RANGE_LISTENER is also the name given to RequestParameterLink, so links find that listener by
// it. The peer is reached through its handle alone, as the sender of words.
constexpr const char *RANGE_PEER = "Range Test Peer";
constexpr const char *RANGE_LISTENER = "Range Test Listener";

// Builds the two-byte payload of a range word, high byte first: 129 gives {0x00, 0x81} and 0xFFFF
// gives {0xFF, 0xFF}. The value is not limited here, so tests can send words outside 1 to 128.
std::vector<UBYTE> RangeWord(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

// Polls while the GUI thread's queued calls run.
bool UntilQueued(const std::function<bool()> &condition)
{
    // The events run before the condition is looked at, so each poll sees what the queued calls
    // have just done. Without processEvents here, results queued to this thread would not arrive
    // while it waits.
    return WaitFor([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

// Holds a running core with the rack's patch bay, a peer that sends words and a listener that
// records what it is told. The range itself is not made in SetUp, so that a test can set the rack
// first and see what the sync brings.
class VirtualSoundCheckRangeNetObject : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mPeer = std::make_unique<cListener>(RANGE_PEER, 4);
        mListener = std::make_unique<cListener>(RANGE_LISTENER, 4);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The range goes first, while the patch bay it is linked to still exists. The lock
            // ends with this block, before the patch bay and at last the core are taken down.
            mRange.reset();
            mPeer.reset();
            mListener.reset();
        }
        mPatchBay.reset();
        mCore.reset();
    }

    // The range as the UI makes it, its signals counted on the thread that
    // emits them.
    // `fresh` looks at the object before the dispatch thread reaches it.
    void MakeRange(const std::function<void(const cVirtualSoundCheckRangeNetObject &)> &fresh = {})
    {
        {
            // The links sync at once: the counters are connected first.
            cSyscallPollLocker lock;
            mRange = MakeNetObject<cVirtualSoundCheckRangeNetObject>();
            if (fresh)
                fresh(*mRange);
            // The range belongs to this thread but changes on the dispatch thread. A default
            // connection would queue the call here, where the plain tests run no event loop, and
            // the count would stay at 0. The direct call is also why the counter is atomic.
            QObject::connect(
                mRange.get(), &cVirtualSoundCheckRange::rangeChanged, mRange.get(), [this] { ++mRangeChanges; },
                Qt::DirectConnection);
            QObject::connect(
                mRange.get(), &cVirtualSoundCheckRangeNetObject::startChanged, mRange.get(),
                [this](int start) { mStarts.push_back(start); }, Qt::DirectConnection);
        }
        // The lock has gone out of scope by now, so the dispatch thread can make the links. Tests
        // may read the range and mStarts from this thread once this returns.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The listener hears both of the range's parameters.
    void Listen()
    {
        {
            cSyscallPollLocker lock;
            // Linked without sync, the listener is told of later changes but not of the present
            // value.
            RequestParameterLink(P::RANGE_OBJECT_NAME, P::P_RANGE_FIRST, RANGE_LISTENER, P::P_RANGE_FIRST, false, false);
            RequestParameterLink(P::RANGE_OBJECT_NAME, P::P_RANGE_LAST, RANGE_LISTENER, P::P_RANGE_LAST, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Starts the record empty, so that tests can count exactly the words their own steps
        // cause.
        mListener->Clear();
    }
    // The rack's range set to sockets 5 to 8, the listener hearing it.
    void MakeFiveToEight()
    {
        // An ASSERT inside a helper leaves just that helper. The wrapper makes this function stop
        // too, instead of going on with a null mRange.
        ASSERT_NO_FATAL_FAILURE(MakeRange());
        // Words on the wire count sockets from 1, while the rack's RangeStart() and inRange()
        // count from 0. 5 to 8 here is therefore 4 to 7 there.
        FromPeer(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_START, RangeWord(5));
        FromPeer(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_END, RangeWord(8));
        ASSERT_EQ(mRange->GetStart(), 5);
        ASSERT_NO_FATAL_FAILURE(Listen());
    }
    // A change of the rack's range from another client of the patch bay.
    void FromPeer(UWORD destination, UWORD method, const std::vector<UBYTE> &payload)
    {
        // The destination decides which way a change travels: the patch bay's handle tests rack to
        // UI, the range's own handle tests UI to rack. The peer is named as the sender, so any
        // answer would land in its record.
        ASSERT_TRUE(cCoreRunner::Post(destination, method, payload, mPeer->GetHandle()));
    }

    // The core is declared first because the patch bay's constructor runs right after it and
    // members are built in this order. Both exist before SetUp makes the listeners.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cRackPatchBay> mPatchBay{new cRackPatchBay};
    std::unique_ptr<cListener> mPeer;
    std::unique_ptr<cListener> mListener;
    tNetObjectPtr<cVirtualSoundCheckRangeNetObject> mRange;
    std::atomic<int> mRangeChanges{0};
    std::vector<int> mStarts; // dispatch thread until the core settles
};

// A raw payload for one of the range's two parameters. Unlike RangeWord it can have a length other
// than two bytes.
struct sBadWord
{
    const char *mName;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
};
} // namespace VirtualSoundCheckRangeNetObjectTest

using namespace VirtualSoundCheckRangeNetObjectTest;

TEST_F(VirtualSoundCheckRangeNetObject, StartsAsTheWholeRangeAndTakesTheRacksRangeFromTheLinks)
{
    // The rack's range set before the object exists comes over by the sync.
    FromPeer(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_START, RangeWord(5));
    FromPeer(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_END, RangeWord(8));
    // The callback runs inside MakeRange while the lock is held, so it sees the values the
    // constructor gave and not yet the rack's 5 and 8.
    ASSERT_NO_FATAL_FAILURE(MakeRange([](const cVirtualSoundCheckRangeNetObject &fresh) {
        // Before the links are made: the whole range.
        EXPECT_EQ(fresh.GetStart(), 1);
        EXPECT_EQ(fresh.GetEnd(), 128);
        EXPECT_EQ(fresh.objectName(), QString::fromLatin1(P::RANGE_OBJECT_NAME));
        EXPECT_EQ(fresh.GetNumberOfParameters(), 2);
        // inRange takes a socket counted from 0, so the range 1 to 128 covers 0 to 127.
        EXPECT_TRUE(fresh.inRange(0));
        EXPECT_TRUE(fresh.inRange(127));
        EXPECT_FALSE(fresh.inRange(128));
        EXPECT_FALSE(fresh.inRange(-1));
    }));
    EXPECT_EQ(mRange->GetStart(), 5);
    EXPECT_EQ(mRange->GetEnd(), 8);
    EXPECT_EQ(mRange->property("start").toInt(), 5);
    EXPECT_EQ(mRange->property("end").toInt(), 8);
    // One entry shows that the start went straight from 1 to 5, and that the sync of the end is
    // not reported as a change of the start. The signal carries the number counted from 1.
    EXPECT_EQ(mStarts, std::vector<int>{5});
    // Both edges of 5 to 8, seen from 0: 4 and 7 are the first and last inside, 3 and 8 their
    // neighbours outside.
    const struct
    {
        int mSocket;
        bool mIn;
    } cases[] = {{3, false}, {4, true}, {7, true}, {8, false}};
    for (const auto &c : cases)
        EXPECT_EQ(mRange->inRange(c.mSocket), c.mIn) << c.mSocket;

    // Later changes on the rack follow.
    FromPeer(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_START, RangeWord(2));
    EXPECT_EQ(mRange->GetStart(), 2);
    EXPECT_TRUE(mRange->inRange(1));
    EXPECT_FALSE(mRange->inRange(0));
}

TEST_F(VirtualSoundCheckRangeNetObject, AWordFromAnotherClientReachesTheRackThroughTheLinkBack)
{
    ASSERT_NO_FATAL_FAILURE(MakeRange());
    ASSERT_NO_FATAL_FAILURE(Listen());
    // Sent to the UI's object and not to the patch bay, so the rack can learn of it through the
    // link back alone.
    FromPeer(mRange->GetHandle(), P::P_RANGE_LAST, RangeWord(20));
    FromPeer(mRange->GetHandle(), P::P_RANGE_FIRST, RangeWord(10));
    EXPECT_EQ(mRange->GetStart(), 10);
    EXPECT_EQ(mRange->GetEnd(), 20);
    // The rack keeps the start counted from 0, so the word 10 becomes 9. Its end is the same
    // number as the word, which counted from 0 is one past the last socket: 9 to 19 are inside.
    EXPECT_EQ(mPatchBay->RangeStart(), 9);
    EXPECT_EQ(mPatchBay->RangeEnd(), 20);
    // The listener hears each word once; the peer is not answered.
    EXPECT_EQ(mListener->ReceivedWithMethod(P::P_RANGE_FIRST).size(), 1u);
    // The two objects are linked both ways, so a word that went round the loop and was passed on
    // again would show here as a second copy.
    EXPECT_EQ(mListener->ReceivedWithMethod(P::P_RANGE_LAST).size(), 1u);
    EXPECT_TRUE(mPeer->Received().empty());
}

TEST_F(VirtualSoundCheckRangeNetObject, AListenerLinkedWithSyncHearsTheRangeAsTheWireCountsIt)
{
    FromPeer(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_START, RangeWord(5));
    FromPeer(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_END, RangeWord(8));
    ASSERT_NO_FATAL_FAILURE(MakeRange());
    {
        cSyscallPollLocker lock;
        // With sync on, the link itself delivers the present value. Nothing changes after this
        // point, so the one word found for each parameter must come from the sync.
        RequestParameterLink(P::RANGE_OBJECT_NAME, P::P_RANGE_FIRST, RANGE_LISTENER, P::P_RANGE_FIRST, true, false);
        RequestParameterLink(P::RANGE_OBJECT_NAME, P::P_RANGE_LAST, RANGE_LISTENER, P::P_RANGE_LAST, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> first = mListener->ReceivedWithMethod(P::P_RANGE_FIRST);
    const std::vector<sReceived> last = mListener->ReceivedWithMethod(P::P_RANGE_LAST);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(last.size(), 1u);
    // The payload is 5, as the rack was sent it, and not the 4 it is when counted from 0.
    EXPECT_EQ(first[0].mPayload, RangeWord(5));
    EXPECT_EQ(last[0].mPayload, RangeWord(8));
}

TEST_F(VirtualSoundCheckRangeNetObject, AFirstOfOneOnAFreshObjectChangesNothingButIsPassedOn)
{
    ASSERT_NO_FATAL_FAILURE(MakeRange());
    ASSERT_NO_FATAL_FAILURE(Listen());
    // Making the range and its links may already have raised the signal, so the test compares with
    // this count and not with 0.
    const int changesBefore = mRangeChanges;
    FromPeer(mRange->GetHandle(), P::P_RANGE_FIRST, RangeWord(1));
    EXPECT_EQ(mRange->GetStart(), 1);
    EXPECT_EQ(mRangeChanges, changesBefore);
    // The rack's untouched start is 1 on the wire as well, so neither the sync nor this word moves
    // the start, and no signal is due.
    EXPECT_TRUE(mStarts.empty());
    // Passing on does not depend on a change: a word equal to the stored value still reaches those
    // linked to the range.
    const std::vector<sReceived> heard = mListener->ReceivedWithMethod(P::P_RANGE_FIRST);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].mPayload, RangeWord(1));
}

TEST_F(VirtualSoundCheckRangeNetObject, ShortWordsAreRefusedWithATraceAndGoNoFurther)
{
    ASSERT_NO_FATAL_FAILURE(MakeFiveToEight());
    const int changesBefore = mRangeChanges;
    const sBadWord cases[] = {
        {"an empty first", P::P_RANGE_FIRST, {}},
        {"a one-byte last", P::P_RANGE_LAST, {9}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Made anew for each case, so the count of one below belongs to this case's word alone.
        cTraceCollector traces;
        FromPeer(mRange->GetHandle(), c.mMethod, c.mPayload);
        EXPECT_EQ(traces.Count(QStringLiteral("Virtual sound-check range")), 1);
        EXPECT_EQ(mRange->GetStart(), 5);
        EXPECT_EQ(mRange->GetEnd(), 8);
        EXPECT_EQ(mRangeChanges, changesBefore);
        // The listener is not cleared between the cases, so this also covers the words refused
        // before.
        EXPECT_TRUE(mListener->Received().empty());
        // The rack still holds 5 to 8, which it reports as a start of 4 and an end of 8.
        EXPECT_EQ(mPatchBay->RangeStart(), 4);
        EXPECT_EQ(mPatchBay->RangeEnd(), 8);
    }
}

// A whole word is the rack's to limit, not the mirror's: it is stored and
// passed on, and the rack's answer then sets the range to what it keeps.
TEST_F(VirtualSoundCheckRangeNetObject, AWholeWordOutsideTheRangeIsPassedOnAndTheRackLimitsIt)
{
    ASSERT_NO_FATAL_FAILURE(MakeFiveToEight());
    const struct
    {
        const char *mName;
        UWORD mMethod;
        UWORD mWord;
    } cases[] = {
        {"a first of 0", P::P_RANGE_FIRST, 0},
        {"a first of 129", P::P_RANGE_FIRST, 129},
        {"a last of 0", P::P_RANGE_LAST, 0},
        {"a last of 0xFFFF", P::P_RANGE_LAST, 0xFFFF},
    };
    // The cases share one range, so each starts from what the rack made of the word before. That
    // is why the checks below compare the two sides instead of expecting fixed numbers.
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mListener->Clear();
        cTraceCollector traces;
        FromPeer(mRange->GetHandle(), c.mMethod, RangeWord(c.mWord));
        const std::vector<sReceived> heard = mListener->ReceivedWithMethod(c.mMethod);
        // More than one word may be heard, since the rack's answer can follow. The first must be
        // the word as sent, even 0 or 0xFFFF.
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard[0].mPayload, RangeWord(c.mWord));
        EXPECT_EQ(traces.Count(QStringLiteral("ERROR")), 0);
        ASSERT_TRUE(cCoreRunner::Settle());
        // The mirror counts its start from 1 and the rack from 0, hence the one added; the ends
        // compare directly.
        EXPECT_EQ(mRange->GetStart(), mPatchBay->RangeStart() + 1);
        EXPECT_EQ(mRange->GetEnd(), mPatchBay->RangeEnd());
        EXPECT_GE(mPatchBay->RangeStart(), 0);
        EXPECT_LE(mPatchBay->RangeEnd(), 128);
    }
    // The edges themselves are taken.
    FromPeer(mRange->GetHandle(), P::P_RANGE_LAST, RangeWord(128));
    FromPeer(mRange->GetHandle(), P::P_RANGE_FIRST, RangeWord(128));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mRange->GetEnd(), 128);
    EXPECT_EQ(mRange->GetStart(), 128);
}

TEST_F(VirtualSoundCheckRangeNetObject, TheSettersChangeTheRangeHereOnlyAndTakeWhatTheyAreGiven)
{
    ASSERT_NO_FATAL_FAILURE(MakeRange());
    ASSERT_NO_FATAL_FAILURE(Listen());
    QSignalSpy starts(mRange.get(), &cVirtualSoundCheckRangeNetObject::startChanged);
    QSignalSpy ends(mRange.get(), &cVirtualSoundCheckRangeNetObject::endChanged);
    QSignalSpy changes(mRange.get(), &cVirtualSoundCheckRange::rangeChanged);

    // setStart takes a socket counted from 0, so 4 is reported as 5. setEnd takes the number
    // GetEnd gives back, so 6 stays 6 and sockets 4 and 5 are inside.
    mRange->setStart(4);
    mRange->setEnd(6);
    mRange->setEnd(6);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0][0].toInt(), 5);
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0][0].toInt(), 6);
    // One for the start and one for the end: the second setEnd(6) changes nothing and raises no
    // signal.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_TRUE(mRange->inRange(4));
    EXPECT_TRUE(mRange->inRange(5));
    EXPECT_FALSE(mRange->inRange(6));
    // That nothing was sent can be judged only after the core has worked off whatever was waiting.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mListener->Received().empty());
    EXPECT_EQ(mPatchBay->RangeStart(), 0);
    EXPECT_EQ(mPatchBay->RangeEnd(), 128);

    cTraceCollector traces;
    // Neither value is limited or traced. A start of -1 reads back as 0 counted from 1, and an end
    // of 129 lets socket 128 in, which the whole range leaves out.
    mRange->setStart(-1);
    mRange->setEnd(129);
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR")), 0);
    EXPECT_EQ(mRange->GetStart(), 0);
    EXPECT_EQ(mRange->GetEnd(), 129);
    EXPECT_EQ(changes.size(), 4);
    EXPECT_TRUE(mRange->inRange(-1));
    EXPECT_TRUE(mRange->inRange(128));
    EXPECT_FALSE(mRange->inRange(129));
}

// The range as the program has it: made by the holder once the units have
// answered, before the channels and sockets that follow it. The holder
// makes only these three: the others' links would wait for ever on units
// this test has not got, and hold up the range's behind them.
class VirtualSoundCheckRangeHeld : public VirtualSoundCheckRangeNetObject
{
protected:
    void SetUp() override
    {
        using H = cUIManagerHolder;
        VirtualSoundCheckRangeNetObject::SetUp();
        // A factory that returns null, so no socket switch driver is made for the sockets in this
        // test.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        // The holder is a singleton. One left from earlier would already hold objects made without
        // the factories set below.
        H::DeleteInstance();
        // All factories are first set to make nothing, then the three wanted ones are emptied,
        // which gives them back the holder's own way of making the object.
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which),
                                    [](const H::sHeldObjectContext &) -> QObject * { return nullptr; });
        for (H::eHeldObject which : {H::HELD_VIRTUAL_SOUND_CHECK_RANGE, H::HELD_CHANNEL_MANAGER, H::HELD_SOCKET_MANAGER})
            H::SetHeldObjectFactory(which, {});
    }
    void TearDown() override
    {
        using H = cUIManagerHolder;
        // The holder goes while the core and patch bay still run, as its range is linked to them.
        // The factories are static and would otherwise stay in force for later tests.
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which), {});
        cSocketSwitchDriver::SetFactory({});
        {
            cSyscallPollLocker lock;
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        VirtualSoundCheckRangeNetObject::TearDown();
    }
};

TEST_F(VirtualSoundCheckRangeHeld, TheHoldersRangeFollowsTheRackAndReachesChannelsAndVirtualSockets)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    holder->InitialEnquiryComplete();
    // The links are made in the background. Both inform lists must have an entry before the rack
    // is changed, and they are read under the lock because the dispatch thread works on them.
    ASSERT_TRUE(WaitFor([&] {
        cSyscallPollLocker lock;
        return mPatchBay->Mapper()->GetNumberOfInformListItems(M::P_VIRTUAL_SOUND_CHECK_RANGE_START) > 0 &&
               mPatchBay->Mapper()->GetNumberOfInformListItems(M::P_VIRTUAL_SOUND_CHECK_RANGE_END) > 0;
    }));
    cVirtualSoundCheckRange *range = holder->GetVirtualSoundCheckRange();
    ASSERT_NE(qobject_cast<cVirtualSoundCheckRangeNetObject *>(range), nullptr);
    EXPECT_TRUE(holder->OwnsHeldObject(cUIManagerHolder::HELD_VIRTUAL_SOUND_CHECK_RANGE));

    ASSERT_NE(holder->GetChannelManager(), nullptr);
    ASSERT_FALSE(holder->GetChannelManager()->GetAllInputChannels().isEmpty());
    cChannel *channel = holder->GetChannelManager()->GetAllInputChannels().first();
    ASSERT_NE(holder->GetSocketManager(), nullptr);
    const QList<cSocket *> virtualSockets = holder->GetSocketManager()->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK);
    ASSERT_GE(virtualSockets.size(), 8);
    const QList<cSocket *> localSockets = holder->GetSocketManager()->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL);
    ASSERT_FALSE(localSockets.isEmpty());
    QSignalSpy channelSpy(channel, &cChannel::virtualInputActiveChanged);
    // Socket 5 is inside both the whole range and 5 to 8, so its signal reports that the range
    // moved, not that its own state did.
    QSignalSpy socketSpy(virtualSockets[4], &cSocketInterface::virtualInputActiveChanged);
    QSignalSpy localSpy(localSockets[4], &cSocketInterface::virtualInputActiveChanged);
    // With the whole range in force socket 4 is active, which makes its inactive state further
    // down a real change.
    EXPECT_TRUE(virtualSockets[3]->virtualInputActive());

    for (const auto &change : {std::make_pair(M::P_VIRTUAL_SOUND_CHECK_RANGE_START, RangeWord(5)),
                               std::make_pair(M::P_VIRTUAL_SOUND_CHECK_RANGE_END, RangeWord(8))})
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mPatchBay->Handle(), mPeer->GetHandle(), change.first,
                                           change.second));
    // The signals alone could come from the start word. Socket 9 turning inactive needs the end
    // word, so the wait covers both.
    EXPECT_TRUE(UntilQueued([&] {
        return !channelSpy.isEmpty() && !socketSpy.isEmpty() && !virtualSockets[8]->virtualInputActive();
    }));
    EXPECT_TRUE(virtualSockets[4]->virtualInputActive());
    EXPECT_TRUE(virtualSockets[7]->virtualInputActive());
    EXPECT_FALSE(virtualSockets[3]->virtualInputActive());
    EXPECT_FALSE(virtualSockets[8]->virtualInputActive());
    // Only the virtual sound-check sockets follow the range.
    EXPECT_TRUE(localSpy.isEmpty());
    EXPECT_FALSE(localSockets[4]->virtualInputActive());

    // Deleting the holder must also take its range out of the registry, or the name would still be
    // found. TearDown deletes the instance again, which must do no harm.
    cUIManagerHolder::DeleteInstance();
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(P::RANGE_OBJECT_NAME), nullptr);
}
