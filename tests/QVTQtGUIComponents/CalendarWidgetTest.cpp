/*
 * Drives a month calendar through its setters, its buttons and mouse presses on its day cells, and
 * checks the date, the cell states and the signals that result. Cell indexes run row by row from
 * 0, and a day's cell is the first used cell plus the day minus one; the tests rely on this to
 * press a given day. The fixture starts on 10 February 2024 with Monday as the first column. Every
 * change of date, by whichever way, has to respect the allowed range.
 */
#include "QVTQtGUIComponents/CalendarWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace CalendarWidgetTestDetail
{
class CalendarWidget : public ::testing::Test
{
protected:
    // The font manager has to be set up before its styles are fetched for Init. The date is set
    // ahead of Init, so the first fill of the cells already shows February 2024.
    void SetUp() override
    {
        cFontManager::Init(1.0f);
        const sFontStyle &style = cFontManager::Instance()->mStyle12White;
        mCalendar.SetSelectedDate(QDate(2024, 2, 10));
        mCalendar.Init(style, style, style, "BUTTON_STYLE_DEFAULT", style, style, CELL_STYLE_DEFAULT);
        mCalendar.resize(760, 760);
    }
    // Counts the greyed days over the whole grid. Blank cells have a state of their own and are
    // not counted.
    int DisabledDays() const
    {
        int count = 0;
        for (int i = 0; i < cCalendarWidget::CELL_COUNT; ++i)
            count += mCalendar.GetCellAtIndex(i)->GetState() == CALENDAR_CELL_DISABLED ? 1 : 0;
        return count;
    }
    cCalendarWidget mCalendar;
};

TEST_F(CalendarWidget, BuildsItsNamedPartsAndFillsFebruary2024)
{
    EXPECT_EQ(mCalendar.objectName(), "CalendarWidget");
    auto *previous = mCalendar.findChild<cSwitchWidget *>("PrevSwitch");
    auto *next = mCalendar.findChild<cSwitchWidget *>("NextSwitch");
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(previous->size(), QSize(100, 40));
    EXPECT_EQ(mCalendar.GetDayLabel(0)->GetText(), "Mon");
    EXPECT_EQ(mCalendar.GetDayLabel(6)->GetText(), "Sun");
    EXPECT_EQ(mCalendar.GetTitle()->GetText(), QLocale::system().toString(QDate(2024, 2, 10), QLocale::LongFormat));
    // 1 February 2024 is a Thursday, the fourth column, hence 3. With 29 days the last cell is 3 +
    // 28 = 31, in row 31 / 7 = 4, and the 10th is in cell 3 + 9 = 12.
    EXPECT_EQ(mCalendar.GetFirstCell(), 3);
    EXPECT_EQ(mCalendar.GetLastCell(), 31);
    EXPECT_EQ(mCalendar.GetLastRow(), 4);
    EXPECT_EQ(mCalendar.GetCellAtIndex(2)->GetState(), CALENDAR_CELL_BLANK);
    EXPECT_EQ(mCalendar.GetCellAtIndex(3)->GetNumber(), 1);
    EXPECT_EQ(mCalendar.GetCellAtIndex(12)->GetState(), CALENDAR_CELL_SELECTED);
    EXPECT_EQ(mCalendar.GetCellAtIndex(32)->GetState(), CALENDAR_CELL_BLANK);
    // The grid has 42 cells, 0 to 41. An index past the end gives null, which callers must check.
    EXPECT_EQ(mCalendar.GetCellAtIndex(42), nullptr);
    EXPECT_EQ(mCalendar.sizeHint(), QSize(150, 150));
    EXPECT_EQ(mCalendar.GetCellAtIndex(0)->sizeHint(), QSize(100, 100));
}

TEST_F(CalendarWidget, TheFirstDayOfTheWeekMovesTheBlanks)
{
    // January 2024 starts on a Monday.
    mCalendar.SetSelectedDate(QDate(2024, 1, 15));
    EXPECT_EQ(mCalendar.GetFirstCell(), 0);
    // The cells are refilled at once: with Sunday in column 0, Monday the 1st moves to column 1.
    mCalendar.SetFirstDayOfWeek(Qt::Sunday);
    EXPECT_EQ(mCalendar.GetFirstCell(), 1);
    EXPECT_EQ(mCalendar.GetDayLabel(0)->GetText(), "Sun");
    EXPECT_EQ(mCalendar.GetDayLabel(6)->GetText(), "Sat");
}

TEST_F(CalendarWidget, MonthStepsKeepTheDayWhereTheMonthHasIt)
{
    QSignalSpy pages(&mCalendar, &cCalendarWidget::CurrentPageChanged);
    mCalendar.SetSelectedDate(QDate(2024, 1, 31));
    // February has no 31st, so the day is cut to the month's last: 29 in the leap year 2024, 28 in
    // 2023 below.
    mCalendar.ShowNextMonth();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2024, 2, 29));
    mCalendar.SetSelectedDate(QDate(2023, 1, 31));
    mCalendar.ShowNextMonth();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2023, 2, 28));
    mCalendar.SetSelectedDate(QDate(2023, 1, 5));
    // Drops the signals of the steps so far, so that the count below belongs to the one step back
    // across the year.
    pages.clear();
    mCalendar.ShowPreviousMonth();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2022, 12, 5));
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 2022);
    EXPECT_EQ(pages.at(0).at(1).toInt(), 12);
    // There is no month 13; the call is ignored and the page stays at December 2022.
    mCalendar.SetCurrentPage(2022, 13);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2022, 12, 5));
    // The buttons turn the page too.
    QTest::mouseClick(mCalendar.findChild<cSwitchWidget *>("NextSwitch"), Qt::LeftButton);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2023, 1, 5));
}

