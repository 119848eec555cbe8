// The UI channels as owners of the patch bay's points: what each strip
// claims, the lookups and reports of its routing, the stereo validation
// that keeps a pair's right half on its left half's sources, inserts onto
// FX and dynamics units, sockets as owners and the proxies that show them,
// and a reconfiguration that moves the claims.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "Support/CoreHarness.h"
#include "Support/LinkModeSwitch.h"
#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace
{
// 2 mono and 2 stereo groups, 2 mono and 2 stereo FX sends, 2 mono and 2
// stereo auxes, a stereo LR main, 1 mono and 1 stereo matrix, 1 PAFL bus.
sMixerConfigurationSettings RoutingTestMixer()
{
    return MakeMixerConfiguration(2, 2, 2, 2, 2, 2, 1, true, 1, 1, 1);
}

// Inputs 1/2 and 9/10 are stereo pairs.
sInputConfigurationSettings RoutingTestPairs()
{
    sInputConfigurationSettings input;
    // The flags go by pair, not by input: index n covers inputs 2n+1 and 2n+2, so index 0 is
    // inputs 1/2 and index 4 is inputs 9/10.
    input.mStereo[0] = 1;
    input.mStereo[4] = 1;
    return input;
}

// An FX unit's or dynamics unit's owner of its inputs and outputs.
class cRoutingTestUnit : public cAudioReceivePointParent, public cAudioSendPointParent, public cInsertUnitOwner
{
public:
    // Claims a run of inputs and outputs with the same numbers, from first up to but not including
    // first + count. With 0 and 8 it owns units 0 to 7. An insert patched onto these points then
    // has an owner whose calls the test can count.
    cRoutingTestUnit(eAudioPointParent kind, cAudioSendReceivePointManager *points, eAudioTargetType input,
                     eAudioSourceType output, UWORD first, UWORD count)
        : cAudioReceivePointParent(kind), cAudioSendPointParent(kind)
    {
        for (UWORD n = first; n < first + count; ++n)
        {
            ClaimChildTarget(input, n, points, false);
            ClaimChildSource(output, n, points, false);
        }
    }
    void ReceivePointUpdated() override {}
    void SendPointUpdated() override {}
    // Returns no tasks, so the unit adds no patching of its own and the feeds a test reads
    // afterwards come from the insert alone.
    QList<cAudioSendReceivePointManager::sASRPMTask> CreateUnassignInsertReturnTasks() override
    {
        ++mUnassignCalls;
        return {};
    }
    void ResetUnit() override { ++mResets; }
    int mUnassignCalls = 0;
    int mResets = 0;
};

class ChannelRouting : public testing::Test
{
protected:
    void SetUp() override
    {
        // The sockets and channels here make no switch drivers.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        {
            // The poll locker covers the making of both net objects and is released at the end of
            // this block, before the channels are built. TearDown takes it again to destroy them.
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>();
            mActive.reset(new cActiveInputChannelManager);
        }
        // Registered before the channels exist, so that code reaching the points through the
        // holder while they are built finds this manager.
        cUIManagerHolder::Instance()->SetAudioSendReceivePointManager(mPoints.get());
        mChannels.reset(
            new cChannelManager(RoutingTestMixer(), RoutingTestPairs(), nullptr, mPoints.get(), mActive.get()));
        // Runs what construction left in the event queue, so each test starts from settled claims
        // and its spies don't count reports of the setup.
        QCoreApplication::processEvents();
    }
    // Takes things down in reverse order of use: proxies before the sockets they show, sockets and
    // channels before the points they claim, the core last. The holder's pointers are cleared
    // before the objects behind them go, so nothing can reach a dead manager through it.
    void TearDown() override
    {
        cUIManagerHolder::Instance()->SetSocketProxyManager(nullptr);
        mProxies.reset();
        mSockets.reset();
        mChannels.reset();
        cUIManagerHolder::Instance()->SetAudioSendReceivePointManager(nullptr);
        {
            cSyscallPollLocker lock;
            mActive.reset();
            mPoints.reset();
        }
        mCore.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    // Called by the tests that need sockets. A test that wants to drive switches must install its
    // factory first, since drivers are made during this call and SetUp's factory yields none. The
    // proxies start without a link.
    void MakeSockets()
    {
        mSockets.reset(new cSocketManager);
        mProxies.reset(new cSocketProxyManager(mSockets.get(), ZORVANE_NOT_CONNECTED));
        cUIManagerHolder::Instance()->SetSocketProxyManager(mProxies.get());
    }
    // From now on every switch driver made is one a test can inform, found
    // by its name; the proxy manager's is the link's mode.
    void UseSwitches()
    {
        // The map keeps a plain pointer while the caller of the factory owns the driver, so an
        // entry is valid as long as that owner lives. A second driver of the same name replaces
        // the first entry. The lambda captures the fixture, which is why TearDown resets the
        // factory.
        cSocketSwitchDriver::SetFactory([this](const QString &name) -> std::unique_ptr<cSocketSwitchDriver> {
            auto driver = std::make_unique<cLinkModeSwitch>();
            mSwitches[name] = driver.get();
            return driver;
        });
    }
    // Gives null for a name no driver was made under, so a test asserts the result before using
    // it.
    cLinkModeSwitch *Switch(const char *name) const
    {
        const auto found = mSwitches.find(QString::fromLatin1(name));
        return found != mSwitches.end() ? found->second : nullptr;
    }
    // Zero-based: Input(3) is the strip a user knows as input 4.
    cChannel *Input(int number) const { return mChannels->GetAllInputChannels()[number]; }
    cChannel *Strip(eChannelStripType type, UBYTE number) const { return mChannels->GetChannel(type, number); }
    // Takes plain ints and casts them, so that tables of cases can hold point types and numbers
    // side by side. Source below does the same for the sending side.
    cAudioReceivePoint *Target(int type, int number) const
    {
        return mPoints->GetReceivePoint(eAudioTargetType(type), UWORD(number));
    }
    cAudioSendPoint *Source(int type, int number) const
    {
        return mPoints->GetSendPoint(eAudioSourceType(type), UWORD(number));
    }
    // What feeds a target. An unpatched target still has a send point and reads as
    // SOURCE_MUTED_CHANNEL 0, so tests compare against that pair instead of checking for null.
    sAudioSource FeedOf(int type, int number) const { return Target(type, number)->GetSendPoint()->GetSource(); }
    // Patches one target and then drains the event queue. Follow-up work that is queued, such as
    // the stereo validation of the other half, has run when this returns, and the next line of a
    // test may read the result.
    void Patch(int targetType, int targetNumber, int sourceType, int sourceNumber)
    {
        mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetType(targetType), UWORD(targetNumber),
                                                  eAudioSourceType(sourceType), UWORD(sourceNumber));
        QCoreApplication::processEvents();
    }

    // Declared first, so that even without TearDown's explicit resets the core would outlive the
    // members below it.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    tNetObjectPtr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mProxies;
    // Not owners: the drivers belong to the sockets and proxies that asked for them.
    std::map<QString, cLinkModeSwitch *> mSwitches;
};

