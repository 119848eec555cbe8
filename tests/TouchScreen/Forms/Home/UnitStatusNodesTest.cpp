// The rack's and the surface's status nodes on a running core, linked to
// stand-ins of their units' status sources under the real names: reports
// become status changes on the GUI thread, compact racks report one side,
// going online resets the links, and reports still queued for a node that
// goes are dropped.
#include "TouchScreen/Forms/Home/SurfaceSystemNode.h"
#include "TouchScreen/Forms/Home/SystemTree.h"
#include "TouchScreen/Forms/Home/VodAzuvSystemNode.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "Support/CoreHarness.h"
#include "Support/QuietRackDiscovery.h"
#include "Support/RemoteConnectionStandIn.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

namespace UnitStatusNodesTestDetail
{
namespace H = HomeScreenStatusProtocol;
using S = cStatus;

// A unit's status source: sends a one-byte report on one of its parameters.
class cSource : public cListener
{
public:
    explicit cSource(const char *name) : cListener(name, 4) {}
    // A node linked to this source hears the value as a report; in these tests 1 means up or
    // locked and 0 means down.
    void Report(UWORD parameter, UBYTE value) { ChangeByte(parameter, value); }
};

// The rack the editor is connected to, with the jumper settings it answered.
class cConnectedRackStandIn : public cQuietRackDiscovery
{
public:
    cConnectedRackStandIn() : cQuietRackDiscovery("Home Screen Connected Rack")
    {
        // A rack of this version goes on to ask for its hardware idents.
        mVersion = sUnitVersion::FromText("V1.9A");
    }
    // The answer to the jumper settings request, as the rack sends it.
    void AnswerJumpers(const std::array<UBYTE, NUMBER_OF_JUMPERS> &jumpers)
    {
        // One byte per jumper, placed at the jumper's own index.
        cJTNetMessage answer(NUMBER_OF_JUMPERS);
        for (int jumper = 0; jumper < NUMBER_OF_JUMPERS; ++jumper)
            answer.SetDataBufferUBYTE(jumpers[size_t(jumper)], jumper);
        // The answer is handed straight to the object instead of being sent over the core, so
        // GetJumperValue can be asked as soon as this returns.
        PerformAction(15, answer);
    }
};

// Keeps the order of the node's list, so comparisons with it check the order as well as the
// content.
QStringList NodeMessages(const cSystemNode &node)
{
    QStringList texts;
    for (const cStatus *message : node.GetMessages()->toList())
        texts << message->GetName();
    return texts;
}

// These are the names of the lines the node currently shows, which change as it goes offline and
// online.
QStringList NodeLines(const cSystemNode &node)
{
    QStringList texts;
    for (const cStatus *status : node.GetStatuses()->toList())
        texts << status->GetName();
    return texts;
}

class UnitStatusNodesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The sources take their names before a test makes its node, so the node finds them when
        // Settle lets the links be made.
        cSyscallPollLocker lock;
        mZorvane = std::make_unique<cSource>(RackObjectNames::ZORVANE_STATUS);
        mPower = std::make_unique<cSource>(RackObjectNames::PSU_STATUS);
        mClock = std::make_unique<cSource>(ClockSourceProtocol::RACK_PLL_LOCKED_NAME);
    }
    void TearDown() override
    {
        {
            // The node goes before the sources it is linked to. It is reset here even if the test
            // already did so, which is harmless on an empty pointer.
            cSyscallPollLocker lock;
            mNode.reset();
        }
        cSyscallPollLocker lock;
        mZorvane.reset();
        mPower.reset();
        mClock.reset();
    }
    void MakeRack(int unitType)
    {
        // Making the node only starts its links; a test must call Settle before a report can reach
        // it.
        cSyscallPollLocker lock;
        mNode = std::make_unique<cVodAzuvSystemNode>(unitType, nullptr);
    }
    // Links made, reports delivered and the queued status changes run.
    static bool Settle()
    {
        // The order matters: first the links, then the reports that travel over them, then the GUI
        // events those reports queued. A report made before the links are finished could not be
        // relied on to arrive.
        const bool settled = cCoreRunner::WaitFor(
            []
            {
                // The condition itself drives the core, so each poll moves the link building on a
                // step.
                cCoreRunner::Tick();
                return !gSystemBuilder->IsBusy();
            });
        cCoreRunner::Settle();
        QCoreApplication::processEvents();
        // Tells only whether the links were finished in time, not whether a report changed
        // anything.
        return settled;
    }

    // Members are destroyed in reverse order, so the core outlives the sources and the node.
    cCoreRunner mCore;
    std::unique_ptr<cSource> mZorvane, mPower, mClock;
    std::unique_ptr<cVodAzuvSystemNode> mNode;
};
} // namespace UnitStatusNodesTestDetail

using namespace UnitStatusNodesTestDetail;

