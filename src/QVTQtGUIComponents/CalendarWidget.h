// The touch-screen month calendar: the selected date as a title, a row of
// weekday names, six rows of seven day cells and buttons to the previous
// and next month. A tap on a selectable day selects it; days outside the
// minimum and maximum date are shown but cannot be picked. Navigation moves
// the selected date (keeping its day where the month has it). GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QDate>
#include <QImage>
#include <QWidget>

class cSwitchWidget;
class cTextDisplay;
class QSpacerItem;
class QVBoxLayout;

// The look of the day cells; no drawing depends on it yet.
enum eCellStyle
{
    CELL_STYLE_DEFAULT = 0
};

enum eCalendarCellState
{
    CALENDAR_CELL_BLANK = 0,
    CALENDAR_CELL_DISABLED = 1,
    CALENDAR_CELL_ENABLED = 2,
    CALENDAR_CELL_SELECTED = 3
};

class cCalendarCellWidget : public QWidget
{
    Q_OBJECT
public:
    cCalendarCellWidget(const sFontStyle &style, QWidget *parent, eCellStyle cellStyle);

    void SetNumber(int number);
    int GetNumber() const { return mNumber; }
    void SetState(eCalendarCellState state);
    eCalendarCellState GetState() const { return mState; }
    void SetBorderFlags(int flags);
    void CreatePixmaps();
    bool PixmapsAreValid() const;
    cTextDisplay *GetLabel() const { return mLabel; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CellSelected(int CellNumber);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    cTextDisplay *mLabel;
    int mNumber = 0;
    eCalendarCellState mState = CALENDAR_CELL_BLANK;
    QImage mBlankImage;
    QImage mDisabledImage;
    QImage mEnabledImage;
    QImage mSelectedImage;
    int mBorderFlags = 0;
    eCellStyle mCellStyle;
};

class cCalendarWidget : public cSquishableWidget
{
    Q_OBJECT
public:
    static constexpr int CELL_COUNT = 42;

    explicit cCalendarWidget(QWidget *parent = nullptr);

    // Builds the title, weekday names, cells and buttons, then fills them.
    void Init(const sFontStyle &titleStyle, const sFontStyle &dayNameStyle, const sFontStyle &dayStyle,
              const QString &buttonStyle, const sFontStyle &buttonFont1, const sFontStyle &buttonFont2,
              eCellStyle cellStyle);

    QDate SelectedDate() const { return mSelectedDate; }
    QDate MinimumDate() const { return mMinimumDate; }
    QDate MaximumDate() const { return mMaximumDate; }
    void SetMinimumDate(const QDate &date);
    void SetMaximumDate(const QDate &date);
    bool IsDateEditEnabled() const { return mDateEditEnabled; }
    void SetDateEditEnabled(bool enabled) { mDateEditEnabled = enabled; }
    Qt::DayOfWeek FirstDayOfWeek() const { return mFirstDayOfWeek; }
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    cCalendarCellWidget *GetCellAtIndex(int index) const;
    cTextDisplay *GetTitle() const { return mTitle; }
    cTextDisplay *GetDayLabel(int index) const;
    int GetFirstCell() const { return mFirstCell; }
    int GetLastCell() const { return mLastCell; }
    int GetLastRow() const { return mLastRow; }

    void UpdateHeader();
    void UpdateDayLabels();
    void UpdateGrid();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CurrentPageChanged(int Year, int Month);
    void SelectedDateChanged();

public slots:
    void SetSelectedDate(QDate Date);
    void SetCurrentPage(int Year, int Month);
    void SetDateRange(QDate Minimum, QDate Maximum);
    void ShowNextMonth();
    void ShowNextYear();
    void ShowPreviousMonth();
    void ShowPreviousYear();
    void ShowToday();
    void SetSelectedCell(int CellNumber);

protected:
    void resizeEvent(QResizeEvent *) override {}

private:
    void CreateUI(const sFontStyle &titleStyle, const sFontStyle &dayNameStyle, const sFontStyle &dayStyle,
                  const QString &buttonStyle, const sFontStyle &buttonFont1, const sFontStyle &buttonFont2,
                  eCellStyle cellStyle);
    cCalendarCellWidget *CellOfDay(int day) const;

    QVBoxLayout *mMainLayout = nullptr;
    cTextDisplay *mTitle = nullptr;
    QSpacerItem *mTopSpacer = nullptr;
    cTextDisplay *mDayLabels[7] = {};
    cCalendarCellWidget *mCells[CELL_COUNT] = {};
    cSwitchWidget *mNextButton = nullptr;
    cSwitchWidget *mPreviousButton = nullptr;
    QSpacerItem *mBottomSpacer = nullptr;
    QSpacerItem *mButtonSpacer = nullptr;
    bool mDateEditEnabled = true;
    QDate mMinimumDate;
    QDate mMaximumDate;
    QDate mSelectedDate;
    Qt::DayOfWeek mFirstDayOfWeek = Qt::Monday;
    int mFirstCell = 0;
    int mLastCell = 0;
    int mLastRow = 0;
};
