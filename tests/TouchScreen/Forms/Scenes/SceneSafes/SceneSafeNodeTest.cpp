// The node tree every safes screen edits: the setter cascade over twins and
// members, the coalesced recomputes that carry a change up, existence, the
// structure operations, and the refusal of changes off the GUI thread.
#include "SafesArea.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>

#include <memory>
#include <thread>
#include <vector>

namespace SceneSafeNodeTest
{
using SafesArea::cRecomputeCounter;
using SafesArea::RunPosted;
using SafesArea::tCell;
typedef cSceneSafeNode::eSceneSafeOn eOn;

// One row per flag: the same checks run on each of the four.
struct sFlag
{
    const char *name;
    eOn (cSceneSafeNode::*get)() const;
    void (cSceneSafeNode::*set)(eOn);
    void (cSceneSafeNode::*toggle)();
    void (cSceneSafeNode::*changed)(eOn);
    void (cSceneSafeNode::*invoke)(cSceneSafeNode *);
    // The event type that a recompute counter sees when this flag is to be recomputed. An
    // existence recompute arrives as 1016 and covers the four flags as well.
    int event;
};

// The order RF, GS, UF, RoF matters: the table of combined flags further down indexes its values
// by position in this array.
const sFlag FLAGS[] = {
    {"RF", &cSceneSafeNode::onRF, &cSceneSafeNode::setOnRF, &cSceneSafeNode::toggleOn<cSceneSafeNode::RFOn>,
     &cSceneSafeNode::onRFChanged, &cSceneSafeNode::queuedInvoke<cSceneSafeNode::RFOn>, 1001},
    {"GS", &cSceneSafeNode::onGS, &cSceneSafeNode::setOnGS, &cSceneSafeNode::toggleOn<cSceneSafeNode::GSOn>,
     &cSceneSafeNode::onGSChanged, &cSceneSafeNode::queuedInvoke<cSceneSafeNode::GSOn>, 1002},
    {"UF", &cSceneSafeNode::onUF, &cSceneSafeNode::setOnUF, &cSceneSafeNode::toggleOn<cSceneSafeNode::UFOn>,
     &cSceneSafeNode::onUFChanged, &cSceneSafeNode::queuedInvoke<cSceneSafeNode::UFOn>, 1004},
    {"RoF", &cSceneSafeNode::onRoF, &cSceneSafeNode::setOnRoF,
     &cSceneSafeNode::toggleOn<cSceneSafeNode::RoFOn>, &cSceneSafeNode::onRoFChanged,
     &cSceneSafeNode::queuedInvoke<cSceneSafeNode::RoFOn>, 1008},
};

// The inner parentheses are required because a call binds tighter than ->*.
eOn Get(const cSceneSafeNode *node, const sFlag &flag)
{
    return (node->*flag.get)();
}

void Set(cSceneSafeNode *node, const sFlag &flag, eOn on)
{
    (node->*flag.set)(on);
}

// A leaf has neither headers nor members, so its state changes only through setters, twins and the
// group it is put into.
tCell *Leaf(QObject *owner, bool exists = true)
{
    return new tCell(nullptr, nullptr, exists, owner);
}

// A cell with members along the rows (k0, k1 not existing, k2), a twin, a
// paired twin, a column and a row parent cell, and a column and a row
// header that hold it on their lines.
struct sCascade
{
    QObject owner;
    SafesArea::cColumnHeader *columnHeader = new SafesArea::cColumnHeader("C", 0, &owner);
    SafesArea::cRowHeader *rowHeader = new SafesArea::cRowHeader("R", 0, &owner);
    tCell *k0 = Leaf(&owner);
    tCell *k1 = Leaf(&owner, false);
    tCell *k2 = Leaf(&owner);
    // Row orientation leaves the members with their QObject parent, so everything here is still
    // deleted by owner.
    tCell *cell = new tCell(columnHeader, rowHeader, NodeList{k0, k1, k2}, cSceneSafeNode::Row, &owner);
    tCell *twin = Leaf(&owner);
    tCell *paired = Leaf(&owner);
    tCell *columnParent = Leaf(&owner);
    tCell *rowParent = Leaf(&owner);
    cRecomputeCounter counter;

