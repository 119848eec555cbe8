// Header trees of a safes grid: lines and spans when groups fold and
// unfold, the 200 ms moves and fades, which cells are drawn, long groups,
// groups that lose a child, and the cells over the leaves.
#include "SafesArea.h"

#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include <memory>

namespace SceneSafeHeaderTest
{
using SafesArea::cColumnHeader;
using SafesArea::RunPosted;
using SafesArea::tCell;

// Four leaves, a group of three leaves, one more leaf, under a root.
struct sColumns
{
    // Members initialise in declaration order and the helpers pass &owner on, so owner has to come
    // first, the leaves before their group, and the root before the SetupHeaderTree() call.
    QObject owner;
    cColumnHeader *a = Leaf("A", 0);
    cColumnHeader *b = Leaf("B", 1);
    cColumnHeader *c = Leaf("C", 2);
    cColumnHeader *d = Leaf("D", 3);
    cColumnHeader *l0 = Leaf("L0", 4);
    cColumnHeader *l1 = Leaf("L1", 5);
    cColumnHeader *l2 = Leaf("L2", 6);
    cColumnHeader *group = Group("Group", {l0, l1, l2});
    cColumnHeader *next = Leaf("Next", 7);
    cColumnHeader *root = Group("All Columns", {a, b, c, d, group, next});
    // The layout runs while the struct is being built, so the first moves and fades have already
    // started when a test gets its tree. Tests that need a tree at rest call WaitForAnimations()
    // first.
    QVector<cSceneSafeHeader *> leaves = SetupHeaderTree(root);