// Compares type and number and leaves the source's remaining field out.
bool SameSource(const sAudioSource &source, int type, int number)
{
    return source.mSourceType == type && source.mSourceNumber == number;
}

TEST_F(ChannelRouting, EveryStripClaimsThePointsOfItsKindAndSide)
{
    struct sClaimCase
    {
        const char *mWhat;
        cChannel *mChannel;
        // Pairs of point type and point number, for receive points here and for send points in the
        // next field. The numbers are zero-based, so input 4 claims number 3 of each of its types.
        std::vector<std::pair<int, int>> mTargets;
        std::vector<std::pair<int, int>> mSources;
    };
    cChannel *stereoGroup = Strip(STEREO_GROUP_CHANNEL, 1);
    cChannel *stereoAux = Strip(STEREO_AUX_CHANNEL, 0);
    cChannel *stereoFX = Strip(STEREO_FX_SEND_CHANNEL, 1);
    cChannel *main = Strip(MAIN_CHANNEL, 0);
    cChannel *fxReturn = Strip(FX_RETURN_CHANNEL, 3);
    const QList<cChannel *> monitors = mChannels->GetMonitorChannels();
    // The table below calls GetPairedChannel on these pointers while it is built, before the loop
    // can check them, so a missing strip has to stop the test here.
    ASSERT_TRUE(stereoGroup && stereoAux && stereoFX && main && fxReturn);
    // The two sides count differently. Targets have one type per side, numbered by strip: stereo
    // group 2 has 24:1 on the left and 25:1 on the right. Sources share a type and interleave the
    // sides: 1 * 2 = 2 and 3. FX sends share one run, so the second stereo unit comes after two
    // mono ones at 2 + 1 = 3, and has no right source. FX return 4 right is 3 * 2 + 1 = 7.
    const std::vector<sClaimCase> cases = {
        {"input 4", Input(3), {{8, 3}, {38, 3}, {39, 3}, {40, 3}, {9, 3}, {10, 3}, {11, 3}}, {{7, 3}, {8, 3}, {9, 3}}},
        {"mono group 2", Strip(MONO_GROUP_CHANNEL, 1), {{23, 1}, {13, 1}}, {{12, 1}, {21, 1}}},
        {"stereo group 2 left", stereoGroup, {{24, 1}, {14, 1}}, {{13, 2}, {22, 2}}},
        {"stereo group 2 right", stereoGroup->GetPairedChannel(), {{25, 1}, {15, 1}}, {{13, 3}, {22, 3}}},
        {"stereo aux 1 right", stereoAux->GetPairedChannel(), {{28, 0}, {18, 0}}, {{15, 1}, {24, 1}}},
        {"stereo FX send 2 left, after the two mono units", stereoFX, {}, {{29, 3}}},
        {"stereo FX send 2 right", stereoFX->GetPairedChannel(), {}, {}},
        {"main right", main->GetPairedChannel(), {{29, 1}, {19, 1}}, {{16, 1}, {25, 1}}},
        {"FX return 4 right", fxReturn->GetPairedChannel(), {{12, 7}}, {}},
        {"wedge", monitors[0], {}, {{30, 0}}},
        {"in-ear right", monitors[2], {}, {{33, 1}}},
        {"DCA 1", Strip(DCA_CHANNEL, 0), {}, {}},
    };
    for (const sClaimCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        ASSERT_NE(c.mChannel, nullptr);
        // A strip counts as claimed even when its kind has no points, as the DCA and the right
        // half of the FX send show.
        EXPECT_TRUE(c.mChannel->IsClaimed());
        // The sizes are compared first, so that a claim beyond the expected ones fails too; the
        // loops below would not notice it.
        ASSERT_EQ(c.mChannel->GetClaimedReceivePoints().size(), int(c.mTargets.size()));
        ASSERT_EQ(c.mChannel->GetClaimedSendPoints().size(), int(c.mSources.size()));
        // A channel is both a receive and a send parent, and the two bases can lie at different
        // addresses. The cast picks the base that this point stores.
        for (const auto &target : c.mTargets)
            EXPECT_EQ(Target(target.first, target.second)->GetParent(),
                      static_cast<cAudioReceivePointParent *>(c.mChannel))
                << target.first << ":" << target.second;
        for (const auto &source : c.mSources)
            EXPECT_EQ(Source(source.first, source.second)->GetParent(),
                      static_cast<cAudioSendPointParent *>(c.mChannel))
                << source.first << ":" << source.second;
    }
    // Nothing ever owns the shared unassigned points.
    EXPECT_EQ(mPoints->GetUnassignedReceivePoint()->GetParent(), nullptr);
    EXPECT_EQ(mPoints->GetUnassignedSendPoint()->GetParent(), nullptr);
}