    // The links made here run one way: the cell pushes to both twins, but neither twin pushes
    // back. The two parent cells do not list the cell as a member either, so they are asked to
    // recompute but have nothing to combine.
    sCascade()
    {
        columnHeader->addChild(cell);
        rowHeader->addChild(cell);
        cell->addTwin(twin);
        cell->setUniqueTwin(paired);
        cell->setColumnParentNode(columnParent);
        cell->setRowParentNode(rowParent);
        // Building the links posts recomputes of its own. They are run off before the counter
        // starts watching, so that a test begins at zero.
        RunPosted();
        for (QObject *watched : Parents())
            counter.Watch(watched);
    }
    QVector<QObject *> Parents() { return {columnParent, rowParent, columnHeader, rowHeader}; }
};

TEST(SceneSafeNode, SetterReachesTwinsAndExistingMembersAtOnceAndParentsAfterOneTurn)
{
    for (const sFlag &flag : FLAGS)
    {
        SCOPED_TRACE(flag.name);
        sCascade area;
        QSignalSpy changed(area.cell, flag.changed);
        QStringList order;
        // The absent member k1 is left out here, as it is not expected to signal. The recorded
        // order covers the two that do exist.
        for (tCell *member : {area.k0, area.k2})
            QObject::connect(member, flag.changed, [&order, &area, member] {
                order << (member == area.k0 ? "k0" : "k2");
            });

        Set(area.cell, flag, cSceneSafeNode::On);

        // Everything up to the next RunPosted() has to hold directly after the setter returns:
        // twins and members change by direct calls, parents by posted events.
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).value<eOn>(), cSceneSafeNode::On);
        EXPECT_EQ(Get(area.twin, flag), cSceneSafeNode::On);
        EXPECT_EQ(Get(area.paired, flag), cSceneSafeNode::On);
        EXPECT_EQ(Get(area.k0, flag), cSceneSafeNode::On);
        EXPECT_EQ(Get(area.k2, flag), cSceneSafeNode::On);
        EXPECT_EQ(Get(area.k1, flag), cSceneSafeNode::Off) << "a member that does not exist is skipped";
        EXPECT_EQ(order, QStringList({"k2", "k0"})) << "members are told last to first";
        for (QObject *parent : area.Parents())
            EXPECT_EQ(area.counter.Total(parent), 0) << "nothing reaches a parent before the loop runs";

        RunPosted();
        for (QObject *parent : area.Parents())
        {
            // The two checks belong together: one event of the right type, and a total of one,
            // which rules out events for the other flags or for existence.
            EXPECT_EQ(area.counter.Count(parent, flag.event), 1);
            EXPECT_EQ(area.counter.Total(parent), 1) << "only the changed flag is recomputed";
        }
        // The column header's only member is the cell, so it now agrees.
        EXPECT_EQ(Get(area.columnHeader, flag), cSceneSafeNode::On);
        for (const sFlag &other : FLAGS)
        {
            // Both loops go over the same array by reference, so comparing addresses is enough to
            // tell the flags apart.
            if (&other != &flag)
                EXPECT_EQ(Get(area.twin, other), cSceneSafeNode::Off);
        }
    }
}

TEST(SceneSafeNode, SettingTheValueANodeHasEmitsNothingAndReachesNobody)
{
    for (const sFlag &flag : FLAGS)
    {
        SCOPED_TRACE(flag.name);
        sCascade area;
        Set(area.twin, flag, cSceneSafeNode::Partial); // would be overwritten by any push
        RunPosted();
        area.counter.Clear();
        QSignalSpy changed(area.cell, flag.changed);

        // Off is the value a new node starts with, so this call changes nothing and has to stop
        // before it reaches the twin.
        Set(area.cell, flag, cSceneSafeNode::Off);
        RunPosted();

        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(Get(area.twin, flag), cSceneSafeNode::Partial);
        for (QObject *parent : area.Parents())
            EXPECT_EQ(area.counter.Total(parent), 0);
    }
}

TEST(SceneSafeNode, PartialOnAGroupReachesOnlyExistingMembers)
{
    for (const sFlag &flag : FLAGS)
    {
        SCOPED_TRACE(flag.name);
        sCascade area;
        // The absent member gets a value of its own first, so that being skipped can be told from
        // being overwritten with Partial.
        Set(area.k1, flag, cSceneSafeNode::On);
        // No posted event runs in this test, so the values come from the push down alone and not
        // from the group combining its members again.
        Set(area.cell, flag, cSceneSafeNode::Partial);
        EXPECT_EQ(Get(area.k0, flag), cSceneSafeNode::Partial);
        EXPECT_EQ(Get(area.k2, flag), cSceneSafeNode::Partial);
        EXPECT_EQ(Get(area.k1, flag), cSceneSafeNode::On);
    }
}

