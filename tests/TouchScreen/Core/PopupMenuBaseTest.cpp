/*
 * Drives a pull-out popup through opening, closing and forced closing, and checks its geometry,
 * signals, animation and press handling. The fixture makes the popup a child of an 801 by 600
 * parent and gives it a 300 by 100 container, from which the popup takes its size. The popup stays
 * put at the parent's edge while an inner slide panel moves within it, so the tests read progress
 * from that panel's position. With animation off a change is finished when the call returns; with
 * it on, the event loop must run before the end state and its signals appear.
 */
#include "TouchScreen/Core/PopupMenuBase.h"

#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QParallelAnimationGroup>
#include <QElapsedTimer>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A pull-out panel that counts how often it joins and leaves its layer.
class cTestPopupMenu : public cPopupMenuBase
{
    Q_OBJECT
public:
    using cPopupMenuBase::cPopupMenuBase;
    int mAdded = 0;
    int mRemoved = 0;

protected:
    void AddToLayer() override
    {
        // Showing and hiding stand in for a real layer here, and the counters let a test tell one
        // join or departure from a repeated one.
        ++mAdded;
        show();
    }
    void RemoveFromLayer() override
    {
        ++mRemoved;
        hide();
    }
};

// A widget under the popup that counts the presses reaching it.
class cPopupMenuPressCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int mPresses = 0;

protected:
    // Qt offers a press that a child widget ignores to its parent, so the count rises when the
    // popup lets a press through.
    void mousePressEvent(QMouseEvent *) override { ++mPresses; }
};

namespace
{
class PopupMenuBaseTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mParent = std::make_unique<cColouredWidget>(nullptr, Qt::black);
        // The odd width makes centring round: (801 - 300) / 2 gives x = 250, not 250.5.
        mParent->resize(801, 600);
        mPopup = new cTestPopupMenu(DEFAULT_CONTROL_DATA, mParent.get(), cPopupMenuBase::PULLOUT_BOTTOM);
        auto *container = new QWidget();
        container->resize(300, 100);
        mPopup->SetMenuContainer(container);
    }
    void TearDown() override
    {
        // Deleting the parent also deletes the popup, so mPopup dangles from here on. The widgets
        // go before the base fixture is torn down.
        mParent.reset();
        cCoreTest::TearDown();
    }

    std::unique_ptr<cColouredWidget> mParent;
    cTestPopupMenu *mPopup = nullptr; // a child of the parent
};

TEST_F(PopupMenuBaseTest, ThePanelSitsOnItsEdgeAndStartsOutsideIt)
{
    EXPECT_EQ(mPopup->geometry(), QRect(250, 500, 300, 100));
    // Closed means one full panel height below the popup's own top. The panel then lies outside
    // the popup's rectangle, and Qt clips it away.
    EXPECT_EQ(mPopup->GetSlidePanel()->geometry(), QRect(0, 100, 300, 100));
    EXPECT_TRUE(mPopup->IsClosed());
    EXPECT_FALSE(mPopup->isVisible());

    struct sSide
    {
        cPopupMenuBase::PulloutSide mSide;
        QRect mGeometry;
        // Position of the slide panel inside the popup when closed: one full width or height
        // towards the edge it comes from, so -101 in y for the top and +301 in x for the right.
        QPoint mClosed;
    };
    // Halves truncated: (801 - 301) / 2 and (600 - 101) / 2.
    for (const sSide &side : {sSide{cPopupMenuBase::PULLOUT_TOP, QRect(250, 0, 301, 101), QPoint(0, -101)},
                              sSide{cPopupMenuBase::PULLOUT_RIGHT, QRect(500, 249, 301, 101), QPoint(301, 0)},
                              sSide{cPopupMenuBase::PULLOUT_LEFT, QRect(0, 249, 301, 101), QPoint(-301, 0)}})
    {
        auto *popup = new cTestPopupMenu(DEFAULT_CONTROL_DATA, mParent.get(), side.mSide);
        auto *container = new QWidget();
        container->resize(301, 101);
        popup->SetMenuContainer(container);
        EXPECT_EQ(popup->geometry(), side.mGeometry) << side.mSide;
        EXPECT_EQ(popup->GetClosedPosition(), side.mClosed) << side.mSide;
        EXPECT_EQ(popup->GetOpenPosition(), QPoint(0, 0));
    }
}