TEST_F(ChannelRouting, TheRightHalfOfAStereoInputFollowsItsLeftHalf)
{
    struct sFollowCase
    {
        const char *mWhat;
        int mType, mNumber;             // what feeds input 1
        int mRightType, mRightNumber;   // what then feeds input 2
    };
    // A source that is one of a left/right pair gives the right half its neighbour, so 4 leads to
    // 5 and 2 to 3. A source with a single signal, such as a mono group or the generator, feeds
    // both halves with the same number.
    const std::vector<sFollowCase> cases = {
        {"rack input 5", SOURCE_STAGEBOX_INPUT, 4, SOURCE_STAGEBOX_INPUT, 5},
        {"a stereo group's left", SOURCE_STEREO_GROUP, 2, SOURCE_STEREO_GROUP, 3},
        {"a mono group output", SOURCE_MONO_GROUP, 1, SOURCE_MONO_GROUP, 1},
        {"the signal generator", SOURCE_SIGNAL_GENERATOR, 0, SOURCE_SIGNAL_GENERATOR, 0},
        {"the monitor's signal generator", SOURCE_MONITOR, 9, SOURCE_MONITOR, 9},
        {"nothing", SOURCE_MUTED_CHANNEL, 0, SOURCE_MUTED_CHANNEL, 0},
    };
    // The cases run on the same pair without a reset in between, so each one must replace what the
    // last one left. The final case therefore shows the right half being taken off a real source.
    for (const sFollowCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        Patch(TARGET_INPUT_SOURCE_A, 0, c.mType, c.mNumber);
        EXPECT_TRUE(SameSource(FeedOf(TARGET_INPUT_SOURCE_A, 0), c.mType, c.mNumber));
        EXPECT_TRUE(SameSource(FeedOf(TARGET_INPUT_SOURCE_A, 1), c.mRightType, c.mRightNumber));
    }
    // Source C and the insert B return follow the same way; a mono input
    // (3) is left alone.
    Patch(TARGET_INPUT_SOURCE_C, 0, SOURCE_STAGEBOX_INPUT, 10);
    EXPECT_TRUE(SameSource(FeedOf(TARGET_INPUT_SOURCE_C, 1), SOURCE_STAGEBOX_INPUT, 11));
    Patch(TARGET_INPUT_INSERT_RETURN_2, 0, SOURCE_DYNAMICS_UNIT, 6);
    EXPECT_TRUE(SameSource(FeedOf(TARGET_INPUT_INSERT_RETURN_2, 1), SOURCE_DYNAMICS_UNIT, 7));
    // Target 2 is input 3, whose pair flag (index 1) is not set, so input 4 at target 3 stays
    // unpatched instead of receiving source 21.
    Patch(TARGET_INPUT_SOURCE_A, 2, SOURCE_STAGEBOX_INPUT, 20);
    EXPECT_TRUE(SameSource(FeedOf(TARGET_INPUT_SOURCE_A, 3), SOURCE_MUTED_CHANNEL, 0));
    // Patching the right half alone is put back to what the left implies.
    Patch(TARGET_INPUT_SOURCE_C, 1, SOURCE_STAGEBOX_INPUT, 40);
    EXPECT_TRUE(SameSource(FeedOf(TARGET_INPUT_SOURCE_C, 1), SOURCE_STAGEBOX_INPUT, 11));
}

TEST_F(ChannelRouting, AStereoAuxWithAnUnassignedLeftInputUnassignsItsRight)
{
    // Left and right are separate target types with the same aux number, so both halves are number
    // 1 here, while the source steps from 30 to 31.
    Patch(TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT, 1, SOURCE_STAGEBOX_INPUT, 30);
    EXPECT_TRUE(SameSource(FeedOf(TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT, 1), SOURCE_STAGEBOX_INPUT, 31));
    Patch(TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT, 1, SOURCE_MUTED_CHANNEL, 0);
    EXPECT_TRUE(SameSource(FeedOf(TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT, 1), SOURCE_MUTED_CHANNEL, 0));
    // An insert return of an unassigned left is unassigned on the right.
    Patch(TARGET_STEREO_AUX_INSERT_RETURN_LEFT, 1, SOURCE_FX_RETURN, 4);
    EXPECT_TRUE(SameSource(FeedOf(TARGET_STEREO_AUX_INSERT_RETURN_RIGHT, 1), SOURCE_FX_RETURN, 5));
    Patch(TARGET_STEREO_AUX_INSERT_RETURN_LEFT, 1, SOURCE_MUTED_CHANNEL, 0);
    EXPECT_TRUE(SameSource(FeedOf(TARGET_STEREO_AUX_INSERT_RETURN_RIGHT, 1), SOURCE_MUTED_CHANNEL, 0));
}

