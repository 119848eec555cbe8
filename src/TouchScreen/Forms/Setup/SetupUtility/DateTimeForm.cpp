/*
 * Lets the user edit a snapshot of the clock and send it back as seconds since 1970.
 * SetFormToCurrentDateTime loads the snapshot into the controls and keeps a reference copy; each
 * change then runs through a slot that compares the edits with that copy and enables or disables
 * both buttons. Showing the page, pressing Cancel and a time update from the client all go back
 * through the same load, which drops pending edits. The widgets must exist before the drivers, and
 * the drivers before the signals are connected and the first load is made.
 */
#include "TouchScreen/Forms/Setup/SetupUtility/DateTimeForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/DateTimeNTPClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CalendarWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/PaddedValueWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace DateTimeFormDetail
{
constexpr int WIDTH = 790;
constexpr int HEIGHT = 600;
} // namespace DateTimeFormDetail

cDateTimeForm::cDateTimeForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, DateTimeFormDetail::WIDTH, DateTimeFormDetail::HEIGHT)
{
    setObjectName(QStringLiteral("DateTimeForm"));
    SetHelpName(QStringLiteral("DateAndTime"));
    // Without a holder mClient stays null; Now, ConnectSignalSlots and ApplyButtonPressed each
    // check for that.
    if (const cUIManagerHolder *holder = cUIManagerHolder::Instance())
        mClient = holder->GetDateTimeNTPClient();
    CreateUI();
    // CreateUI uses unscaled sizes throughout, so this has to run once the children exist; sizes
    // must not be multiplied by the factor there as well.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreateDrivers();
    ConnectSignalSlots();
    // The load posts values through the drivers and ends by setting the buttons' state, so it
    // needs everything built above.
    SetFormToCurrentDateTime();
    new cPermissionBlockingWidget(this, PERMISSION_5_UTILITY, true);
}

cDateTimeForm::~cDateTimeForm() = default;

void cDateTimeForm::CreateUI()
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *panel = new cStyledPanel(this);
    panel->setObjectName(QStringLiteral("mDateEditPanel"));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    auto *valueRow = new QWidget(panel);
    valueRow->setObjectName(QStringLiteral("layoutWidget1"));
    auto *values = new QHBoxLayout(valueRow);
    values->setObjectName(QStringLiteral("horizontalLayout_2"));
    values->setSpacing(40);
    values->addStretch(1);
    // The control is handed back through a reference to the member pointer, which is how mHourEdit
    // and its two neighbours get set.
    const auto value = [&](const char *name, const QString &label, cPaddedValueWidget *&edit)
    {
        edit = fonts != nullptr ? new cPaddedValueWidget(fonts->mValueStyle, QSize(80, 40), int(GetControlFlags()),
                                                         cValueWidgetBase::VALUE_BOX, nullptr)
                                : new cPaddedValueWidget(int(GetControlFlags()), nullptr);
        edit->setFixedSize(80, 40);
        auto *labelled = fonts != nullptr ? new cLabeledComponent(label, fonts->mLabelStyle, edit, valueRow)
                                          : new cLabeledComponent(valueRow);
        // The object name goes to the labelled wrapper, not to the value control inside it, so a
        // search by name for "mHourEdit" finds the cLabeledComponent.
        labelled->setObjectName(QLatin1String(name));
        labelled->setMinimumSize(86, 65);
        values->addWidget(labelled);
    };
    value("mHourEdit", tr("Hour"), mHourEdit);
    value("mMinuteEdit", tr("Minute"), mMinuteEdit);
    value("mSecondEdit", tr("Second"), mSecondEdit);
    values->addStretch(1);

    mDateEdit = new cCalendarWidget(panel);
    mDateEdit->setObjectName(QStringLiteral("mDateEdit"));
    if (fonts != nullptr)
        mDateEdit->Init(fonts->mLabelStyle, fonts->mSmallLabelStyle, fonts->mLabelStyle,
                        MOMENTARY_DEFAULT, fonts->mLabelStyle, fonts->mSmallLabelStyle,
                        CELL_STYLE_DEFAULT);
    mDateEdit->setMinimumSize(550, 325);

    auto *buttonRow = new QWidget(panel);
    buttonRow->setObjectName(QStringLiteral("layoutWidget2"));
    auto *buttons = new QHBoxLayout(buttonRow);
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto *apply = new QHBoxLayout();
    apply->setObjectName(QStringLiteral("mApplyLayout"));
    apply->setContentsMargins(0, 0, 5, 0);
    const auto button = [&](const char *name, const QString &style, const char *label)
    {
        auto *made = new cSwitchWidget(buttonRow);
        SetSwitchStyleAndFonts(made, style);
        // Looked up in the shared "cUICommonTr" context with the "Button label" disambiguation,
        // not in this class's own. Both strings are part of the lookup key and must match the
        // translation entry.
        made->SetLabelText(QCoreApplication::translate("cUICommonTr", label, "Button label"));
        made->setObjectName(QLatin1String(name));
        made->setMinimumSize(100, 30);
        return made;
    };
    mApplyButton = button("mApplyButton", MOMENTARY_GREEN, "Apply");
    mResetButton = button("mResetButton", MOMENTARY_RED, "Cancel");
    apply->addWidget(mApplyButton);
    apply->addWidget(mResetButton);
    buttons->addStretch(1);
    buttons->addLayout(apply);
    buttons->addStretch(1);

    auto *inner = new QVBoxLayout(panel);
    inner->setContentsMargins(10, 10, 10, 10);
    inner->addWidget(valueRow);
    inner->addWidget(mDateEdit, 1, Qt::AlignHCenter);
    inner->addWidget(buttonRow);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(7, 7, 7, 5);
    outer->addWidget(panel);
}