    cColumnHeader *Leaf(const char *name, UBYTE number) { return new cColumnHeader(name, number, &owner); }
    cColumnHeader *Group(const char *name, NodeList children)
    {
        return new cColumnHeader(name, children, &owner);
    }
    QVector<cSceneSafeHeader *> All() const { return {a, b, c, d, l0, l1, l2, group, next, root}; }
    QVector<UWORD> GroupLines() const { return {l0->offset(), l1->offset(), l2->offset()}; }
};

// Spies on the layout signals of every header of a tree.
struct sLayoutSpies
{
    // QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers to
    // the spies.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    explicit sLayoutSpies(const QVector<cSceneSafeHeader *> &headers)
    {
        for (cSceneSafeHeader *header : headers)
        {
            spies.emplace_back(new QSignalSpy(header, &cSceneSafeHeader::offsetChanged));
            spies.emplace_back(new QSignalSpy(header, &cSceneSafeHeader::rowCountChanged));
        }
    }
    int Total() const
    {
        int total = 0;
        for (const auto &spy : spies)
            total += spy->count();
        return total;
    }
};

// Twice the 200 ms of a move or fade, with room for a loaded machine.
void WaitForAnimations()
{
    // qWait() keeps the event loop running, which the animations need to advance. A plain sleep
    // would leave them where they are.
    QTest::qWait(400);
}

TEST(SceneSafeHeader, FreshTreeIsFoldedAndItsTopLevelFadesAndMovesIn)
{
    sColumns tree;
    for (cSceneSafeHeader *header : tree.All())
        EXPECT_TRUE(header->folded()) << qPrintable(header->name());
    // The leaves come back in display order and skip the group and the root. A folded group still
    // contributes its three leaves, so there are eight although the top level shows six lines.
    EXPECT_EQ(tree.leaves, QVector<cSceneSafeHeader *>({tree.a, tree.b, tree.c, tree.d, tree.l0, tree.l1, tree.l2,
                                                         tree.next}));
    EXPECT_EQ(tree.next->offset(), 5);
    EXPECT_EQ(tree.group->rowCount(), 1);
    EXPECT_EQ(tree.root->rowCount(), 6);
    // Leaves of a folded group all lie on the group's own line, so unfolding can move them out
    // from there.
    EXPECT_EQ(tree.GroupLines(), QVector<UWORD>({4, 4, 4}));
    // No event loop has run since the tree was built, so the animated values are still at or near
    // their start while offset() already gives the final line.
    EXPECT_LT(tree.next->animatedOffset(), 5.0f) << "the move starts from line 0";
    EXPECT_LT(tree.a->opacity(), 1.0f);

    WaitForAnimations();
    EXPECT_FLOAT_EQ(tree.next->animatedOffset(), 5.0f);
    // A hidden leaf is moved to its line too, although its opacity stays at 0.
    EXPECT_FLOAT_EQ(tree.l2->animatedOffset(), 4.0f);
    for (cSceneSafeHeader *top : {tree.a, tree.d, tree.group, tree.next})
    {
        EXPECT_FLOAT_EQ(top->opacity(), 1.0f);
        EXPECT_TRUE(top->visible());
        EXPECT_TRUE(top->cellsVisible());
    }
    EXPECT_FLOAT_EQ(tree.l1->opacity(), 0.0f);
    EXPECT_FALSE(tree.l1->visible());
    EXPECT_FALSE(tree.l1->cellsVisible());
    EXPECT_FALSE(tree.root->cellsVisible()) << "a root draws no cells of its own";
}

TEST(SceneSafeHeader, UnfoldingAndFoldingAGroupMovesItsLeavesAndTheNextSibling)
{
    sColumns tree;
    WaitForAnimations();
    QSignalSpy spans(tree.group, &cSceneSafeHeader::rowCountChanged);
    QSignalSpy folded(tree.group, &cSceneSafeHeader::foldedChanged);

    tree.group->toggleFolded();
    EXPECT_FALSE(tree.group->folded());
    EXPECT_EQ(folded.count(), 1);
    EXPECT_EQ(tree.GroupLines(), QVector<UWORD>({4, 5, 6}));
    EXPECT_EQ(tree.group->rowCount(), 3);
    ASSERT_EQ(spans.count(), 1);
    // The signal carries the new span, so a listener need not read it back from the header.
    EXPECT_EQ(spans.at(0).at(0).value<UWORD>(), 3);
    EXPECT_EQ(tree.next->offset(), 7);
    EXPECT_EQ(tree.root->rowCount(), 8);
    EXPECT_TRUE(tree.l1->visible());
    WaitForAnimations();
    EXPECT_FLOAT_EQ(tree.l2->animatedOffset(), 6.0f);
    EXPECT_FLOAT_EQ(tree.l2->opacity(), 1.0f);

    tree.group->setFolded(true);
    EXPECT_EQ(tree.GroupLines(), QVector<UWORD>({4, 4, 4}));
    EXPECT_EQ(tree.group->rowCount(), 1);
    EXPECT_EQ(tree.next->offset(), 5);
    WaitForAnimations();
    EXPECT_FLOAT_EQ(tree.l2->animatedOffset(), 4.0f);
    EXPECT_FLOAT_EQ(tree.next->animatedOffset(), 5.0f);
}

TEST(SceneSafeHeader, HiddenLineKeepsItsCellsUntilItsFadeEnds)
{
    sColumns tree;
    tree.group->setFolded(false);
    WaitForAnimations();
    // The fade out can only be observed from a line that is fully shown, so the test stops here if
    // the unfold did not finish.
    ASSERT_TRUE(tree.l1->cellsVisible());
    QSignalSpy visibility(tree.l1, &cSceneSafeHeader::allUnfoldedOrRootChanged);

    tree.group->setFolded(true);
    EXPECT_GE(visibility.count(), 1);
    // Two states part here: visible() turns false with the fold itself, while cellsVisible() holds
    // until the opacity has reached 0. Tying the cells to visible() would make them vanish before
    // their line has faded.
    EXPECT_FALSE(tree.l1->visible());
    EXPECT_TRUE(tree.l1->cellsVisible()) << "the line is still fading out";
    // The event loop has not run since the fold, so the opacity should still be close to 1.
    EXPECT_GT(tree.l1->opacity(), 0.5f);
    WaitForAnimations();
    EXPECT_FLOAT_EQ(tree.l1->opacity(), 0.0f);
    EXPECT_FALSE(tree.l1->cellsVisible());
}

TEST(SceneSafeHeader, FoldUndoneWithinTheAnimationTurnsBackFromWhereItIs)
{
    sColumns tree;
    WaitForAnimations();
    // Unfolded, line 2 moves from 4 to 6; the fold is undone once it has
    // left 4 and before it is at 6. A loaded machine may draw no step in
    // between: it folds back and unfolds again.
    float between = 4.0f;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < WaitLimits::ConditionMs())
    {
        tree.group->setFolded(false);
        // The condition can first be seen true when the move is already over, for instance at 6.0
        // after one late step. That is why the value is tested again before the loop is left.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tree.l2->animatedOffset() > 4.0f; }, WaitLimits::ConditionMs()));
        between = tree.l2->animatedOffset();
        if (between < 6.0f)
            break;
        tree.group->setFolded(true);
        // The retry has to start from rest at exactly 4, or the next wait for a value above 4
        // would be met at once by the move back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tree.l2->animatedOffset() == 4.0f; }, WaitLimits::ConditionMs()));
    }
    ASSERT_GT(between, 4.0f);
    ASSERT_LT(between, 6.0f) << "the move was never seen under way";

