// Placing bookmark candidates: only widgets shown wholly inside the area
// (grown by 5 pixels) count, the visible one of several with one name, in
// global coordinates.
#include "QVTQtGUIComponents/BookmarkCandidate.h"

#include "Support/QtPrinters.h"

#include <QQuickItem>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{
// Builds an unplaced candidate: mRect is not filled in here. The channel-specific flag is set so
// that a test can see it come through placement unchanged.
sBookmarkCandidate Candidate(const char *path, const char *name)
{
    sBookmarkCandidate candidate;
    candidate.mPath = QString::fromLatin1(path);
    candidate.mObjectName = QString::fromLatin1(name);
    candidate.mChannelSpecific = true;
    return candidate;
}

// The parent owns the new widget, so the tests free nothing themselves. Geometry is relative to
// the parent. Children must be added before the top widget is shown: they then appear with it,
// while a child added later would stay hidden until shown itself.
QWidget *Child(QWidget *parent, const char *name, QRect geometry)
{
    auto *child = new QWidget(parent);
    child->setObjectName(QString::fromLatin1(name));
    child->setGeometry(geometry);
    return child;
}
} // namespace

TEST(BookmarkCandidate, OnlyVisibleWidgetsWithinTheGrownAreaArePlacedInGlobalCoordinates)
{
    QWidget top;
    top.setGeometry(100, 50, 400, 300);
    auto *inner = Child(&top, "Inner", QRect(0, 0, 400, 300));
    Child(inner, "Tab", QRect(10, 10, 50, 20));
    // Sticks out of the 400 x 300 area on two sides but within the 5 pixels: it starts at x = -4,
    // against a limit of -5, and its last row is 290 + 14 - 1 = 303, against 304.
    Child(inner, "Edge", QRect(-4, 290, 50, 14));
    // The last column is 380 + 50 - 1 = 429, well past the grown limit of 404, so overlapping the
    // area is not enough.
    Child(inner, "Outside", QRect(380, 10, 50, 20));
    // Two of one name: the hidden one does not count.
    Child(inner, "Twin", QRect(20, 40, 30, 20))->hide();
    Child(inner, "Twin", QRect(60, 40, 30, 20));
    Child(inner, "Hidden", QRect(10, 100, 30, 20))->hide();
    top.show();

    // Taken after show(), because the window may get its final place only then. The expected
    // rectangles below are offsets from this point, so the test does not depend on where the
    // window lands.
    const QPoint origin = top.mapToGlobal(QPoint(0, 0));
    const QList<sBookmarkCandidate> placed = sBookmarkCandidate::PositionVisibleCandidates(
        {Candidate("A", "Tab"), Candidate("B", "Edge"), Candidate("C", "Outside"), Candidate("D", "Twin"),
         Candidate("E", "Hidden"), Candidate("F", "Missing")},
        QRect(origin, top.size()), &top, nullptr);
    // Of the six candidates, C is partly outside, E has only a hidden widget and F has no widget
    // at all. They are left out of the result rather than returned with an empty rectangle.
    ASSERT_EQ(placed.size(), 3);
    EXPECT_EQ(placed[0].mPath, "A");
    EXPECT_EQ(placed[0].mRect, QRect(origin + QPoint(10, 10), QSize(50, 20)));
    EXPECT_TRUE(placed[0].mChannelSpecific);
    EXPECT_EQ(placed[1].mPath, "B");
    EXPECT_EQ(placed[2].mPath, "D");
    EXPECT_EQ(placed[2].mRect.topLeft(), origin + QPoint(60, 40));
    // No roots, nothing placed.
    EXPECT_TRUE(sBookmarkCandidate::PositionVisibleCandidates({Candidate("A", "Tab")}, QRect(origin, top.size()),
                                                              nullptr, nullptr)
                    .isEmpty());
}

