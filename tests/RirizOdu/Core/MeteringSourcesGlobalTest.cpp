// The rack's global meter pick-off points: their stored defaults, what a
// scene or show status changes and tells, the direct writes that pass on
// every time, what a new follower hears at once, and a screen's follower.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "QVTCommon/MeteringSourcesSlaveQObject.h"
#include "QVTCommon/Protocol/MeteringSourcesSlaveProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "RirizOdu/Core/MeteringSourcesGlobal.h"
#include "Support/TraceCollector.h"

#include "JTNet/Core/NetObjectPtr.h"

#include <QSignalSpy>

namespace MeteringSourcesGlobalTestDetail
{
namespace P = MeteringProtocol;
// Runs one cMeteringSourcesGlobal on the fixture's storage and watches it by messages. Start()
// makes the object and lets it take its store, writes and statuses go in through Send(), Status()
// reads back version 3 and the three points, and Told() lists what a follower heard. A restart is
// Delete(), NewStorage(), Start() and finds the stored bytes again; a Reset() before NewStorage()
// gives the next case a blank store. The last test puts a screen's slave object behind the same
// points.
constexpr UWORD INPUT = P::GLOBAL_P_INPUT_SOURCE;
constexpr UWORD MIX = P::GLOBAL_P_MIX_SOURCE;
constexpr UWORD AMM = P::GLOBAL_P_AMM_SOURCE;
using Bytes = std::vector<UBYTE>;

class MeteringSourcesGlobalTest : public cProcessingTest
{
protected:
    cMeteringSourcesGlobal *Start()
    {
        cSyscallPollLocker lock;
        mGlobal = Own(new cMeteringSourcesGlobal());
        // Making the object claims no storage; only this call takes the region, at the storage's
        // next free offset.
        mGlobal->TakeStore(*mStorage);
        return mGlobal;
    }
    // A follower of all three points; what the link's first sync sent is
    // left out.
    cProbe *Follower(const char *name)
    {
        cProbe *follower = Listener(name);
        for (UWORD p = P::GLOBAL_P_INPUT_SOURCE; p <= P::GLOBAL_P_AMM_SOURCE; ++p)
            Link(P::GLOBAL_METERING_SOURCES_NAME, p, name, p);
        follower->Clear();
        return follower;
    }
    Bytes Status()
    {
        // The asker is made once and kept for the rest of the test. Without a reply the result is
        // empty, so a comparison fails instead of reading a missing element.
        if (mAsker == nullptr)
            mAsker = Listener("Metering Sources Asker");
        mAsker->Clear();
        Send(mGlobal, M_ALL_GET_CURRENT_STORE, {}, mAsker->GetHandle());
        const auto replies = mAsker->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? Bytes{} : replies.back().mPayload;
    }
    // What a follower was told, as (parameter, byte) pairs.
    static std::vector<std::pair<UWORD, int>> Told(cProbe *follower)
    {
        std::vector<std::pair<UWORD, int>> told;
        // Take() empties the probe, so a second call lists only newer messages. A payload that is
        // not exactly one byte is recorded as -1, which no expected byte equals.
        for (const sReceived &r : follower->Take())
            if (r.mMethod >= P::GLOBAL_P_INPUT_SOURCE && r.mMethod <= P::GLOBAL_P_AMM_SOURCE)
                told.emplace_back(r.mMethod, r.mPayload.size() == 1 ? r.mPayload[0] : -1);
        return told;
    }