    tree.group->setFolded(true);
    // The event loop does not run between reading the position and this check, so a jump could
    // only come from restarting the animation at one of its ends.
    EXPECT_NEAR(tree.l2->animatedOffset(), between, 0.35f) << "no jump to either end";
    WaitForAnimations();
    EXPECT_FLOAT_EQ(tree.l2->animatedOffset(), 4.0f);
}

TEST(SceneSafeHeader, NoChangeEmitsNothing)
{
    sColumns tree;
    WaitForAnimations();
    // The spies are made once the tree is at rest, so whatever they count comes from the five
    // calls below.
    sLayoutSpies layout(tree.All());
    QSignalSpy leafFolded(tree.a, &cSceneSafeHeader::foldedChanged);
    QSignalSpy groupFolded(tree.group, &cSceneSafeHeader::foldedChanged);
    QSignalSpy leafVisibility(tree.a, &cSceneSafeHeader::allUnfoldedOrRootChanged);
    QSignalSpy name(tree.a, &cSceneSafeHeader::displayNameChanged);

    // A leaf has nothing to fold, so toggling it must leave its state alone and stay silent.
    tree.a->toggleFolded();
    tree.group->setFolded(true);
    // Both the recalculation and a second full setup arrive at the lines and spans the headers
    // already have. Signals are due for changed values, not for each pass.
    tree.root->RecalculateOffsets();
    SetupHeaderTree(tree.root);
    tree.a->setDisplayName("A");

    EXPECT_EQ(layout.Total(), 0);
    EXPECT_EQ(leafFolded.count() + groupFolded.count() + leafVisibility.count() + name.count(), 0);
    // A real change shows that the name spy does count, so the zero above means something.
    tree.a->setDisplayName("Ch 1");
    EXPECT_EQ(name.count(), 1);
}

TEST(SceneSafeHeader, RootWithoutChildrenSpansNoLine)
{
    QObject owner;
    // A bare {} could also initialise the number parameter of the other constructor, so a named
    // list picks the group form.
    NodeList none;
    // These headers live on the stack but have a QObject parent. They have to be declared after
    // owner, so that they leave it before it deletes its children.
    cColumnHeader empty("All Columns", none, &owner);
    cColumnHeader leafRoot("Column 1", 0, &owner);
    for (cColumnHeader *root : {&empty, &leafRoot})
    {
        const QVector<cSceneSafeHeader *> leaves = SetupHeaderTree(root);
        EXPECT_EQ(root->rowCount(), 0);
        EXPECT_TRUE(root->allUnfoldedOrRoot());
        // With nothing below it the root counts as its own single leaf, so the result is one
        // header and not an empty list, even though the root spans 0 lines.
        EXPECT_EQ(leaves, QVector<cSceneSafeHeader *>({root}));
    }
}

TEST(SceneSafeHeader, ExistenceChangeMakesTheHeaderReadItsVisibilityAgain)
{
    sColumns tree;
    QSignalSpy visibility(tree.a, &cSceneSafeHeader::allUnfoldedOrRootChanged);
    QSignalSpy below(tree.l0, &cSceneSafeHeader::allUnfoldedOrRootChanged);
    // A top-level leaf announces the change exactly once. For the leaf below the group the test
    // accepts repeats, since more than one path may reach it.
    tree.a->setExists(false);
    EXPECT_EQ(visibility.count(), 1);
    tree.group->setExists(false);
    EXPECT_GE(below.count(), 1) << "a group's signal reaches its children";
}

