// The GUI thread's safes nodes wait for their recomputes in one queue,
// behind one posted event, and a node that goes or moves leaves it.
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeRecomputeQueue.h"

#include "SafesArea.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <vector>

namespace SceneSafeRecomputeQueueTest
{
using SafesArea::cRecomputeCounter;
using SafesArea::RunPosted;
using SafesArea::tCell;

tCell *Leaf(QObject *owner)
{
    return new tCell(nullptr, nullptr, true, owner);
}

// A cell over members along the rows: it is their row parent.
tCell *Group(const NodeList &members, QObject *owner)
{
    return new tCell(nullptr, nullptr, members, cSceneSafeNode::Row, owner);
}

// Counts the events posted to one object, the queue, while it is watched.
class cPostedCounter : public QObject
{
public:
    int mRuns = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() >= QEvent::User)
            ++mRuns;
        return false;
    }
};

// A thousand groups each told of a member's change: each group is
// recomputed once per flag, all behind the queue's one event, and the
// whole change climbs to the top in one turn.
TEST(SceneSafeRecomputeQueue, AThousandGroupsWaitBehindOneEventAndSettleInOneTurn)
{
    RunPosted();
    QObject owner;
    NodeList groups;
    std::vector<tCell *> members;
    for (int i = 0; i < 1000; ++i)
    {
        tCell *member = Leaf(&owner);
        groups.append(Group(NodeList{member}, &owner));
        members.push_back(member);
    }
    tCell *top = Group(groups, &owner);
    RunPosted();
    cSceneSafeRecomputeQueue *queue = cSceneSafeRecomputeQueue::Instance();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->Waiting(), 0);
    cPostedCounter runs;
    queue->installEventFilter(&runs);
    cRecomputeCounter counter;
    for (cSceneSafeNode *group : groups)
        counter.Watch(group);

    for (tCell *member : members)
        member->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(queue->Waiting(), 1000);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(runs.mRuns, 1);
    EXPECT_EQ(queue->Waiting(), 0);
    EXPECT_EQ(top->onGS(), cSceneSafeNode::On) << "the groups' change reached the top in the same turn";
    for (cSceneSafeNode *group : groups)
    {
        EXPECT_EQ(group->onGS(), cSceneSafeNode::On);
        EXPECT_EQ(counter.Count(group, int(cSceneSafeNode::RecomputeEvent<cSceneSafeNode::GSOn>())), 1);
    }
    queue->removeEventFilter(&runs);
}

// A node destroyed while its recomputes wait is not reached; the others are.
TEST(SceneSafeRecomputeQueue, ANodeDestroyedWhileWaitingIsLeftOutAndTheRestSettle)
{
    QObject owner;
    tCell *member = Leaf(&owner);
    tCell *other = Leaf(&owner);
    tCell *gone = Group(NodeList{member}, &owner);
    tCell *kept = Group(NodeList{other}, &owner);
    RunPosted();
    cSceneSafeRecomputeQueue *queue = cSceneSafeRecomputeQueue::Instance();
    ASSERT_NE(queue, nullptr);

    member->setOnRF(cSceneSafeNode::On);
    other->setOnRF(cSceneSafeNode::On);
    const int waiting = queue->Waiting();
    EXPECT_EQ(waiting, 2);
    delete gone;
    EXPECT_EQ(queue->Waiting(), waiting - 1);
    RunPosted();

    EXPECT_EQ(queue->Waiting(), 0);
    EXPECT_EQ(kept->onRF(), cSceneSafeNode::On);
}

// A node moved to another thread takes its waiting recompute along and
// settles there.
TEST(SceneSafeRecomputeQueue, ANodeMovedToAnotherThreadTakesItsWaitingRecomputeAlong)
{
    QThread worker;
    worker.start();
    tCell *member = Leaf(nullptr);
    tCell *group = Group(NodeList{member}, nullptr);
    RunPosted();
    cSceneSafeRecomputeQueue *queue = cSceneSafeRecomputeQueue::Instance();
    ASSERT_NE(queue, nullptr);

    member->setOnUF(cSceneSafeNode::On);
    EXPECT_EQ(queue->Waiting(), 1);
    group->moveToThread(&worker);
    EXPECT_EQ(queue->Waiting(), 0);

    cSceneSafeNode::eSceneSafeOn seen = cSceneSafeNode::Off;
    for (int turn = 0; turn < 1000 && seen != cSceneSafeNode::On; ++turn)
        QMetaObject::invokeMethod(
            group, [group, &seen] { seen = group->onUF(); }, Qt::BlockingQueuedConnection);
    EXPECT_EQ(seen, cSceneSafeNode::On);

    QMetaObject::invokeMethod(
        group, [group] { delete group; }, Qt::BlockingQueuedConnection);
    delete member;
    worker.quit();
    worker.wait();
}
} // namespace SceneSafeRecomputeQueueTest
