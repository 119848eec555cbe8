/*
 * Drives a flickable scroll area with mouse, window and touch input and checks what arrives at a
 * recording control lying under the area's overlay. The area either hands an event on to the
 * control or turns it into scrolling, so the tests compare the recorded list with the scroll bar's
 * value. Time comes from a counter moved by hand, and the ScrollTimer slot is invoked directly, so
 * fling speeds come out as exact numbers. A second fixture adds a dialog, a form and a profile
 * manager for the area that blocks on a permission.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/CustomScrollBar.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/CoreHarness.h"
#include "Support/PaintCounter.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
// The clock reading in milliseconds. A test moves it by hand, forwards for a tick or backwards for
// midnight.
int gFakeTimeOfDay = 0;
// A plain function because SetTimeOfDayClock() is given a function pointer, which could not carry
// a fixture; the reading is therefore a global too.
int FakeTimeOfDay()
{
    return gFakeTimeOfDay;
}

// Records the mouse events it is handed.
class cRecordingControl : public QWidget
{
public:
    using QWidget::QWidget;
    // Positions are in the control's own coordinates. The control sits at (10, 10) in the content,
    // so a press at (20, 20) on the overlay is stored as (10, 10) while nothing is scrolled.
    std::vector<std::pair<QEvent::Type, QPoint>> mEvents;
    // Button and buttons of each recorded event, in the same order.
    std::vector<std::pair<Qt::MouseButton, Qt::MouseButtons>> mButtons;

protected:
    // Catches the events here, before Qt splits them over the separate mouse handlers, so one list
    // holds them in their order of arrival. A double click is not recorded and goes to the base
    // class.
    bool event(QEvent *event) override
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            mEvents.emplace_back(event->type(), static_cast<QMouseEvent *>(event)->localPos().toPoint());
            mButtons.emplace_back(static_cast<QMouseEvent *>(event)->button(),
                                  static_cast<QMouseEvent *>(event)->buttons());
            // Returning true with the event still accepted tells Qt it was handled, so it is not
            // offered to the content widget behind.
            return true;
        default:
            return QWidget::event(event);
        }
    }
};

// A test calls Build() before anything else, since Mouse() and Types() work on the area and
// control made there.
class FlickableScrollAreaTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // The factor is shared by the whole process, so it is kept for TearDown(); the pixel
        // values expected in these tests hold at a factor of 1.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cFlickableScrollArea::SetTimeOfDayClock(&FakeTimeOfDay);
        gFakeTimeOfDay = 1000;
    }
    void TearDown() override
    {
        // The area goes first, while the clock and the scale it was built under are still in
        // place.
        mArea.reset();
        cFlickableScrollArea::SetTimeOfDayClock(nullptr);
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }
    void Build(cFlickableScrollArea *area, QSize contentSize)
    {
        // Takes ownership of the bare pointer the caller passes in. A test that needs the derived
        // type keeps its own copy of the pointer.
        mArea.reset(area);
        // The scroll area owns the content through setWidget(), and the content owns the control.
        // mControl is therefore invalid as soon as mArea is reset.
        auto *content = new QWidget;
        content->resize(contentSize);
        mControl = new cRecordingControl(content);
        mControl->setGeometry(10, 10, 100, 40);
        mArea->setWidget(content);
        mArea->resize(200, 200);
        mArea->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mArea.get()));
    }
    // Sends straight to the overlay and so bypasses Qt's search for the widget under the point;
    // the point is in overlay coordinates.
    void Mouse(QEvent::Type type, QPoint point)
    {
        QWidget *overlay = mArea->GetOverlay();
        // The first value is the button that changed, the second those still held: a press is Left
        // and Left, a move NoButton and Left, a release Left and NoButton. A move is thus a drag.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, overlay->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
        // Lets posted events and queued signals run, so that a test sees the finished result of
        // one step before it sends the next.
        QApplication::processEvents();
    }
    std::vector<QEvent::Type> Types() const
    {
        std::vector<QEvent::Type> types;
        for (const auto &event : mControl->mEvents)
            types.push_back(event.first);
        return types;
    }

    double mFactor = 1.0;
    std::unique_ptr<cFlickableScrollArea> mArea;
    cRecordingControl *mControl = nullptr;
};

// Flicking is left as the area was made. A 100 px drag over content 800 px taller than the area
// still belongs to the control: press, move and release arrive and the bar stays at 0.
TEST_F(FlickableScrollAreaTest, WithoutFlickEveryTapPassesThrough)
{
    Build(new cFlickableScrollArea, QSize(200, 1000));
    EXPECT_EQ(mArea->styleSheet(), QStringLiteral(" * { background-color: rgba(0, 0, 0, 0); border-color: rgba(0, 0, 0, 0) } "));
    auto *bar = qobject_cast<cCustomScrollBar *>(mArea->verticalScrollBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetScrollerRect().size(), QSize(8, 28));
    Mouse(QEvent::MouseButtonPress, QPoint(20, 20));
    Mouse(QEvent::MouseMove, QPoint(20, 120));
    Mouse(QEvent::MouseButtonRelease, QPoint(20, 120));
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Types(), (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove,
                                                  QEvent::MouseButtonRelease}));
    EXPECT_EQ(mControl->mEvents.front().second, QPoint(10, 10));
}

TEST_F(FlickableScrollAreaTest, ATapOnTheWindowOverTheContentStillReachesTheControlThroughTheOverlay)
{
    Build(new cFlickableScrollArea, QSize(200, 1000));
    EXPECT_EQ(mArea->childAt(QPoint(20, 20)), mArea->GetOverlay()) << "the overlay takes the input over the content";
    // Goes in through the window, so Qt itself chooses the receiver; Mouse() would skip that
    // choice.
    QTest::mousePress(mArea->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(mArea->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QApplication::processEvents();
    ASSERT_FALSE(mControl->mEvents.empty());
    // Just the first and last records are compared, which leaves room for moves between them.
    EXPECT_EQ(mControl->mEvents.front(), std::make_pair(QEvent::MouseButtonPress, QPoint(10, 10)));
    EXPECT_EQ(mControl->mEvents.back().first, QEvent::MouseButtonRelease);
}

TEST_F(FlickableScrollAreaTest, AControlThatPaintsItselfWholeIsRepaintedAloneNotWithTheOverlay)
{
    Build(new cFlickableScrollArea, QSize(200, 1000));
    // As a meter makes itself opaque under the area's see-through style.
    auto *meter = new QWidget(mArea->widget());
    meter->setStyleSheet(QStringLiteral("background-color: rgb(77, 77, 79);"));
    meter->setAttribute(Qt::WA_OpaquePaintEvent);
    meter->setGeometry(20, 60, 10, 100);
    // The first paint of the shown meter comes in the pass that paints
    // whatever else its showing made dirty.
    cPaintCounter firstPaint;
    meter->installEventFilter(&firstPaint);
    meter->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaint.mPaints > 0; }, WaitLimits::ConditionMs()));
    meter->removeEventFilter(&firstPaint);
    // Fresh counters, installed after the first paint, keep the paints caused by showing the meter
    // out of the sums of 5, 0 and 0.
    cPaintCounter meterPaints;
    cPaintCounter overlayPaints;
    cPaintCounter contentPaints;
    meter->installEventFilter(&meterPaints);
    mArea->GetOverlay()->installEventFilter(&overlayPaints);
    mArea->widget()->installEventFilter(&contentPaints);
    // Each update is painted, in its own pass, before the next.
    for (int frame = 0; frame < 5; ++frame)
    {
        meter->update(0, frame * 10, 10, 10);
        // Qt merges updates that are still pending on a widget into one paint. Waiting for paint
        // number frame + 1 keeps the five updates from arriving as fewer paints.
        ASSERT_TRUE(QTest::qWaitFor([&] { return meterPaints.mPaints > frame; }, WaitLimits::ConditionMs()));
    }
    // Gives a late paint of the overlay or the content the chance to be counted before the zeros
    // are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(meterPaints.mPaints, 5);
    EXPECT_EQ(overlayPaints.mPaints, 0);
    EXPECT_EQ(contentPaints.mPaints, 0);
}

TEST_F(FlickableScrollAreaTest, ADragPastTheThresholdScrollsAndTheControlForgetsThePress)
{
    Build(new cFlickableScrollArea, QSize(200, 1000));
    mArea->mVerticalFlickEnabled = true;
    mArea->mVerticalThreshold = 10;
    QSignalSpy scrolling(mArea.get(), &cFlickableScrollArea::ScrollingSignal);
    // The drag has to exceed the threshold of 10: from 40 to 30 is 10 px and does not scroll, from
    // 40 to 29 is 11 px and does.
    Mouse(QEvent::MouseButtonPress, QPoint(20, 40));
    Mouse(QEvent::MouseMove, QPoint(20, 30));
    EXPECT_FALSE(mArea->IsScrolling()) << "exactly the threshold";
    Mouse(QEvent::MouseMove, QPoint(20, 29));
    ASSERT_TRUE(mArea->IsScrolling());
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 0) << "the content does not jump";
    // Scrolling is measured from the point where it began, 29, and not from the press at 40: 29 -
    // (-1) gives 30.
    Mouse(QEvent::MouseMove, QPoint(20, -1));
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 30);
    const auto &events = mControl->mEvents;
    // The control has seen the press and the first move, then a move and a release far outside
    // itself. A button that is released outside its area does not count as clicked.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[events.size() - 2], std::make_pair(QEvent::MouseMove, QPoint(-1000, -1000)));
    EXPECT_EQ(events[events.size() - 1], std::make_pair(QEvent::MouseButtonRelease, QPoint(-1000, -1000)));
    // events refers to the live vector, so the size is copied before the release is sent.
    const size_t before = events.size();
    Mouse(QEvent::MouseButtonRelease, QPoint(20, -1));
    EXPECT_EQ(mControl->mEvents.size(), before) << "no release while scrolling";

    mArea->StopScroll();
    Mouse(QEvent::MouseMove, QPoint(20, 0));
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 30) << "held off until the next press";
    EXPECT_FALSE(scrolling.isEmpty());
}

TEST_F(FlickableScrollAreaTest, TheForgottenPressKeepsTheLeftButtonHeldInBothEvents)
{
    Build(new cFlickableScrollArea, QSize(200, 1000));
    mArea->mVerticalFlickEnabled = true;
    mArea->mVerticalThreshold = 10;
    Mouse(QEvent::MouseButtonPress, QPoint(20, 40));
    // One move of 15 px passes the threshold at once and is not itself handed on. The records are
    // the press and then the two events that cancel it.
    Mouse(QEvent::MouseMove, QPoint(20, 25));
    ASSERT_TRUE(mArea->IsScrolling());
    const auto &events = mControl->mEvents;
    const auto &buttons = mControl->mButtons;
    ASSERT_EQ(Types(), (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove,
                                                  QEvent::MouseButtonRelease}));
    for (size_t i = 1; i < events.size(); ++i)
    {
        EXPECT_EQ(events[i].second, QPoint(-1000, -1000)) << i;
        EXPECT_EQ(buttons[i].first, Qt::LeftButton) << i;
        // Unlike a release sent by Mouse(), this one still reports the left button as held.
        EXPECT_EQ(buttons[i].second, Qt::MouseButtons(Qt::LeftButton)) << i;
    }
}

TEST_F(FlickableScrollAreaTest, ContentThatFitsNeverScrolls)
{
    Build(new cFlickableScrollArea, QSize(150, 150));
    mArea->mVerticalFlickEnabled = true;
    Mouse(QEvent::MouseButtonPress, QPoint(20, 100));
    // A 150 px content in a 200 px area leaves no range to scroll, so even a 90 px drag with
    // flicking enabled starts nothing.
    Mouse(QEvent::MouseMove, QPoint(20, 10));
    EXPECT_FALSE(mArea->IsScrolling());
}

TEST_F(FlickableScrollAreaTest, TheFlingDeceleratesAndStopsAtAnEnd)
{
    Build(new cFlickableScrollArea, QSize(200, 3000));
    mArea->mVerticalFlickEnabled = true;
    Mouse(QEvent::MouseButtonPress, QPoint(20, 150));
    // While the finger is down the timer's speed follows the cursor's position, so the cursor is
    // moved along with the mouse events.
    QCursor::setPos(500, 500);
    Mouse(QEvent::MouseMove, QPoint(20, 100));
    ASSERT_TRUE(mArea->IsScrolling());
    // The finger moves 40 px up in 20 ms: capped at 1000 px/s.
    QCursor::setPos(500, 460);
    // 40 px in 20 ms would be 2000 px/s, so the expected 1000 is the cap. The sign is negative for
    // a finger going up, which raises the bar's value.
    gFakeTimeOfDay += 20;
    QMetaObject::invokeMethod(mArea.get(), "ScrollTimer");
    EXPECT_FLOAT_EQ(mArea->GetVerticalVelocity(), -1000.0f);
    Mouse(QEvent::MouseButtonRelease, QPoint(20, 100));
    // Read after the release, so that what the drag itself scrolled is not counted as fling.
    const int start = mArea->verticalScrollBar()->value();
    gFakeTimeOfDay += 20;
    QMetaObject::invokeMethod(mArea.get(), "ScrollTimer");
    // 1000 px/s over 20 ms is 20 px, and the speed drops by 20 px/s in that tick.
    EXPECT_EQ(mArea->verticalScrollBar()->value(), start + 20);
    EXPECT_FLOAT_EQ(mArea->GetVerticalVelocity(), -980.0f);
    // Midnight: the clock runs backwards, a tick counts 20 ms.
    gFakeTimeOfDay = 5;
    QMetaObject::invokeMethod(mArea.get(), "ScrollTimer");
    EXPECT_FLOAT_EQ(mArea->GetVerticalVelocity(), -960.0f);
    // One pixel is left, while a tick at 960 px/s would cover about 19, so this tick runs into the
    // end.
    mArea->verticalScrollBar()->setValue(mArea->verticalScrollBar()->maximum() - 1);
    gFakeTimeOfDay += 20;
    QMetaObject::invokeMethod(mArea.get(), "ScrollTimer");
    EXPECT_FLOAT_EQ(mArea->GetVerticalVelocity(), 0.0f) << "the end stops it";
    EXPECT_FALSE(mArea->IsScrolling());
}

TEST_F(FlickableScrollAreaTest, ASecondFingerIsIgnoredUntilItLifts)
{
    Build(new cFlickableScrollArea, QSize(200, 1000));
    QTouchDevice *device = QTest::createTouchDevice();
    QWidget *overlay = mArea->GetOverlay();
    // The temporary from touchEvent() sends its points when it is destroyed at the end of the
    // statement, so a statement is one touch event. Points that are still down are listed as
    // stationary.
    QTest::touchEvent(overlay, device).press(1, QPoint(20, 20), overlay);
    QTest::touchEvent(overlay, device).stationary(1).press(2, QPoint(30, 30), overlay);
    QTest::touchEvent(overlay, device).release(1, QPoint(20, 20), overlay).stationary(2);
    QApplication::processEvents();
    // The move in this list belongs to the first finger, as the second has only been pressed so
    // far.
    EXPECT_EQ(Types(), (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove,
                                                  QEvent::MouseButtonRelease}));
    QTest::touchEvent(overlay, device).move(2, QPoint(35, 35), overlay);
    QTest::touchEvent(overlay, device).release(2, QPoint(35, 35), overlay);
    QApplication::processEvents();
    EXPECT_EQ(mControl->mEvents.size(), 3u) << "the second finger never reaches the control";
}

class PermissionScrollAreaTest : public FlickableScrollAreaTest
{
protected:
    void SetUp() override
    {
        FlickableScrollAreaTest::SetUp();
        cProjectFontManager::Init(1.0f);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        mDialog->resize(1024, 768);
        mDialog->show();
        // The holder takes the form over, so mForm is a borrowed pointer that ends with mHolder.
        mForm = new cFormBase(*mDialog, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 600));
        mHolder->setParent(mDialog.get());
        mHolder->show();
        // A popup on a form's local layer appears only while the form is shown.
        mForm->AboutToShowForm();
        mProfiles = MakeNetObject<cUIUserProfileManager>("Un");
        cUIManagerHolder::Instance()->SetUserProfileManager(mProfiles.get());
    }
    void TearDown() override
    {
        // The area goes before the form it was built on, and the shared pointer to the manager is
        // cleared before the manager goes. The holder has the dialog as Qt parent, so it must go
        // first or it would be deleted twice.
        mArea.reset();
        cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
        mProfiles.reset();
        mHolder.reset();
        mDialog.reset();
        FlickableScrollAreaTest::TearDown();
    }
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cFormBase *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    tNetObjectPtr<cUIUserProfileManager> mProfiles;
};

TEST_F(PermissionScrollAreaTest, ABlockedReleaseShowsWhyAndNeverReachesTheControl)
{
    auto *area = new cFlickableScrollAreaPermissionBlocking(nullptr, mForm, static_cast<eUserPermissions>(3), true);
    Build(area, QSize(200, 1000));
    area->PermissionChanged(false, static_cast<eUserPermissions>(3));
    ASSERT_TRUE(area->IsBlocked());
    Mouse(QEvent::MouseButtonPress, QPoint(20, 20));
    Mouse(QEvent::MouseButtonRelease, QPoint(20, 20));
    // The press is still handed on, but the release is replaced by a move far outside, so the
    // control gets nothing that could complete a click.
    EXPECT_EQ(Types(), (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove}));
    EXPECT_EQ(mControl->mEvents.back().second, QPoint(-1000, -1000));
    ASSERT_NE(area->GetPopup(), nullptr);
    EXPECT_TRUE(area->GetPopup()->IsDisplaying());
    bool onPopupLayer = false;
    for (const sLayeredWidgetDetail &detail : mForm->LocalLayeredWidgets())
        onPopupLayer |= detail.mWidget == area->GetPopup() && detail.mLayer == UI_LAYER_POPUP;
    EXPECT_TRUE(onPopupLayer);

    // Turning popups off while one is shown also removes it, together with its record on the form.
    area->SetWillCreatePopup(false);
    EXPECT_EQ(area->GetPopup(), nullptr);
    for (const sLayeredWidgetDetail &detail : mForm->LocalLayeredWidgets())
        EXPECT_NE(detail.mLayer, UI_LAYER_POPUP) << "the popup left its layer before it went";

    area->PermissionChanged(true, static_cast<eUserPermissions>(3));
    // Drops the blocked pair, so the list compared next holds the permitted tap alone.
    mControl->mEvents.clear();
    Mouse(QEvent::MouseButtonPress, QPoint(20, 20));
    Mouse(QEvent::MouseButtonRelease, QPoint(20, 20));
    EXPECT_EQ(Types(), (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
}
} // namespace