// A group may hold more children than the layout was planned for; none
// may be lost from the grid because a count wrapped.
TEST(SceneSafeHeader, GroupWithMoreThan255ChildrenLaysOutEveryOne)
{
    // 300 does not fit into a byte: a wrapped count would be 300 - 256 = 44 and would drop the
    // children from there on.
    constexpr int CHILDREN = 300;
    cTraceCollector traces;
    QObject owner;
    NodeList children;
    // The number wraps as well, so child 256 gets number 0 again. The layout has to go by position
    // and not by number.
    for (int i = 0; i < CHILDREN; ++i)
        children << new cColumnHeader(QStringLiteral("Socket %1").arg(i + 1), UBYTE(i), &owner);
    cColumnHeader root("All Columns", children, &owner);
    // Too many children are reported once but still accepted, as the sizes checked below show.
    EXPECT_EQ(traces.Count("Too many children"), 1);

    const QVector<cSceneSafeHeader *> leaves = SetupHeaderTree(&root);

    EXPECT_EQ(leaves.size(), CHILDREN);
    EXPECT_EQ(root.rowCount(), CHILDREN);
    // The samples sit on both sides of the signed and the unsigned byte limit, 127/128 and
    // 255/256, plus both ends of the list.
    for (int i : {0, 127, 128, 255, 256, CHILDREN - 1})
        EXPECT_EQ(static_cast<cSceneSafeHeader *>(children.at(i))->offset(), i) << i;
}

TEST(SceneSafeHeader, GroupOfExactly128ChildrenIsNotTraced)
{
    cTraceCollector traces;
    QObject owner;
    NodeList children;
    // MAX_CHILDREN is itself an allowed count: the trace starts with the first child beyond it.
    for (int i = 0; i < cSceneSafeHeader::MAX_CHILDREN; ++i)
        children << new cColumnHeader(QStringLiteral("%1").arg(i), UBYTE(i), &owner);
    cColumnHeader root("All Columns", children, &owner);
    EXPECT_EQ(traces.Count("Too many children"), 0);
}

TEST(SceneSafeHeader, DeletedChildLeavesAGapThatTheChainAndLayoutStepOver)
{
    sColumns tree;
    tree.group->setFolded(false);

    // Deleting a child directly has to unlink it from both the sibling chain and the member list,
    // since the layout below walks what is left.
    delete tree.l1;

    EXPECT_EQ(tree.l0->NextSibling(), tree.l2);
    EXPECT_EQ(tree.group->ChildHeaders(), QVector<cSceneSafeHeader *>({tree.l0, tree.l2}));
    EXPECT_EQ(tree.group->children(), NodeList({tree.l0, tree.l2}));
    tree.root->RecalculateOffsets();
    EXPECT_EQ(tree.l2->offset(), 5);
    EXPECT_EQ(tree.group->rowCount(), 2);
    EXPECT_EQ(tree.next->offset(), 6);
    // Folding and unfolding goes over the shortened chain again and must end on the same lines as
    // the full recalculation.
    tree.group->setFolded(true);
    tree.group->setFolded(false);
    EXPECT_EQ(tree.l2->offset(), 5);
    EXPECT_EQ(tree.next->offset(), 6);

    // The first child going leaves the chain starting at the next live one.
    delete tree.l0;
    // With l2 alone the unfolded group spans one line, 4, and next comes to 5, the same lines as
    // if it were folded.
    SetupHeaderTree(tree.root);
    EXPECT_EQ(tree.l2->offset(), 4);
    EXPECT_EQ(tree.next->offset(), 5);
    QVector<cSceneSafeHeader *> leaves;
    CollectLeafHeaders(tree.group, leaves);
    EXPECT_EQ(leaves, QVector<cSceneSafeHeader *>({tree.l2}));
}

TEST(SceneSafeHeader, DestroyedGroupLeavesItsChildrenOrphanedForTheNextBuild)
{
    sColumns tree;
    // A QObject deletes its children, so l0 is moved to the owner first and can still be read
    // after the group is gone.
    tree.l0->setParent(&tree.owner); // kept by the model, not by the group
    delete tree.group;
    EXPECT_TRUE(tree.l0->isOrphaned());
    EXPECT_EQ(tree.l0->columnParent(), nullptr);
    tree.root->RecalculateOffsets();
    EXPECT_EQ(tree.next->offset(), 4);
}