TEST(SceneSafeNode, GroupCombinesItsExistingMembersOnceTheEventsRun)
{
    for (const sFlag &flag : FLAGS)
    {
        SCOPED_TRACE(flag.name);
        QObject owner;
        tCell *a = Leaf(&owner);
        tCell *b = Leaf(&owner);
        tCell *gone = Leaf(&owner, false);
        // Column orientation makes the group the QObject parent of its members, so they are
        // deleted with this stack object before owner goes.
        tCell group(nullptr, nullptr, NodeList{a, gone, b}, cSceneSafeNode::Column, nullptr);
        EXPECT_EQ(a->parent(), &group);
        EXPECT_EQ(a->columnParent(), &group);
        RunPosted();

        Set(a, flag, cSceneSafeNode::On);
        Set(b, flag, cSceneSafeNode::On);
        // The members are already On, but the group still holds its old value until its posted
        // recompute has run.
        EXPECT_EQ(Get(&group, flag), cSceneSafeNode::Off);
        RunPosted();
        EXPECT_EQ(Get(&group, flag), cSceneSafeNode::On) << "the member that does not exist is left out";

        // With a On and b Off the existing members disagree, which gives Partial. Once neither
        // exists there is nothing to combine, and the group falls back to Off.
        Set(b, flag, cSceneSafeNode::Off);
        RunPosted();
        EXPECT_EQ(Get(&group, flag), cSceneSafeNode::Partial);

        QSignalSpy existsChanged(&group, &cSceneSafeNode::existsChanged);
        // Both members go before the event loop runs, so the group decides once and signals its
        // own existence once.
        a->setExists(false);
        b->setExists(false);
        RunPosted();
        EXPECT_FALSE(group.exists());
        EXPECT_EQ(existsChanged.count(), 1);
        EXPECT_EQ(Get(&group, flag), cSceneSafeNode::Off);
    }
}

TEST(SceneSafeNode, NewGroupDerivesItsStateOnceAndEmitsNothingWhileBuilt)
{
    QObject owner;
    tCell *a = Leaf(&owner);
    a->setOnGS(cSceneSafeNode::On);
    cRecomputeCounter counter;
    tCell group(nullptr, nullptr, NodeList{a}, cSceneSafeNode::Row, nullptr);
    // The constructor has posted its recompute but not run it, so a counter attached now still
    // sees it arrive.
    counter.Watch(&group);
    EXPECT_EQ(a->parent(), &owner) << "along the rows the QObject parent stays";
    EXPECT_EQ(a->rowParent(), &group);
    EXPECT_EQ(group.onGS(), cSceneSafeNode::Off);
    QSignalSpy changed(&group, &cSceneSafeNode::onGSChanged);
    RunPosted();
    // A new group gets one event and not five: the existence recompute also derives the four flags
    // from the members.
    EXPECT_EQ(counter.Seen(&group), QVector<int>({1016}));
    EXPECT_EQ(group.onGS(), cSceneSafeNode::On);
    EXPECT_EQ(changed.count(), 1);
}

TEST(SceneSafeNode, NodeWithoutMembersKeepsItsValuesWhenARecomputeArrives)
{
    QObject owner;
    tCell *leaf = Leaf(&owner);
    tCell *asker = Leaf(&owner);
    for (const sFlag &flag : FLAGS)
        Set(leaf, flag, cSceneSafeNode::Partial);
    // Any node can queue a recompute for another one. The leaf has no members, and treating that
    // like a group whose members are all absent would reset its flags to Off and its existence to
    // false.
    for (const sFlag &flag : FLAGS)
        (asker->*flag.invoke)(leaf);
    asker->queuedInvoke<cSceneSafeNode::Existance>(leaf);
    RunPosted();
    for (const sFlag &flag : FLAGS)
        EXPECT_EQ(Get(leaf, flag), cSceneSafeNode::Partial) << flag.name;
    EXPECT_TRUE(leaf->exists());
}