TEST_F(ChannelRouting, APatchOfAChannelsPointIsReportedThroughItsRoutingSignals)
{
    cChannel *input = Input(3);
    // The signal has more than one form, and the overload that carries the channel has to be
    // named. It is the one the proxies' followers rely on as well.
    QSignalSpy updated(input, QOverload<cChannel *>::of(&cChannel::ReceivePointUpdated));
    QSignalSpy assigned(input, &cChannel::HasInputAssignedChanged);
    std::vector<int> start;
    // Records which source each report names, in order, so that a report for the wrong source
    // shows up as a different list and not merely as a matching count.
    QObject::connect(input, &cChannel::InputChannelStartReceivePointUpdated,
                     [&start](eActiveInputSource source, cChannel *) { start.push_back(int(source)); });
    QSignalSpy active(input, &cChannel::ActiveInputChannelStartReceivePointUpdated);
    QSignalSpy insertReturn(input, &cChannel::InsertReturnReceivePointUpdated);
    QSignalSpy insertSend(input, &cChannel::InsertSendPointUpdated);

    Patch(TARGET_INPUT_SOURCE_A, 3, SOURCE_STAGEBOX_INPUT, 7);
    ASSERT_EQ(updated.count(), 1);
    ASSERT_EQ(assigned.count(), 1);
    EXPECT_TRUE(assigned.at(0).at(0).toBool());
    EXPECT_EQ(start, std::vector<int>{ACTIVE_INPUT_SOURCE_A});
    EXPECT_EQ(active.count(), 1) << "no source chosen counts as source A";
    EXPECT_TRUE(input->HasInputAssigned());
    EXPECT_EQ(input->GetInputSource(), Source(SOURCE_STAGEBOX_INPUT, 7));

    // Source B is not the active one; an insert return and send report as such.
    Patch(TARGET_INPUT_SOURCE_B, 3, SOURCE_STAGEBOX_INPUT, 8);
    EXPECT_EQ(start, (std::vector<int>{ACTIVE_INPUT_SOURCE_A, ACTIVE_INPUT_SOURCE_B}));
    EXPECT_EQ(active.count(), 1);
    EXPECT_EQ(insertReturn.count(), 0);
    Patch(TARGET_INPUT_INSERT_RETURN_1, 3, SOURCE_FX_RETURN, 0);
    EXPECT_EQ(insertReturn.count(), 1);
    // The patched target belongs to an FX unit, yet the report reaches the input: the insert send
    // is the input's own send point, and gaining a listener counts as its update.
    Patch(TARGET_FX_UNIT_INPUT, 0, SOURCE_INPUT_INSERT_SEND_1, 3);
    EXPECT_EQ(insertSend.count(), 1);
    // Unpatched again.
    mPoints->PerformTaskUnassignReceivePoint(TARGET_INPUT_SOURCE_A, 3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(input->HasInputAssigned());
    // Reads the last report, because the patches in between may have added reports of their own.
    EXPECT_FALSE(assigned.last().at(0).toBool());
}

TEST_F(ChannelRouting, BothHalvesOfAPairAnswerWithTheLeftHalfsActiveSource)
{
    // Patching the left half's source B to 2 also puts 3 on the right half's source B, which the
    // checks at the end rely on.
    Patch(TARGET_INPUT_SOURCE_B, 0, SOURCE_STAGEBOX_INPUT, 2);
    QSignalSpy changed(Input(0), &cChannel::ActiveInputChannelChanged);
    {
        // The mapper's report: input 1 plays from source B.
        cJTNetMessage report(128);
        report.SetLength(128);
        for (int i = 0; i < 128; ++i)
            report.SetDataBufferUBYTE(i == 0 ? 2 : 0, i);
        // Held for the handler's call and released with this block, before the wait below begins.
        cSyscallPollLocker lock;
        mActive->ActiveInputChannelSources(report);
    }
    // The new active source does not have to be in place when the handler returns, so events are
    // pumped until it is. The assertion stops the test if it does not arrive.
    ASSERT_TRUE(WaitFor([&] {
        QCoreApplication::processEvents();
        return mActive->GetActiveInputSource(0) == ACTIVE_INPUT_SOURCE_B;
    }));
    // The halves share the choice of source B but not the signal: each looks up its own source B
    // target, giving 2 on the left and 3 on the right.
    EXPECT_EQ(Input(0)->GetInputSource(), Source(SOURCE_STAGEBOX_INPUT, 2));
    EXPECT_EQ(Input(1)->GetInputSource(), Source(SOURCE_STAGEBOX_INPUT, 3)) << "its own source B";
    EXPECT_EQ(Input(1)->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_B);
    EXPECT_GE(changed.count(), 1);
    // A DCA has no active source.
    cTraceCollector traces;
    // The answer for a strip that is not an input is NONE plus one trace carrying the strip's type
    // and number. The collector is made just before the call so that it counts this trace alone.
    EXPECT_EQ(Strip(DCA_CHANNEL, 0)->GetActiveInputSource(), ACTIVE_INPUT_SOURCE_NONE);
    EXPECT_EQ(traces.Count("GetActiveInputSource() called on non input channel: 3:0"), 1);
}

TEST_F(ChannelRouting, AMonoInsertOntoAnFXUnitFeedsBothUnitInputs)
{
    // Owns inputs 0 and 1 and outputs 0 and 1, the two sides of one FX unit. It has to exist
    // before the insert is set, so that the points have an owner to be told.
    cRoutingTestUnit fx(AUDIO_POINT_PARENT_FX_UNIT, mPoints.get(), TARGET_FX_UNIT_INPUT, SOURCE_FX_RETURN, 0, 2);
    cChannel *input = Input(5);
    sChannelInsertTargetAndSourcePoints points;
    points.mSendTargetLeft = Target(TARGET_FX_UNIT_INPUT, 0);
    points.mSendTargetRight = Target(TARGET_FX_UNIT_INPUT, 1);
    points.mReturnSourceLeft = Source(SOURCE_FX_RETURN, 0);
    points.mReturnSourceRight = Source(SOURCE_FX_RETURN, 1);
    input->SetInserts(points, cChannel::INSERT_A);
    QCoreApplication::processEvents();
    // A mono strip has one insert send, number 5, and it goes to both unit inputs. Of the two
    // outputs the left one alone comes back, to the return of insert A; the return of insert B
    // stays unpatched.
    EXPECT_TRUE(SameSource(FeedOf(TARGET_FX_UNIT_INPUT, 0), SOURCE_INPUT_INSERT_SEND_1, 5));
    EXPECT_TRUE(SameSource(FeedOf(TARGET_FX_UNIT_INPUT, 1), SOURCE_INPUT_INSERT_SEND_1, 5));
    EXPECT_TRUE(SameSource(FeedOf(TARGET_INPUT_INSERT_RETURN_1, 5), SOURCE_FX_RETURN, 0));
    EXPECT_TRUE(SameSource(FeedOf(TARGET_INPUT_INSERT_RETURN_2, 5), SOURCE_MUTED_CHANNEL, 0));
    // Both unit inputs have the same owner, which is asked once for the insert and not once per
    // side.
    EXPECT_EQ(fx.mUnassignCalls, 1);
    EXPECT_EQ(fx.mResets, 0) << "only a dynamics unit is reset";
}

TEST_F(ChannelRouting, AStereoDynamicsInsertIsValidOnlyFromAnEvenUnit)
{
    cRoutingTestUnit kiv6(AUDIO_POINT_PARENT_DYNAMICS_UNIT, mPoints.get(), TARGET_DYNAMICS_UNIT_INPUT,
                          SOURCE_DYNAMICS_UNIT, 0, 8);
    cChannel *left = Strip(STEREO_GROUP_CHANNEL, 0);
    ASSERT_NE(left, nullptr);
    cChannel *right = left->GetPairedChannel();
    // Inserts the whole pair onto units k and k + 1. Setting it on the left half is enough: the
    // right half's send and return are patched by the same call.
    const auto insertThrough = [&](int k) {
        sChannelInsertTargetAndSourcePoints points;
        points.mSendTargetLeft = Target(TARGET_DYNAMICS_UNIT_INPUT, k);
        points.mSendTargetRight = Target(TARGET_DYNAMICS_UNIT_INPUT, k + 1);
        points.mReturnSourceLeft = Source(SOURCE_DYNAMICS_UNIT, k);
        points.mReturnSourceRight = Source(SOURCE_DYNAMICS_UNIT, k + 1);
        left->SetInserts(points, cChannel::INSERT_A);
        QCoreApplication::processEvents();
    };
    EXPECT_FALSE(left->HasValidDynamicsInsertA()) << "nothing patched";
    // Units 2 and 3 form an even/odd pair, so the insert is valid. The right send is number 1 of
    // the interleaved sends, while the right return is number 0 of its own per-side type.
    insertThrough(2);
    EXPECT_TRUE(SameSource(FeedOf(TARGET_DYNAMICS_UNIT_INPUT, 3), SOURCE_STEREO_GROUP_INSERT_SEND, 1));
    EXPECT_TRUE(SameSource(FeedOf(TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT, 0), SOURCE_DYNAMICS_UNIT, 3));
    // Either half gives the answer for the pair as a whole.
    EXPECT_TRUE(left->HasValidDynamicsInsertA());
    EXPECT_TRUE(right->HasValidDynamicsInsertA());
    EXPECT_FALSE(left->HasValidDynamicsInsertB()) << "a group has no insert B";
    // One reset for one insert, although it covers two of the units this owner holds.
    EXPECT_EQ(kiv6.mResets, 1);
    // Units 3 and 4 are neighbours but start on an odd number. The patch is made all the same; it
    // is the validity query that turns false, for both halves.
    insertThrough(3);
    EXPECT_FALSE(left->HasValidDynamicsInsertA());
    EXPECT_FALSE(right->HasValidDynamicsInsertA());
    // The earlier insert's unit inputs were freed when the send moved.
    EXPECT_TRUE(SameSource(FeedOf(TARGET_DYNAMICS_UNIT_INPUT, 2), SOURCE_MUTED_CHANNEL, 0));
}

TEST_F(ChannelRouting, AMixerChangeMovesTheClaimsToTheNewStrip)
{
    cChannel *mix = Strip(MONO_GROUP_CHANNEL, 1);
    ASSERT_NE(mix, nullptr);
    // Taken before the change, because the strip type and number will differ afterwards, while the
    // mix number still finds the same channel object.
    const int mixNumber = mix->GetMixNumber();
    // Leaves a patch on the old strip's input, so the claim is released from a point that is in
    // use.
    Patch(TARGET_MONO_GROUP_EXTERNAL_INPUT, 1, SOURCE_STAGEBOX_INPUT, 3);
    // No mono groups now: the same channel is another strip.
    const sMixerConfigurationSettings after = MakeMixerConfiguration(0, 2, 2, 2, 3, 2, 1, true, 1, 1, 1);
    mChannels->NewMixerConfiguration(after, RoutingTestPairs(), false);
    QCoreApplication::processEvents();
    cChannel *same = mChannels->GetAllMixOutputChannels()[mixNumber];
    EXPECT_EQ(same, mix);
    EXPECT_NE(mix->GetStripType(), MONO_GROUP_CHANNEL);
    EXPECT_EQ(Target(TARGET_MONO_GROUP_EXTERNAL_INPUT, 1)->GetParent(), nullptr) << "the old claim is released";
    EXPECT_TRUE(mix->IsClaimed());
    for (cAudioReceivePoint *point : mix->GetClaimedReceivePoints())
        EXPECT_EQ(point->GetParent(), static_cast<cAudioReceivePointParent *>(mix));
    // Without this the loop above would pass on a channel that had claimed nothing.
    EXPECT_FALSE(mix->GetClaimedReceivePoints().isEmpty());
}

// A new input configuration re-claims the inputs' points and patches
// nothing: inputs 3/4 becoming a pair keep both sources as the rack has them.
TEST_F(ChannelRouting, ANewInputConfigurationPatchesNoInput)
{
    Patch(TARGET_INPUT_SOURCE_A, 2, SOURCE_STAGEBOX_INPUT, 20);
    // 20 and 40 are not neighbours on purpose: validating the new pair would change the right half
    // to 21, and the last check would see it.
    Patch(TARGET_INPUT_SOURCE_A, 3, SOURCE_STAGEBOX_INPUT, 40);
    sInputConfigurationSettings paired = RoutingTestPairs();
    // Index 1 is the pair of inputs 3 and 4, which are targets 2 and 3 here.
    paired.mStereo[1] = 1;
    mChannels->NewInputConfiguration(paired);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Input(3)->IsClaimed());
    EXPECT_TRUE(SameSource(FeedOf(TARGET_INPUT_SOURCE_A, 2), SOURCE_STAGEBOX_INPUT, 20));
    EXPECT_TRUE(SameSource(FeedOf(TARGET_INPUT_SOURCE_A, 3), SOURCE_STAGEBOX_INPUT, 40));
}