    cMeteringSourcesGlobal *mGlobal = nullptr;
    cProbe *mAsker = nullptr;
};

TEST_F(MeteringSourcesGlobalTest, AFreshStoreStartsAtPostDelayPostFaderAndPostPreamp)
{
    Start();
    EXPECT_EQ(Status(), (Bytes{3, 5, 15, 2}));
}

TEST_F(MeteringSourcesGlobalTest, ThePointsSurviveARestartAndAStoredInputTypeOneComesBackAsTwo)
{
    Start();
    Send(mGlobal, P::GLOBAL_P_INPUT_SOURCE, {1});
    Send(mGlobal, P::GLOBAL_P_MIX_SOURCE, {12});
    Send(mGlobal, P::GLOBAL_P_AMM_SOURCE, {4});
    // While the object runs, type 1 stays as written. Only loading it at the next start turns it
    // into 2, and the other two points come back unchanged.
    EXPECT_EQ(Status(), (Bytes{3, 1, 12, 4}));

    Delete(mGlobal);
    mStorage = NewStorage();
    Start();
    EXPECT_EQ(Status(), (Bytes{3, 2, 12, 4}));
}

// A peer's write is kept as it came while the rack runs; a type no strip
// offers does not survive the restart, and the repair is no error.
TEST_F(MeteringSourcesGlobalTest, ATypeNoStripOffersGoesBackToItsDefaultAtTheNextStart)
{
    struct sCase
    {
        Bytes mWritten; // input, mix, mic mixer
        Bytes mAfterRestart;
    };
    // Each point is repaired by itself: {4, 16, 9} keeps 4 and 16, and only the mic mixer returns
    // to 2.
    const sCase cases[] = {
        {{200, 15, 2}, {5, 15, 2}},
        {{3, 11, 2}, {3, 15, 2}},  // post mix matrix: no strip follows it
        {{4, 16, 9}, {4, 16, 2}},
        {{6, 17, 0}, {5, 15, 2}},
        {{2, 10, 5}, {2, 10, 5}},
    };
    for (const sCase &c : cases)
    {
        Start();
        for (int s = 0; s < 3; ++s)
            Send(mGlobal, UWORD(P::GLOBAL_P_INPUT_SOURCE + s), {c.mWritten[size_t(s)]});
        EXPECT_EQ(Status(), (Bytes{3, c.mWritten[0], c.mWritten[1], c.mWritten[2]}));
        Delete(mGlobal);
        mStorage = NewStorage();
        cTraceCollector traces;
        Start();
        EXPECT_EQ(Status(), (Bytes{3, c.mAfterRestart[0], c.mAfterRestart[1], c.mAfterRestart[2]}))
            << int(c.mWritten[0]) << " " << int(c.mWritten[1]) << " " << int(c.mWritten[2]);
        // One trace covers a start, however many points were replaced: {6, 17, 0} loses all three
        // and still gives one.
        EXPECT_EQ(traces.Count("set to the default"), c.mWritten == c.mAfterRestart ? 0 : 1);
        Delete(mGlobal);
        // Clears the stored values, so the next case does not begin with this one's.
        mStorage->Reset();
        mStorage = NewStorage();
    }
}

// The region is taken when asked, after whatever the store handed out
// before, and only once.
TEST_F(MeteringSourcesGlobalTest, ItsStoreIsTakenWhenAskedAndOnlyOnce)
{
    const qint64 before = mStorage->GetNextFreeOffset();
    {
        cSyscallPollLocker lock;
        mGlobal = Own(new cMeteringSourcesGlobal());
    }
    EXPECT_EQ(mStorage->GetNextFreeOffset(), before);
    // The object already answers with its defaults before it has a store.
    EXPECT_EQ(Status(), (Bytes{3, 5, 15, 2}));
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        mGlobal->TakeStore(*mStorage);
    }
    const qint64 taken = mStorage->GetNextFreeOffset();
    EXPECT_GT(taken, before);
    const UBYTE *region = mStorage->GetStartAddress() + before;
    // The begin mark is 16 bits, low byte first, at the very start of the region.
    EXPECT_EQ(region[0] | region[1] << 8, cMeteringSourcesGlobal::SENTINEL_BEGINNING);
    {
        cSyscallPollLocker lock;
        // A second call is traced and leaves the free offset where it was, so no further region is
        // claimed.
        mGlobal->TakeStore(*mStorage);
    }
    EXPECT_EQ(mStorage->GetNextFreeOffset(), taken);
    EXPECT_EQ(traces.Count("takes its store once"), 1);
}

// A region whose end mark is broken is not trusted: all three points start
// again at their defaults, and the next start keeps them.
TEST_F(MeteringSourcesGlobalTest, AStoreWithABrokenEndMarkStartsAgainAtItsDefaults)
{
    const qint64 before = mStorage->GetNextFreeOffset();
    Start();
    Send(mGlobal, P::GLOBAL_P_INPUT_SOURCE, {6});
    Send(mGlobal, P::GLOBAL_P_MIX_SOURCE, {14});
    Send(mGlobal, P::GLOBAL_P_AMM_SOURCE, {4});
    ASSERT_EQ(Status(), (Bytes{3, 6, 14, 4}));
    UBYTE *region = mStorage->GetStartAddress() + before;
    const qint64 length = mStorage->GetNextFreeOffset() - before;
    qint64 end = -1;
    // Searches backwards for the last place that holds the end mark. It starts two bytes before
    // the region's end because the mark is two bytes wide, and end stays -1 when nothing matches.
    for (qint64 at = length - 2; at > 0 && end < 0; --at)
        if ((region[at] | region[at + 1] << 8) == cMeteringSourcesGlobal::SENTINEL_END)
            end = at;
    ASSERT_GT(end, 0) << "no end mark in the region";
    region[end] = 0;

    Delete(mGlobal);
    mStorage = NewStorage();
    Start();
    EXPECT_EQ(Status(), (Bytes{3, 5, 15, 2}));
    // A second restart shows that the repair wrote a region the next load accepts, with the same
    // defaults.
    Delete(mGlobal);
    mStorage = NewStorage();
    Start();
    EXPECT_EQ(Status(), (Bytes{3, 5, 15, 2}));
}

