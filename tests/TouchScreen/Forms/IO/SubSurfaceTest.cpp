// A block of a patching matrix shown in a window: it fades in and out and
// slides to new places through its own animations, hides at the end of a
// fade-out, and keeps still while it fades out.
#include "Support/WaitLimits.h"
#include "TouchScreen/Forms/IO/SubSurface.h"

#include <gtest/gtest.h>

#include <QEasingCurve>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace SubSurfaceTest
{
// Each test gets an exposed window with one block in it, drives the block through fades and moves,
// and reads the outcome from its opacity, position and visibility and from the property animations
// it owns. Tests that need a visible block go through Shown first, since a hidden block ignores a
// fade-out and jumps instead of sliding. Most waiting is done by Until, which keeps the event loop
// running so that the animations advance.
class SubSurfaceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mWindow = std::make_unique<QQuickWindow>();
        mWindow->resize(400, 300);
        mSurface = new cSubSurface(50.0, PATCHING_MATRIX_INPUT, mWindow->contentItem());
        mSurface->setSize(QSizeF(100, 50));
        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
        // visibleChanged carries no value, so the handler reads the state back and counts only the
        // changes to hidden.
        QObject::connect(mSurface, &QQuickItem::visibleChanged, [this] {
            if (!mSurface->isVisible())
                ++mHides;
        });
    }
    // The block was given the window's content item as its parent, so it goes with the window and
    // mSurface must not be used after this.
    void TearDown() override { mWindow.reset(); }

    // The block's running animation of one property; null when none runs.
    QPropertyAnimation *Running(const char *property) const
    {
        // Only an animation in the Running state counts. A paused one gives null here, so a test
        // that pauses a fade must keep the pointer it got before.
        for (QPropertyAnimation *animation : mSurface->findChildren<QPropertyAnimation *>())
            if (animation->propertyName() == property && animation->state() == QAbstractAnimation::Running)
                return animation;
        return nullptr;
    }
    bool Until(const std::function<bool()> &condition) const
    {
        // Processes events until the condition holds and gives false when the time limit passes
        // first, so callers have to check the result.
        return QTest::qWaitFor(condition, WaitLimits::ConditionMs());
    }
    // Faded fully in, nothing left running.
    void Shown()
    {
        // Waiting for the fade to stop as well means that a later Running("opacity") can only find
        // a new fade. The assertion leaves just this helper when it fails, so tests wrap the call
        // in ASSERT_NO_FATAL_FAILURE.
        mSurface->FadeIn();
        ASSERT_TRUE(Until([this] { return mSurface->opacity() == 1.0 && !Running("opacity"); }));
    }

    std::unique_ptr<QQuickWindow> mWindow;
    cSubSurface *mSurface = nullptr;
    int mHides = 0;
};

TEST_F(SubSurfaceTest, AFadeInShowsTheBlockAtOnceAndRaisesItsOpacityLinearlyToOne)
{
    EXPECT_FALSE(mSurface->isVisible());
    mSurface->FadeIn();
    EXPECT_TRUE(mSurface->isVisible());
    EXPECT_DOUBLE_EQ(mSurface->opacity(), 0.0);
    QPropertyAnimation *fade = Running("opacity");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration(), cSubSurface::ANIMATION_MS);
    EXPECT_EQ(fade->easingCurve().type(), QEasingCurve::Linear);
    EXPECT_EQ(fade->targetObject(), mSurface);
    // Halfway through, half way up.
    fade->pause();
    // Setting the time of a paused animation applies the value at once, with no dependence on the
    // clock: linear from 0 to 1, half the duration gives 0.5.
    fade->setCurrentTime(cSubSurface::ANIMATION_MS / 2);
    EXPECT_NEAR(mSurface->opacity(), 0.5, 1e-9);
    // A QPointer turns null when its object is destroyed, so the deletion can be watched without
    // touching a dangling pointer.
    QPointer<QPropertyAnimation> gone = fade;
    fade->resume();
    ASSERT_TRUE(Until([&] { return mSurface->opacity() == 1.0; }));
    // The finished animation removes itself.
    ASSERT_TRUE(Until([&] {
        // Delivers pending deleteLater requests at each poll, so the check sees the deletion as
        // soon as it was asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return gone.isNull();
    }));
    EXPECT_TRUE(mSurface->isVisible());
    EXPECT_FALSE(mSurface->IsFadingOut());
}

TEST_F(SubSurfaceTest, AFadeOutEndsHiddenAndAHiddenBlockIgnoresIt)
{
    // Nothing has faded the block in yet, so this call meets a hidden block: no flag, no
    // animation, no change of visibility.
    mSurface->FadeOut();
    EXPECT_FALSE(mSurface->IsFadingOut());
    EXPECT_EQ(Running("opacity"), nullptr);
    EXPECT_FALSE(mSurface->isVisible());

    ASSERT_NO_FATAL_FAILURE(Shown());
    mSurface->FadeOut();
    EXPECT_TRUE(mSurface->IsFadingOut());
    EXPECT_TRUE(mSurface->isVisible());
    ASSERT_NE(Running("opacity"), nullptr);
    ASSERT_TRUE(Until([this] { return !mSurface->isVisible(); }));
    EXPECT_FALSE(mSurface->IsFadingOut());
    EXPECT_DOUBLE_EQ(mSurface->opacity(), 0.0);
    // One hide in all: the ignored first call added none, and the real fade-out hides the block
    // once, at its end.
    EXPECT_EQ(mHides, 1);
}

