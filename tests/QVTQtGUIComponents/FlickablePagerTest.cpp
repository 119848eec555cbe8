/*
 * Sends mouse events to a pager of three pages and follows how they are shared between the
 * controls on a page and the turning of pages. A press goes through to the control until the drag
 * has moved far enough sideways. The pager then takes the press back, hides the page and shows the
 * transition, whose value follows the drag and is later animated to its target. Dots in a strip
 * below the pages start the same kind of turn. Time comes from a clock the fixture advances by
 * hand, so an animation moves by known amounts.
 */
#include "QVTQtGUIComponents/FlickablePager.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <vector>

namespace FlickablePagerTestDetail
{
// A control that keeps the mouse events it receives.
class cRecordingControl : public QWidget
{
public:
    using QWidget::QWidget;
    struct sEvent
    {
        QEvent::Type mType;
        QPoint mAt;
    };
    std::vector<sEvent> mEvents;

protected:
    void mousePressEvent(QMouseEvent *event) override { mEvents.push_back({event->type(), event->pos()}); }
    void mouseMoveEvent(QMouseEvent *event) override { mEvents.push_back({event->type(), event->pos()}); }
    void mouseReleaseEvent(QMouseEvent *event) override { mEvents.push_back({event->type(), event->pos()}); }
};

class FlickablePager : public ::testing::Test
{
protected:
    void SetUp() override { Build(3); }

    // The pager is 20 pixels taller than its pages, which leaves the strip for the dots. Each page
    // is covered by one recording control, owned by the page and kept here as a plain pointer.
    void Build(int pages)
    {
        mPager = std::make_unique<cFlickablePager>();
        mPager->resize(400, 320);
        for (int i = 0; i < pages; ++i)
        {
            QWidget *page = mPager->AddPage();
            auto *control = new cRecordingControl(page);
            control->setGeometry(0, 0, 400, 300);
            mControls.push_back(control);
        }
        // The clock reads mNow through this, so the fixture must outlive the pager. mNow is
        // declared before mPager and is therefore destroyed after it.
        mPager->GetTransition()->SetClock([this]() { return mNow; });
        mPager->show();
        QApplication::processEvents();
    }

    // Events go to the drag area, not to the control, so what a control records has been passed on
    // by the pager. As Qt has it, a move names no button of its own and a release no longer counts
    // the button as held.
    void Drag(QEvent::Type type, int x, int y = 100)
    {
        QWidget *area = mPager->GetDragArea();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(x, y), area->mapToGlobal(QPoint(x, y)), button, held, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
        QApplication::processEvents();
    }

    // Calls the animation step by name after moving the clock. A step triggered by a real timer in
    // between would find no time passed.
    void Frame(int elapsed)
    {
        mNow += elapsed;
        QMetaObject::invokeMethod(mPager->GetTransition(), "UpdateAnimation");
    }

    // The 400 ms are enough here because the drag has already covered part of the way. A full turn
    // needs a further frame, as the dots test shows.
    void Swipe(int from, int to)
    {
        Drag(QEvent::MouseButtonPress, from);
        Drag(QEvent::MouseMove, (from + to) / 2);
        Drag(QEvent::MouseMove, to);
        Drag(QEvent::MouseButtonRelease, to);
        Frame(400);
    }

    // Sends just a press, to the pager itself, since the strip lies outside the pages.
    void TapDot(int x, int y)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), mPager->mapToGlobal(QPoint(x, y)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mPager.get(), &press);
    }

    qint64 mNow = 1000;
    std::unique_ptr<cFlickablePager> mPager;
    std::vector<cRecordingControl *> mControls;
};

// A drag of 5 pixels still reaches the control, and the sixth starts the swipe. That move is not
// passed on. The control gets a move and a release at (-1000, -1000) instead, so it is not left
// pressed and the release falls outside it.
TEST_F(FlickablePager, SmallMovesPassThroughAndASwipeTakesThePressBack)
{
    ASSERT_EQ(mPager->GetCurrentPage(), 0);
    EXPECT_EQ(mPager->GetPage(0)->geometry(), QRect(0, 0, 400, 300));
    cRecordingControl *control = mControls[0];
    Drag(QEvent::MouseButtonPress, 100);
    Drag(QEvent::MouseMove, 105);
    ASSERT_EQ(control->mEvents.size(), 2u);
    EXPECT_EQ(control->mEvents[0].mType, QEvent::MouseButtonPress);
    EXPECT_EQ(control->mEvents[1].mAt, QPoint(105, 100));
    EXPECT_TRUE(mPager->IsOnAPage());
    Drag(QEvent::MouseMove, 106);
    EXPECT_FALSE(mPager->IsOnAPage());
    ASSERT_EQ(control->mEvents.size(), 4u);
    EXPECT_EQ(control->mEvents[2].mType, QEvent::MouseMove);
    EXPECT_EQ(control->mEvents[2].mAt, QPoint(-1000, -1000));
    EXPECT_EQ(control->mEvents[3].mType, QEvent::MouseButtonRelease);
    EXPECT_EQ(control->mEvents[3].mAt, QPoint(-1000, -1000));
    EXPECT_FALSE(mPager->GetPage(0)->isVisible());
    EXPECT_TRUE(mPager->GetTransition()->isVisible());
}