TEST_F(MeteringSourcesGlobalTest, AStatusChangesAndTellsOnlyTheValuesThatDiffer)
{
    struct sCase
    {
        const char *mWhat;
        Bytes mStatus;
        Bytes mExpected;                              // the status read back
        std::vector<std::pair<UWORD, int>> mTold;     // what a follower hears
        UWORD mMethod = M_ALL_SET_CURRENT_STORE;
    };
    // Byte 0 is the version. Version 1 carries input and mix and turns input type 1 into 2;
    // version 2 keeps type 1 and its fourth byte is not used; version 3 sets all three. A status
    // too short for its version, or of version 4, leaves every point as it was.
    const sCase cases[] = {
        {"version 3 sets all three", {3, 6, 14, 1}, {3, 6, 14, 1}, {{INPUT, 6}, {MIX, 14}, {AMM, 1}}},
        {"only the mix differs", {3, 5, 10, 2}, {3, 5, 10, 2}, {{MIX, 10}}},
        {"version 1 input type 1 stores 2", {1, 1, 15}, {3, 2, 15, 2}, {{INPUT, 2}}},
        {"version 2 keeps type 1 and the mic mixer", {2, 1, 16, 9}, {3, 1, 16, 2}, {{INPUT, 1}, {MIX, 16}}},
        {"version 4 changes nothing", {4, 9, 9, 9}, {3, 5, 15, 2}, {}},
        {"version 3 without the mic-mixer byte", {3, 9, 9}, {3, 5, 15, 2}, {}},
        {"version 1 without the mix byte", {1, 9}, {3, 5, 15, 2}, {}},
        {"no bytes at all", {}, {3, 5, 15, 2}, {}},
        {"a scene's status sets the same way", {3, 6, 15, 4}, {3, 6, 15, 4}, {{INPUT, 6}, {AMM, 4}},
         M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        Start();
        // The case's index in the table makes a different follower name for each case.
        cProbe *follower = Follower(("Global Sources Follower " + std::to_string(&c - cases)).c_str());
        Send(mGlobal, c.mMethod, c.mStatus);
        EXPECT_EQ(Told(follower), c.mTold);
        EXPECT_EQ(Status(), c.mExpected);
        Delete(mGlobal);
        mStorage->Reset();
        mStorage = NewStorage();
    }
}

TEST_F(MeteringSourcesGlobalTest, ANewerStatusVersionIsTracedAndIgnored)
{
    Start();
    cTraceCollector traces;
    Send(mGlobal, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {4, 1, 1, 1});
    EXPECT_EQ(traces.Count("Metering sources global version mismatch"), 1);
    EXPECT_EQ(Status(), (Bytes{3, 5, 15, 2}));
}

TEST_F(MeteringSourcesGlobalTest, TheSameStatusTwiceTellsOnceButTheSameWriteTwicePassesOnTwice)
{
    Start();
    cProbe *follower = Follower("Global Sources Follower");
    Send(mGlobal, M_ALL_SET_CURRENT_STORE, {3, 4, 13, 3});
    Send(mGlobal, M_ALL_SET_CURRENT_STORE, {3, 4, 13, 3});
    // Three messages for two statuses: the first changes all three points, the second finds them
    // equal and tells nothing.
    EXPECT_EQ(Told(follower).size(), 3u);

    // A write is neither checked nor compared; the writer itself hears
    // nothing back.
    cProbe *writer = Listener("Global Sources Writer");
    Send(mGlobal, P::GLOBAL_P_INPUT_SOURCE, {4}, writer->GetHandle());
    Send(mGlobal, P::GLOBAL_P_INPUT_SOURCE, {4}, writer->GetHandle());
    Send(mGlobal, P::GLOBAL_P_MIX_SOURCE, {200}, writer->GetHandle());
    EXPECT_EQ(Told(follower), (std::vector<std::pair<UWORD, int>>{{INPUT, 4}, {INPUT, 4}, {MIX, 200}}));
    EXPECT_TRUE(writer->Received().empty());
    EXPECT_EQ(Status(), (Bytes{3, 4, 200, 3}));
}

TEST_F(MeteringSourcesGlobalTest, AnEmptyWriteIsIgnored)
{
    Start();
    cProbe *follower = Follower("Global Sources Follower");
    Send(mGlobal, P::GLOBAL_P_MIX_SOURCE, {});
    EXPECT_TRUE(Told(follower).empty());
    EXPECT_EQ(Status(), (Bytes{3, 5, 15, 2}));
}

TEST_F(MeteringSourcesGlobalTest, ANewFollowerHearsTheCurrentPointAtOnce)
{
    Start();
    Send(mGlobal, P::GLOBAL_P_AMM_SOURCE, {11});
    cProbe *follower = Listener("Late Follower");
    // With sync on, the link itself brings the current value: the 11 just written, and for the mix
    // the default 15, which nobody wrote.
    Link(P::GLOBAL_METERING_SOURCES_NAME, P::GLOBAL_P_AMM_SOURCE, "Late Follower", 0x1003, true);
    Link(P::GLOBAL_METERING_SOURCES_NAME, P::GLOBAL_P_MIX_SOURCE, "Late Follower", 0x1002, true);
    const auto amm = follower->ReceivedWithMethod(0x1003);
    const auto mix = follower->ReceivedWithMethod(0x1002);
    ASSERT_EQ(amm.size(), 1u);
    ASSERT_EQ(mix.size(), 1u);
    EXPECT_EQ(amm[0].mPayload, Bytes{11});
    EXPECT_EQ(mix[0].mPayload, Bytes{15});
}
} // namespace MeteringSourcesGlobalTestDetail