TEST_F(CalendarWidget, ATapOnAnotherDayChangesTwoCellsOnly)
{
    QSignalSpy pages(&mCalendar, &cCalendarWidget::CurrentPageChanged);
    QSignalSpy selected(&mCalendar, &cCalendarWidget::SelectedDateChanged);
    // The first used cell is 3, so 3 + 19 = 22 holds the 20th.
    QTest::mousePress(mCalendar.GetCellAtIndex(3 + 19), Qt::LeftButton);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2024, 2, 20));
    EXPECT_EQ(mCalendar.GetCellAtIndex(12)->GetState(), CALENDAR_CELL_ENABLED);
    EXPECT_EQ(mCalendar.GetCellAtIndex(22)->GetState(), CALENDAR_CELL_SELECTED);
    EXPECT_EQ(selected.count(), 1);
    // The new day is in the month already shown, so the selection changes without a page change.
    EXPECT_EQ(pages.count(), 0);
    // Blank cells and disabled editing do nothing.
    QTest::mousePress(mCalendar.GetCellAtIndex(0), Qt::LeftButton);
    mCalendar.SetDateEditEnabled(false);
    // Cell 5 is the 3rd, an ordinary day that could be picked, so only the switched-off editing
    // stops the press.
    QTest::mousePress(mCalendar.GetCellAtIndex(5), Qt::LeftButton);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2024, 2, 20));
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(CalendarWidget, TheRangeBoundsSelectionAndGreysDaysAfterARefill)
{
    // The bounds are given the wrong way round. Both end up as the earlier date, leaving a range
    // of one day.
    mCalendar.SetDateRange(QDate(2024, 3, 1), QDate(2024, 2, 1));
    EXPECT_EQ(mCalendar.MinimumDate(), QDate(2024, 2, 1));
    EXPECT_EQ(mCalendar.MaximumDate(), QDate(2024, 2, 1));

    mCalendar.SetDateRange(QDate(2024, 2, 10), QDate(7999, 12, 31));
    mCalendar.SetSelectedDate(QDate(2024, 3, 15));
    // Going to March and back refills the February page, and only then do the days before the 10th
    // turn grey: the 1st to the 9th, nine in all.
    mCalendar.ShowPreviousMonth();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2024, 2, 15));
    EXPECT_EQ(DisabledDays(), 9);
    // A tap on a disabled day changes nothing.
    QTest::mousePress(mCalendar.GetCellAtIndex(3 + 4), Qt::LeftButton);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2024, 2, 15));
    // A date before the range is moved to its first day instead of being refused.
    mCalendar.SetSelectedDate(QDate(2024, 2, 5));
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2024, 2, 10));
}

TEST(CalendarWidgetRange, TheDefaultRangeRunsFromTheSecondOfJanuaryMinus4713ToTheEndOf7999)
{
    // Init is not called here: the range and the pulling of dates into it work without fonts or
    // styles.
    cCalendarWidget calendar;
    EXPECT_EQ(calendar.MinimumDate(), QDate(-4713, 1, 2));
    EXPECT_EQ(calendar.MaximumDate(), QDate(7999, 12, 31));
    // A date a few weeks before the earliest one is pulled up to it.
    calendar.SetSelectedDate(QDate(-4714, 12, 1));
    EXPECT_EQ(calendar.SelectedDate(), QDate(-4713, 1, 2));
    calendar.SetSelectedDate(QDate(8000, 1, 1));
    EXPECT_EQ(calendar.SelectedDate(), QDate(7999, 12, 31));
}

TEST_F(CalendarWidget, CellsPaintTheirStateImages)
{
    mCalendar.show();
    cCalendarCellWidget *cell = mCalendar.GetCellAtIndex(12);
    ASSERT_TRUE(cell->PixmapsAreValid());
    const QImage selected = cell->grab().toImage();
    const QImage blank = mCalendar.GetCellAtIndex(0)->grab().toImage();
    // One pixel near the corner is enough to tell the two state images apart.
    const QPoint corner(3, 3);
    EXPECT_NE(selected.pixel(corner), blank.pixel(corner));
}
} // namespace CalendarWidgetTestDetail
