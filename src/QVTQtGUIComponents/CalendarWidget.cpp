/*
 * Draws a month as a grid of cells and keeps one selected date, from which the title, the grid and
 * the shown page are all derived. There is no separate page state: month and year steps go through
 * SetCurrentPage, and these, a tapped cell and ShowToday end in SetSelectedDate, which clamps the
 * date, repaints what changed and emits the signals. Cells report the day number they carry, and
 * the calendar adds the year and month of the selected date. Init must run before anything is
 * visible; until then the date logic works on its own and the widget pointers are null.
 */
#include "QVTQtGUIComponents/CalendarWidget.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace CalendarWidgetDetail
{
// Starts at Monday so that the index is the Qt::DayOfWeek value less one.
const char *const DAY_NAMES[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr int BUTTON_WIDTH = 100;
constexpr int BUTTON_HEIGHT = 40;
constexpr int SPACER_HEIGHT = 10;
constexpr int MAIN_SPACING = 4;

QImage CellImage(const QSize &size, const QString &style)
{
    return cGraphicsFactoryInterface<cProjectGraphicsFactory>::Instance()->GetImage<cProjectGraphicsFactory::CalendarCell>(
        size, style);
}
} // namespace CalendarWidgetDetail

// The Maximum policy together with a minimum hint equal to the size hint keeps a cell at one size
// inside the grid layout.
cCalendarCellWidget::cCalendarCellWidget(const sFontStyle &style, QWidget *parent, eCellStyle cellStyle)
    : QWidget(parent), mLabel(new cTextDisplay(QString(), style, this)), mCellStyle(cellStyle)
{
    mLabel->SetAlignment(Qt::AlignCenter);
    mLabel->setGeometry(rect());
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

// The number is the day of the month, or 0 for a cell outside the month; the 0 is written to the
// label too, and only the blank state keeps it from showing.
void cCalendarCellWidget::SetNumber(int number)
{
    mNumber = number;
    mLabel->SetText(QStringLiteral("%1").arg(number));
}

// Blank cells hide their label, the other three states show it. The repaint request is needed
// because the state picks the background image in paintEvent.
void cCalendarCellWidget::SetState(eCalendarCellState state)
{
    mState = state;
    if (state == CALENDAR_CELL_BLANK)
        mLabel->hide();
    else if (state >= CALENDAR_CELL_DISABLED && state <= CALENDAR_CELL_SELECTED)
        mLabel->show();
    cDrawingUtility::Update(this);
}

void cCalendarCellWidget::SetBorderFlags(int flags)
{
    mBorderFlags = flags;
    CreatePixmaps();
}

// Renders one background per state at the present cell size, so it has to run again whenever the
// size changes. A new QImage has undefined pixels, hence the transparent fill; with an empty size
// the image is null and there is nothing to fill.
void cCalendarCellWidget::CreatePixmaps()
{
    const QSize cell = size();
    mBlankImage = QImage(cell, QImage::Format_ARGB32);
    if (!mBlankImage.isNull())
        mBlankImage.fill(QColor(0, 0, 0, 0));
    mDisabledImage = CalendarWidgetDetail::CellImage(cell, QStringLiteral("CALENDAR_DISABLED"));
    mEnabledImage = CalendarWidgetDetail::CellImage(cell, QStringLiteral("CALENDAR_ENABLED"));
    mSelectedImage = CalendarWidgetDetail::CellImage(cell, QStringLiteral("CALENDAR_SELECTED"));
}

// One null image is enough to stop painting altogether, which covers a cell that has no size yet.
bool cCalendarCellWidget::PixmapsAreValid() const
{
    return !mBlankImage.isNull() && !mDisabledImage.isNull() && !mEnabledImage.isNull() && !mSelectedImage.isNull();
}

QSize cCalendarCellWidget::sizeHint() const
{
    const int side = qRound(100 * cScreenScaling::GetScalingFactor());
    return QSize(side, side);
}

QSize cCalendarCellWidget::minimumSizeHint() const
{
    return sizeHint();
}

// Blank and disabled cells swallow the press without a signal, so a day outside the date range
// cannot be chosen by touch. A selected cell reports again, and the calendar then emits
// SelectedDateChanged for the same date.
void cCalendarCellWidget::mousePressEvent(QMouseEvent *)
{
    if (mState == CALENDAR_CELL_ENABLED || mState == CALENDAR_CELL_SELECTED)
        emit CellSelected(mNumber);
}

void cCalendarCellWidget::paintEvent(QPaintEvent *)
{
    if (!PixmapsAreValid())
        return;
    QPainter painter(this);
    switch (mState)
    {
    case CALENDAR_CELL_BLANK:
        painter.drawImage(0, 0, mBlankImage);
        break;
    case CALENDAR_CELL_DISABLED:
        painter.drawImage(0, 0, mDisabledImage);
        break;
    case CALENDAR_CELL_ENABLED:
        painter.drawImage(0, 0, mEnabledImage);
        break;
    case CALENDAR_CELL_SELECTED:
        painter.drawImage(0, 0, mSelectedImage);
        break;
    }
}

// The label is not in a layout, so it is stretched by hand, and the images are rebuilt to match
// the new size.
void cCalendarCellWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mLabel->setGeometry(rect());
    CreatePixmaps();
}

// The earliest selectable date is 2 January of the year -4713 as a calendar
// date; Qt's Julian day 1 falls some weeks before it.
cCalendarWidget::cCalendarWidget(QWidget *parent)
    : cSquishableWidget(parent), mMinimumDate(-4713, 1, 2), mMaximumDate(7999, 12, 31),
      mSelectedDate(QDate::currentDate())
{
    // Only dates and the name are set here; the child widgets wait for Init, which is why the
    // update methods test their pointers.
    setObjectName(QStringLiteral("CalendarWidget"));
}

void cCalendarWidget::Init(const sFontStyle &titleStyle, const sFontStyle &dayNameStyle, const sFontStyle &dayStyle,
                           const QString &buttonStyle, const sFontStyle &buttonFont1, const sFontStyle &buttonFont2,
                           eCellStyle cellStyle)
{
    // The main layout doubles as the "already built" mark: a second Init is ignored, even with
    // other styles.
    if (mMainLayout != nullptr)
        return;
    CreateUI(titleStyle, dayNameStyle, dayStyle, buttonStyle, buttonFont1, buttonFont2, cellStyle);
    UpdateDayLabels();
    UpdateGrid();
}

// Creates the widgets once, in top to bottom order. The widgets are children of the calendar and
// the layouts own the spacers, so nothing here is deleted by hand. Cells start blank and the
// weekday names empty; Init fills both afterwards.
void cCalendarWidget::CreateUI(const sFontStyle &titleStyle, const sFontStyle &dayNameStyle,
                               const sFontStyle &dayStyle, const QString &buttonStyle,
                               const sFontStyle &buttonFont1, const sFontStyle &buttonFont2, eCellStyle cellStyle)
{
    using namespace CalendarWidgetDetail;
    mMainLayout = new QVBoxLayout(this);
    mMainLayout->setSpacing(MAIN_SPACING);
    auto *titleRow = new QHBoxLayout;
    mTitle = new cTextDisplay(QLocale::system().toString(mSelectedDate, QLocale::LongFormat), titleStyle, this);
    mTitle->SetAlignment(Qt::AlignCenter);
    titleRow->addWidget(mTitle);
    mMainLayout->addLayout(titleRow);
    mTopSpacer = new QSpacerItem(0, SPACER_HEIGHT, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMainLayout->addItem(mTopSpacer);
    auto *grid = new QGridLayout;
    for (int column = 0; column < 7; ++column)
    {
        mDayLabels[column] = new cTextDisplay(QString(), dayNameStyle, this);
        grid->addWidget(mDayLabels[column], 0, column);
    }
    for (int index = 0; index < CELL_COUNT; ++index)
    {
        auto *cell = new cCalendarCellWidget(dayStyle, this, cellStyle);
        cell->SetState(CALENDAR_CELL_BLANK);
        connect(cell, &cCalendarCellWidget::CellSelected, this, &cCalendarWidget::SetSelectedCell);
        // Row 0 holds the weekday names, so the cells start in row 1: index 9 lands in row 2,
        // column 2.
        grid->addWidget(cell, 1 + index / 7, index % 7);
        mCells[index] = cell;
    }
    mMainLayout->addLayout(grid);
    mBottomSpacer = new QSpacerItem(0, SPACER_HEIGHT, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMainLayout->addItem(mBottomSpacer);

    auto *buttons = new QHBoxLayout;
    const auto makeButton = [&](const QString &label, const QString &name) {
        auto *button = new cSwitchWidget(this);
        button->SetStyle(buttonStyle);
        button->SetFonts(buttonFont1, buttonFont2, buttonFont1);
        button->setFixedSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        button->SetLabelText(label, label);
        button->setObjectName(name);
        return button;
    };
    mPreviousButton = makeButton(QStringLiteral("<<"), QStringLiteral("PrevSwitch"));
    mNextButton = makeButton(QStringLiteral(">>"), QStringLiteral("NextSwitch"));
    // Takes up the spare width and so pushes the two buttons to opposite edges.
    mButtonSpacer = new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    buttons->addWidget(mPreviousButton);
    buttons->addItem(mButtonSpacer);
    buttons->addWidget(mNextButton);
    mMainLayout->addLayout(buttons);
    connect(mPreviousButton, &cSwitchWidget::Pressed, this, &cCalendarWidget::ShowPreviousMonth);
    connect(mNextButton, &cSwitchWidget::Pressed, this, &cCalendarWidget::ShowNextMonth);
}

// Keeps minimum <= maximum by dragging the other bound along. The selected date is not moved; the
// limits are applied to it at the next selection.
void cCalendarWidget::SetMinimumDate(const QDate &date)
{
    mMinimumDate = date;
    if (mMaximumDate < date)
        mMaximumDate = date;
}

void cCalendarWidget::SetMaximumDate(const QDate &date)
{
    mMaximumDate = date;
    if (mMinimumDate > date)
        mMinimumDate = date;
}

// With a reversed range the maximum wins: for 10 May to 5 May the first call raises both bounds to
// 10 May and the second lowers both to 5 May.
void cCalendarWidget::SetDateRange(QDate Minimum, QDate Maximum)
{
    SetMinimumDate(Minimum);
    SetMaximumDate(Maximum);
}

// The names and the cell offset both depend on the first weekday, so they have to be refreshed
// together or days would stand under the wrong name.
void cCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == mFirstDayOfWeek)
        return;
    mFirstDayOfWeek = day;
    UpdateDayLabels();
    UpdateGrid();
}

cCalendarCellWidget *cCalendarWidget::GetCellAtIndex(int index) const
{
    return index >= 0 && index < CELL_COUNT ? mCells[index] : nullptr;
}

cTextDisplay *cCalendarWidget::GetDayLabel(int index) const
{
    return index >= 0 && index < 7 ? mDayLabels[index] : nullptr;
}

// Relies on mFirstCell being up to date for the shown month: with the 1st in cell 2, day 10 is
// cell 11. Null before Init, so callers test the result.
cCalendarCellWidget *cCalendarWidget::CellOfDay(int day) const
{
    return GetCellAtIndex(mFirstCell + day - 1);
}

void cCalendarWidget::UpdateHeader()
{
    if (mTitle != nullptr)
        mTitle->SetText(QLocale::system().toString(mSelectedDate, QLocale::LongFormat));
}

void cCalendarWidget::UpdateDayLabels()
{
    for (int i = 0; i < 7; ++i)
    {
        // Monday first gives (1 + 0 - 1) % 7 = 0, "Mon"; Sunday first gives (7 + 0 - 1) % 7 = 6,
        // "Sun", and the next label wraps to 0.
        if (mDayLabels[i] != nullptr)
            mDayLabels[i]->SetText(QLatin1String(CalendarWidgetDetail::DAY_NAMES[(int(mFirstDayOfWeek) + i - 1) % 7]));
    }
}

// Lays the month of the selected date over the 42 cells. The first, last and row figures are
// worked out before the test for cells, so they are valid even when no cells exist.
void cCalendarWidget::UpdateGrid()
{
    const QDate first(mSelectedDate.year(), mSelectedDate.month(), 1);
    const int days = mSelectedDate.daysInMonth();
    // Adding 7 keeps the remainder from going negative. A month starting on Wednesday (3) gets
    // offset 2 with Monday first, and (3 - 7 + 7) % 7 = 3 with Sunday first. The largest case,
    // offset 6 and 31 days, ends in cell 36, so six rows are enough.
    mFirstCell = (first.dayOfWeek() - int(mFirstDayOfWeek) + 7) % 7;
    mLastCell = mFirstCell + days - 1;
    mLastRow = mLastCell / 7;
    if (mCells[0] == nullptr)
        return;
    for (int index = 0; index < CELL_COUNT; ++index)
    {
        cCalendarCellWidget *cell = mCells[index];
        const int day = index - mFirstCell + 1;
        if (day < 1 || day > days)
        {
            cell->SetNumber(0);
            cell->SetState(CALENDAR_CELL_BLANK);
            cell->CreatePixmaps();
            continue;
        }
        const QDate date(first.year(), first.month(), day);
        cell->SetNumber(day);
        cell->CreatePixmaps();
        cell->SetState(date < mMinimumDate || date > mMaximumDate ? CALENDAR_CELL_DISABLED : CALENDAR_CELL_ENABLED);
    }
    // Done after the loop, which has just marked this day as enabled or disabled.
    if (cCalendarCellWidget *selected = CellOfDay(mSelectedDate.day()))
        selected->SetState(CALENDAR_CELL_SELECTED);
}

// Central point of every date change after construction. An invalid date is ignored and one
// outside the range is moved to the nearer bound.
void cCalendarWidget::SetSelectedDate(QDate Date)
{
    if (!Date.isValid())
        return;
    QDate date = Date;
    if (date < mMinimumDate)
        date = mMinimumDate;
    else if (date > mMaximumDate)
        date = mMaximumDate;
    // The old date is kept because the header, the grid and CellOfDay's callers work from
    // mSelectedDate once it is replaced.
    const QDate previous = mSelectedDate;
    mSelectedDate = date;
    UpdateHeader();
    // Within one month the cell positions stay the same, so two cells change state instead of the
    // whole grid. The old cell is reset first; picking the same day again therefore ends as
    // selected.
    if (date.year() == previous.year() && date.month() == previous.month())
    {
        if (cCalendarCellWidget *old = CellOfDay(previous.day()))
            old->SetState(CALENDAR_CELL_ENABLED);
        if (cCalendarCellWidget *now = CellOfDay(date.day()))
            now->SetState(CALENDAR_CELL_SELECTED);
        emit SelectedDateChanged();
        return;
    }
    // The grid is rebuilt before the signals go out, so a listener already sees the new month; the
    // page signal comes before the date signal.
    UpdateGrid();
    emit CurrentPageChanged(date.year(), date.month());
    emit SelectedDateChanged();
}

void cCalendarWidget::SetCurrentPage(int Year, int Month)
{
    if (Month < 1 || Month > 12)
        return;
    const QDate firstOfMonth(Year, Month, 1);
    if (!firstOfMonth.isValid())
        return;
    // Shortens the day to the length of the target month: from 31 January to February gives the
    // 28th, or the 29th in a leap year. The shortened day stays when moving on, so March then
    // shows the 28th or 29th.
    const int day = qMin(mSelectedDate.day(), firstOfMonth.daysInMonth());
    QDate date(Year, Month, day);
    if (date < mMinimumDate)
        date = mMinimumDate;
    else if (date > mMaximumDate)
        date = mMaximumDate;
    SetSelectedDate(date);
}

// At the end of the range the step is clamped: with a maximum of 10 June, going on from 20 May
// selects 10 June.
void cCalendarWidget::ShowNextMonth()
{
    if (mSelectedDate.month() == 12)
        SetCurrentPage(mSelectedDate.year() + 1, 1);
    else
        SetCurrentPage(mSelectedDate.year(), mSelectedDate.month() + 1);
}

void cCalendarWidget::ShowPreviousMonth()
{
    if (mSelectedDate.month() == 1)
        SetCurrentPage(mSelectedDate.year() - 1, 12);
    else
        SetCurrentPage(mSelectedDate.year(), mSelectedDate.month() - 1);
}

// 29 February becomes 28 February in a year without a leap day, through the shortening in
// SetCurrentPage.
void cCalendarWidget::ShowNextYear()
{
    SetCurrentPage(mSelectedDate.year() + 1, mSelectedDate.month());
}

void cCalendarWidget::ShowPreviousYear()
{
    SetCurrentPage(mSelectedDate.year() - 1, mSelectedDate.month());
}

// Selects the nearer bound when today lies outside the date range.
void cCalendarWidget::ShowToday()
{
    SetSelectedDate(QDate::currentDate());
}

// CellNumber is a day of the shown month, not a grid index. Disabling date editing stops this path
// only; the month buttons still move the selected date.
void cCalendarWidget::SetSelectedCell(int CellNumber)
{
    if (!mDateEditEnabled)
        return;
    SetSelectedDate(QDate(mSelectedDate.year(), mSelectedDate.month(), CellNumber));
}

QSize cCalendarWidget::sizeHint() const
{
    const int side = qRound(150 * cScreenScaling::GetScalingFactor());
    return QSize(side, side);
}

QSize cCalendarWidget::minimumSizeHint() const
{
    return sizeHint();
}