TEST(SceneSafeNode, ABurstOfMemberChangesCostsOneRecomputePerFlag)
{
    constexpr int MEMBERS = 1000;
    QObject owner;
    NodeList members;
    for (int i = 0; i < MEMBERS; ++i)
        members << Leaf(&owner);
    tCell group(nullptr, nullptr, members, cSceneSafeNode::Row, nullptr);
    // The group's first recompute is run off here, so it does not count towards the burst.
    RunPosted();
    cRecomputeCounter counter;
    counter.Watch(&group);

    for (cSceneSafeNode *member : qAsConst(members))
    {
        for (const sFlag &flag : FLAGS)
            Set(member, flag, cSceneSafeNode::On);
    }
    RunPosted();

    // 1000 members with 4 changes each make 4000 setter calls, yet the group sees 4 events,
    // because a recompute that is already pending is not posted again.
    EXPECT_EQ(counter.Total(&group), 4);
    for (const sFlag &flag : FLAGS)
    {
        EXPECT_EQ(counter.Count(&group, flag.event), 1) << flag.name;
        EXPECT_EQ(Get(&group, flag), cSceneSafeNode::On) << flag.name;
    }
    EXPECT_EQ(counter.Count(&group, 1016), 0);
}

TEST(SceneSafeNode, ExistenceRecomputeRunsFirstAndTheFlagEventsFindNothingLeft)
{
    QObject owner;
    tCell *a = Leaf(&owner);
    a->setOnGS(cSceneSafeNode::On);
    tCell group(nullptr, nullptr, NodeList{a}, cSceneSafeNode::Row, nullptr);
    RunPosted();
    cRecomputeCounter counter;
    counter.Watch(&group);
    QSignalSpy changed(&group, &cSceneSafeNode::onGSChanged);

    // Adding a member may change existence and all four flags, so it posts five events. The first
    // one already combines On and Off to Partial, and the GS event after it finds the same value
    // and stays silent.
    group.addChild(Leaf(&owner)); // Off
    RunPosted();

    EXPECT_EQ(counter.Seen(&group), QVector<int>({1016, 1001, 1002, 1004, 1008}));
    EXPECT_EQ(group.onGS(), cSceneSafeNode::Partial);
    EXPECT_EQ(changed.count(), 1);
}

TEST(SceneSafeNode, ToggleGivesTheNextValueAndLeavesAStrangeOneAlone)
{
    struct sCase
    {
        int from;
        int to;
    };
    // Partial goes to On, so a tap on a mixed group completes it before a second tap clears it.
    // The 7 is outside the enumeration and has to pass through unchanged, without a signal.
    const sCase cases[] = {{cSceneSafeNode::On, cSceneSafeNode::Off},
                           {cSceneSafeNode::Partial, cSceneSafeNode::On},
                           {cSceneSafeNode::Off, cSceneSafeNode::On},
                           {7, 7}};
    for (const sFlag &flag : FLAGS)
    {
        for (const sCase &c : cases)
        {
            SCOPED_TRACE(QStringLiteral("%1 from %2").arg(flag.name).arg(c.from).toStdString());
            QObject owner;
            tCell *node = Leaf(&owner);
            tCell *twin = Leaf(&owner);
            Set(node, flag, eOn(c.from));
            // The twin is linked after the node has its start value and then given the same value
            // itself, so that whatever it shows later was brought by the toggle.
            node->addTwin(twin);
            Set(twin, flag, eOn(c.from));
            QSignalSpy changed(node, flag.changed);
            (node->*flag.toggle)();
            EXPECT_EQ(int(Get(node, flag)), c.to);
            EXPECT_EQ(int(Get(twin, flag)), c.to);
            EXPECT_EQ(changed.count(), c.from == c.to ? 0 : 1);
        }
    }
}

TEST(SceneSafeNode, PairedTwinsFollowEachOtherOncePerChange)
{
    QObject owner;
    tCell *a = Leaf(&owner);
    tCell *b = Leaf(&owner);
    a->setUniqueTwin(b);
    b->setUniqueTwin(a);
    QSignalSpy aChanged(a, &cSceneSafeNode::onRFChanged);
    QSignalSpy bChanged(b, &cSceneSafeNode::onRFChanged);

    // The change goes from a to b and back to a. The echo ends there because a already holds the
    // new value, so a has to store it before telling its twin, or the two would call each other
    // without end.
    a->setOnRF(cSceneSafeNode::On);
    EXPECT_EQ(b->onRF(), cSceneSafeNode::On);
    b->toggleOn<cSceneSafeNode::RFOn>();
    EXPECT_EQ(a->onRF(), cSceneSafeNode::Off);
    // Two changes were made, one from each side, and either node signals once for each of them.
    EXPECT_EQ(aChanged.count(), 2);
    EXPECT_EQ(bChanged.count(), 2);
}

