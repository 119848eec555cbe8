// The home screen's system tree model: the rules that turn reports into
// messages, acknowledging them, the worst state rolled up the tree, the
// tab connectors and the walk to the worst node.
#include "TouchScreen/Forms/Home/SystemNode.h"
#include "TouchScreen/Forms/Home/Status.h"
#include "TouchScreen/Forms/Home/StatusMessage.h"

#include "JTNet/Core/TraceSink.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace SystemNodeTestDetail
{
using S = cStatus;

// Keeps the order of the node's list, so the comparisons below check the order of posting as well
// as the texts.
QStringList Messages(const cSystemNode &node)
{
    QStringList texts;
    for (const cStatus *message : node.GetMessages()->toList())
        texts << message->GetName();
    return texts;
}

// A redundant link status and a single audio sync status on one node.
struct sNode
{
    // Declared before the statuses, since members are initialised in this order and each status is
    // given the node's address. The statuses are not deleted here: they belong to the node and go
    // with it.
    cSystemNode mNode;
    cStatus *mLink = new cStatus(QStringLiteral("Link"), QStringLiteral("A"), QStringLiteral("B"), SCREEN_STATE_NOTHING,
                                 &mNode, QStringLiteral("down"), QStringLiteral("active"), true, true);
    // The explicit starting state sets this one apart from mPower, which is given none and starts
    // as DEVICE_UNKNOWN_REDUNDANT. A first down leaves mSync as it was but puts mPower in error.
    cStatus *mSync = new cStatus(QStringLiteral("Audio Sync Lock"), S::DEVICE_YET_TO_SYNC, SCREEN_STATE_RACK_AUDIO_SYNC,
                                 &mNode, QStringLiteral("lost"), QStringLiteral("recovered"), false);
    cStatus *mPower = new cStatus(QStringLiteral("Power"), SCREEN_STATE_NOTHING, &mNode, QStringLiteral("offline"),
                                  QStringLiteral("online"), false);
    sNode()
    {
        mNode.AddStatus(mLink);
        mNode.AddStatus(mSync);
        mNode.AddStatus(mPower);
    }
};

// One row of the rule table: mReports runs on a fresh sNode, and the rest is what must hold
// afterwards. Statuses that a row does not touch are listed with their starting states, so a
// report that spills over to another status is caught.
struct sRuleCase
{
    const char *mName;
    std::function<void(sNode &)> mReports;
    S::eDeviceStatus mLinkA, mLinkB, mSync, mPower;
    QStringList mMessages;
};
} // namespace SystemNodeTestDetail

using namespace SystemNodeTestDetail;