TEST_F(PopupMenuBaseTest, WithoutAnimationItOpensAndClosesBeforeReturning)
{
    mPopup->SetAnimate(false);
    QSignalSpy opened(mPopup, &cPopupMenuBase::StoppedOpening);
    QSignalSpy isOpen(mPopup, &cPopupMenuBase::IsOpenHasChanged);
    QSignalSpy isClosed(mPopup, &cPopupMenuBase::IsClosedHasChanged);
    mPopup->Open();
    EXPECT_EQ(opened.count(), 1);
    ASSERT_EQ(isOpen.count(), 1);
    EXPECT_TRUE(isOpen.at(0).at(0).toBool());
    // Leaving the closed state is a change of its own, so opening emits this signal as well as the
    // one for the open state.
    EXPECT_EQ(isClosed.count(), 1);
    EXPECT_TRUE(mPopup->IsOpen());
    EXPECT_EQ(mPopup->mAdded, 1);
    EXPECT_EQ(mPopup->GetSlidePanel()->pos(), QPoint(0, 0));
    EXPECT_FLOAT_EQ(mPopup->GetCurrentOpenFraction(), 1.0f);

    mPopup->ToggleDisplayState();
    EXPECT_TRUE(mPopup->IsClosed());
    EXPECT_EQ(mPopup->mRemoved, 1);
    EXPECT_EQ(mPopup->GetSlidePanel()->pos(), QPoint(0, 100));
    // Closing a closed panel is ignored.
    mPopup->Close();
    mPopup->ForceClose();
    EXPECT_EQ(mPopup->mRemoved, 1);
}

TEST_F(PopupMenuBaseTest, ASlideTakesFourHundredMillisecondsAndFadesTheParentsAlpha)
{
    // Must come before Open, which then puts an alpha animation second in the group, after the
    // slide.
    mPopup->SetAlphaAnimation(true);
    mPopup->Open();
    QParallelAnimationGroup *group = mPopup->GetAnimation();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->animationCount(), 2);
    auto *slide = qobject_cast<QPropertyAnimation *>(group->animationAt(0));
    auto *alpha = qobject_cast<QPropertyAnimation *>(group->animationAt(1));
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(slide->duration(), 400);
    EXPECT_EQ(slide->easingCurve().type(), QEasingCurve::OutCubic);
    EXPECT_EQ(slide->endValue().toPoint(), QPoint(0, 0));
    EXPECT_EQ(alpha->propertyName(), QByteArray("Alpha"));
    EXPECT_EQ(alpha->startValue().toInt(), 0);
    EXPECT_EQ(alpha->endValue().toInt(), 170);
    EXPECT_TRUE(mPopup->IsOpening());

    // Closed at 40 % of the way: back over a full slide, alpha from 68.
    group->pause();
    // The panel travels from y = 100 to y = 0, so y = 60 is 40 of 100 pixels and the alpha is 0.4
    // * 170 = 68. The group is paused first because a running slide would move the panel again.
    mPopup->GetSlidePanel()->move(0, 60);
    mPopup->Close();
    EXPECT_FALSE(mPopup->IsOpening());
    EXPECT_TRUE(mPopup->IsClosing());
    // Fetched again because the pointers from the opening slide need not outlive the change of
    // direction.
    group = mPopup->GetAnimation();
    ASSERT_NE(group, nullptr);
    alpha = qobject_cast<QPropertyAnimation *>(group->animationAt(1));
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->startValue().toInt(), 68);
    EXPECT_EQ(alpha->endValue().toInt(), 0);
    EXPECT_EQ(group->duration(), 400);
    // Creating the spy after Close misses nothing, since the slide can finish only once the wait
    // below runs the event loop.
    QSignalSpy closed(mPopup, &cPopupMenuBase::StoppedClosing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mPopup->IsClosed(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(mParent->GetAlpha(), 0);
    EXPECT_EQ(mPopup->mRemoved, 1);
}

TEST_F(PopupMenuBaseTest, AForceCloseDuringAClosingSlideEndsClosedWithOneSetOfSignals)
{
    // Opened without animation to reach the open state at once; animation is then turned on for
    // the close alone.
    mPopup->SetAnimate(false);
    mPopup->Open();
    mPopup->SetAnimate(true);
    QSignalSpy stopped(mPopup, &cPopupMenuBase::StoppedClosing);
    QSignalSpy isClosed(mPopup, &cPopupMenuBase::IsClosedHasChanged);
    mPopup->Close();
    ASSERT_NE(mPopup->GetAnimation(), nullptr);
    mPopup->Close(); // a second animated close is ignored
    mPopup->ForceClose();
    EXPECT_TRUE(mPopup->IsClosed());
    EXPECT_EQ(mPopup->GetAnimation(), nullptr);
    EXPECT_EQ(mPopup->GetSlidePanel()->pos(), QPoint(0, 100));
    // Longer than the 400 ms slide, so an abandoned animation that still ran to its end would show
    // up as a second set of signals.
    QTest::qWait(450);
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_EQ(isClosed.count(), 1);
    EXPECT_EQ(mPopup->mRemoved, 1);
}

TEST_F(PopupMenuBaseTest, TheOpenPanelSwallowsPressesButNotDuringTheSlide)
{
    // Presses the panel does not take go on to the widget under it.
    cPopupMenuPressCounter under;
    under.resize(801, 600);
    auto *popup = new cTestPopupMenu(DEFAULT_CONTROL_DATA, &under, cPopupMenuBase::PULLOUT_BOTTOM);
    auto *container = new QWidget();
    container->resize(300, 100);
    popup->SetMenuContainer(container);
    under.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&under));
    popup->Open();
    ASSERT_TRUE(popup->IsOpening());
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The press during the slide has gone through. The count must still be 1 after the press on
    // the open panel, which keeps it.
    EXPECT_EQ(under.mPresses, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsOpen(); }, WaitLimits::ConditionMs()));
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(under.mPresses, 1);
    // A touch elsewhere closes it.
    popup->ExternalCloseRequest(QPoint(5, 5));
    // The test ends in mid-slide, and the popup is deleted with the widget under it.
    EXPECT_TRUE(popup->IsClosing());
}