// A new mixer configuration validates each mix once every mix holds its
// points again: a stereo aux's right half that the rack fed apart from its
// left follows the left.
TEST_F(ChannelRouting, ANewMixerConfigurationValidatesEachMixOnceAllHoldTheirPoints)
{
    Patch(TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT, 1, SOURCE_STAGEBOX_INPUT, 30);
    // Writes the feed as a report from the rack and not as a patch task, so the right half is not
    // put back at once. The assertion after it makes sure the halves really disagree before the
    // reconfiguration.
    mPoints->Update(sAudioTarget{TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT, 1}, sAudioSource{SOURCE_STAGEBOX_INPUT, 50, 0});
    QCoreApplication::processEvents();
    ASSERT_TRUE(SameSource(FeedOf(TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT, 1), SOURCE_STAGEBOX_INPUT, 50));
    // The configuration is the same as before. Setting it again still makes the mixes take their
    // points anew and validate, which brings the right half from 50 to 31, the neighbour of the
    // left half's 30.
    mChannels->NewMixerConfiguration(RoutingTestMixer(), RoutingTestPairs(), false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(SameSource(FeedOf(TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT, 1), SOURCE_STAGEBOX_INPUT, 31));
}

TEST_F(ChannelRouting, ARackSocketOwnsItsPointAndGivesAnInputItsPreamp)
{
    MakeSockets();
    cSocket *input1 = mSockets->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL).at(0);
    cSocket *output1 = mSockets->GetOutputSockets(cSocket::LOC_VODAZUV_LOCAL).at(0);
    cSocket *surface = mSockets->GetInputSockets(cSocket::LOC_SURFACE_LOCAL).at(0);
    // The rack's input socket is the parent of a source and its output socket the parent of a
    // target, since signal enters the mixer at the one and leaves it at the other. Each cast picks
    // the matching base.
    EXPECT_EQ(Source(SOURCE_STAGEBOX_INPUT, 0)->GetParent(), static_cast<cAudioSendPointParent *>(input1));
    EXPECT_EQ(Target(TARGET_LOCAL_OUTPUT, 0)->GetParent(), static_cast<cAudioReceivePointParent *>(output1));
    EXPECT_EQ(Source(SOURCE_STAGEBOX_INPUT, 0)->GetParentType(), AUDIO_POINT_PARENT_SOCKET);
    EXPECT_FALSE(input1->Assigned());
    EXPECT_EQ(surface->GetSendPoint(), nullptr) << "the surface side has no point";

    cChannel *channel = Input(3);
    // Both spies are set before the patch: one follows the socket, the other the channel that
    // gains the preamp through it.
    QSignalSpy assigned(input1, &cSocket::AssignedChanged);
    QSignalSpy preamp(channel, &cChannel::HasPreampChanged);
    Patch(TARGET_INPUT_SOURCE_A, 3, SOURCE_STAGEBOX_INPUT, 0);
    EXPECT_TRUE(input1->Assigned());
    ASSERT_GE(assigned.count(), 1);
    EXPECT_TRUE(assigned.last().at(0).toBool());
    EXPECT_EQ(input1->GetChannel(), channel);
    EXPECT_EQ(input1->GetAudioPointParentType(), AUDIO_POINT_PARENT_CHANNEL);
    // An input socket lists the targets it feeds and ends each with a line break. An output has a
    // single source, so its description further down has none.
    EXPECT_EQ(input1->GetAssignmentsDescription(), Target(TARGET_INPUT_SOURCE_A, 3)->GetDescription() + "\n");
    EXPECT_FALSE(input1->GetAssignedInvalid());
    ASSERT_NE(channel->GetPreampSocket(), nullptr);
    // The channel holds a proxy for its preamp, so the rack socket behind it is compared.
    EXPECT_EQ(channel->GetPreampSocket()->GetRealSocket(), input1);
    EXPECT_TRUE(channel->HasPreamp());
    EXPECT_EQ(preamp.count(), 1);

    // An output fed by the input's direct output; a tie line between sockets.
    Patch(TARGET_LOCAL_OUTPUT, 0, SOURCE_INPUT_DIRECT_OUT, 3);
    EXPECT_TRUE(output1->Assigned());
    EXPECT_EQ(output1->GetChannel(), channel);
    EXPECT_EQ(output1->GetAssignmentsDescription(), Source(SOURCE_INPUT_DIRECT_OUT, 3)->GetDescription());
    EXPECT_FALSE(output1->TieLineAssigned());
    // The new source replaces the direct output. Input 1 now feeds a channel and an output socket
    // at once, and both ends report the tie.
    Patch(TARGET_LOCAL_OUTPUT, 0, SOURCE_STAGEBOX_INPUT, 0);
    EXPECT_TRUE(output1->TieLineAssigned());
    EXPECT_TRUE(input1->TieLineAssigned());

    // The channel's feed moves to a source without a preamp.
    Patch(TARGET_INPUT_SOURCE_A, 3, SOURCE_MONO_GROUP, 0);
    // A mono group is no socket, so the preamp goes away and is reported a second time. The tie
    // line to output 1 doesn't count as a preamp of the channel.
    EXPECT_FALSE(channel->HasPreamp());
    EXPECT_EQ(preamp.count(), 2);
}

