/*
 * Drives a real cFaderWidget with synthetic mouse and touch events and checks how pixels become a
 * position and how a position becomes a knob offset. The fixture's sizes set the scale: 240 high
 * less a 40-pixel knob leaves 200 pixels of travel, so one pixel is 0.005. Positions change
 * through gestures, through SetCurrentPos, which signals, and through UpdateToPos, which does not
 * and is also called from a second thread. Further tests read rendered pixels or run layouts
 * against such a thread.
 */
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <QTouchEvent>

#include <atomic>
#include <limits>
#include <thread>

namespace FaderWidgetTestDetail
{
// A 20 x 240 fader with the default 40-pixel knob: 200 pixels of travel.
class FaderWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gUISettings = new cUISettings;
        mFader = new cFaderWidget(0, &mWindow);
        mFader->setGeometry(0, 0, 20, 240);
        mWindow.resize(40, 260);
        mWindow.show();
    }
    void TearDown() override
    {
        // Deleted by hand while the settings still exist; left to its parent mWindow, the fader
        // would be destroyed after them. Deleting a child also removes it from its parent, so it
        // is not deleted twice.
        delete mFader;
        delete gUISettings;
        gUISettings = nullptr;
    }

    void Mouse(QEvent::Type type, const QPoint &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // In Qt the held buttons describe the state after the event, so a release of the only
        // button holds none, and a move names no button as its cause.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, mFader->mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(mFader, &event);
    }

    bool Touch(QEvent::Type type, int id, const QPoint &at)
    {
        static QTouchDevice *device = QTest::createTouchDevice();
        QTouchEvent::TouchPoint point(id);
        point.setPos(at);
        const Qt::TouchPointState state = type == QEvent::TouchBegin ? Qt::TouchPointPressed
                                          : type == QEvent::TouchEnd ? Qt::TouchPointReleased
                                                                     : Qt::TouchPointMoved;
        point.setState(state);
        QTouchEvent event(type, device, Qt::NoModifier, state, {point});
        return QApplication::sendEvent(mFader, &event);
    }

    QWidget mWindow;
    cFaderWidget *mFader = nullptr;
};

TEST_F(FaderWidget, ADragOfTheTravelMovesByOneAndFineModeByAnEighth)
{
    ASSERT_EQ(mFader->GetFaderTravel(), 200);
    mFader->UpdateToPos(0.0f);
    ASSERT_EQ(mFader->GetFaderBounds(), QRect(0, 200, 20, 40));
    QSignalSpy moved(mFader, &cUserControl::PositionChanged);
    QSignalSpy dragging(mFader, &cUserControl::DraggingChanged);
    // At position 0 the knob covers rows 200 to 239, so y 220 grabs it in the middle. Moving to y
    // 20 is 200 pixels up: 200 / 200 = 1.
    Mouse(QEvent::MouseButtonPress, QPoint(10, 220));
    EXPECT_TRUE(mFader->IsDragging());
    Mouse(QEvent::MouseMove, QPoint(10, 20));
    EXPECT_FLOAT_EQ(mFader->GetPosition(), 1.0f);
    EXPECT_EQ(mFader->GetKnobPos(), 200);
    Mouse(QEvent::MouseButtonRelease, QPoint(10, 20));
    EXPECT_FALSE(mFader->IsDragging());
    EXPECT_EQ(dragging.count(), 2);

    mFader->UpdateToPos(0.0f);
    Mouse(QEvent::MouseButtonPress, QPoint(10, 220));
    // With Control held the same 200 pixels count for an eighth: 1 / 8 = 0.125, which is 25 pixels
    // of knob travel.
    Mouse(QEvent::MouseMove, QPoint(10, 20), Qt::ControlModifier);
    EXPECT_FLOAT_EQ(mFader->GetPosition(), 0.125f);
    EXPECT_EQ(mFader->GetKnobPos(), 25);
    // Beyond the top it stops at 1.
    Mouse(QEvent::MouseMove, QPoint(10, -2000));
    EXPECT_FLOAT_EQ(mFader->GetPosition(), 1.0f);
    Mouse(QEvent::MouseButtonRelease, QPoint(10, -2000));
    EXPECT_GE(moved.count(), 3);
}