TEST(SystemStatusRules, ReportsBecomeStatesAndAtMostOneMessagePerSide)
{
    const sRuleCase cases[] = {
        {"an error on an unknown side is ignored",
         [](sNode &n) { n.mLink->setStatusA(S::DEVICE_ERROR); },
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_YET_TO_SYNC,
         S::DEVICE_UNKNOWN_REDUNDANT,
         {}},
        {"a redundant side never seen working ignores down",
         [](sNode &n)
         {
             // Neither side has been OK yet, so both downs are dropped and the states stay
             // unknown. A redundant link that was never connected therefore raises no alarm.
             n.mLink->setStatusAFromBool(false);
             n.mLink->setStatusBFromBool(false);
         },
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_YET_TO_SYNC,
         S::DEVICE_UNKNOWN_REDUNDANT,
         {}},
        {"up makes a side OK silently",
         [](sNode &n) { n.mLink->setStatusAFromBool(true); },
         S::DEVICE_OK,
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_YET_TO_SYNC,
         S::DEVICE_UNKNOWN_REDUNDANT,
         {}},
        {"a later down posts the side's error",
         [](sNode &n)
         {
             // The up is needed first: it takes side A from unknown to OK, and only from there
             // does the down count as an error and post a message.
             n.mLink->setStatusAFromBool(true);
             n.mLink->setStatusAFromBool(false);
         },
         S::DEVICE_ERROR,
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_YET_TO_SYNC,
         S::DEVICE_UNKNOWN_REDUNDANT,
         {"Link A down"}},
        {"down, up, down leaves one message of the side",
         [](sNode &n)
         {
             // The first up posts nothing, the down posts "Link B down", the second up puts "Link
             // B active" in its place and the last down swaps them back. Three changes that post
             // leave one message.
             n.mLink->setStatusBFromBool(true);
             n.mLink->setStatusBFromBool(false);
             n.mLink->setStatusBFromBool(true);
             n.mLink->setStatusBFromBool(false);
         },
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_ERROR,
         S::DEVICE_YET_TO_SYNC,
         S::DEVICE_UNKNOWN_REDUNDANT,
         {"Link B down"}},
        {"up after down replaces the error by the recovered message",
         [](sNode &n)
         {
             // Ends on an up, so the recovered text stays. It is posted because there was an error
             // to recover from; a first up from unknown is silent.
             n.mLink->setStatusBFromBool(true);
             n.mLink->setStatusBFromBool(false);
             n.mLink->setStatusBFromBool(true);
         },
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_OK,
         S::DEVICE_YET_TO_SYNC,
         S::DEVICE_UNKNOWN_REDUNDANT,
         {"Link B active"}},
        {"a single unknown status that reports down is in error with no message",
         [](sNode &n) { n.mPower->setStatusAFromBool(false); },
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_YET_TO_SYNC,
         S::DEVICE_ERROR,
         {}},
        {"audio sync ignores down until its first lock, which posts nothing",
         [](sNode &n)
         {
             // The down leaves DEVICE_YET_TO_SYNC in place, so the lock that follows is a first
             // one and not a recovery, and "recovered" is not posted.
             n.mSync->setStatusAFromBool(false);
             n.mSync->setStatusAFromBool(true);
         },
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_OK,
         S::DEVICE_UNKNOWN_REDUNDANT,
         {}},
        {"a later loss of sync is announced",
         [](sNode &n)
         {
             // Once locked, a loss counts. The text carries no side letter, because this status
             // has a single side.
             n.mSync->setStatusAFromBool(true);
             n.mSync->setStatusAFromBool(false);
         },
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_ERROR,
         S::DEVICE_UNKNOWN_REDUNDANT,
         {"Audio Sync Lock lost"}},
        {"a reset to unknown withdraws the side's messages",
         [](sNode &n)
         {
             // Unlike an error sent to an unknown side, a reset is taken from the error state, and
             // it removes "Link A down" from the list along with the state.
             n.mLink->setStatusAFromBool(true);
             n.mLink->setStatusAFromBool(false);
             n.mLink->setStatusA(S::DEVICE_UNKNOWN_REDUNDANT);
         },
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_UNKNOWN_REDUNDANT,
         S::DEVICE_YET_TO_SYNC,
         S::DEVICE_UNKNOWN_REDUNDANT,
         {}},
    };
    for (const sRuleCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A new node for each row, so no state or message of the row before carries over.
        sNode n;
        c.mReports(n);
        EXPECT_EQ(n.mLink->GetStatusA(), c.mLinkA);
        EXPECT_EQ(n.mLink->GetStatusB(), c.mLinkB);
        // The single statuses keep their state on side A, so there is no side B to check for them.
        EXPECT_EQ(n.mSync->GetStatusA(), c.mSync);
        EXPECT_EQ(n.mPower->GetStatusA(), c.mPower);
        EXPECT_EQ(Messages(n.mNode), c.mMessages);
    }
}