TEST_F(PopupMenuBaseTest, ANullParentIsTracedAndThePanelBuilt)
{
    // The trace is read from standard output, so capturing has to start before the constructor
    // runs.
    testing::internal::CaptureStdout();
    cTestPopupMenu orphan(DEFAULT_CONTROL_DATA, nullptr, cPopupMenuBase::PULLOUT_LEFT);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("NULL parent"), std::string::npos) << out;
    EXPECT_NE(orphan.GetSlidePanel(), nullptr);
}

TEST_F(PopupMenuBaseTest, APopupGoneBeforeItsFinishedSlideIsDeletedTakesTheSlideWithoutHearingIt)
{
    // A finished slide deletes itself later; a popup deleted first takes it
    // along as its child, and must not hear of that in its own destructor.
    mPopup->Open();
    // A QPointer turns null when its object is deleted, which lets the test see when the slide
    // goes without touching freed memory.
    QPointer<QParallelAnimationGroup> slide = mPopup->GetAnimation();
    ASSERT_FALSE(slide.isNull());
    QSignalSpy opened(mPopup, &cPopupMenuBase::StoppedOpening);
    // Events only, without the deferred deletes a wait would also run.
    QElapsedTimer waited;
    waited.start();
    while (opened.isEmpty() && waited.elapsed() < WaitLimits::ConditionMs())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_EQ(opened.count(), 1);
    // The popup lets go of the slide as soon as it finishes, although the object itself still
    // exists.
    EXPECT_EQ(mPopup->GetAnimation(), nullptr);
    ASSERT_FALSE(slide.isNull()) << "the finished slide was deleted before the popup";
    // Deletes the popup and, with it, the slide. The reset in TearDown then finds an empty pointer
    // and does nothing.
    mParent.reset();
    EXPECT_TRUE(slide.isNull());
}
} // namespace


#include "PopupMenuBaseTest.moc"