TEST_F(FaderWidget, UpdateToPosStoresUnclampedButDrawsInsideTheTravel)
{
    QSignalSpy moved(mFader, &cUserControl::PositionChanged);
    // The value is kept as given while the knob stops at the top of the travel. UpdateToPos emits
    // nothing; SetCurrentPos below does, and 0.5 puts the knob's top at 200 - 100 = 100.
    mFader->UpdateToPos(1.5f);
    EXPECT_FLOAT_EQ(mFader->GetPosition(), 1.5f);
    EXPECT_EQ(mFader->GetFaderBounds().top(), 0);
    EXPECT_EQ(moved.count(), 0);
    mFader->SetCurrentPos(0.5f);
    EXPECT_EQ(mFader->GetFaderBounds().top(), 100);
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(FaderWidget, PositionsFarOutsideTheRangeDrawTheKnobAtTheNearestEnd)
{
    // Knob offsets above the bottom of the 200-pixel travel.
    const struct
    {
        float mPosition;
        int mKnobPos;
    } cases[] = {
        {1.0e10f, 200},
        {std::numeric_limits<float>::infinity(), 200},
        {-1.0e10f, 0},
        {-std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mPosition);
        // Starts each case from the middle, so the expected end cannot be left over from the case
        // before.
        mFader->UpdateToPos(0.5f);
        mFader->UpdateToPos(c.mPosition);
        EXPECT_EQ(mFader->GetKnobPos(), c.mKnobPos);
        EXPECT_EQ(mFader->GetFaderBounds().top(), 200 - c.mKnobPos);
        // A new layout keeps the knob where the stored position puts it.
        mFader->ReScale();
        EXPECT_EQ(mFader->GetKnobPos(), c.mKnobPos);
    }
}

TEST_F(FaderWidget, APressOutsideTheKnobDoesNotDragButATouchMovesRelatively)
{
    mFader->UpdateToPos(0.0f);
    // Row 50 lies above the knob's rows 200 to 239, so the mouse grabs nothing. The touch below
    // starts at the same row and needs no hit on the knob: 50 pixels up adds 50 / 200 = 0.25.
    Mouse(QEvent::MouseButtonPress, QPoint(10, 50));
    EXPECT_FALSE(mFader->IsDragging());
    Mouse(QEvent::MouseMove, QPoint(10, 0));
    EXPECT_FLOAT_EQ(mFader->GetPosition(), 0.0f);
    Mouse(QEvent::MouseButtonRelease, QPoint(10, 0));
    EXPECT_FALSE(mFader->IsGestureActive());

    EXPECT_TRUE(Touch(QEvent::TouchBegin, 7, QPoint(10, 50)));
    EXPECT_TRUE(mFader->IsGestureActive());
    Touch(QEvent::TouchUpdate, 7, QPoint(10, 0));
    EXPECT_FLOAT_EQ(mFader->GetPosition(), 0.25f);
    Touch(QEvent::TouchEnd, 7, QPoint(10, 0));
    EXPECT_FALSE(mFader->IsGestureActive());
    EXPECT_FALSE(mFader->IsTouchTracking());
}

TEST_F(FaderWidget, ATouchEndEndsTheDragAsAMouseReleaseDoes)
{
    mFader->UpdateToPos(1.0f);
    QSignalSpy dragging(mFader, &cUserControl::DraggingChanged);
    // Position 1 puts the knob on rows 0 to 39, so the touch lands on it and starts a drag, which
    // also hides the cursor until the end.
    Touch(QEvent::TouchBegin, 1, QPoint(10, 20));
    EXPECT_TRUE(mFader->IsDragging());
    EXPECT_EQ(mFader->cursor().shape(), Qt::BlankCursor);
    Touch(QEvent::TouchEnd, 1, QPoint(10, 20));
    EXPECT_FALSE(mFader->IsDragging());
    EXPECT_EQ(dragging.count(), 2);
    EXPECT_NE(mFader->cursor().shape(), Qt::BlankCursor);
}

TEST_F(FaderWidget, AnotherFingerIsIgnoredAndEndsTheTracking)
{
    mFader->UpdateToPos(0.0f);
    Touch(QEvent::TouchBegin, 1, QPoint(10, 220));
    // Taken as a move of finger 1 this would be 100 pixels up, or 0.5; the position stays at 0
    // because the id differs.
    Touch(QEvent::TouchUpdate, 2, QPoint(10, 120));
    EXPECT_FLOAT_EQ(mFader->GetPosition(), 0.0f);
    EXPECT_FALSE(mFader->IsTouchTracking());
    // The next event's first point is taken up, whichever finger it is.
    Touch(QEvent::TouchUpdate, 2, QPoint(10, 170));
    EXPECT_TRUE(mFader->IsTouchTracking());
    // This is 50 pixels above the first touch at y 220, so 50 / 200. Measured from the ignored
    // point at y 120 it would be a move down.
    EXPECT_FLOAT_EQ(mFader->GetPosition(), 0.25f);
}

TEST_F(FaderWidget, ADisabledFaderHidesItsKnobAndIgnoresTouches)
{
    mFader->UpdateToPos(1.0f);
    const QImage enabled = mFader->grab().toImage();
    // The knob's white centre line 3 pixels wide across row 20.
    EXPECT_EQ(QColor(enabled.pixel(10, 20)), QColor(255, 255, 255));
    // Black inside the knob, the grey outline at its edge.
    EXPECT_EQ(QColor(enabled.pixel(10, 30)), QColor(0, 0, 0));
    EXPECT_NEAR(qRed(enabled.pixel(1, 30)), 102, 30);
    // The slot: black, 6 pixels wide in the middle.
    EXPECT_EQ(QColor(enabled.pixel(10, 150)), QColor(0, 0, 0));
    EXPECT_TRUE(qAlpha(enabled.pixel(3, 150)) == 0 || QColor(enabled.pixel(3, 150)) != QColor(0, 0, 0));

    mFader->setEnabled(false);
    const QImage disabled = mFader->grab().toImage();
    EXPECT_NE(QColor(disabled.pixel(10, 20)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(disabled.pixel(10, 20)), QColor(0, 0, 0)); // the slot shows through
    mFader->SetShowFaderWhenDisabled(true);
    EXPECT_EQ(QColor(mFader->grab().toImage().pixel(10, 20)), QColor(255, 255, 255));

    // The knob is shown again and lies under the touch, yet the gesture is refused because the
    // fader is still disabled.
    mFader->UpdateToPos(0.0f);
    Touch(QEvent::TouchBegin, 1, QPoint(10, 220));
    EXPECT_FALSE(mFader->IsGestureActive());
}

TEST_F(FaderWidget, TheSlotGlowsWhileConnected)
{
    mFader->ConnectedToExternalControl();
    ASSERT_TRUE(mFader->IsDisplayedAsConnected());
    const QColor slot(mFader->grab().toImage().pixel(10, 150));
    // rgba(255, 165, 0, 170) over black.
    EXPECT_NEAR(slot.red(), 170, 3);
    // Green is 165 * 170 / 255 = 110, and red 255 * 170 / 255 = 170.
    EXPECT_NEAR(slot.green(), 110, 3);
    EXPECT_EQ(slot.blue(), 0);
}

TEST_F(FaderWidget, ADriverThreadSetsThePositionThePaintFollows)
{
    std::thread driver([this]() {
        for (int i = 0; i <= 100; ++i)
            mFader->UpdateToPos(float(i) / 100.0f);
    });
    driver.join();
    EXPECT_FLOAT_EQ(mFader->GetPosition(), 1.0f);
    EXPECT_EQ(mFader->GetKnobPos(), 200);
}

// A fader laid out again (its knob height or size changing) while a driver
// thread writes the rack's value keeps that value: the layout never puts the
// position it read back over a newer one, which the driver would then send
// to the rack as a move.
TEST_F(FaderWidget, ALayoutDuringADriversWriteKeepsTheWrittenPosition)
{
    constexpr int ROUNDS = 4000;
    // Neighbouring rounds differ, so a stale position cannot pass for the new one. The last round,
    // 3999, is odd and writes 0, which is why the knob ends at 0.
    const auto value = [](int round) { return (round % 2) != 0 ? 0.0f : 1.0f; };
    // The two counters hand each round back and forth by its number; -1 matches no round. After
    // writing round i the driver waits for i + 1, so nothing newer can change the position before
    // it is checked.
    std::atomic<int> go{-1};
    std::atomic<int> written{-1};
    std::thread driver([&]() {
        for (int i = 0; i < ROUNDS; ++i)
        {
            while (go.load() != i)
                std::this_thread::yield();
            mFader->UpdateToPos(value(i));
            written.store(i);
        }
    });
    // Losses are counted and checked after the join, because leaving the test with the thread
    // still joinable would end the program.
    int lost = 0;
    for (int i = 0; i < ROUNDS; ++i)
    {
        go.store(i);
        // The layout is requested again and again until the write is reported, so that requests
        // can overlap it.
        while (written.load() != i)
            mFader->SetFaderKnobHeight(40);
        if (mFader->GetPosition() != value(i))
            ++lost;
    }
    driver.join();
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(mFader->GetKnobPos(), 0);
}

TEST(FaderWidgetScaling, TheKnobIsFortyScaledPixelsHigh)
{
    cScreenScaling::SetScalingFactor(1.5);
    cFaderWidget fader(0, nullptr);
    // The height of 40 * 1.5 = 60 was taken at construction and stays when the factor changes. The
    // factor is global and goes back to 1 so that it does not reach other tests.
    cScreenScaling::SetScalingFactor(1.0);
    EXPECT_EQ(fader.GetFaderKnobHeight(), 60);
    // Constructed at the top.
    EXPECT_FLOAT_EQ(fader.GetPosition(), 1.0f);
}
} // namespace FaderWidgetTestDetail
