// The date and time page offscreen with the user interface's own date/time
// client and a stand-in of the rack's "Date Time Manager" on a running
// core: what it loads, when Apply and Cancel are enabled, and what Apply
// sends; and the unit list item the unit pages list.
#include "TouchScreen/Forms/Setup/SetupUtility/DateTimeForm.h"

#include "QVTCommon/Protocol/DateTimeManagerProtocol.h"
#include "QVTCommon/Surface/DateTimeNTPClient.h"
#include "QVTQtGUIComponents/CalendarWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/UnitListItem.h"

#include "Support/QtPrinters.h"
#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

namespace DateTimeFormTestDetail
{
namespace P = DateTimeManagerProtocol;
using H = cUIManagerHolder;

// Runs the page against the real date/time client and a probe in the place of the rack's manager,
// at factors 1.0 and 1.5. Values travel through the core and the event queue, so the helpers wait
// for a state with Until() instead of reading it straight after a change.
class DateTimeFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The rack's object exists on the core before the client looks for it.
        const auto client = [this](const H::sHeldObjectContext &) -> QObject *
        {
            // The model calls this while it builds its held objects, which is the one point where
            // the probe can be put on the core just ahead of the client.
            mManager = std::make_unique<cProbe>(P::OBJECT_NAME, P::NUMBER_OF_PARAMETERS);
            return new cDateTimeNTPClient(H::NTP_CLIENT_NAME, "", false);
        };
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_DATE_TIME_NTP_CLIENT, client}});
        ASSERT_NE(cTouchScreenModel::Holder()->GetDateTimeNTPClient(), nullptr);
        mForm = std::make_unique<cDateTimeForm>(FormTestControlData(), nullptr);
        // The controls fill in after the constructor returns. Without this wait a test could read
        // values that the page is about to overwrite.
        ASSERT_TRUE(Loaded());
    }
    void TearDown() override
    {
        // The page goes before the manager and the model last, since it holds the client and runs
        // the core. The manager is removed under the poll lock because that core is still running.
        mForm.reset();
        {
            cSyscallPollLocker lock;
            mManager.reset();
        }
        mModel.reset();
    }
    static int Value(cUserControlDriverWrapper *driver) { return int(driver->GetValueInterpreter()->GetCurrentValue()); }
    // The three controls show what the page posted to them.
    bool Loaded()
    {
        // The reference time is read once, before the wait. Both sides are compared as seconds
        // since midnight, so 14:05:09 counts as 50400 + 300 + 9 = 50709, and a difference of up to
        // 2 seconds allows for the clock moving on while the page loads.
        const QTime now = QTime::currentTime();
        return cTouchScreenModel::Until([&] {
            return std::abs(Value(mForm->GetHourDriver()) * 3600 + Value(mForm->GetMinuteDriver()) * 60 +
                            Value(mForm->GetSecondDriver()) - now.msecsSinceStartOfDay() / 1000) <= 2;
        });
    }
    // A controller moves a value, as a user turning it does.
    bool Turn(cUserControlDriverWrapper *driver, int value)
    {
        // The value is posted, not set, so the wait is needed before anything that depends on it
        // is checked.
        driver->PostContinuousControllerValue(UWORD(value));
        return cTouchScreenModel::Until([&] { return Value(driver) == value; });
    }
    bool ButtonsEnabled(bool enabled) const
    {
        // Both buttons must be in the asked state. With one enabled and the other not, the result
        // is false for either argument, so this also checks that they change together.
        return mForm->GetApplyButton()->isEnabled() == enabled && mForm->GetResetButton()->isEnabled() == enabled;
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cProbe> mManager;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cDateTimeForm> mForm;
};

TEST_P(DateTimeFormTest, ThePageShowsTheClientsTimeWithApplyAndCancelDisabled)
{
    EXPECT_EQ(mForm->objectName(), "DateTimeForm");
    EXPECT_EQ(mForm->GetHelpName(), "DateAndTime");
    EXPECT_EQ(mForm->GetCalendar()->SelectedDate(), QDate::currentDate());
    EXPECT_EQ(mForm->GetCalendar()->MinimumDate(), QDate(1970, 1, 1));
    EXPECT_TRUE(ButtonsEnabled(false));
    EXPECT_EQ(mForm->GetApplyButton()->GetLabelText(), "Apply");
    EXPECT_EQ(mForm->GetResetButton()->GetLabelText(), "Cancel");
    EXPECT_STREQ(mForm->GetMinuteDriver()->GetAudioObject()->GetName(), "Pr DateTime Edit Minute");
    // The upper ends are inclusive: 23 and 59 are values a user can reach, and the Apply test
    // turns the controls to them.
    EXPECT_EQ(mForm->GetHourDriver()->GetControllerRangeUpper(), 23);
    EXPECT_EQ(mForm->GetSecondDriver()->GetControllerRangeUpper(), 59);
    mForm->show();
    QCoreApplication::processEvents();
    const auto misfits = TextFit::Check(mForm.get(), QStringLiteral("Date and time"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

TEST_P(DateTimeFormTest, EditsEnableApplyAndCancelUntilTheyMatchTheClockAgain)
{
    const int minute = Value(mForm->GetMinuteDriver());
    // Adding 7 modulo 60 gives a valid minute that differs from the present one: 55 becomes 62 and
    // wraps to 2.
    ASSERT_TRUE(Turn(mForm->GetMinuteDriver(), (minute + 7) % 60));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return ButtonsEnabled(true); }));
    // Turning back to the starting minute disables the buttons again, so they follow a comparison
    // with the clock and not a mark that something was once touched.
    ASSERT_TRUE(Turn(mForm->GetMinuteDriver(), minute));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return ButtonsEnabled(false); }));

    mForm->GetCalendar()->SetSelectedDate(QDate::currentDate().addDays(-3));
    // A calendar change reaches the buttons within the call, so no wait is needed here, unlike for
    // the controls, whose changes come through the core.
    EXPECT_TRUE(ButtonsEnabled(true));
    QTest::mouseClick(mForm->GetResetButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(mForm->GetCalendar()->SelectedDate(), QDate::currentDate());
    EXPECT_TRUE(ButtonsEnabled(false));
}

