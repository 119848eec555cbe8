/*
 * Turns an endless knob with synthetic mouse events and direct ApplyDelta calls and compares the
 * angle, the listeners' records, the emitted signals and grabbed pixels with expected values. A
 * mouse drag or an encoder delta becomes a count, the count times the step of the images becomes
 * an angle kept within 0 to 358 here, and registered listeners get the raw count. The images are
 * handed over as a pointer, so each test declares them before the widget that draws from them. The
 * recording listener locks its list because some deltas arrive from a plain thread, and those
 * tests join that thread before they check.
 */
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QMutex>
#include <QSignalSpy>

#include <thread>
#include <vector>

namespace InfiniteRotaryTestDetail
{
QImage Solid(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A pot of 40 x 40 with a 20 x 20 pointer at (10, 10), step 2.
sAffinePotImages MakeImages()
{
    // The four pictures have clearly different colours so that a single pixel tells which layer
    // was drawn: grey body, green body while attached, half-transparent red for disabled, blue
    // pointer.
    return sAffinePotImages(Solid(QSize(40, 40), QColor(90, 90, 90)), Solid(QSize(40, 40), QColor(0, 160, 0)),
                            Solid(QSize(40, 40), QColor(255, 0, 0, 128)), Solid(QSize(20, 20), QColor(0, 0, 255)),
                            135, 45, 10, 10, 2);
}

class cRecordingListener : public cDeltaChangeListener
{
public:
    void DeltaChanged(cInfiniteRotaryWidget *, short delta) override
    {
        // DeltaChanged runs on whichever thread called ApplyDelta, so the list is guarded even
        // though the tests read it from the main thread.
        QMutexLocker lock(&mMutex);
        mDeltas.push_back(delta);
    }
    std::vector<short> Deltas()
    {
        // The lock is held while the return value is copied, so the caller gets a snapshot that
        // later deltas cannot change.
        QMutexLocker lock(&mMutex);
        return mDeltas;
    }

private:
    QMutex mMutex;
    std::vector<short> mDeltas;
};

// Leaves on its first delta and brings another listener in.
class cHandOverListener : public cDeltaChangeListener
{
public:
    // The next listener is borrowed, not owned, and has to outlive the rotary's use of it.
    explicit cHandOverListener(cDeltaChangeListener *next) : mNext(next) {}
    void DeltaChanged(cInfiniteRotaryWidget *rotary, short) override
    {
        ++mCalls;
        // Both calls change the rotary's listener list while the rotary is still in the middle of
        // notifying it. An implementation that walks the live list, or holds a non-recursive lock
        // across the callback, would break or hang here.
        rotary->StopListeningToDeltaChanges(this);
        rotary->ListenToDeltaChanges(mNext);
    }
    int mCalls = 0;

private:
    cDeltaChangeListener *mNext;
};

void Mouse(QWidget *widget, QEvent::Type type, const QPoint &at)
{
    // Qt reports the buttons still held after the event, so a release carries none, while a move
    // names no causing button but still has the left one held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so a test can check the widget right after the call
    // without running the event loop.
    QApplication::sendEvent(widget, &event);
}

TEST(InfiniteRotary, ADragTurnsByStepDegreesPerPixelAndTellsTheListeners)
{
    const sAffinePotImages images = MakeImages();
    cInfiniteRotaryWidget rotary(&images, 0, true, nullptr);
    EXPECT_EQ(rotary.size(), QSize(40, 40));
    cRecordingListener listener;
    rotary.ListenToDeltaChanges(&listener);
    // Registering the same listener twice must count once. Otherwise the drag below would record
    // 15 two times.
    rotary.ListenToDeltaChanges(&listener);
    EXPECT_EQ(rotary.ListenerCount(), 1);
    QSignalSpy turned(&rotary, &cInfiniteRotaryWidget::PositionChanged);
    Mouse(&rotary, QEvent::MouseButtonPress, QPoint(20, 20));
    EXPECT_EQ(rotary.cursor().shape(), Qt::BlankCursor);
    // From (20, 20) to (30, 15) is 10 pixels right and 5 up. Both directions count as positive,
    // giving a delta of 15, and at 2 degrees per pixel the angle becomes 30.
    Mouse(&rotary, QEvent::MouseMove, QPoint(30, 15));
    EXPECT_EQ(rotary.GetAngle(), 30);
    ASSERT_EQ(listener.Deltas(), std::vector<short>{15});
    ASSERT_EQ(turned.count(), 1);
    EXPECT_FLOAT_EQ(turned.at(0).at(0).toFloat(), 30.0f);
    // Reading the delta also clears it, which is why the second read gives 0.
    EXPECT_EQ(rotary.GetDeltaValue(), 15);
    EXPECT_EQ(rotary.GetDeltaValue(), 0);
    Mouse(&rotary, QEvent::MouseButtonRelease, QPoint(30, 15));
    EXPECT_FALSE(rotary.IsDragging());
    EXPECT_NE(rotary.cursor().shape(), Qt::BlankCursor);
    rotary.StopListeningToDeltaChanges(&listener);
    EXPECT_EQ(rotary.ListenerCount(), 0);
}

TEST(InfiniteRotary, TheAngleWrapsBothWaysAndAZeroDeltaStillReachesListeners)
{
    const sAffinePotImages images = MakeImages();
    cInfiniteRotaryWidget rotary(&images, 0, true, nullptr);
    cRecordingListener listener;
    rotary.ListenToDeltaChanges(&listener);
    // With step 2, 179 counts make 358 degrees. One more count reaches 360, which wraps to 0, and
    // one back gives -2, which wraps to 358.
    rotary.ApplyDelta(179);
    ASSERT_EQ(rotary.GetAngle(), 358);
    rotary.ApplyDelta(1);
    EXPECT_EQ(rotary.GetAngle(), 0);
    rotary.ApplyDelta(-1);
    EXPECT_EQ(rotary.GetAngle(), 358);
    // The spy starts after the turns above, so its count covers the zero delta alone: no
    // PositionChanged, yet the listener still records the 0.
    QSignalSpy turned(&rotary, &cInfiniteRotaryWidget::PositionChanged);
    rotary.ApplyDelta(0);
    EXPECT_EQ(turned.count(), 0);
    EXPECT_EQ(listener.Deltas(), (std::vector<short>{179, 1, -1, 0}));
}

TEST(InfiniteRotary, EncoderDeltasFromAPlainThreadTurnAndNotify)
{
    const sAffinePotImages images = MakeImages();
    cInfiniteRotaryWidget rotary(&images, 0, true, nullptr);
    cRecordingListener listener;
    rotary.ListenToDeltaChanges(&listener);
    std::thread dispatch([&rotary]() {
        for (int i = 0; i < 90; ++i)
            rotary.ApplyDelta(1);
    });
    // Joining first means that the angle and the record are read with no other thread at work. 90
    // counts of 2 degrees make 180.
    dispatch.join();
    EXPECT_EQ(rotary.GetAngle(), 180);
    EXPECT_EQ(listener.Deltas().size(), 90u);
    // Turning from the plain thread leaves the turned pointer picture stale, because a QPixmap
    // belongs to the GUI thread. It is rebuilt by the next paint.
    EXPECT_FALSE(rotary.IsTurnedPointerValid());
    // The paint on the GUI thread turns the pointer again.
    rotary.grab();
    EXPECT_TRUE(rotary.IsTurnedPointerValid());
}

TEST(InfiniteRotary, AListenerMayLeaveAndBringAnotherFromWithinItsCall)
{
    const sAffinePotImages images = MakeImages();
    cInfiniteRotaryWidget rotary(&images, 0, true, nullptr);
    cRecordingListener next;
    cHandOverListener first(&next);
    rotary.ListenToDeltaChanges(&first);
    std::thread dispatch([&rotary]() { rotary.ApplyDelta(3); });
    dispatch.join();
    EXPECT_EQ(first.mCalls, 1);
    // A listener that joins during a notification does not get the delta being delivered. The 3
    // goes to the first listener and the 4 to its successor.
    EXPECT_TRUE(next.Deltas().empty());
    rotary.ApplyDelta(4);
    EXPECT_EQ(first.mCalls, 1);
    EXPECT_EQ(next.Deltas(), std::vector<short>{4});
}

TEST(InfiniteRotary, WithoutImagesItTurnsByNothingButStillNotifies)
{
    cInfiniteRotaryWidget rotary(0, nullptr);
    rotary.show();
    rotary.resize(100, 60);
    QApplication::processEvents();
    // The shorter side is 60, so half of it less a margin of 3 gives a radius of 27. The 54 pixel
    // square centred in 100 x 60 then starts at (23, 3).
    EXPECT_EQ(rotary.GetRadius(), 27.0);
    EXPECT_EQ(rotary.GetPointerOrigin(), QPointF(23, 3));
    EXPECT_EQ(rotary.sizeHint(), QSize(15, 15));
    cRecordingListener listener;
    rotary.ListenToDeltaChanges(&listener);
    // Without images there is no step to multiply by, so the angle stays 0 while listeners still
    // get the raw 7.
    rotary.ApplyDelta(7);
    EXPECT_EQ(rotary.GetAngle(), 0);
    EXPECT_EQ(listener.Deltas(), std::vector<short>{7});
}

TEST(InfiniteRotary, PressesToggleTheAttachmentUnlessSuspended)
{
    const sAffinePotImages images = MakeImages();
    cInfiniteRotaryWidget rotary(&images, cUserControl::FLAG_EXTERNAL_CONNECT, true, nullptr);
    QSignalSpy toggles(&rotary, &cInfiniteRotaryWidget::ToggleConnection);
    QSignalSpy releases(&rotary, &cInfiniteRotaryWidget::DisconnectionRequested);
    QSignalSpy changes(&rotary, &cInfiniteRotaryWidget::ConnectionChanged);
    Mouse(&rotary, QEvent::MouseButtonPress, QPoint(20, 20));
    Mouse(&rotary, QEvent::MouseButtonRelease, QPoint(20, 20));
    EXPECT_EQ(toggles.count(), 1);
    rotary.ConnectedToExternalControl();
    // Repeating the same attachment state is no change and must not signal again.
    rotary.ConnectedToExternalControl();
    EXPECT_EQ(changes.count(), 1);
    // Suspending while attached asks for a release once, and the press that follows no longer
    // toggles, so the count stays at 1.
    rotary.SetExternalControlSuspended(true);
    EXPECT_EQ(releases.count(), 1);
    Mouse(&rotary, QEvent::MouseButtonPress, QPoint(20, 20));
    Mouse(&rotary, QEvent::MouseButtonRelease, QPoint(20, 20));
    EXPECT_EQ(toggles.count(), 1);
    rotary.SetExternalControlSuspended(false);

    // Mouse control suspended: the press toggles, moves do not turn.
    rotary.SetMouseControlSuspended(true);
    Mouse(&rotary, QEvent::MouseButtonPress, QPoint(20, 20));
    Mouse(&rotary, QEvent::MouseMove, QPoint(35, 20));
    Mouse(&rotary, QEvent::MouseButtonRelease, QPoint(35, 20));
    EXPECT_EQ(toggles.count(), 2);
    EXPECT_EQ(rotary.GetAngle(), 0);
    rotary.DisconnectedFromExternalControl();
    EXPECT_EQ(changes.count(), 2);
}

TEST(InfiniteRotary, BodiesFollowAttachmentAndADisabledKnobHasNoPointer)
{
    const sAffinePotImages images = MakeImages();
    cInfiniteRotaryWidget rotary(&images, cUserControl::FLAG_EXTERNAL_CONNECT, true, nullptr);
    // The pointer square covers (10, 10) to (29, 29).
    QImage shown = rotary.grab().toImage();
    // (2, 2) lies outside the pointer square and shows the bare body, while (20, 20) lies inside
    // it.
    EXPECT_EQ(QColor(shown.pixel(2, 2)), QColor(90, 90, 90));
    EXPECT_EQ(QColor(shown.pixel(20, 20)), QColor(0, 0, 255));
    rotary.ConnectedToExternalControl();
    shown = rotary.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(2, 2)), QColor(0, 160, 0));
    rotary.setEnabled(false);
    shown = rotary.grab().toImage();
    const QColor body(shown.pixel(20, 20));
    // The half-transparent red over the grey off body, and no blue pointer.
    EXPECT_GT(body.red(), 150);
    // Half of 255 over half of grey 90 gives a red of about 173 and a blue of about 45. Over the
    // green body red would be only about 128, and a blue pointer under the overlay would leave
    // blue near 127, so these limits rule out both.
    EXPECT_LT(body.blue(), 100);
}
} // namespace InfiniteRotaryTestDetail