namespace MeteringSourcesGlobalTestDetail
{
// A screen's follower of the rack's points: it hears the input and mix
// points (not the mic mixer's) and tells its strips only of a change.
TEST_F(MeteringSourcesGlobalTest, ASlaveFollowsTheInputAndMixPointsAndTellsOnlyChanges)
{
    Start();
    tNetObjectPtr<cMeteringSourcesSlaveQObject> slave;
    {
        cSyscallPollLocker lock;
        slave = MakeNetObject<cMeteringSourcesSlaveQObject>("Input Metering Sources Slave");
    }
    EXPECT_EQ(slave->objectName(), QStringLiteral("Input Metering Sources Slave"));
    QSignalSpy changes(slave.get(), &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged);
    // Linked when made, without sync: the start types stand.
    Drain();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(slave->GetMeterType(cMeteringSourcesSlaveQObject::INPUT_STRIPS), 5);
    Send(mGlobal, P::GLOBAL_P_INPUT_SOURCE, {7});
    Send(mGlobal, P::GLOBAL_P_INPUT_SOURCE, {7});
    Send(mGlobal, P::GLOBAL_P_AMM_SOURCE, {9});
    Send(mGlobal, M_ALL_SET_CURRENT_STORE, {3, 7, 12, 9});
    EXPECT_EQ(slave->GetMeterType(cMeteringSourcesSlaveQObject::INPUT_STRIPS), 7);
    EXPECT_EQ(slave->GetMeterType(cMeteringSourcesSlaveQObject::MIX_STRIPS), 12);
    // Two changes out of four messages: input 7 once, its repeat not, the mic-mixer point not
    // followed, and from the status only mix 12, as input 7 was known.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).value<SLONG>(), 7);
    EXPECT_EQ(changes.at(1).at(0).value<SLONG>(), 12);
    EXPECT_EQ(changes.at(1).at(1).toInt(), int(cMeteringSourcesSlaveQObject::MIX_STRIPS));
    // Set by hand the same way.
    slave->SetMeteringSourceType(12, cMeteringSourcesSlaveQObject::MIX_STRIPS);
    slave->SetMeteringSourceType(13, cMeteringSourcesSlaveQObject::MIX_STRIPS);
    slave->SetMeteringSourceType(13, cMeteringSourcesSlaveQObject::NUMBER_OF_LOCATIONS);
    // Only 13 counts: 12 was already set, and NUMBER_OF_LOCATIONS lies one past the last valid
    // location and is ignored.
    EXPECT_EQ(changes.count(), 3);
    // Without its input link it hears the mix point only.
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(slave->LinkToMeteringSourcesGlobal(P::GLOBAL_P_INPUT_SOURCE,
                                                       MeteringSourcesSlaveProtocol::P_INPUT_METER_TYPE, 1));
    }
    Drain();
    Send(mGlobal, M_ALL_SET_CURRENT_STORE, {3, 3, 16, 9});
    // The status carried input 3, but the slave stays at 7 while its mix point moves to 16.
    EXPECT_EQ(slave->GetMeterType(cMeteringSourcesSlaveQObject::INPUT_STRIPS), 7);
    EXPECT_EQ(slave->GetMeterType(cMeteringSourcesSlaveQObject::MIX_STRIPS), 16);
    cSyscallPollLocker lock;
    // Locals die in reverse order, so at the end of the scope the lock would go before the slave.
    // Resetting it here destroys it while the lock is held.
    slave.reset();
}
} // namespace MeteringSourcesGlobalTestDetail