TEST(SystemStatusRules, WithTheEventLogFlagEachChangeWritesOneDiagnosticLine)
{
    sNode n;
    // This text leads the diagnostic line, followed by a colon, the status name, the side and the
    // text for the change.
    n.mLink->setEventPrepend(QStringLiteral("VodAzuv"));
    cTraceCollector traces;
    n.mLink->setStatusAFromBool(true);
    n.mLink->setStatusAFromBool(false);
    n.mSync->setStatusAFromBool(true);
    n.mSync->setStatusAFromBool(false);
    // The first up is logged although it puts no message in the node's list: the diagnostic lines
    // follow the changes of state, not the messages.
    EXPECT_EQ(traces.Count(QStringLiteral("VodAzuv: Link A active")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("VodAzuv: Link A down")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Audio Sync Lock")), 0) << "the sync status keeps no event log";
}

TEST(SystemStatusAcknowledge, AResetOnDismissMessageResetsItsOwnSideOnly)
{
    sNode n;
    // Both sides worked, then B failed; A is up.
    n.mLink->setStatusAFromBool(true);
    n.mLink->setStatusBFromBool(true);
    n.mLink->setStatusBFromBool(false);
    ASSERT_EQ(Messages(n.mNode), QStringList{"Link B down"});
    // One side in error is enough for the node to be in error, even with the other side up.
    EXPECT_EQ(n.mNode.combinedStatus(), S::DEVICE_ERROR);
    // Acknowledging B's error sends B back to unknown, so a further down on B would be ignored
    // until it has been up again. Side A keeps its OK.
    n.mNode.acknowledgeMessage(n.mLink->GetBError());
    EXPECT_EQ(n.mLink->GetStatusB(), S::DEVICE_UNKNOWN_REDUNDANT);
    EXPECT_EQ(n.mLink->GetStatusA(), S::DEVICE_OK);
    EXPECT_TRUE(Messages(n.mNode).isEmpty());
    // With the link's error gone, the worst state left is that of mSync, which has not locked yet,
    // so the node does not fall back to OK.
    EXPECT_EQ(n.mNode.combinedStatus(), S::DEVICE_YET_TO_SYNC);

    // A side-B message acknowledged while side B is fine leaves a live
    // fault on side A alone.
    n.mLink->setStatusBFromBool(true);
    // Side B was reset above, so it had to come up again before this down could count. The up
    // after it leaves "Link B active", and A's failure is then listed behind it.
    n.mLink->setStatusBFromBool(false);
    n.mLink->setStatusBFromBool(true);
    n.mLink->setStatusAFromBool(false);
    ASSERT_EQ(Messages(n.mNode), (QStringList{"Link B active", "Link A down"}));
    n.mNode.acknowledgeMessage(n.mLink->GetBRecovered());
    EXPECT_EQ(n.mLink->GetStatusA(), S::DEVICE_ERROR);
    EXPECT_EQ(Messages(n.mNode), QStringList{"Link A down"});

    // Clearing the messages resets nothing.
    n.mNode.clearMessages();
    EXPECT_TRUE(Messages(n.mNode).isEmpty());
    // The list is empty but the side is still in error: clearing removes what is shown, while
    // acknowledging one message also resets its side.
    EXPECT_EQ(n.mLink->GetStatusA(), S::DEVICE_ERROR);
    QSignalSpy changed(&n.mNode, &cSystemNode::combinedStatusChanged);
    // A null message is accepted. It matches nothing in the list, yet the node still emits its
    // change signal once.
    n.mNode.acknowledgeMessage(nullptr);
    EXPECT_EQ(changed.count(), 1);
}

TEST(SystemStatusAcknowledge, ClearingDeletesOnlyNotificationsWithNoOwningStatus)
{
    sNode n;
    n.mLink->setStatusAFromBool(true);
    n.mLink->setStatusAFromBool(false);
    // QPointer turns null when its object is destroyed, which is how the test learns what clearing
    // deleted and what it left alive.
    QPointer<cStatus> fixed = new cStatus(QStringLiteral("Firmware Updated"), S::DEVICE_OK, SCREEN_STATE_NOTHING, &n.mNode);
    QPointer<cStatusMessage> notification = new cStatusMessage(QStringLiteral("Scene recalled"), S::DEVICE_INFORMATION,
                                                               SCREEN_STATE_NOTHING, nullptr, false, true);
    // As a child of the node the notification would live as long as the node does, so clearing has
    // to delete it and not just take it off the list.
    notification->setParent(&n.mNode);
    n.mNode.AddMessage(fixed);
    n.mNode.AddMessage(notification);
    ASSERT_EQ(Messages(n.mNode), (QStringList{"Link A down", "Firmware Updated", "Scene recalled"}));

    n.mNode.clearMessages();
    // An object given to deleteLater is destroyed when its DeferredDelete event is delivered. No
    // event loop runs in this test, so the pending ones are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Messages(n.mNode).isEmpty());
    EXPECT_TRUE(notification.isNull()) << "a cleared notification does not stay alive under its node";
    ASSERT_FALSE(fixed.isNull()) << "a plain status belongs to its node kind, which lists it again";
    // The link's error message is off the list but still exists, as it belongs to its status.
    ASSERT_NE(n.mLink->GetAError(), nullptr);
    n.mNode.AddMessage(fixed);
    EXPECT_EQ(Messages(n.mNode), QStringList{"Firmware Updated"});
}

TEST(SystemStatusAggregation, TheWorstStateRollsUpAndUpdatingOutranksError)
{
    cSystemNode root;
    auto *first = new cSystemNode(&root);
    auto *second = new cSystemNode(&root);
    root.AddChild(first);
    root.AddChild(second);
    EXPECT_EQ(root.combinedStatus(), S::DEVICE_OK) << "0 never lowers below OK";
    // The node has no status of its own here: having existed and gone is an error in itself and
    // reaches the root. Marked as DoesntExist, the same node shows OK.
    first->setExistance(cSystemNode::Existed);
    EXPECT_EQ(first->displayStatus(), S::DEVICE_ERROR);
    EXPECT_EQ(root.combinedStatus(), S::DEVICE_ERROR);
    first->setExistance(cSystemNode::DoesntExist);
    EXPECT_EQ(first->displayStatus(), S::DEVICE_OK);

    auto *updating = new cStatus(QStringLiteral("Updating...  "), S::DEVICE_UPDATING, SCREEN_STATE_NOTHING, second);
    second->AddStatus(updating);
    // Adding the same status again is ignored, so the count stays at 1.
    second->AddStatus(updating);
    EXPECT_EQ(second->GetStatuses()->count(), 1);
    auto *broken = new cStatus(QStringLiteral("Internal Error"), S::DEVICE_ERROR, SCREEN_STATE_NOTHING, first);
    // The first node must exist again, so that there is an error in the tree for the updating
    // state to outrank.
    first->setExistance(cSystemNode::Exists);
    first->AddStatus(broken);
    EXPECT_EQ(root.combinedStatus(), S::DEVICE_UPDATING);

    // A chained child counts for its parent even when the parent is absent.
    auto *chained = new cSystemNode;
    auto *warning = new cStatus(QStringLiteral("Jumper3 Set"), S::DEVICE_WARNING, SCREEN_STATE_NOTHING, chained);
    chained->AddStatus(warning);
    // With both statuses off the nodes, the warning on the chained node is the worst state left.
    // Removing a status does not delete it, and broken is passed in again below.
    second->RemoveStatus(updating);
    first->RemoveStatus(broken);
    QSignalSpy changed(&root, &cSystemNode::combinedStatusChanged);
    first->RemoveStatus(broken);
    EXPECT_EQ(changed.count(), 0) << "removing what is not listed emits nothing";
    second->setExistance(cSystemNode::DoesntExist);
    // The chained node was made without a parent; adding it puts it under second, which then owns
    // it.
    second->AddChainedChild(chained);
    EXPECT_EQ(chained->parent(), second);
    EXPECT_EQ(chained->GetDepth(), 1);
    EXPECT_EQ(chained->GetTabPosition(), cSystemNode::LastTab);
    // The two states part here: the combined one takes in the chained node's warning, while the
    // displayed one speaks for the absent node alone and stays OK.
    EXPECT_EQ(second->combinedStatus(), S::DEVICE_WARNING);
    EXPECT_EQ(second->displayStatus(), S::DEVICE_OK);
    EXPECT_EQ(root.combinedStatus(), S::DEVICE_WARNING);
    EXPECT_EQ(second->GetFlattenedChildren()->count(), 0);
    // The flattened list is built on request. It holds first, second and chained in that order, so
    // the absent second keeps its place and chained lands at index 2.
    root.UpdateFlattenedChildren();
    ASSERT_EQ(root.GetFlattenedChildren()->count(), 3);
    EXPECT_EQ(root.GetFlattenedChildren()->at(2), chained) << "each child precedes its chained child";
}

TEST(SystemStatusTabs, ChildrenTakeFirstMiddleAndLastConnectors)
{
    cSystemNode one;
    auto *only = new cSystemNode(&one);
    one.AddChild(only);
    // A lone child is both first and last, and takes the last connector.
    EXPECT_EQ(only->GetTabPosition(), cSystemNode::LastTab);

    cSystemNode three;
    std::vector<cSystemNode *> children;
    for (int i = 0; i < 3; ++i)
    {
        children.push_back(new cSystemNode(&three));
        three.AddChild(children.back());
    }
    // Checked once all three are in, because adding a sibling changes the earlier ones: the first
    // child would have had LastTab while it was alone, and ends up as FirstTab.
    EXPECT_EQ(children[0]->GetTabPosition(), cSystemNode::FirstTab);
    EXPECT_EQ(children[1]->GetTabPosition(), cSystemNode::MiddleTab);
    EXPECT_EQ(children[2]->GetTabPosition(), cSystemNode::LastTab);
}

TEST(SystemStatusFocus, TheFirstNodeInErrorIsBroughtIntoViewUnlessTheFirstIsUpdating)
{
    struct sCase
    {
        const char *mName;
        S::eDeviceStatus mFirst, mSecond;
        int mFocused; // -1 none
    };
    // The walk is not a plain search for the worst state. Updating outranks an error when rolled
    // up, yet with an error first and an updating node second, index 0 is still chosen. When no
    // node is worse than OK, none asks for focus.
    const sCase cases[] = {
        {"error after updating: the updating first stays", S::DEVICE_UPDATING, S::DEVICE_ERROR, 0},
        {"error listed first wins over a later updating", S::DEVICE_ERROR, S::DEVICE_UPDATING, 0},
        {"a warning after OK", S::DEVICE_OK, S::DEVICE_WARNING, 1},
        {"all fine: nothing", S::DEVICE_OK, S::DEVICE_OK, -1},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cSystemNode root;
        cSystemNode *nodes[2] = {new cSystemNode(&root), new cSystemNode(&root)};
        const S::eDeviceStatus states[2] = {c.mFirst, c.mSecond};
        // A QSignalSpy cannot be copied, hence the pointers. Declared after root, the spies are
        // destroyed before the nodes they watch.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = 0; i < 2; ++i)
        {
            nodes[i]->AddStatus(new cStatus(QStringLiteral("s"), states[i], SCREEN_STATE_NOTHING, nodes[i]));
            root.AddChild(nodes[i]);
            spies.push_back(std::make_unique<QSignalSpy>(nodes[i], &cSystemNode::requestFocus));
        }
        cSystemNode::FocusWorstChild(root.GetChildren());
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(spies[size_t(i)]->count(), i == c.mFocused ? 1 : 0) << i;
    }

    // A chained child at least as bad is preferred, and the walk goes on
    // down the chosen node's children.
    cSystemNode root;
    // The box has no status of its own; its error comes from inner below it. The cascade chained
    // to it is in error too, so the two are equally bad.
    auto *box = new cSystemNode(&root);
    auto *cascade = new cSystemNode;
    auto *inner = new cSystemNode(box);
    for (cSystemNode *node : {cascade, inner})
        node->AddStatus(new cStatus(QStringLiteral("s"), S::DEVICE_ERROR, SCREEN_STATE_NOTHING, node));
    box->AddChild(inner);
    root.AddChild(box);
    box->AddChainedChild(cascade);
    QSignalSpy boxFocus(box, &cSystemNode::requestFocus);
    QSignalSpy cascadeFocus(cascade, &cSystemNode::requestFocus);
    cSystemNode::FocusWorstChild(root.GetChildren());
    // The tie goes to the chained node, so the box itself is passed over. The cascade has no
    // children, and the walk ends there with one request.
    EXPECT_EQ(boxFocus.count(), 0);
    EXPECT_EQ(cascadeFocus.count(), 1);
}