TEST_F(ChannelRouting, ATieLineNamesTheSocketAtItsOtherEnd)
{
    MakeSockets();
    cSocket *input1 = mSockets->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL).at(0);
    cSocket *input2 = mSockets->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL).at(1);
    cSocket *output1 = mSockets->GetOutputSockets(cSocket::LOC_VODAZUV_LOCAL).at(0);
    cSocket *output2 = mSockets->GetOutputSockets(cSocket::LOC_VODAZUV_LOCAL).at(1);
    cSocket *surface = mSockets->GetOutputSockets(cSocket::LOC_SURFACE_LOCAL).at(0);
    EXPECT_EQ(input1->GetTieLineSocket(), nullptr) << "nothing patched";
    EXPECT_EQ(output1->GetTieLineSocket(), nullptr);

    // The input also feeds a channel: the tie line is still found past it.
    Patch(TARGET_INPUT_SOURCE_A, 3, SOURCE_STAGEBOX_INPUT, 0);
    Patch(TARGET_LOCAL_OUTPUT, 0, SOURCE_STAGEBOX_INPUT, 0);
    EXPECT_EQ(input1->GetTieLineSocket(), output1);
    EXPECT_EQ(output1->GetTieLineSocket(), input1);
    EXPECT_EQ(input2->GetTieLineSocket(), nullptr);
    // A second tie of the same input: the first output stays its answer.
    Patch(TARGET_LOCAL_OUTPUT, 1, SOURCE_STAGEBOX_INPUT, 0);
    EXPECT_EQ(input1->GetTieLineSocket(), output1);
    EXPECT_EQ(output2->GetTieLineSocket(), input1);

    // Fed by a channel or by nothing, an output has no tie line.
    Patch(TARGET_LOCAL_OUTPUT, 0, SOURCE_INPUT_DIRECT_OUT, 3);
    // With output 1 gone the input answers with output 2, the tie that remains. The answer follows
    // the current patch and is not kept from the first one found.
    EXPECT_EQ(output1->GetTieLineSocket(), nullptr);
    EXPECT_EQ(input1->GetTieLineSocket(), output2);
    Patch(TARGET_LOCAL_OUTPUT, 1, SOURCE_MUTED_CHANNEL, 0);
    EXPECT_EQ(output2->GetTieLineSocket(), nullptr);
    EXPECT_EQ(input1->GetTieLineSocket(), nullptr);
    EXPECT_EQ(surface->GetTieLineSocket(), nullptr) << "the surface side has no point";
}

