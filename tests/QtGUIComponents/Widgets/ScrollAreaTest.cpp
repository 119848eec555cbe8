/*
 * Drives a scroll area with synthetic mouse and touch input and checks how far the content scrolls
 * and whether the release travels on to the parent. The fixture puts the area inside a parent that
 * counts releases, so a tap and a drag can be told apart by that count.
 */
#include "QtGUIComponents/Widgets/ScrollArea.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace
{
// Counts the releases that reach it from its children.
class cReleaseCountingParent : public QWidget
{
public:
    int mReleases = 0;

protected:
    // Accepting stops the event here; Qt would otherwise offer an ignored mouse event to the next
    // ancestor.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        ++mReleases;
        event->accept();
    }
};

class ScrollAreaTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mArea = new cScrollArea(&mParent);
        auto *content = new QWidget;
        // Larger than the 200 by 200 area in both directions, so both scroll bars have a range to
        // move in.
        content->resize(600, 1000);
        mArea->setWidget(content);
        mArea->setGeometry(0, 0, 200, 200);
        mParent.resize(300, 300);
        mParent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mParent));
    }
    void Mouse(QEvent::Type type, QPoint point)
    {
        // Follows Qt's convention: a move names no causing button but lists the held one, while a
        // release names its button and no longer lists it as held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // Presses land on the viewport, which hands them to the area.
        QWidget *viewport = mArea->viewport();
        QMouseEvent event(type, point, viewport->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    cReleaseCountingParent mParent;
    cScrollArea *mArea = nullptr;
};

TEST_F(ScrollAreaTest, ATapLetsTheReleaseThroughToTheParent)
{
    Mouse(QEvent::MouseButtonPress, QPoint(50, 50));
    Mouse(QEvent::MouseButtonRelease, QPoint(50, 50));
    EXPECT_EQ(mParent.mReleases, 1);
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 0);
}

TEST_F(ScrollAreaTest, ADragMovesTheContentAndKeepsTheRelease)
{
    Mouse(QEvent::MouseButtonPress, QPoint(100, 150));
    Mouse(QEvent::MouseMove, QPoint(90, 110));
    // The pointer went from y 150 to 110 and from x 100 to 90. The content follows it, so the bars
    // advance by 40 and 10.
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 40);
    EXPECT_EQ(mArea->horizontalScrollBar()->value(), 10);
    Mouse(QEvent::MouseButtonRelease, QPoint(90, 110));
    EXPECT_EQ(mParent.mReleases, 0);
    EXPECT_TRUE(mArea->HasMoved());
}

TEST_F(ScrollAreaTest, OneFingerScrollsAndASecondIsIgnored)
{
    QTouchDevice *device = QTest::createTouchDevice();
    QTest::touchEvent(mArea, device).press(1, QPoint(100, 150), mArea);
    QTest::touchEvent(mArea, device).stationary(1).press(2, QPoint(50, 50), mArea);
    // Finger 1 moves up by 30 and finger 2 by 50, so a value of 30 shows which one scrolled.
    QTest::touchEvent(mArea, device).move(1, QPoint(100, 120), mArea).move(2, QPoint(50, 0), mArea);
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 30);
    QTest::touchEvent(mArea, device).release(1, QPoint(100, 120), mArea).stationary(2);
    // Finger 2 is now the one left on the surface; moving it must not take over the scroll from
    // finger 1.
    QTest::touchEvent(mArea, device).move(2, QPoint(50, 100), mArea);
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 30) << "the second finger stays ignored";
    QTest::touchEvent(mArea, device).release(2, QPoint(50, 100), mArea);
}
} // namespace