TEST(SceneSafeNode, AdoptedNodeKeepsItsOwnTwinsButNoTwinSetHoldsIt)
{
    QObject owner;
    tCell *node = Leaf(&owner);
    tCell *follower = Leaf(&owner);
    tCell *paired = Leaf(&owner);
    tCell *leader = Leaf(&owner); // has the node in its twin set, not the other way
    node->addTwin(follower);
    // The follower is linked in both directions. After adopt() the link from the node stays and
    // the one back to it is gone.
    follower->addTwin(node);
    node->setUniqueTwin(paired);
    paired->addTwin(node);
    leader->addTwin(node);
    node->markOrphaned();

    node->adopt();

    EXPECT_FALSE(node->isOrphaned());
    EXPECT_EQ(node->twins(), QSet<cSceneSafeNode *>({follower}));
    EXPECT_EQ(node->uniqueTwin(), paired);
    // Three kinds of holder are covered: a twin linked both ways, the paired twin, and a node that
    // the adopted one has no link to itself.
    for (tCell *other : {follower, paired, leader})
        EXPECT_FALSE(other->twins().contains(node));
    // The leader's push no longer reaches the node, while the node's own push still reaches its
    // follower and its paired twin.
    leader->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(node->onGS(), cSceneSafeNode::Off);
    node->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(follower->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(paired->onGS(), cSceneSafeNode::On);
}

TEST(SceneSafeNode, DestroyedNodeLeavesNoPointerInParentsHoldersOrTwinSets)
{
    QObject owner;
    tCell *a = Leaf(&owner);
    tCell *b = Leaf(&owner);
    tCell *c = Leaf(&owner);
    tCell group(nullptr, nullptr, NodeList{a, b, c}, cSceneSafeNode::Row, nullptr);
    tCell *holder = Leaf(&owner);
    tCell *leader = Leaf(&owner);
    // The holder lists b as a member without being its parent, so b has to keep track of such
    // holders in addition to its parents and twins.
    holder->addChild(b);
    leader->addTwin(b); // b follows leader; b's own twin set is empty
    RunPosted();
    cRecomputeCounter counter;
    counter.Watch(&group);

    delete b;

    EXPECT_EQ(group.children(), NodeList({a, c}));
    EXPECT_TRUE(holder->children().isEmpty());
    EXPECT_TRUE(leader->twins().isEmpty());
    leader->setOnGS(cSceneSafeNode::On); // would write through a freed pointer
    RunPosted();
    // Losing a member can change what the group combines to, so the deletion itself has to ask the
    // group for a recompute.
    EXPECT_EQ(counter.Count(&group, 1016), 1);
}

// Each flag is combined on its own when the existence recompute does all
// four in one walk. A flag that changes tells others first, so the ones
// after it are combined again: each case keeps the flags before the one it
// is about unchanged (Off), so that that one comes from the walk.
TEST(SceneSafeNode, TheExistenceRecomputeCombinesEachFlagOverTheMembersOnItsOwn)
{
    struct sMember
    {
        // The values are in the order of the FLAGS table: RF, GS, UF, RoF.
        eOn on[4];
        bool exists;
    };
    struct sCase
    {
        const char *name;
        std::vector<sMember> members;
        eOn expected[4];
    };
    const eOn Off = cSceneSafeNode::Off, On = cSceneSafeNode::On, Partial = cSceneSafeNode::Partial;
    // In the first case RF is On and Partial, which gives Partial. GS is Off twice and stays Off,
    // while UF and RoF are Off and On, which gives Partial again. Members marked false do not
    // count, whatever values they hold.
    const sCase cases[] = {
        {"recall filter", {{{On, Off, Off, Off}, true}, {{Partial, Off, On, On}, true}}, {Partial, Off, Partial, Partial}},
        {"global safe", {{{Off, On, Off, On}, true}, {{Off, On, On, On}, true}}, {Off, On, Partial, On}},
        {"update filter", {{{Off, Off, On, Off}, true}, {{Off, Off, On, Partial}, true}}, {Off, Off, On, Partial}},
        {"role filter, with a member that does not exist",
         {{{Off, Off, Off, On}, true}, {{On, On, On, Off}, false}, {{Off, Off, Off, On}, true}},
         {Off, Off, Off, On}},
        {"role filter partial early", {{{Off, Off, Off, Partial}, true}, {{Off, Off, Off, On}, true}},
         {Off, Off, Off, Partial}},
        {"no member exists", {{{On, On, On, On}, false}}, {Off, Off, Off, Off}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.name);
        QObject owner;
        NodeList members;
        for (const sMember &m : c.members)
        {
            // A member that does not exist still accepts its flags, so the group really has values
            // to ignore.
            tCell *member = Leaf(&owner, m.exists);
            for (int i = 0; i < 4; ++i)
                Set(member, FLAGS[i], m.on[i]);
            members << member;
        }
        tCell group(nullptr, nullptr, members, cSceneSafeNode::Row, nullptr);
        cRecomputeCounter counter;
        counter.Watch(&group);
        RunPosted();
        // No flag event was seen, so the combined values below all come from the one existence
        // recompute.
        EXPECT_EQ(counter.Seen(&group), QVector<int>({1016}));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Get(&group, FLAGS[i]), c.expected[i]) << FLAGS[i].name;
    }
}