// A proxy describes its connector by the patch point of the rack socket it
// shows: the socket's own for a rack connector, the link channel's for a
// surface connector; the side a socket has no point on reads the manager's
// unassigned point. Without a link the connector's own name stands.
TEST_F(ChannelRouting, AProxyIsDescribedByThePointOfTheRackSocketItShows)
{
    MakeSockets();
    // Main link input 2 is the rack's end of surface input 2, the connector in the first case.
    const cSocket *link2 = mSockets->GetInputSockets(cSocket::LOC_VODAZUV_ZORVANE_MAIN).at(2);
    const cSocket *output1 = mSockets->GetOutputSockets(cSocket::LOC_VODAZUV_LOCAL).at(0);
    const QString unassignedSend = mPoints->GetUnassignedSendPoint()->GetDescription();
    const QString unassignedReceive = mPoints->GetUnassignedReceivePoint()->GetDescription();
    struct sDescriptionCase
    {
        const char *mWhat;
        cSocketProxy::ProxySocketKey mKey;
        eZorvaneConnection mMode;
        // A null text here or in mReceive means that the connector's own name is expected. The
        // last case uses this because no rack socket stands behind its connector.
        QString mSend;
        QString mReceive;
    };
    const sDescriptionCase cases[] = {
        {"surface input over the main link", {cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 2}, ZORVANE_VODAZUV_MAIN,
         link2->GetSendPoint()->GetDescription(), unassignedReceive},
        {"rack output", {cSocket::Output, cSocket::LOC_VODAZUV_LOCAL, 0}, ZORVANE_VODAZUV_MAIN, unassignedSend,
         output1->GetReceivePoint()->GetDescription()},
        {"rack output under a card mode", {cSocket::Output, cSocket::LOC_VODAZUV_LOCAL, 0}, ZORVANE_VODAZUV_IO_PORT_B,
         unassignedSend, output1->GetReceivePoint()->GetDescription()},
        {"rack output without a link", {cSocket::Output, cSocket::LOC_VODAZUV_LOCAL, 0}, ZORVANE_NOT_CONNECTED,
         output1->GetName(), output1->GetName()},
        {"surface I/O port a card does not carry", {cSocket::Input, cSocket::LOC_SURFACE_IO_PORT_A, 0},
         ZORVANE_VODAZUV_IO_PORT_A, QString(), QString()},
    };
    for (const sDescriptionCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Built directly with the mode of the case, so each row is independent of the proxy
        // manager and of the mode of the row before.
        const cSocketProxy proxy(c.mKey, mSockets.get(), c.mMode);
        const QString name = proxy.GetName();
        EXPECT_EQ(proxy.GetSendPointDescription(), c.mSend.isNull() ? name : c.mSend);
        EXPECT_EQ(proxy.GetReceivePointDescription(), c.mReceive.isNull() ? name : c.mReceive);
    }
    // If the link point's text equalled the surface connector's name, the first case could not
    // tell which of the two the proxy had used.
    EXPECT_NE(link2->GetSendPoint()->GetDescription(),
              mSockets->GetInputSockets(cSocket::LOC_SURFACE_LOCAL).at(2)->GetName());
}

