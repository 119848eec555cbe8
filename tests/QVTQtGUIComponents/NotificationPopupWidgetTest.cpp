// One notification panel on its own, offscreen: where it rests shown and
// hidden, its slide, the pulsing icon of its look, the pressed look and the
// task a release reports.
#include "QVTQtGUIComponents/NotificationPopupWidget.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace NotificationPopupWidgetTestDetail
{
// Builds a look from the values the tests vary. The colour is fixed, and the rim check in the
// press test expects this same (255, 180, 50).
sNotificationLookAndFeel Look(eNotificationTaskType task, const char *icon, bool animate, bool clickable)
{
    sNotificationLookAndFeel look;
    look.mTask = task;
    look.mColour = QColor(255, 180, 50);
    look.mIcon = QString::fromLatin1(icon);
    look.mAnimateIcon = animate;
    look.mTouchable = clickable;
    return look;
}
} // namespace NotificationPopupWidgetTestDetail

// Keeps the process-wide scaling factor from leaking between tests: it is saved, set to 1.0 for
// the test and put back afterwards. A test that wants another scale sets it before it makes its
// popup.
class NotificationPopupWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Lets a spy store the task carried by MouseReleased and hand it back through
        // value<eNotificationTaskType>().
        qRegisterMetaType<eNotificationTaskType>("eNotificationTaskType");
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
    }
    void TearDown() override { cScreenScaling::SetScalingFactor(mFactor); }
    double mFactor = 1.0;
};

// One resting place to check: the slot number, the scaling factor and the rectangles expected when
// shown and hidden. The position is a plain int so that a number outside the named slots can be
// tried too.
struct sPlaceCase
{
    int position;
    double factor;
    QRect shown;
    QRect hidden;
};

class NotificationPopupPlaces : public NotificationPopupWidgetTest, public testing::WithParamInterface<sPlaceCase>
{
};

TEST_P(NotificationPopupPlaces, RestsOnItsSlotOfTheBottomEdge)
{
    const sPlaceCase &c = GetParam();
    // Has to come before the popup is made, because the geometry is read straight after
    // construction.
    cScreenScaling::SetScalingFactor(c.factor);
    cTraceCollector traces;
    cNotificationPopupWidget popup(cNotificationPopupWidget::eNotificationPosition(c.position), 7);
    // A new popup starts at its hidden place, without any transition having run.
    EXPECT_EQ(popup.geometry(), c.hidden);
    EXPECT_EQ(QRect(popup.GetShownPosition(), popup.size()), c.shown);
    // Slots 0 to 2 give no trace. Slot 3 gives one and still gets a place, at the left edge.
    EXPECT_EQ(traces.Count(QStringLiteral("Unahndled Position: %1").arg(c.position)), c.position > 2 ? 1 : 0);
}

// At factor 1.0 a panel is 220 x 66 and the slots are 220 apart: x is 182, 402 and 622. Hidden
// lies one panel height below shown, 702 + 66 = 768. At factor 1.5 the middle slot becomes 402 *
// 1.5 = 603, the size 330 x 99 and the hidden top 1053 + 99 = 1152. The first case gives corner
// points, which QRect counts as inside: 401 - 182 + 1 = 220.
INSTANTIATE_TEST_SUITE_P(NotificationPopup, NotificationPopupPlaces,
                         testing::Values(sPlaceCase{0, 1.0, QRect(QPoint(182, 702), QPoint(401, 767)),
                                                    QRect(QPoint(182, 768), QPoint(401, 833))},
                                         sPlaceCase{2, 1.0, QRect(622, 702, 220, 66), QRect(622, 768, 220, 66)},
                                         sPlaceCase{1, 1.5, QRect(603, 1053, 330, 99), QRect(603, 1152, 330, 99)},
                                         sPlaceCase{3, 1.0, QRect(0, 702, 220, 66), QRect(0, 768, 220, 66)}));