TEST_F(SubSurfaceTest, ABlockFadingOutKeepsItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(Shown());
    mSurface->setX(40);
    mSurface->MoveToY(80);
    ASSERT_NE(Running("y"), nullptr);
    // The fade-out stops the slide where it is and refuses new ones.
    mSurface->FadeOut();
    EXPECT_EQ(Running("y"), nullptr);
    // How far the slide towards 80 got depends on timing, so the value is recorded here and
    // compared with itself after the fade-out.
    const double y = mSurface->y();
    mSurface->MoveToX(200);
    mSurface->MoveToY(10);
    EXPECT_EQ(Running("x"), nullptr);
    EXPECT_DOUBLE_EQ(mSurface->x(), 40.0);
    ASSERT_TRUE(Until([this] { return !mSurface->isVisible(); }));
    EXPECT_DOUBLE_EQ(mSurface->x(), 40.0);
    EXPECT_DOUBLE_EQ(mSurface->y(), y);
}

TEST_F(SubSurfaceTest, AHiddenBlockMovesAtOnceAndFadesInAtItsNewPlace)
{
    mSurface->MoveToX(150);
    mSurface->MoveToY(60);
    EXPECT_DOUBLE_EQ(mSurface->x(), 150.0);
    EXPECT_DOUBLE_EQ(mSurface->y(), 60.0);
    // No events run between this call and the next move, so the opacity is still 0 and the move
    // jumps.
    mSurface->FadeIn();
    // Still transparent: a move right after the fade-in starts is not seen.
    mSurface->MoveToX(170);
    EXPECT_DOUBLE_EQ(mSurface->x(), 170.0);
    EXPECT_EQ(Running("x"), nullptr);
    ASSERT_TRUE(Until([this] { return mSurface->opacity() == 1.0; }));
    EXPECT_DOUBLE_EQ(mSurface->x(), 170.0);
}

TEST_F(SubSurfaceTest, AShownBlockSlidesToItsNewPlace)
{
    ASSERT_NO_FATAL_FAILURE(Shown());
    mSurface->MoveToX(120);
    QPropertyAnimation *slide = Running("x");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->duration(), cSubSurface::ANIMATION_MS);
    EXPECT_EQ(slide->easingCurve().type(), QEasingCurve::Linear);
    EXPECT_LT(mSurface->x(), 120.0);
    // A second move replaces the first slide.
    mSurface->MoveToX(60);
    // Counts running animations of whatever property. Shown left no fade behind, so a count of 1
    // means the slide to 120 no longer runs.
    const QList<QPropertyAnimation *> animations = mSurface->findChildren<QPropertyAnimation *>();
    EXPECT_EQ(std::count_if(animations.begin(), animations.end(),
                            [](QPropertyAnimation *a) { return a->state() == QAbstractAnimation::Running; }),
              1);
    ASSERT_TRUE(Until([this] { return mSurface->x() == 60.0 && !Running("x"); }));
}

TEST_F(SubSurfaceTest, AFadeInDuringAFadeOutKeepsTheBlockShownAndItMovesAgain)
{
    ASSERT_NO_FATAL_FAILURE(Shown());
    mSurface->FadeOut();
    // Caught halfway down.
    QPropertyAnimation *fade = Running("opacity");
    ASSERT_NE(fade, nullptr);
    fade->pause();
    fade->setCurrentTime(cSubSurface::ANIMATION_MS / 2);
    ASSERT_NEAR(mSurface->opacity(), 0.5, 1e-9);
    mSurface->FadeIn();
    EXPECT_FALSE(mSurface->IsFadingOut());
    ASSERT_TRUE(Until([this] { return mSurface->opacity() == 1.0 && !Running("opacity"); }));
    EXPECT_TRUE(mSurface->isVisible());
    // The interrupted fade-out must not hide the block when its own end would have come. The count
    // is checked again after the slide to catch a late hide.
    EXPECT_EQ(mHides, 0);
    mSurface->MoveToX(90);
    EXPECT_NE(Running("x"), nullptr);
    ASSERT_TRUE(Until([this] { return mSurface->x() == 90.0; }));
    EXPECT_TRUE(mSurface->isVisible());
    EXPECT_EQ(mHides, 0);
}

TEST_F(SubSurfaceTest, CancellingOneAnimatedPropertyLeavesTheOthersRunning)
{
    ASSERT_NO_FATAL_FAILURE(Shown());
    QPropertyAnimation *x = mSurface->AnimatePropertyTo(mSurface, "x", 100.0);
    mSurface->AnimatePropertyTo(mSurface, "y", 100.0);
    ASSERT_EQ(Running("x"), x);
    mSurface->CancelAnimations(mSurface, "x");
    // The pointer is read straight after the cancel, before the event loop runs again.
    EXPECT_EQ(x->state(), QAbstractAnimation::Stopped);
    ASSERT_NE(Running("y"), nullptr);
    ASSERT_TRUE(Until([this] { return mSurface->y() == 100.0; }));
    // The slide was cancelled before an event could advance it, so x is still at its start while y
    // travels the whole way.
    EXPECT_DOUBLE_EQ(mSurface->x(), 0.0);
}
} // namespace SubSurfaceTest