void cDateTimeForm::CreateDrivers()
{
    using namespace DateTimeFormDetail;
    // Creates the driver for one control under the screen's prefix and makes the form its parent,
    // so it is deleted with the form.
    const auto driver = [this](cPaddedValueWidget *edit, const char *name, UWORD maximum)
    {
        auto *made = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, edit,
                                                   ApplyPrefix(GetTouchScreenType(), name).mName, 0, maximum, false,
                                                   GetExternalControllerManager());
        made->setParent(this);
        return made;
    };
    // The upper limits are the largest values QTime accepts, 23 for hours and 59 for minutes and
    // seconds, so the time put together on Apply is a valid one.
    mHourDriver = driver(mHourEdit, HOUR_DRIVER_NAME, 23);
    mMinuteDriver = driver(mMinuteEdit, MINUTE_DRIVER_NAME, 59);
    mSecondDriver = driver(mSecondEdit, SECOND_DRIVER_NAME, 59);
    ConnectDrivers();
}

void cDateTimeForm::ConnectDrivers()
{
    mHourEdit->ConnectToValueInterpreter(mHourDriver->GetValueInterpreter());
    mMinuteEdit->ConnectToValueInterpreter(mMinuteDriver->GetValueInterpreter());
    mSecondEdit->ConnectToValueInterpreter(mSecondDriver->GetValueInterpreter());
}

void cDateTimeForm::ConnectSignalSlots()
{
    // The slots take no value from the signal; each reads its driver again through EditedValue.
    connect(mHourDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::HourChanged);
    connect(mMinuteDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::MinuteChanged);
    connect(mSecondDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::SecondChanged);
    connect(mDateEdit, &cCalendarWidget::SelectedDateChanged, this, &cDateTimeForm::SelectedDateChanged);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cDateTimeForm::ApplyButtonPressed);
    connect(mResetButton, &cSwitchWidget::Released, this, &cDateTimeForm::ResetButtonPressed);
    if (mClient != nullptr)
        connect(mClient, &cDateTimeNTPClient::TimeUpdated, this, &cDateTimeForm::DateTimeChanged);
}

QDateTime cDateTimeForm::Now() const
{
    return mClient != nullptr ? mClient->GetDateTime() : QDateTime::currentDateTime();
}

// Reads the value the driver's interpreter holds at the moment, or 0 when there is no interpreter.
int cDateTimeForm::EditedValue(const cUserControlDriverWrapper *driver) const
{
    const cJTCCValueInterpreterQObject *interpreter = driver->GetValueInterpreter();
    return interpreter != nullptr ? int(interpreter->GetCurrentValue()) : 0;
}