TEST_F(UnitStatusNodesTest, TheRacksReportsBecomeItsStatusesAndItsMessagesCarryItsName)
{
    MakeRack(1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mNode->cSystemNode::GetName(), QStringLiteral("VodAzuv"));
    // The list holds these lines before any source has reported; later checks depend on this
    // starting order.
    EXPECT_EQ(NodeLines(*mNode), (QStringList{"Zorvane", "Power", "Audio Sync Lock"}));
    EXPECT_EQ(mNode->GetAudioSyncStatus()->GetDesiredScreenState(), SCREEN_STATE_RACK_AUDIO_SYNC);
    EXPECT_EQ(mNode->GetLinkStatus()->GetDesiredScreenState(), SCREEN_STATE_NOTHING);

    // The clock locks: sync OK without a message.
    mClock->Report(H::SOURCE_FIRST, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mNode->GetAudioSyncStatus()->GetStatusA(), S::DEVICE_OK);
    EXPECT_TRUE(NodeMessages(*mNode).isEmpty());

    cTraceCollector traces;
    // Side A comes up and then drops. Both reports are delivered in one Settle, and the later one
    // decides the status.
    mZorvane->Report(H::SOURCE_FIRST, 1);
    mZorvane->Report(H::SOURCE_FIRST, 0);
    // The second source stands for side B, so this leaves power side A without a report.
    mPower->Report(H::SOURCE_SECOND, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mNode->GetLinkStatus()->GetStatusA(), S::DEVICE_ERROR);
    EXPECT_EQ(mNode->GetPowerStatus()->GetStatusB(), S::DEVICE_OK);
    EXPECT_EQ(NodeMessages(*mNode), QStringList{"Zorvane A down"});
    EXPECT_EQ(traces.Count(QStringLiteral("VodAzuv: Zorvane A down")), 1);
    // One failed link side outweighs the good sync and the good power side.
    EXPECT_EQ(mNode->combinedStatus(), S::DEVICE_ERROR);

    // Offline the link and power lines go; online they return with the
    // link sides unknown and the messages gone.
    mNode->SetEditorOffline(true);
    EXPECT_EQ(NodeLines(*mNode), QStringList{"Audio Sync Lock"});
    mNode->SetEditorOffline(false);
    // The two lines are added again at the end, so they now follow the sync line that never left.
    // Code that relies on a fixed index in this list would break here.
    EXPECT_EQ(NodeLines(*mNode), (QStringList{"Audio Sync Lock", "Zorvane", "Power"}));
    // Side A was in error before going offline; the old value must not be taken for the state of
    // the new connection.
    EXPECT_EQ(mNode->GetLinkStatus()->GetStatusA(), S::DEVICE_UNKNOWN_REDUNDANT);
    EXPECT_TRUE(NodeMessages(*mNode).isEmpty());
}

// Online the jumper warnings are those of the connected rack.
TEST_F(UnitStatusNodesTest, GoingOnlineListsTheJumpersOfTheConnectedRack)
{
    MakeRack(1);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(NodeLines(*mNode), (QStringList{"Zorvane", "Power", "Audio Sync Lock"}));
    tNetObjectPtr<cConnectedRackStandIn> rack;
    {
        cSyscallPollLocker lock;
        rack = MakeNetObject<cConnectedRackStandIn>();
        // Only index 1 is set. The line names jumpers from one, so it reads \"User Jumper2 Set\".
        rack->AnswerJumpers({0, 1, 0, 0});
    }
    ASSERT_TRUE(rack->GetJumperValue(1));
    cUIManagerHolder::sRemoteConnection remote;
    const cDiscoveryObjectBase *connected = rack.get();
    // The callback holds a plain pointer and does not keep the rack alive.
    remote.mRack = [connected] { return connected; };
    cUIManagerHolder::SetRemoteConnection(remote);
    // The node is already online, and the jumpers are read on the way from offline to online, so
    // it has to go offline first.
    mNode->SetEditorOffline(true);
    mNode->SetEditorOffline(false);
    // The holder is shared by the whole program. Emptying it before the rack goes leaves no
    // callback with a pointer to a destroyed object.
    cUIManagerHolder::SetRemoteConnection({});
    EXPECT_EQ(NodeLines(*mNode), (QStringList{"Audio Sync Lock", "Zorvane", "Power", "User Jumper2 Set"}));
    EXPECT_EQ(mNode->GetStatuses()->toList().last()->GetStatus(), S::DEVICE_WARNING);
    // The rack is a net object like the sources and goes under the lock too, while the core still
    // runs.
    cSyscallPollLocker lock;
    rack.reset();
}

TEST_F(UnitStatusNodesTest, ACompactRackReportsOneLinkAndOneSupply)
{
    MakeRack(5);
    ASSERT_TRUE(Settle());
    // Both sources of both kinds report up, so an unknown side B can only mean that the node does
    // not use it.
    mZorvane->Report(H::SOURCE_SECOND, 1);
    mPower->Report(H::SOURCE_FIRST, 1);
    mPower->Report(H::SOURCE_SECOND, 1);
    mZorvane->Report(H::SOURCE_FIRST, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mNode->GetLinkStatus()->GetStatusA(), S::DEVICE_OK) << "its one link reports as side A";
    EXPECT_EQ(mNode->GetLinkStatus()->GetStatusB(), S::DEVICE_UNKNOWN_REDUNDANT);
    EXPECT_EQ(mNode->GetPowerStatus()->GetStatusA(), S::DEVICE_OK);
    EXPECT_EQ(mNode->GetPowerStatus()->GetStatusB(), S::DEVICE_UNKNOWN_REDUNDANT);
}