// A node its model has let go of dies with the next deferred deletion;
// whatever its members do meanwhile asks it for nothing.
TEST(SceneSafeNode, ANodeDroppedByItsModelIsAskedNothingMoreAndGoesWithTheLoop)
{
    QObject owner;
    tCell *a = Leaf(&owner);
    tCell *b = Leaf(&owner);
    // The group has no parent that would delete it, and the QPointer turns null when the deferred
    // deletion does.
    QPointer<tCell> group = new tCell(nullptr, nullptr, NodeList{a, b}, cSceneSafeNode::Row, nullptr);
    RunPosted();
    cRecomputeCounter counter;
    counter.Watch(group);

    group->dropLater();
    // A flag change, a lost member and an added one would each post a recompute to a live group.
    // Here none may arrive.
    a->setOnGS(cSceneSafeNode::On);
    delete b;
    group->addChild(Leaf(&owner));
    RunPosted();

    ASSERT_TRUE(group) << "deleted with the deferred deletions only";
    EXPECT_EQ(counter.Total(group), 0);
    // RunPosted() leaves deferred deletions waiting, as the check above shows, so they are asked
    // for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(group);
}

// The node remembers the thread it was made on, and forgets it when moved.
TEST(SceneSafeNode, ANodeMovedToAnotherThreadTakesChangesThereAndRefusesThemHere)
{
    cTraceCollector traces;
    QThread worker;
    worker.start();
    // A QObject with a parent cannot be moved to another thread, so this leaf is made without one
    // and the test has to delete it itself.
    tCell *node = Leaf(nullptr);
    node->moveToThread(&worker);

    // The node now lives on the worker, which makes the thread running this test the wrong one.
    // The call leaves a trace and no change.
    node->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(traces.Count("off the GUI thread"), 1);
    EXPECT_EQ(node->onGS(), cSceneSafeNode::Off);

    // The blocking call returns after the worker has run the lambda, so the node can be read here
    // without racing its thread.
    QMetaObject::invokeMethod(
        node, [node] { node->setOnGS(cSceneSafeNode::On); }, Qt::BlockingQueuedConnection);
    EXPECT_EQ(node->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(traces.Count("off the GUI thread"), 1);

    // The node is deleted on the thread it lives on, and before quit(), because the queued call
    // needs the worker's event loop.
    QMetaObject::invokeMethod(
        node, [node] { delete node; }, Qt::BlockingQueuedConnection);
    worker.quit();
    // The thread has to have ended before its QThread goes out of scope, as destroying one that
    // still runs aborts the program.
    worker.wait();
}

TEST(SceneSafeNode, AddingAMemberTwiceKeepsOneAndPostsNothing)
{
    QObject owner;
    tCell *group = Leaf(&owner);
    tCell *a = Leaf(&owner);
    tCell *b = Leaf(&owner);
    group->addChild(a);
    group->addChild(b);
    RunPosted();
    cRecomputeCounter counter;
    counter.Watch(group);

    // A repeated member changes nothing in the group, so it must not cost a recompute either.
    group->addChild(a);
    RunPosted();
    EXPECT_EQ(counter.Total(group), 0);
    EXPECT_EQ(group->children(), NodeList({a, b}));
    EXPECT_FALSE(a->columnParent()) << "addChild links no parent";

    // Removing a node that was never a member still posts the full set of five recomputes. The
    // early exit for a call without effect applies to adding.
    group->removeChild(Leaf(&owner));
    RunPosted();
    EXPECT_EQ(counter.Seen(group), QVector<int>({1016, 1001, 1002, 1004, 1008}));
}

// Areas rebuild their headers on every configuration change; hundreds of
// cells on one line must keep their order and stay single, removal included.
TEST(SceneSafeNode, ALongLineKeepsItsOrderAndEachMemberOnce)
{
    constexpr int CELLS = 5000;
    QObject owner;
    tCell *line = Leaf(&owner);
    QVector<tCell *> cells;
    for (int i = 0; i < CELLS; ++i)
        cells << Leaf(&owner);
    // The second round offers the same cells again, so size and order would show any duplicate or
    // move.
    for (int round = 0; round < 2; ++round)
    {
        for (tCell *cell : qAsConst(cells))
            line->addChild(cell);
    }
    ASSERT_EQ(line->children().size(), CELLS);
    // Steps of 997 sample six positions from 0 to 4985, enough to notice a line that lost its
    // order.
    for (int i = 0; i < CELLS; i += 997)
        EXPECT_EQ(line->children().at(i), cells.at(i));
    // A member that is removed and added again goes to the end and not back to index 10.
    line->removeChild(cells.at(10));
    EXPECT_FALSE(line->hasChild(cells.at(10)));
    line->addChild(cells.at(10));
    EXPECT_EQ(line->children().size(), CELLS);
    EXPECT_EQ(line->children().last(), cells.at(10));
}

TEST(SceneSafeNode, SetExistsReachesTwinsAndEveryMemberAndAsksParents)
{
    QObject owner;
    tCell *present = Leaf(&owner);
    tCell *absent = Leaf(&owner, false);
    tCell *node = new tCell(nullptr, nullptr, NodeList{present, absent}, cSceneSafeNode::Row, &owner);
    tCell *twin = Leaf(&owner);
    tCell *parent = Leaf(&owner);
    node->addTwin(twin);
    node->setColumnParentNode(parent);
    RunPosted();
    cRecomputeCounter counter;
    counter.Watch(parent);

    // Unlike a flag, existence is pushed down to absent members too. Skipping them would mean that
    // a hidden group could never bring its members back.
    node->setExists(false);
    EXPECT_FALSE(twin->exists());
    EXPECT_FALSE(present->exists());
    RunPosted();
    EXPECT_EQ(counter.Count(parent, 1016), 1);

    node->setExists(true);
    EXPECT_TRUE(absent->exists()) << "members are told whether they existed or not";
    EXPECT_TRUE(twin->exists());

    // The absent member's change has posted a recompute to the node that has not run yet.
    // setChildrenExist() acts on the members directly, whatever the node's own value is.
    absent->setExists(false);
    node->setChildrenExist();
    EXPECT_TRUE(absent->exists());
}

// The safes net objects receive filters on the message-dispatch thread; a
// node driving GUI-thread QML must not be written from there.
TEST(SceneSafeNode, ChangesFromAnotherThreadAreRefused)
{
    cTraceCollector traces;
    QObject owner;
    tCell *member = Leaf(&owner);
    tCell *node = new tCell(nullptr, nullptr, NodeList{member}, cSceneSafeNode::Row, &owner);
    tCell *twin = Leaf(&owner);
    node->addTwin(twin);
    RunPosted();
    QSignalSpy changed(node, &cSceneSafeNode::onGSChanged);
    QSignalSpy existsChanged(node, &cSceneSafeNode::existsChanged);

    // Each of the five calls would have an effect on the right thread: the setters differ from the
    // current values, the twin is not yet a member and the member is.
    std::thread dispatch([&] {
        node->setOnGS(cSceneSafeNode::On);
        node->toggleOn<cSceneSafeNode::RFOn>();
        node->setExists(false);
        node->addChild(twin);
        node->removeChild(member);
    });
    // The thread is joined before anything is read, so the checks do not race it. RunPosted() then
    // delivers whatever a refused call might still have posted.
    dispatch.join();
    RunPosted();

    EXPECT_EQ(node->onGS(), cSceneSafeNode::Off);
    EXPECT_EQ(node->onRF(), cSceneSafeNode::Off);
    EXPECT_TRUE(node->exists());
    EXPECT_EQ(node->children(), NodeList({member}));
    EXPECT_EQ(twin->onGS(), cSceneSafeNode::Off);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(existsChanged.count(), 0);
    // One trace per call: the toggle is reported once, even though it leads to a setter.
    EXPECT_EQ(traces.Count("off the GUI thread"), 5);
}

TEST(SceneSafeNode, DebugInfoListsNameMembersAndParents)
{
    QObject owner;
    SafesArea::cColumnHeader *a = new SafesArea::cColumnHeader("Level", 0, &owner);
    SafesArea::cColumnHeader *b = new SafesArea::cColumnHeader("Mute", 1, &owner);
    SafesArea::cColumnHeader *lone = new SafesArea::cColumnHeader("Lone", 2, &owner);
    auto *group = new SafesArea::cColumnHeader("Processing", NodeList{a, b}, &owner);

    // The Children section is left out for a node without members, while both parent lines are
    // always written and stay blank when there is no parent.
    EXPECT_EQ(lone->debugInfo(), QStringLiteral("Lone:\n\tColumnParent: \n\tRowParent: "));
    EXPECT_EQ(group->debugInfo(),
              QStringLiteral("Processing:\n\tChildren:\n\t\tLevel\n\t\tMute\n\tColumnParent: \n\tRowParent: "));
    // Grouping column headers makes the group their column parent, so the row parent stays blank.
    EXPECT_EQ(a->debugInfo(), QStringLiteral("Level:\n\tColumnParent: Processing\n\tRowParent: "));
}

TEST(SceneSafeNode, KeysOfHeadersAndCells)
{
    struct sCase
    {
        UBYTE type;
        UBYTE number;
        const char *key;
    };
    // The largest byte values check that type and number are written as digits and not as
    // characters.
    const sCase cases[] = {{3, 12, "3,12;"}, {0, 0, "0,0;"}, {14, 0, "14,0;"}, {255, 255, "255,255;"}};
    for (const sCase &c : cases)
        EXPECT_EQ(HashHeaderData(c.type, c.number), QString::fromLatin1(c.key));

    QObject owner;
    SafesArea::cColumnHeader column("Grp 1", 0, &owner);
    SafesArea::cRowHeader row("Input 13", 12, &owner);
    // The pair puts the column first and joins the two keys with a bar. The number is the 12 given
    // to the constructor, not the 13 in the row's name.
    EXPECT_EQ(HashHeaderPair(&column, &row), QStringLiteral("0,0;|1,12;"));
}

TEST(SceneSafeNode, EnumerationsAndPropertiesAsQmlSeesThem)
{
    const QMetaObject &meta = cSceneSafeNode::staticMetaObject;
    struct sCase
    {
        const char *enumeration;
        const char *key;
        int value;
    };
    // On is 0 and Off is 2, so QML has to compare with the enumeration: used as a plain condition,
    // On would read as false.
    const sCase cases[] = {{"eNodeType", "GlobalSafe", 0}, {"eNodeType", "RecallFilter", 1},
                           {"eNodeType", "UpdateFilter", 2}, {"eNodeType", "RoleFilter", 3},
                           {"eSceneSafeOn", "On", 0},       {"eSceneSafeOn", "Partial", 1},
                           {"eSceneSafeOn", "Off", 2},      {"eOrientation", "Column", 0},
                           {"eOrientation", "Row", 1}};
    for (const sCase &c : cases)
    {
        const QMetaEnum enumeration = meta.enumerator(meta.indexOfEnumerator(c.enumeration));
        EXPECT_EQ(enumeration.keyToValue(c.key), c.value) << c.key;
    }
    QStringList properties;
    // Starting at propertyOffset() leaves out what QObject itself declares, such as objectName.
    // The list follows the order of declaration.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        properties << meta.property(i).name();
    EXPECT_EQ(properties, QStringList({"name", "onRF", "onGS", "onUF", "onRoF", "children", "exists"}));

    QObject owner;
    tCell *member = Leaf(&owner);
    tCell group(nullptr, nullptr, NodeList{member}, cSceneSafeNode::Row, nullptr);
    // The type has to be registered under the name NodeList, since the meta-object system looks
    // property types up by the name they are written with.
    EXPECT_EQ(QMetaType::type("NodeList"), qMetaTypeId<NodeList>());
    EXPECT_EQ(group.property("children").value<NodeList>(), NodeList({member}));
}
} // namespace SceneSafeNodeTest