TEST(BookmarkCandidate, OnlyStrictlyInsideTheGrownAreaCountsAndARepeatedNameLosesItsPath)
{
    QWidget top;
    top.setGeometry(100, 50, 400, 300);
    // The area below is (0,0)-(399,299) grown by 5: (-5,-5)-(404,304).
    Child(&top, "Inside", QRect(-4, -4, 50, 20));
    // Its left edge lies exactly on the grown edge at -5, and sharing an edge does not count as
    // inside. "Inside" above, one pixel further in, does count.
    Child(&top, "TouchesLeft", QRect(-5, 10, 50, 20));
    // The last row is 285 + 20 - 1 = 304, equal to the grown area's last row, so this one is left
    // out as well.
    Child(&top, "TouchesBottom", QRect(10, 285, 50, 20));
    Child(&top, "PartlyOut", QRect(380, 10, 50, 20));
    Child(&top, "Twin", QRect(20, 40, 30, 20));
    auto *holder = Child(&top, "Holder", QRect(0, 100, 200, 100));
    Child(holder, "Twin", QRect(10, 10, 30, 20));
    // A widget without a name matches no candidate and adds no entry, although it lies well inside
    // the area.
    Child(&top, "", QRect(10, 10, 30, 20));
    top.show();

    const QPoint origin = top.mapToGlobal(QPoint(0, 0));
    // Twin is passed first but comes out second: the order of the result follows the widget tree,
    // not this list.
    const QList<sBookmarkCandidate> placed = sBookmarkCandidate::PositionVisibleCandidates(
        {Candidate("T", "Twin"), Candidate("A", "Inside"), Candidate("L", "TouchesLeft"),
         Candidate("B", "TouchesBottom"), Candidate("P", "PartlyOut")},
        QRect(origin, top.size()), &top, nullptr);
    ASSERT_EQ(placed.size(), 3);
    // In the order the widgets are found, each before its children.
    EXPECT_EQ(placed[0].mPath, "A");
    EXPECT_EQ(placed[1].mPath, "T");
    EXPECT_EQ(placed[1].mRect.topLeft(), origin + QPoint(20, 40));
    EXPECT_EQ(placed[2].mPath, "") << "the second widget of the name";
    EXPECT_EQ(placed[2].mObjectName, "Twin");
    // The nested twin is at (10, 10) in a holder at (0, 100), which makes (10, 110) from the top
    // widget.
    EXPECT_EQ(placed[2].mRect, QRect(origin + QPoint(10, 110), QSize(30, 20)));
}

TEST(BookmarkCandidate, QmlItemsArePlacedInSceneCoordinatesAfterTheWidgets)
{
    // The root is in no window, so scene coordinates are counted from its own corner. Items made
    // with a parent are freed with it.
    QQuickItem root;
    root.setObjectName(QStringLiteral("Root"));
    root.setSize(QSizeF(400, 300));
    auto item = [](QQuickItem *parent, const char *name, QRectF geometry) {
        auto *child = new QQuickItem(parent);
        child->setObjectName(QString::fromLatin1(name));
        child->setPosition(geometry.topLeft());
        child->setSize(geometry.size());
        return child;
    };
    QQuickItem *group = item(&root, "Group", QRectF(100, 50, 200, 100));
    // 40.2 + 0.3 rounds to 41; the corner is at (110.4, 60.6) in the scene.
    item(group, "Tab", QRectF(10.4, 10.6, 40.2, 19.5));
    item(group, "", QRectF(0, 0, 10, 10));
    QQuickItem *hidden = item(&root, "HiddenParent", QRectF(0, 0, 50, 50));
    item(hidden, "InHidden", QRectF(1, 1, 5, 5));
    hidden->setVisible(false);

    QList<QQuickItem *> named;
    // The walk lists an item before its children and includes the root. The unnamed item is
    // skipped, and so is "InHidden", whose own flag was not touched: hiding the parent hides it
    // too.
    sBookmarkCandidate::GetVisibleNamedQQuickItems(&root, named);
    ASSERT_EQ(named.size(), 3);
    EXPECT_EQ(named[0], &root);
    EXPECT_EQ(named[1], group);
    EXPECT_EQ(named[2]->objectName(), QStringLiteral("Tab"));

    QWidget top;
    top.setGeometry(0, 0, 400, 300);
    Child(&top, "Tab", QRect(5, 5, 20, 20));
    top.show();
    const QPoint origin = top.mapToGlobal(QPoint(0, 0));
    // Widgets are compared in global and items in scene coordinates, so one generous area is used
    // to take in both.
    const QList<sBookmarkCandidate> both = sBookmarkCandidate::PositionVisibleCandidates(
        {Candidate("Tab", "Tab"), Candidate("In", "InHidden")}, QRect(origin, QSize(2000, 2000)), &top, &root);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].mPath, "Tab") << "the widget first";
    EXPECT_EQ(both[1].mPath, "") << "the item of the same name after it";
    const QList<sBookmarkCandidate> items = sBookmarkCandidate::PositionVisibleCandidates(
        {Candidate("Tab", "Tab"), Candidate("In", "InHidden")}, QRect(0, 0, 400, 300), nullptr, &root);
    ASSERT_EQ(items.size(), 1);
    // The corner (110.4, 60.6) rounds to (110, 61), and the height 19.5 + 0.3 rounds to 20.
    EXPECT_EQ(items[0].mRect, QRect(110, 61, 41, 20));
}
