// The date and time page of the utility setup screen: the mix rack's clock
// as the user interface's date/time client reads it (this computer's time
// plus the offset it learned from the rack), edited in three value controls
// and a calendar, and set on the rack with Apply. Apply and Cancel are
// enabled only while the edited values differ from the clock as loaded.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <QDate>

class cCalendarWidget;
class cDateTimeNTPClient;
class cPaddedValueWidget;
class cSwitchWidget;
class cUserControlDriverWrapper;

class cDateTimeForm : public cPlainForm
{
    Q_OBJECT
public:
    // The value controls' drivers, each under the screen's prefix.
    static constexpr const char *HOUR_DRIVER_NAME = "DateTime Edit Hour";
    static constexpr const char *MINUTE_DRIVER_NAME = "DateTime Edit Minute";
    static constexpr const char *SECOND_DRIVER_NAME = "DateTime Edit Second";

    // GUI thread, all of it. The UI manager holder's date/time client
    // exists by now; without one the page shows this computer's clock and
    // sets nothing.
    cDateTimeForm(const cControlData &controlData, QWidget *parent);
    ~cDateTimeForm() override;

    void AboutToShowForm() override;
    bool IsFormDirty() const;

    // What the page's tests read.
    cCalendarWidget *GetCalendar() const { return mDateEdit; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetResetButton() const { return mResetButton; }
    cUserControlDriverWrapper *GetHourDriver() const { return mHourDriver; }
    cUserControlDriverWrapper *GetMinuteDriver() const { return mMinuteDriver; }
    cUserControlDriverWrapper *GetSecondDriver() const { return mSecondDriver; }

public slots:
    void HourChanged();
    void MinuteChanged();
    void SecondChanged();
    void SelectedDateChanged();
    void SetFormToCurrentDateTime();
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void DateTimeChanged();

private:
    void CreateUI();
    void CreateDrivers();
    void ConnectSignalSlots();
    void ConnectDrivers();
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    QDateTime Now() const;
    int EditedValue(const cUserControlDriverWrapper *driver) const;

    cDateTimeNTPClient *mClient = nullptr;
    cPaddedValueWidget *mHourEdit = nullptr;
    cPaddedValueWidget *mMinuteEdit = nullptr;
    cPaddedValueWidget *mSecondEdit = nullptr;
    cCalendarWidget *mDateEdit = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mResetButton = nullptr;
    cUserControlDriverWrapper *mHourDriver = nullptr;
    cUserControlDriverWrapper *mMinuteDriver = nullptr;
    cUserControlDriverWrapper *mSecondDriver = nullptr;
    int mEditedHour = 0;
    int mEditedMinute = 0;
    int mEditedSecond = 0;
    QDate mReferenceDate;
    int mReferenceHour = 0;
    int mReferenceMinute = 0;
    int mReferenceSecond = 0;
    bool mDirty = false;
};