TEST(SceneSafeHeader, AnimationsBelongToTheHeadersParent)
{
    QObject owner;
    cColumnHeader header("Level", 0, &owner);
    const QList<QVariantAnimation *> animations = owner.findChildren<QVariantAnimation *>();
    ASSERT_EQ(animations.size(), 2);
    for (QVariantAnimation *animation : animations)
    {
        EXPECT_EQ(animation->duration(), 200);
        EXPECT_EQ(animation->startValue(), QVariant(0.0f));
    }
    QSignalSpy update(&header, &cSceneSafeHeader::updateGUI);
    // The call works on a header that is in no tree. At least two updateGUI signals show that it
    // moved in steps and did not jump.
    header.AnimateOffset(3.0f);
    WaitForAnimations();
    EXPECT_GE(update.count(), 2);
    EXPECT_FLOAT_EQ(header.animatedOffset(), 3.0f);
}

// Every rebuild drops the headers whose keys do not recur; their animations
// must not stay behind with the model.
TEST(SceneSafeHeader, DestroyedHeaderTakesItsAnimationsWithIt)
{
    QObject owner;
    for (int rebuild = 0; rebuild < 3; ++rebuild)
    {
        auto *leaf = new cColumnHeader("Level", 0, &owner);
        NodeList children{leaf};
        auto *root = new cColumnHeader("All Columns", children, &owner);
        SetupHeaderTree(root);
        delete root;
    }
    // The search is recursive, so it would also find animations under a leaf that had outlived its
    // root.
    EXPECT_TRUE(owner.findChildren<QVariantAnimation *>().isEmpty());
}

// The animations of the whole tree that have run: a header at rest after a
// move keeps only the value it ended on.
int RunAnimations(const QObject &owner)
{
    int ran = 0;
    // An animation that has just started may still be at time 0, so its state is checked as well.
    // One that finished but was kept has a time above 0 and counts too, while one never started
    // does not.
    for (const QVariantAnimation *animation : owner.findChildren<QVariantAnimation *>())
        ran += animation->currentTime() > 0 || animation->state() != QAbstractAnimation::Stopped ? 1 : 0;
    return ran;
}

TEST(SceneSafeHeader, MoveThatRanItsCourseLeavesNoAnimationButItsEndValue)
{
    sColumns tree;
    const int made = tree.owner.findChildren<QVariantAnimation *>().size();
    EXPECT_GT(RunAnimations(tree.owner), 0) << "a fresh tree moves and fades in";
    QTRY_COMPARE_WITH_TIMEOUT(RunAnimations(tree.owner), 0, 5000);
    // Reaching 0 above could also mean a rewind, so the falling number of objects shows that
    // finished animations are really removed.
    EXPECT_LT(tree.owner.findChildren<QVariantAnimation *>().size(), made);
    EXPECT_FLOAT_EQ(tree.next->animatedOffset(), 5.0f);
    EXPECT_FLOAT_EQ(tree.a->opacity(), 1.0f);
    EXPECT_FLOAT_EQ(tree.l1->opacity(), 0.0f);

    // The next move starts from where the last one ended.
    QSignalSpy update(tree.next, &cSceneSafeHeader::updateGUI);
    tree.group->toggleFolded();
    EXPECT_GT(RunAnimations(tree.owner), 0);
    // The animation for this move is new, yet it has to begin at 5 and not at the 0 of a fresh
    // header, or the line would fly in from the top again.
    EXPECT_FLOAT_EQ(tree.next->animatedOffset(), 5.0f);
    QTRY_COMPARE_WITH_TIMEOUT(RunAnimations(tree.owner), 0, 5000);
    EXPECT_GE(update.count(), 2);
    EXPECT_FLOAT_EQ(tree.next->animatedOffset(), 7.0f);
    EXPECT_FLOAT_EQ(tree.l1->animatedOffset(), 5.0f);
    EXPECT_FLOAT_EQ(tree.l1->opacity(), 1.0f);
    EXPECT_TRUE(tree.l1->cellsVisible());
    EXPECT_FALSE(tree.group->cellsVisible()) << "an unfolded group's own line is faded out";
}

