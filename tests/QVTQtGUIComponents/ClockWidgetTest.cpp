// The clock widget: its generated layout, the connected system's time
// through the date and time client, and the computer's clock without one.
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/DateTimeNTPClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ClockWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QTime>
#include <QTimer>

#include <memory>

namespace ClockWidgetTestDetail
{
// Fixture that fixes the two things a clock depends on from outside: the screen scaling factor and
// the source of the time. A test that calls UseClient gets the time in mNow; one that doesn't
// leaves the holder without a client.
class ClockWidgetTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // The scaling factor is static and outlives the test, so it is kept here and put back in
        // TearDown. At 1.0 the sizes and places the tests expect are the unscaled layout values.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
    }
    void TearDown() override
    {
        // The holder is given a bare pointer, so it must let go of the client before the client is
        // released below.
        cUIManagerHolder::Instance()->SetDateTimeNTPClient(nullptr);
        {
            // The client is released under the same lock it was made under; the inner block ends
            // the lock before the base fixture's TearDown runs.
            cSyscallPollLocker lock;
            mClient.reset();
        }
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }
    // A client whose clock reads `mNow`.
    void UseClient()
    {
        {
            cSyscallPollLocker lock;
            // The function captures the fixture and reads mNow when it is called, so a test moves
            // the clock by assigning mNow without making a new client. The date is fixed and no
            // test looks at it.
            mClient = MakeNetObject<cDateTimeNTPClient>("Clock Test NTP Client", "", false,
                                                        [this] { return QDateTime(QDate(2026, 12, 20), mNow); });
        }
        // Call UseClient before building a clock, because the tests expect the fields to be filled
        // as soon as the constructor returns.
        cUIManagerHolder::Instance()->SetDateTimeNTPClient(mClient.get());
    }

    double mFactor = 1.0;
    // One-digit hour, minute and second, so that the first texts shown also prove the padding to
    // two digits.
    QTime mNow{9, 5, 7};
    tNetObjectPtr<cDateTimeNTPClient> mClient;
};

TEST_F(ClockWidgetTest, TheGeneratedLayoutHasItsNamesStylesAndPlaces)
{
    cClockWidget clock(nullptr);
    EXPECT_EQ(clock.objectName(), QStringLiteral("cClockWidget"));
    EXPECT_EQ(clock.size(), QSize(215, 63));
    auto *frame = clock.findChild<cStyledPanel *>(QStringLiteral("mFrame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetStyle(), QStringLiteral("CLOCK_SILVER_BORDER"));
    struct sField
    {
        const char *mName;
        QRect mGeometry;
    };
    // The first three fields join without gaps: hours start at 9 and are 44 wide, so the separator
    // starts at 53, and 22 more puts the minutes at 75. Geometry is relative to the parent widget,
    // which is why the seconds can have the same rectangle as the hours.
    const sField fields[] = {{"mHoursField", QRect(9, 2, 44, 49)},
                             {"mSeparator", QRect(53, 2, 22, 49)},
                             {"mMinutesField", QRect(75, 2, 44, 49)},
                             {"mSecondsField", QRect(9, 2, 44, 49)}};
    for (const sField &field : fields)
    {
        auto *display = clock.findChild<cTextDisplay *>(QString::fromLatin1(field.mName));
        ASSERT_NE(display, nullptr) << field.mName;
        EXPECT_EQ(display->geometry(), field.mGeometry) << field.mName;
    }
    EXPECT_EQ(clock.findChild<cTextDisplay *>(QStringLiteral("mSeparator"))->GetText(), QStringLiteral(":"));
    auto *hoursMinutes = clock.findChild<cStyledPanel *>(QStringLiteral("mHoursMinutesPanel"));
    ASSERT_NE(hoursMinutes, nullptr);
    EXPECT_EQ(hoursMinutes->minimumSize(), QSize(128, 53));
    EXPECT_EQ(clock.findChild<cStyledPanel *>(QStringLiteral("mSecondsPanel"))->minimumSize(), QSize(62, 53));
    ASSERT_NE(clock.GetTimer(), nullptr);
    EXPECT_TRUE(clock.GetTimer()->isActive());
    // Two ticks a second, in milliseconds, so a new second is shown at most about half a second
    // late while the event loop runs.
    EXPECT_EQ(clock.GetTimer()->interval(), 500);
}

TEST_F(ClockWidgetTest, ShowsTheClientsTimeAndRewritesOnlyTheFieldsThatChanged)
{
    UseClient();
    cClockWidget clock(nullptr);
    EXPECT_EQ(clock.GetHoursField()->GetText(), QStringLiteral("09"));
    EXPECT_EQ(clock.GetMinutesField()->GetText(), QStringLiteral("05"));
    EXPECT_EQ(clock.GetSecondsField()->GetText(), QStringLiteral("07"));

    // Marks that a rewrite would replace.
    clock.GetHoursField()->SetText(QStringLiteral("h"));
    clock.GetMinutesField()->SetText(QStringLiteral("m"));
    // Only the second moves, so the marks in the hours and minutes must survive while "07" becomes
    // "08".
    mNow = QTime(9, 5, 8);
    // UpdateTime is called directly because no event loop runs here to deliver the timer's ticks.
    clock.UpdateTime();
    EXPECT_EQ(clock.GetHoursField()->GetText(), QStringLiteral("h"));
    EXPECT_EQ(clock.GetMinutesField()->GetText(), QStringLiteral("m"));
    EXPECT_EQ(clock.GetSecondsField()->GetText(), QStringLiteral("08"));

    // Now the hour and minute change and the second stays at 8, so both marks are overwritten.
    mNow = QTime(10, 0, 8);
    clock.UpdateTime();
    EXPECT_EQ(clock.GetHoursField()->GetText(), QStringLiteral("10"));
    EXPECT_EQ(clock.GetMinutesField()->GetText(), QStringLiteral("00"));
    EXPECT_EQ(clock.GetSecondsField()->GetText(), QStringLiteral("08"));
}

TEST_F(ClockWidgetTest, WithoutADateAndTimeClientFollowsTheComputersClock)
{
    // Guards the premise of the test: a client left in the holder would supply the time instead of
    // the computer's clock.
    ASSERT_EQ(cUIManagerHolder::Instance()->GetDateTimeNTPClient(), nullptr);
    // The time is read on both sides of the constructor because the second can tick over while the
    // clock is being built. If it goes from 10:59:59 to 11:00:00, a shown second of 59 or 0
    // passes, and so does an hour of 10 or 11.
    const QTime before = QTime::currentTime();
    cClockWidget clock(nullptr);
    const QTime after = QTime::currentTime();
    const int shown = clock.GetSecondsField()->GetText().toInt();
    EXPECT_TRUE(shown == before.second() || shown == after.second()) << shown;
    EXPECT_TRUE(clock.GetHoursField()->GetText() == QStringLiteral("%1").arg(before.hour(), 2, 10, QLatin1Char('0')) ||
                clock.GetHoursField()->GetText() == QStringLiteral("%1").arg(after.hour(), 2, 10, QLatin1Char('0')));
}
} // namespace ClockWidgetTestDetail