void cDateTimeForm::SetFormToCurrentDateTime()
{
    // Read once so that all the fields belong to the same moment. Separate reads around 10:59:59
    // could combine hour 10 with minute 0 of the next hour.
    const QDateTime now = Now();
    const QTime time = now.time();
    mHourDriver->PostContinuousControllerValue(UWORD(time.hour()));
    mMinuteDriver->PostContinuousControllerValue(UWORD(time.minute()));
    mSecondDriver->PostContinuousControllerValue(UWORD(time.second()));
    // Apply sends an unsigned count of seconds since 1970, so the calendar offers no day before
    // that.
    mDateEdit->SetMinimumDate(QDate(1970, 1, 1));
    mDateEdit->SetSelectedDate(now.date());
    // Edited and reference values are set together here, without waiting for the change slots.
    // Slots that run during the posts above may still compare with the old reference; the update
    // at the end settles the state.
    mEditedHour = mReferenceHour = time.hour();
    mEditedMinute = mReferenceMinute = time.minute();
    mEditedSecond = mReferenceSecond = time.second();
    mReferenceDate = now.date();
    UpdateIsDirtyState();
}

void cDateTimeForm::AboutToShowForm()
{
    // Loaded anew at each showing, so edits left behind without Apply are not kept.
    SetFormToCurrentDateTime();
    cPlainForm::AboutToShowForm();
}

void cDateTimeForm::HourChanged()
{
    mEditedHour = EditedValue(mHourDriver);
    UpdateIsDirtyState();
}

void cDateTimeForm::MinuteChanged()
{
    mEditedMinute = EditedValue(mMinuteDriver);
    UpdateIsDirtyState();
}

void cDateTimeForm::SecondChanged()
{
    mEditedSecond = EditedValue(mSecondDriver);
    UpdateIsDirtyState();
}

void cDateTimeForm::SelectedDateChanged()
{
    UpdateIsDirtyState();
}

bool cDateTimeForm::IsFormDirty() const
{
    // The date is asked from the calendar directly, while the time uses the copies the change
    // slots keep. The comparison is with the loaded snapshot and not the running clock, so an
    // untouched form stays clean as time passes, and turning hour 14 to 15 and back to 14 makes it
    // clean again.
    return mDateEdit->SelectedDate() != mReferenceDate || mEditedHour != mReferenceHour ||
           mEditedMinute != mReferenceMinute || mEditedSecond != mReferenceSecond;
}

void cDateTimeForm::UpdateIsDirtyState()
{
    mDirty = IsFormDirty();
    UpdateApplyCancelEnabled();
}

void cDateTimeForm::UpdateApplyCancelEnabled()
{
    mApplyButton->setEnabled(mDirty);
    mResetButton->setEnabled(mDirty);
}

void cDateTimeForm::ApplyButtonPressed()
{
    // Taken from the drivers rather than from the edited copies, so the time sent is what the
    // controls hold at the press.
    const QTime time(EditedValue(mHourDriver), EditedValue(mMinuteDriver), EditedValue(mSecondDriver), 0);
    // The entered fields count as local time; toSecsSinceEpoch converts them to the UTC-based
    // count the client receives.
    const QDateTime chosen(mDateEdit->SelectedDate(), time, Qt::LocalTime);
    HISTORY_TRACE("User set date/time to %s", qPrintable(chosen.toString(Qt::TextDate)));
    const qint64 seconds = chosen.toSecsSinceEpoch();
    // Local times early on 1 January 1970 can lie before the epoch: 00:30 at one hour east of UTC
    // gives -1800, which as an unsigned value would become a huge number, so nothing is sent.
    if (mClient != nullptr && seconds >= 0)
        mClient->SetDateTime(ULONG(seconds));
    // Disabled directly, with the reference values left as they are until the next load, such as
    // the one a TimeUpdated signal brings.
    mApplyButton->setEnabled(false);
    mResetButton->setEnabled(false);
}

void cDateTimeForm::ResetButtonPressed()
{
    // Cancel does not return to the values first shown but reads the clock again, so the time that
    // has passed since then is included.
    SetFormToCurrentDateTime();
}

void cDateTimeForm::DateTimeChanged()
{
    SetFormToCurrentDateTime();
}