TEST_F(UnitStatusNodesTest, AnEmptyReportIsRefusedAndReportsQueuedForANodeThatGoesAreDropped)
{
    MakeRack(1);
    ASSERT_TRUE(Settle());
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mNode->GetHandle(), {{"empty power", H::M_POWER_1, {}}, {"empty sync", H::M_AUDIO_SYNC, {}}}));
    // An empty report carries no value, so the side stays unknown instead of being read as down.
    EXPECT_EQ(mNode->GetPowerStatus()->GetStatusA(), S::DEVICE_UNKNOWN_REDUNDANT);

    // Reports delivered, their status changes still queued, then the node
    // goes: nothing runs on what is gone.
    mClock->Report(H::SOURCE_FIRST, 1);
    mZorvane->Report(H::SOURCE_FIRST, 1);
    // This is the core's Settle and not the fixture's: the fixture's would also process the GUI
    // events, and nothing would be left in the queue when the node goes.
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        mNode.reset();
    }
    // Any change still queued for the node would run here, on freed memory. Getting past this call
    // is the whole check.
    QCoreApplication::processEvents();
    SUCCEED();
}

TEST_F(UnitStatusNodesTest, AChangeOfTheRemoteConnectionClearsTheUnitsMessages)
{
    MakeRack(1);
    ASSERT_TRUE(Settle());
    // Up and then down leaves a message and an error, so the test can tell clearing the one from
    // clearing the other.
    mZorvane->Report(H::SOURCE_FIRST, 1);
    mZorvane->Report(H::SOURCE_FIRST, 0);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(NodeMessages(*mNode), QStringList{"Zorvane A down"});
    cRemoteConnectionStandIn remote;
    sSystemTree tree;
    // Only the rack is entered; the tree refers to the fixture's node without owning it.
    tree.mRack = mNode.get();
    // Without a connection there is nothing to listen to, and the call says so by returning false.
    EXPECT_FALSE(ClearUnitMessagesOnRemoteChanges(tree, nullptr));
    ASSERT_TRUE(ClearUnitMessagesOnRemoteChanges(tree, &remote));
    // A mere report of the state must leave the message; clearing on it as well would wipe
    // messages that are still current.
    remote.Tell(cRemoteConnectionStandIn::CONNECTION_STATE);
    EXPECT_EQ(NodeMessages(*mNode), QStringList{"Zorvane A down"}) << "only a change that begins clears them";
    remote.Tell(cRemoteConnectionStandIn::STATE_CHANGING);
    EXPECT_TRUE(NodeMessages(*mNode).isEmpty());
    EXPECT_EQ(mNode->GetLinkStatus()->GetStatusA(), S::DEVICE_ERROR) << "the statuses stay as they are";
}

TEST_F(UnitStatusNodesTest, OnlyAFullSizeSurfaceReportsItsSecondLinkAndSupply)
{
    // Side A must be OK for every unit type, so a case lists only what side B should show.
    struct sCase
    {
        int mUnitType;
        cStatus::eDeviceStatus mSideB;
    };
    // V4200 full size; L1800 and L3800 compact.
    const sCase cases[] = {{9, S::DEVICE_OK}, {12, S::DEVICE_UNKNOWN_REDUNDANT}, {14, S::DEVICE_UNKNOWN_REDUNDANT}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mUnitType);
        std::unique_ptr<cSource> zorvane, power;
        std::unique_ptr<cSurfaceSystemNode> surface;
        {
            // Each round makes its own sources and surface under the same names, beside the
            // fixture's rack sources, which have other names.
            cSyscallPollLocker lock;
            zorvane = std::make_unique<cSource>(OptionCardProtocol::SURFACE_ZORVANE_STATUS_NAME);
            power = std::make_unique<cSource>(SurfaceObjectNames::PSU_STATUS);
            surface = std::make_unique<cSurfaceSystemNode>(c.mUnitType, nullptr);
        }
        ASSERT_TRUE(Settle());
        // All four reports are sent for every type, so a difference on side B comes from the node
        // and not from the source.
        for (UWORD source : {H::SOURCE_FIRST, H::SOURCE_SECOND})
        {
            zorvane->Report(source, 1);
            power->Report(source, 1);
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(surface->GetLinkStatus()->GetStatusA(), S::DEVICE_OK);
        EXPECT_EQ(surface->GetPowerStatus()->GetStatusA(), S::DEVICE_OK);
        EXPECT_EQ(surface->GetLinkStatus()->GetStatusB(), c.mSideB);
        EXPECT_EQ(surface->GetPowerStatus()->GetStatusB(), c.mSideB);
        // Everything of this round goes before the next one takes the names again, the surface
        // ahead of its sources. The resets are explicit because this lock, declared last, would
        // otherwise be released before the pointers are destroyed.
        cSyscallPollLocker lock;
        surface.reset();
        zorvane.reset();
        power.reset();
    }
}