// A header follows its own state by direct calls, with nothing connected to
// itself, and tells its children before its own listeners, as before.
class cWatchedColumnHeader : public cColumnHeader
{
public:
    using cColumnHeader::cColumnHeader;
    // receivers() is protected in QObject, so counting connections takes a subclass that passes
    // the call on.
    int Receivers(const char *signal) const { return receivers(signal); }
};

TEST(SceneSafeHeader, HeaderTellsItsChildrenAndItselfWithoutConnections)
{
    QObject owner;
    auto *l0 = new cWatchedColumnHeader("L0", 0, &owner);
    auto *l1 = new cWatchedColumnHeader("L1", 1, &owner);
    auto *group = new cWatchedColumnHeader("Group", NodeList{l0, l1}, &owner);
    auto *root = new cWatchedColumnHeader("All Columns", NodeList{group}, &owner);
    SetupHeaderTree(root);
    // The counts are taken before the test connects anything itself, so any receiver found here
    // would have been attached by the headers.
    for (const cWatchedColumnHeader *header : {l0, l1, group, root})
    {
        EXPECT_EQ(header->Receivers(SIGNAL(allUnfoldedOrRootChanged())), 0) << qPrintable(header->name());
        EXPECT_EQ(header->Receivers(SIGNAL(existsChanged(bool))), 0) << qPrintable(header->name());
    }

    QStringList heard;
    for (cSceneSafeHeader *header : {static_cast<cSceneSafeHeader *>(l0), static_cast<cSceneSafeHeader *>(l1),
                                     static_cast<cSceneSafeHeader *>(group)})
        QObject::connect(header, &cSceneSafeHeader::allUnfoldedOrRootChanged, &owner,
                         [&heard, header]() { heard << header->name(); });
    // Hiding the group hides its leaves as well, and a listener on the group may read them. They
    // therefore have to be up to date before the group's own signal goes out.
    group->setExists(false);
    ASSERT_GE(heard.size(), 3);
    EXPECT_EQ(heard.mid(0, 3), QStringList({"L0", "L1", "Group"}));
    // The event loop has not run since the tree was built, so the fade in has not left 0 and the
    // fade out has to start there, not at 1.
    EXPECT_FLOAT_EQ(group->opacity(), 0.0f) << "the fade starts from where the header is";
    QTRY_COMPARE_WITH_TIMEOUT(group->opacity(), 0.0f, 5000);
    EXPECT_FALSE(group->visible() && group->exists());

    heard.clear();
    group->setExists(true);
    // The leaves need both steps to show: their group has to exist again and to be unfolded.
    group->setFolded(false);
    EXPECT_TRUE(heard.contains("L0") && heard.contains("L1"));
    QTRY_VERIFY_WITH_TIMEOUT(qFuzzyCompare(l1->opacity(), 1.0f), 5000);
    EXPECT_TRUE(l1->cellsVisible());
}

// A cell is drawn where both its headers draw cells, and only while it exists.
TEST(SceneSafeCellImpl, VisibleWhereBothHeadersShowCellsAndItExists)
{
    sColumns columns;
    auto *row = new SafesArea::cRowHeader("Ch 1", 0, &columns.owner);
    auto *rowRoot = new SafesArea::cRowHeader("All Rows", NodeList{row}, &columns.owner);
    SetupHeaderTree(rowRoot);
    // The cells have no parent and are declared after the headers they point to, so they are
    // destroyed while those headers still live.
    tCell cell(columns.l1, row, true, nullptr);
    tCell corner(columns.root, rowRoot, true, nullptr);
    WaitForAnimations();
    EXPECT_EQ(cell.columnHeader(), columns.l1);
    EXPECT_EQ(cell.rowHeader(), row);
    // The column and the row side are answered separately, so a folded column group hides the cell
    // on one side while the other still says yes.
    EXPECT_FALSE(cell.columnCellsVisible()) << "its group is folded";
    EXPECT_TRUE(cell.rowCellsVisible());
    EXPECT_FALSE(corner.columnCellsVisible()) << "the roots draw no cells";
    EXPECT_FALSE(corner.rowCellsVisible());

    columns.group->setFolded(false);
    WaitForAnimations();
    EXPECT_TRUE(cell.columnCellsVisible());
    EXPECT_FALSE(columns.group->cellsVisible()) << "an unfolded group's own line is not drawn";

    // Both headers still draw their cells here, so the two answers turn false because of the
    // cell's own existence alone.
    cell.setExists(false);
    EXPECT_FALSE(cell.columnCellsVisible());
    EXPECT_FALSE(cell.rowCellsVisible());
}

