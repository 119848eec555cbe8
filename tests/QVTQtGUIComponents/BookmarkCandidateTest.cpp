// Placing bookmark candidates: only widgets shown wholly inside the area
// (grown by 5 pixels) count, the visible one of several with one name, in
// global coordinates.
#include "QVTQtGUIComponents/BookmarkCandidate.h"

#include "Support/QtPrinters.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace
{
sBookmarkCandidate Candidate(const char *path, const char *name)
{
    sBookmarkCandidate candidate;
    candidate.mPath = QString::fromLatin1(path);
    candidate.mObjectName = QString::fromLatin1(name);
    candidate.mChannelSpecific = true;
    return candidate;
}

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
    Child(inner, "Edge", QRect(-4, 290, 50, 14));
    Child(inner, "Outside", QRect(380, 10, 50, 20));
    // Two of one name: the hidden one does not count.
    Child(inner, "Twin", QRect(20, 40, 30, 20))->hide();
    Child(inner, "Twin", QRect(60, 40, 30, 20));
    Child(inner, "Hidden", QRect(10, 100, 30, 20))->hide();
    top.show();

    const QPoint origin = top.mapToGlobal(QPoint(0, 0));
    const QList<sBookmarkCandidate> placed = sBookmarkCandidate::PositionVisibleCandidates(
        {Candidate("A", "Tab"), Candidate("B", "Edge"), Candidate("C", "Outside"), Candidate("D", "Twin"),
         Candidate("E", "Hidden"), Candidate("F", "Missing")},
        QRect(origin, top.size()), &top, nullptr);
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
