/*
 * Checks how busy triggers are counted by the process-wide node and reported to a manager.
 * Triggers change the node's count, a flush on the next drain sends a (count, device) pair to
 * linked listeners, and a probe standing in for the manager records what arrives. The fixture
 * builds node, builder and probe, links them, and drains, so a test starts from an idle count.
 * Tests clear the probe first when they compare the exact list of reports, and drain wherever a
 * change has to be sent on its own.
 */
#include "QVTCommon/Protocol/SystemBusyStatusProtocol.h"
#include "Support/CoreHarness.h"

#include "QVTCommon/SystemBusyStatus/SystemBuilderKalix.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyTrigger.h"

#include <utility>

namespace
{
using tBusyState = std::pair<int, int>; // count, device

class SystemBusyNode : public cCoreTest
{
protected:
    // The base fixture makes no builder, since SetUp installs its own and the tests need a pointer
    // to it.
    bool WithBuilder() const override { return false; }

    void SetUp() override
    {
        cCoreTest::SetUp();
        {
            // Node and builder are made under the poll lock, and the inner scope releases it
            // before Drain runs.
            cSyscallPollLocker lock;
            mNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
            mBuilder = new cSystemBuilderKalix(nullptr);
            SetSystemBuilder(mBuilder);
        }
        mManager = Make<cProbe>(SystemBusyStatusProtocol::MANAGER_NAME, 2);
        // A second argument of 0 links the node to the manager; UnlinkingStopsTheReports passes 1
        // to undo it.
        mNode->CreateAssignments("", 0);
        Drain();
    }

    void TearDown() override
    {
        // Triggers go while the node still exists, so a busy one can still lower its count.
        mTriggers.clear();
        DeleteNode();
        cCoreTest::TearDown(); // deletes the builder after the node, as a pass ends
    }

    void DeleteNode()
    {
        cSyscallPollLocker lock;
        delete mNode;
        // Cleared so that TearDown's call does nothing when a test has already deleted the node;
        // deleting a null pointer is harmless.
        mNode = nullptr;
    }

    // The pointer is borrowed: mTriggers owns the trigger, and growing the vector moves the owner
    // but not the trigger itself.
    cSystemBusyTrigger *Trigger()
    {
        mTriggers.emplace_back(new cSystemBusyTrigger("test trigger"));
        return mTriggers.back().get();
    }

    // Gives the reports in order of arrival. A payload that is not two bytes fails the test and is
    // skipped, so the indexing below stays in range.
    static std::vector<tBusyState> States(cProbe *probe)
    {
        std::vector<tBusyState> states;
        for (const sReceived &r : probe->ReceivedWithMethod(cSystemBusyStatusNode::BUSY_STATE_PARAMETER))
        {
            EXPECT_EQ(r.mPayload.size(), 2u);
            if (r.mPayload.size() == 2)
                states.emplace_back(r.mPayload[0], r.mPayload[1]);
        }
        return states;
    }

    cSystemBusyStatusNode *mNode = nullptr;
    cSystemBuilderKalix *mBuilder = nullptr;
    cProbe *mManager = nullptr;
    std::vector<std::unique_ptr<cSystemBusyTrigger>> mTriggers;
};

TEST_F(SystemBusyNode, IsTheProcessNodeWithItsProtocolNames)
{
    EXPECT_EQ(gSystemBusyStatusNode.load(), mNode);
    EXPECT_STREQ(mNode->GetName(), "System Busy Node");
    EXPECT_STREQ(mBuilder->GetName(), "Kalix System Builder");
    EXPECT_STREQ(mBuilder->GetTriggerName(), "Kalix System Builder");
    EXPECT_EQ(mNode->GetNumberOfInformListItems(cSystemBusyStatusNode::BUSY_STATE_PARAMETER), 1);
    // Bidirectional: the node listens to the manager too.
    EXPECT_EQ(mManager->GetNumberOfInformListItems(cSystemBusyStatusNode::BUSY_STATE_PARAMETER), 1);
}

TEST_F(SystemBusyNode, TheBuilderCountsAsBusyWhileItLinks)
{
    // The link to the manager was made by a busy builder; it ends idle.
    const std::vector<tBusyState> states = States(mManager);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), tBusyState(1, 6));
    EXPECT_EQ(states.back(), tBusyState(0, 6));
    EXPECT_FALSE(mBuilder->IsThisBusy());
    EXPECT_FALSE(mNode->IsAnyBusy());
}

TEST_F(SystemBusyNode, ReportsEachChangeOfTheCount)
{
    mManager->Clear();
    cSystemBusyTrigger *first = Trigger();
    cSystemBusyTrigger *second = Trigger();
    Drain();
    first->SetTriggerIsBusy(true);
    Drain();
    second->SetTriggerIsBusy(true);
    Drain();
    first->SetTriggerIsBusy(false);
    Drain();
    // The count went 0, 1, 2, 1. Creating the idle triggers added no report, and the drains
    // between changes keep them from merging.
    EXPECT_EQ(States(mManager), (std::vector<tBusyState>{{1, 6}, {2, 6}, {1, 6}}));
    EXPECT_TRUE(mNode->IsAnyBusy());
}