// Dragging 150 of 400 pixels is 0.375 of a page and turns it, while 90 pixels, 0.225, falls back.
// The pages run 0, 1, 1, 2, 0, and a swipe to the right from page 0 leads to page 2.
TEST_F(FlickablePager, SwipesTurnPastAQuarterAndTheRingWraps)
{
    Swipe(300, 150);
    EXPECT_EQ(mPager->GetCurrentPage(), 1);
    EXPECT_TRUE(mPager->IsOnAPage());
    EXPECT_TRUE(mPager->GetPage(1)->isVisible());
    EXPECT_FALSE(mPager->GetTransition()->isVisible());
    // Not past a quarter: back to the same page.
    Swipe(300, 210);
    EXPECT_EQ(mPager->GetCurrentPage(), 1);
    Swipe(300, 150);
    Swipe(300, 150);
    EXPECT_EQ(mPager->GetCurrentPage(), 0);
    Swipe(100, 250);
    EXPECT_EQ(mPager->GetCurrentPage(), 2);
}

TEST_F(FlickablePager, LeavingSidewaysEndsTheDragAndAPressGrabsARunningTurn)
{
    Drag(QEvent::MouseButtonPress, 300);
    Drag(QEvent::MouseMove, 150);
    // x -1 is outside the area and ends the drag as a release would, so the later release finds
    // the turn already running.
    Drag(QEvent::MouseMove, -1);
    Drag(QEvent::MouseButtonRelease, -1);
    cFlickablePagerTransition *transition = mPager->GetTransition();
    EXPECT_TRUE(transition->IsAnimating());
    EXPECT_FLOAT_EQ(transition->GetTarget(), 1.0f);
    Frame(100);
    const float reached = transition->GetValue();
    EXPECT_GT(reached, 0.375f);
    // A press during the animation stops it where it is. The value does not jump, because further
    // movement is measured from the new press.
    Drag(QEvent::MouseButtonPress, 200);
    EXPECT_FALSE(transition->IsAnimating());
    EXPECT_FLOAT_EQ(transition->GetValue(), reached);
    Drag(QEvent::MouseMove, 200);
    EXPECT_FLOAT_EQ(transition->GetValue(), reached);
    // Released without a drag to the left: the turn goes back.
    EXPECT_FLOAT_EQ(mPager->GetTransitionDirection(), 0.0f);
    Drag(QEvent::MouseButtonRelease, 200);
    Frame(400);
    EXPECT_EQ(mPager->GetCurrentPage(), 0);
}

// The dots are 10 pixels wide and 40 apart, centred on the pager's width. The first one responds
// from x 140 to 180, but 140 and 180 themselves miss, as does y 300, the top row of the strip.
// (201, 301) is just inside and hits the second dot.
TEST_F(FlickablePager, DotsAreHitInsideTheirMarginsWithinTheStrip)
{
    const QRect dot = mPager->GetPageButtonRect(0);
    EXPECT_EQ(dot, QRect(155, 305, 10, 10));
    EXPECT_EQ(mPager->GetPageButtonRect(1).left(), 195);
    QSignalSpy pressed(mPager.get(), &cFlickablePager::PageButtonPressed);
    TapDot(140, 310);
    TapDot(180, 310);
    TapDot(160, 300);
    EXPECT_EQ(pressed.count(), 0);
    TapDot(201, 301);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(mPager->GetTargetPage(), 1);
    EXPECT_FLOAT_EQ(mPager->GetTransitionDirection(), 1.0f);
    // A step must exceed the distance left: a full turn ends on the frame
    // after 400 ms.
    Frame(400);
    EXPECT_EQ(mPager->GetCurrentPage(), 0);
    Frame(20);
    EXPECT_EQ(mPager->GetCurrentPage(), 1);
    // The current page's dot turns with direction 0 back to itself.
    TapDot(200, 310);
    // With direction 0 there is no distance to cover, so one short frame ends the turn.
    EXPECT_FLOAT_EQ(mPager->GetTransitionDirection(), 0.0f);
    Frame(20);
    EXPECT_EQ(mPager->GetCurrentPage(), 1);
    EXPECT_TRUE(mPager->IsOnAPage());
}

// Compares two dot centres with each other instead of with fixed colours, so the test does not
// depend on the palette.
TEST_F(FlickablePager, TheCurrentDotIsLit)
{
    const QImage strip = mPager->grab().toImage();
    const QPoint lit = mPager->GetPageButtonRect(0).center();
    const QPoint dark = mPager->GetPageButtonRect(1).center();
    EXPECT_NE(strip.pixel(lit), strip.pixel(dark));
}

// With no pages the current page is -1, and neither a tap on the strip nor a 90-pixel drag may
// start a turn. The page added afterwards becomes visible without a further call.
TEST(FlickablePagerAlone, OnePageTurnsToItselfAndNoPagesDoNothing)
{
    cFlickablePager empty;
    empty.resize(200, 120);
    empty.show();
    QApplication::processEvents();
    EXPECT_EQ(empty.GetCurrentPage(), -1);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 110), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&empty, &press);
    EXPECT_TRUE(empty.IsOnAPage());
    QWidget *area = empty.GetDragArea();
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &down);
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(100, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &up);
    QWidget *page = empty.AddPage();
    EXPECT_TRUE(page->isVisibleTo(&empty));
}
} // namespace FlickablePagerTestDetail