TEST_F(NotificationPopupWidgetTest, TheLooksIconPulsesUntilThePanelSlidesAway)
{
    using namespace NotificationPopupWidgetTestDetail;
    cScreenScaling::SetScalingFactor(1.5);
    cNotificationPopupWidget popup(cNotificationPopupWidget::POSITION_LEFT, 3);
    popup.SetLookAndFeel(Look(NOTIFICATION_TASK_LISTEN_RESET, "WARNING", true, true));
    popup.SetText(QStringLiteral("Touch highlighted area to listen..."));
    cImageWidget *icon = popup.GetIcon();
    EXPECT_EQ(icon->size(), QSize(135, 23)) << "round(90 f) x round(15 f)";
    // Centred in the 330 wide panel: 195 / 2 is 97 in whole pixels.
    EXPECT_EQ(icon->pos(), QPoint((330 - 135) / 2, 5));
    EXPECT_EQ(icon->GetImage(), cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
                                    QSize(135, 23), QStringLiteral("WARNING")));
    QPropertyAnimation *pulse = popup.GetIconAnimation();
    // Setting a look that asks for animation starts the pulse by itself, before the panel is shown
    // or slides.
    EXPECT_TRUE(popup.IsIconPulsing());
    EXPECT_EQ(pulse->duration(), 750);
    EXPECT_EQ(pulse->easingCurve().type(), QEasingCurve::Linear);
    EXPECT_EQ(pulse->startValue().toDouble(), 1.0);
    EXPECT_EQ(pulse->endValue().toDouble(), 0.0);
    EXPECT_EQ(pulse->propertyName(), QByteArray("opacity"));
    // Task 4 leaves room for the icon above the text.
    auto *text = popup.findChild<cTextDisplay *>();
    ASSERT_NE(text, nullptr);
    // The icon covers rows 5 to 27, so the text starts at 29 and keeps the remaining 99 - 29 = 70
    // rows.
    EXPECT_EQ(text->geometry(), QRect(2, 27 + 2, 325, 99 - 29));
    popup.SetLookAndFeel(Look(NOTIFICATION_TASK_NONE, "", false, false));
    popup.SetText(QStringLiteral("x"));
    // Without the listen task the text moves up to row 2 and takes 97 of the 99 rows.
    EXPECT_EQ(text->geometry(), QRect(2, 2, 325, 97));
    EXPECT_TRUE(popup.IsIconPulsing()) << "a new look does not stop what runs";

    // A pulse that ends turns round and goes on.
    popup.SetLookAndFeel(Look(NOTIFICATION_TASK_LISTEN_RESET, "WARNING", true, true));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pulse->direction() == QAbstractAnimation::Backward; }, WaitLimits::ConditionMs()));
    // One pass fades the icon out and the next, run backwards, brings it back, so the animation
    // has to be running again after the turn.
    EXPECT_TRUE(popup.IsIconPulsing());

    QSignalSpy leaving(&popup, &cNotificationPopupWidget::TransitioningToHidden);
    QSignalSpy done(&popup, &cNotificationPopupWidget::TransitionComplete);
    popup.StartTransitionToVisible();
    EXPECT_EQ(popup.GetSlideAnimation()->duration(), 250);
    EXPECT_EQ(popup.GetSlideAnimation()->easingCurve().type(), QEasingCurve::OutCubic);
    // The wait runs the event loop, which the slide needs in order to move at all.
    ASSERT_TRUE(done.wait(WaitLimits::ConditionMs()));
    EXPECT_EQ(popup.pos(), popup.GetShownPosition());
    EXPECT_TRUE(popup.IsIconPulsing());
    popup.StartTransitionToHidden();
    // No events are handled between the call and this check, so the signal has to be sent from
    // within StartTransitionToHidden.
    ASSERT_EQ(leaving.count(), 1);
    // The signal carries the number given to the constructor, which tells a listener which popup
    // is leaving.
    EXPECT_EQ(leaving.first().at(0).toInt(), 3);
    EXPECT_FALSE(popup.IsIconPulsing()) << "hiding stops the pulse";
    ASSERT_TRUE(done.wait(WaitLimits::ConditionMs()));
    EXPECT_EQ(popup.pos(), popup.GetHiddenPosition());
    popup.StartTransitionToVisible();
    EXPECT_FALSE(popup.IsIconPulsing()) << "not again until a look says so";
}

TEST_F(NotificationPopupWidgetTest, APressDarkensTheClickablePanelAndOnlyAReleaseOnItReportsTheTask)
{
    using namespace NotificationPopupWidgetTestDetail;
    cNotificationPopupWidget popup(cNotificationPopupWidget::POSITION_CENTRE, 1);
    popup.SetLookAndFeel(Look(NOTIFICATION_TASK_SCENE_PREVIEW, "", false, true));
    popup.show();
    const QColor panel(82, 87, 92);
    // The first point lies inside the panel's face, near the bottom of its 66 rows. The next one
    // is in the middle of the top row, where the look's colour is drawn.
    EXPECT_EQ(QColor(popup.grab().toImage().pixel(20, 60)), panel);
    EXPECT_EQ(QColor(popup.grab().toImage().pixel(110, 0)), QColor(255, 180, 50)) << "the rim";
    QSignalSpy released(&popup, &cNotificationPopupWidget::MouseReleased);

    QTest::mousePress(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    // darker(200) halves the brightness: the strongest channel, 92, becomes 46.
    EXPECT_EQ(popup.GetPanelColour(), panel.darker(200));
    // Compared through rgb() because an image pixel has 8 bits per channel, while QColor keeps
    // more and could differ in the part the image lost.
    EXPECT_EQ(QColor(popup.grab().toImage().pixel(20, 60)).rgb(), panel.darker(200).rgb());
    // Row 400 is far below the 66 row panel. The press is given up without a report, but the
    // normal colour must still come back.
    QTest::mouseRelease(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 400));
    EXPECT_EQ(released.count(), 0) << "far outside";
    EXPECT_EQ(popup.GetPanelColour(), panel);

    QTest::mousePress(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    QTest::mouseRelease(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.first().at(0).value<eNotificationTaskType>(), NOTIFICATION_TASK_SCENE_PREVIEW);

    // The same look made untouchable: a press no longer darkens the panel and the release leaves
    // the count at the 1 reached above.
    popup.SetLookAndFeel(Look(NOTIFICATION_TASK_SCENE_PREVIEW, "", false, false));
    QTest::mousePress(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    EXPECT_EQ(popup.GetPanelColour(), panel) << "not clickable";
    QTest::mouseRelease(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    EXPECT_EQ(released.count(), 1);
}

TEST_F(NotificationPopupWidgetTest, ScreenshotOfAListenNotification)
{
    using namespace NotificationPopupWidgetTestDetail;
    // Writes a picture only on request, so an ordinary run skips this test and leaves no file
    // behind.
    const QString folder = qEnvironmentVariable("KV_HELP_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set KV_HELP_SCREENSHOTS to a folder to write it";
    cNotificationPopupWidget popup(cNotificationPopupWidget::POSITION_LEFT, 1);
    // The icon is not animated here, so the picture does not depend on how far a pulse has faded
    // it.
    popup.SetLookAndFeel(Look(NOTIFICATION_TASK_LISTEN_RESET, "WARNING", false, true));
    popup.SetText(QStringLiteral("Touch highlighted area to listen..."));
    popup.show();
    // Saving does not create the folder. If it does not exist, the save returns false and the test
    // fails.
    ASSERT_TRUE(popup.grab().save(folder + QStringLiteral("/notification.png")));
}