TEST_F(SystemBusyNode, RepeatedAndCancellingChangesSendOnce)
{
    mManager->Clear();
    cSystemBusyTrigger *trigger = Trigger();
    trigger->SetTriggerIsBusy(true);
    trigger->SetTriggerIsBusy(true);
    Drain();
    // The count goes 1, 0, 1 before the flush, which compares with the last count sent, also 1,
    // and so sends nothing.
    trigger->SetTriggerIsBusy(false);
    trigger->SetTriggerIsBusy(true); // back where it was before the flush
    Drain();
    trigger->SetTriggerIsBusy(true);
    Drain();
    EXPECT_EQ(States(mManager), (std::vector<tBusyState>{{1, 6}}));
}

TEST_F(SystemBusyNode, DestroyingABusyTriggerLowersTheCount)
{
    mManager->Clear();
    Trigger()->SetTriggerIsBusy(true);
    Drain();
    // Destroys the trigger while it is busy; its destructor has to give back its 1, or the count
    // would stay up.
    mTriggers.clear();
    Drain();
    EXPECT_EQ(States(mManager), (std::vector<tBusyState>{{1, 6}, {0, 6}}));
}

TEST_F(SystemBusyNode, ANewSyncedListenerGetsTheLastCountEvenZero)
{
    cProbe *late = Make<cProbe>("Late Busy Listener", 2);
    sParameterLinkingCommand command;
    command.SetSourcePath("System Busy Node");
    command.SetDestinationPath("Late Busy Listener");
    command.mSourceParam = cSystemBusyStatusNode::BUSY_STATE_PARAMETER;
    command.mDestParam = cSystemBusyStatusNode::BUSY_STATE_PARAMETER;
    // Asks for the source's last value on linking, so the listener need not wait for a change.
    command.mSync = 1;
    {
        cSyscallPollLocker lock;
        mBuilder->AddLinkCommandToList(command, false);
    }
    Drain();
    // The builder was busy while linking, so the last sent count was 1 when
    // the link was made; then the idle builder sent 0.
    ASSERT_FALSE(States(late).empty());
    EXPECT_EQ(States(late).back(), tBusyState(0, 6));

    // A second synced link while nothing changes gets 0 at once.
    cProbe *later = Make<cProbe>("Later Busy Listener", 2);
    command.SetDestinationPath("Later Busy Listener");
    {
        cSyscallPollLocker lock;
        mBuilder->AddLinkCommandToList(command, false);
    }
    Drain();
    ASSERT_FALSE(States(later).empty());
    EXPECT_EQ(States(later).back(), tBusyState(0, 6));
}

TEST_F(SystemBusyNode, UnlinkingStopsTheReports)
{
    mNode->CreateAssignments("", 1);
    Drain();
    EXPECT_EQ(mNode->GetNumberOfInformListItems(cSystemBusyStatusNode::BUSY_STATE_PARAMETER), 0);
    mManager->Clear();
    // The count still rises here, but the node has no listener left to send it to.
    Trigger()->SetTriggerIsBusy(true);
    Drain();
    EXPECT_TRUE(States(mManager).empty());
}

TEST_F(SystemBusyNode, CountSaturatesAtTheByteLimit)
{
    // The count travels in one payload byte, so 300 busy triggers must stop at 255; wrapping would
    // give 300 - 256 = 44.
    for (int i = 0; i < 300; ++i)
        Trigger()->SetTriggerIsBusy(true);
    Drain();
    EXPECT_EQ(mNode->GetBusyCount(), 255);
    EXPECT_TRUE(mNode->IsAnyBusy());
    EXPECT_EQ(States(mManager).back(), tBusyState(255, 6));
}

TEST_F(SystemBusyNode, TriggersStaySafeAfterTheNodeIsGone)
{
    cSystemBusyTrigger *trigger = Trigger();
    trigger->SetTriggerIsBusy(true);
    // No drain comes before this, so the flush asked for by the trigger is still pending when the
    // node goes.
    DeleteNode();
    EXPECT_EQ(gSystemBusyStatusNode.load(), nullptr);
    trigger->SetTriggerIsBusy(false);
    // The trigger keeps its own busy state, so it reads correctly with no node to tell.
    EXPECT_FALSE(trigger->IsThisBusy());
    mTriggers.emplace_back(new cSystemBusyTrigger("made without a node"));
    mTriggers.back()->SetTriggerIsBusy(true);
    mTriggers.clear();
    Drain(); // the flush request posted before deletion finds no node
}

TEST(SystemBusyTrigger, NeedsNoCoreWithoutANode)
{
    // The global pointer must be null at the start; a node left by an earlier test would make this
    // one meaningless.
    ASSERT_EQ(gSystemBusyStatusNode.load(), nullptr);
    cSystemBusyTrigger trigger("alone");
    trigger.SetTriggerIsBusy(true);
    EXPECT_TRUE(trigger.IsThisBusy());
}
} // namespace