TEST(SceneSafeCellImpl, CellOutlivingItsColumnHeaderLeavesOnlyTheRowHeader)
{
    QObject owner;
    auto *column = new cColumnHeader("Level", 0, &owner);
    auto *row = new SafesArea::cRowHeader("Ch 1", 0, &owner);
    auto *cell = new tCell(column, row, true, &owner);
    EXPECT_FALSE(cell->isAllCell());
    // The cell is entered on both lines so that each header and the cell have a link to clear when
    // either of them is destroyed.
    column->addChild(cell);
    row->addChild(cell);

    // The cell belongs to owner and not to the column, so it survives and has to answer with a
    // null column header.
    delete column;
    EXPECT_EQ(cell->columnHeader(), nullptr);
    EXPECT_FALSE(cell->columnCellsVisible());
    delete cell;
    EXPECT_TRUE(row->children().isEmpty());
}

TEST(SceneSafeCellImpl, GroupCellStartsExistingAndParentsItsMembers)
{
    QObject owner;
    auto *column = new cColumnHeader("Level", 0, &owner);
    auto *row = new SafesArea::cRowHeader("All Rows", NodeList{}, &owner);
    auto *member = new tCell(column, nullptr, false, &owner);
    // The member is built with no row header and not existing, so the group's state after the
    // event loop depends on this single absent member.
    tCell group(column, row, NodeList{member}, cSceneSafeNode::Row, nullptr);
    // Existence is derived from the members by a posted recompute. Until that runs the group
    // reports true, whatever its members say.
    EXPECT_TRUE(group.exists());
    EXPECT_EQ(member->rowParent(), &group);
    RunPosted();
    EXPECT_FALSE(group.exists()) << "its only member does not exist";
}

// The road of one tap: a leaf reaches its line's headers, the cells above
// it and the all-cell; the all-cell reaches every cell of the area.
TEST(SceneSafeCellImpl, ATapReachesTheWholeAreaThroughHeadersAndCellsAbove)
{
    SafesArea::sSmallArea area;
    for (cSceneSafeNode *node : area.All())
        ASSERT_EQ(node->onGS(), cSceneSafeNode::Off) << qPrintable(node->name());

    // The first index is the column and the second the row. Toggling from Off gives On for this
    // one leaf, so its column 0 and row 1 become Partial while row 0 stays Off.
    area.leaf[0][1]->toggleOn<cSceneSafeNode::GSOn>();
    RunPosted();
    EXPECT_EQ(area.column[0]->onGS(), cSceneSafeNode::Partial);
    EXPECT_EQ(area.row[1]->onGS(), cSceneSafeNode::Partial);
    EXPECT_EQ(area.rowCell[1]->onGS(), cSceneSafeNode::Partial);
    EXPECT_EQ(area.columnCell[0]->onGS(), cSceneSafeNode::Partial);
    EXPECT_EQ(area.allCell->onGS(), cSceneSafeNode::Partial);
    EXPECT_EQ(area.columnRoot->onGS(), cSceneSafeNode::Partial);
    EXPECT_EQ(area.rowCell[0]->onGS(), cSceneSafeNode::Off);

    // Setting the all-cell goes the other way, down to the cells and across to the headers. The
    // recomputes that follow must then agree with On and not pull anything back.
    area.allCell->setOnGS(cSceneSafeNode::On);
    RunPosted();
    for (cSceneSafeNode *node : area.All())
        EXPECT_EQ(node->onGS(), cSceneSafeNode::On) << qPrintable(node->name());
    // The flags are independent: a full sweep of one leaves the others as they were.
    EXPECT_EQ(area.allCell->onRF(), cSceneSafeNode::Off);
}
} // namespace SceneSafeHeaderTest