TEST_P(DateTimeFormTest, ApplySendsTheChosenTimeToTheRackAsSecondsSince1970)
{
    // The last second of the year puts each control at its upper end.
    const QDate newYearsEve(QDate::currentDate().year(), 12, 31);
    mForm->GetCalendar()->SetSelectedDate(newYearsEve);
    ASSERT_TRUE(Turn(mForm->GetHourDriver(), 23));
    ASSERT_TRUE(Turn(mForm->GetMinuteDriver(), 59));
    ASSERT_TRUE(Turn(mForm->GetSecondDriver(), 59));
    // Drops what the manager received while the page loaded, so that the first M_SET_DATE_TIME
    // found below comes from this click.
    mManager->Clear();
    const QDateTime chosen(newYearsEve, QTime(23, 59, 59), Qt::LocalTime);
    // Standard output is captured around the click alone, so the trace holds what Apply printed.
    testing::internal::CaptureStdout();
    QTest::mouseClick(mForm->GetApplyButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("User set date/time to " + chosen.toString(Qt::TextDate).toStdString()), std::string::npos)
        << trace;
    EXPECT_TRUE(ButtonsEnabled(false));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mManager->ReceivedWithMethod(P::M_SET_DATE_TIME).empty(); }));
    const auto sent = mManager->ReceivedWithMethod(P::M_SET_DATE_TIME).front().mPayload;
    ASSERT_EQ(int(sent.size()), P::SET_DATE_TIME_LENGTH);
    // The payload is big-endian, highest byte first: 65 00 00 01 in hex is 1694498817. Each byte
    // is widened to qint64 before the shift, so a top byte of 0x80 or more can't turn the result
    // negative. The expected value comes from a local time, which toSecsSinceEpoch() converts to
    // UTC seconds.
    const qint64 seconds = qint64(sent[0]) << 24 | qint64(sent[1]) << 16 | qint64(sent[2]) << 8 | qint64(sent[3]);
    EXPECT_EQ(seconds, chosen.toSecsSinceEpoch());
}

INSTANTIATE_TEST_SUITE_P(Factors, DateTimeFormTest, testing::Values(1.0, 1.5));

TEST(UnitListItem, DescribesAndDrawsTheUnitsNameFromItsOwnCopy)
{
    auto unit = std::make_unique<cUnitAddressResolver::sFoundUnit>(
        cUnitAddressResolver::sFoundUnit{"Stage Left", "QVT Find", "127.0.0.5"});
    QObject owner;
    auto *first = new cUnitListItem(*unit, &owner);
    auto *second = new cUnitListItem(*unit, &owner);
    // The source unit is destroyed before the items are read, so a reference or pointer kept to it
    // would no longer be valid.
    unit.reset();
    EXPECT_FALSE(first->HasNoBackground());
    EXPECT_EQ(first->GetDescription(), "Stage Left");
    EXPECT_EQ(first->GetFindString(), "QVT Find");
    EXPECT_EQ(first->GetAddress().toString(), "127.0.0.5");
    // The second item is read after the first is gone, which shows that items made from one unit
    // do not depend on each other.
    delete first;
    EXPECT_EQ(second->GetDescription(), "Stage Left");
    EXPECT_FALSE(second->MousePressed(3));

    // Drawn centred; an empty name draws nothing.
    const auto drawn = [](cUnitListItem &item)
    {
        QImage image(200, 30, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        QRect rect = image.rect();
        item.CustomPaint(painter, rect);
        // The painter is ended before the image's pixels are read.
        painter.end();
        int lit = 0;
        int left = image.width();
        int right = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qRed(image.pixel(x, y)) > 128)
                {
                    ++lit;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::make_tuple(lit, left, right);
    };
    const auto [lit, left, right] = drawn(*second);
    EXPECT_GT(lit, 0);
    // The image is 200 wide, so centred text has its middle near 100. Text lit from column 62 to
    // 140 has its middle at 101 and passes; the 6 pixels leave room for uneven space around the
    // glyphs.
    EXPECT_NEAR((left + right) / 2.0, 100.0, 6.0);
    cUnitListItem empty(cUnitAddressResolver::sFoundUnit{"", "QVT Find", "127.0.0.6"}, nullptr);
    EXPECT_EQ(empty.GetDescription(), QString());
    EXPECT_EQ(std::get<0>(drawn(empty)), 0);
}
} // namespace DateTimeFormTestDetail