// A change of the link's mode re-reads the texts of the points it shows and
// makes the channel fed through the socket say again whether its input is
// assigned.
TEST_F(ChannelRouting, ANewLinkModeRefreshesThePointsAndTheChannelsOfTheSocketsShown)
{
    cLinkModeSwitch *mode = nullptr;
    // Has to come before MakeSockets: the pointer is filled when the proxy manager asks for its
    // switch driver, and the assertion below checks that it did.
    UseLinkModeSwitch(mode);
    MakeSockets();
    ASSERT_NE(mode, nullptr);
    // Tells the points that the proxies exist, so that their texts can go by the connector that
    // shows a socket.
    mPoints->SocketProxyManagerReady(mProxies.get());
    QCoreApplication::processEvents();
    cSocket *link2 = mSockets->GetInputSockets(cSocket::LOC_VODAZUV_ZORVANE_MAIN).at(2);
    // The source type and number are read from the socket, so the test doesn't depend on where the
    // link's inputs begin among the sources.
    Patch(TARGET_INPUT_SOURCE_A, 3, link2->GetSourceKind(), link2->GetAudioNumber());
    ASSERT_EQ(link2->GetChannel(), Input(3));
    const cAudioSendPoint *point = link2->GetSendPoint();
    const QString before = point->GetDescription();
    // The spies are set after the patch, so the counts below belong to the mode changes alone.
    QSignalSpy assigned(Input(3), &cChannel::HasInputAssignedChanged);
    QSignalSpy virtualAssigned(Input(3), &cChannel::HasVirtualInputAssignedChanged);

    mode->Inform(ZORVANE_VODAZUV_MAIN);
    QCoreApplication::processEvents();
    // The kept text must equal one made afresh, which shows it was read again after the change;
    // the next check shows that the result really differs from the old text.
    EXPECT_EQ(point->GetDescription(), point->CreateDescription());
    EXPECT_NE(point->GetDescription(), before) << "the link channel now reads as the surface connector";
    ASSERT_EQ(assigned.count(), 1) << "the surface connector's proxy took the socket";
    EXPECT_TRUE(assigned.at(0).at(0).toBool());
    EXPECT_EQ(virtualAssigned.count(), 1);

    // Without the link the surface connector lets the socket go. The channel reports once more,
    // and the point's text returns to what it was before the change.
    mode->Inform(ZORVANE_NOT_CONNECTED);
    QCoreApplication::processEvents();
    EXPECT_EQ(assigned.count(), 2) << "and let it go";
    EXPECT_EQ(point->GetDescription(), before);
}

// A switch value set elsewhere reaches the proxies that show the socket.
TEST_F(ChannelRouting, ASwitchSetElsewhereReachesTheProxiesOfItsSocket)
{
    // Installed before the sockets, so that every driver made from here on lands in mSwitches
    // under its name.
    UseSwitches();
    MakeSockets();
    cSocketProxy *output1 = mProxies->GetProxy({cSocket::Output, cSocket::LOC_VODAZUV_LOCAL, 0});
    cSocketProxy *input1 = mProxies->GetProxy({cSocket::Input, cSocket::LOC_VODAZUV_LOCAL, 0});
    cSocketProxy *vj3 = mProxies->GetProxy({cSocket::Output, cSocket::LOC_VODAZUV_VJ, 3});
    ASSERT_TRUE(output1 && input1 && vj3);
    struct sSwitchCase
    {
        const char *mDriver;
        cSocketProxy *mProxy;
        // Pointers to the proxy's signal and getter let one loop cover three switches. Each row
        // pairs a driver's name with the proxy that must react to it.
        void (cSocketProxy::*mSignal)(bool);
        bool (cSocketProxy::*mValue)() const;
    };
    const sSwitchCase cases[] = {
        {"Socket Polarity Inverted 5 0", output1, &cSocketProxy::PolarityChanged, &cSocketProxy::Polarity},
        {"Socket Phantom Power 5 0", input1, &cSocketProxy::PhantomPowerChanged, &cSocketProxy::PhantomPower},
        {"SocketVJ Stereo Link 3", vj3, &cSocketProxy::VJStereoLinkChanged, &cSocketProxy::VJStereoLink},
    };
    for (const sSwitchCase &c : cases)
    {
        SCOPED_TRACE(c.mDriver);
        cLinkModeSwitch *driver = Switch(c.mDriver);
        ASSERT_NE(driver, nullptr);
        QSignalSpy changed(c.mProxy, c.mSignal);
        // Stands for a value that arrives from outside: it is given to the driver and not set
        // through the proxy.
        driver->Inform(1);
        QCoreApplication::processEvents();
        // One report per change, carrying the new value; the getter is then read to show that the
        // proxy's state agrees with what it emitted.
        ASSERT_EQ(changed.count(), 1);
        EXPECT_TRUE(changed.at(0).at(0).toBool());
        EXPECT_TRUE((c.mProxy->*c.mValue)());
    }
}
} // namespace
