/*
 * Builds a fixed-size clock face in code and refreshes it from a timer. The constructor makes the
 * widgets first, then styles them, writes the time once and starts the timer, an order it needs
 * because the later steps use the widgets made by the first. Each refresh takes one reading of the
 * time and passes its parts through a helper that compares them with the numbers last shown.
 */
#include "QVTQtGUIComponents/ClockWidget.h"

#include "QVTCommon/Surface/DateTimeNTPClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTime>
#include <QTimer>

namespace ClockWidgetDetail
{
// White, 24 points: the clock's digits.
constexpr int DIGITS_STYLE = 33;

cTextDisplay *Field(const char *name, QWidget *parent, const QRect &geometry)
{
    auto *field = new cTextDisplay(parent);
    // Kept whole: a touch widget's setObjectName drops a leading "m".
    field->QWidget::setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The minimum equals the geometry's size, and the fixed policy keeps a layout from stretching
    // the field.
    field->setMinimumSize(geometry.size());
    return field;
}

cStyledPanel *BlackPanel(const char *name, QWidget *parent, const QSize &minimum)
{
    auto *panel = new cStyledPanel(parent);
    panel->QWidget::setObjectName(QString::fromLatin1(name));
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    panel->setMinimumSize(minimum);
    return panel;
}
} // namespace ClockWidgetDetail

cClockWidget::cClockWidget(QWidget *parent) : QWidget(parent)
{
    SetupUi();
    mFrame->SetStyle(QStringLiteral("CLOCK_SILVER_BORDER"));
    for (cStyledPanel *panel : {mHoursMinutesPanel, mSecondsPanel})
    {
        panel->SetStyle(QStringLiteral("DEFAULT"));
        panel->SetBackground(QColor(Qt::black));
    }
    const sFontStyle &style = cProjectFontManager::Instance()->Style(ClockWidgetDetail::DIGITS_STYLE);
    for (cTextDisplay *field : {mHoursField, mSeparator, mMinutesField, mSecondsField})
    {
        field->SetFontStyle(style);
        field->SetAlignment(Qt::AlignCenter);
    }
    for (cTextDisplay *field : {mHoursField, mMinutesField, mSecondsField})
        field->SetBackground(QColor(Qt::black));
    mSeparator->SetText(QStringLiteral(":"));
    // Fills the fields at once; otherwise they would stay empty until the first timeout, half a
    // second later.
    UpdateTime();
    // The timer is a child of the clock and is destroyed with it, so no timeout can reach a
    // deleted widget.
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cClockWidget::UpdateTime);
    mTimer->start(UPDATE_PERIOD_MS);
}

cClockWidget::~cClockWidget() = default;

void cClockWidget::SetupUi()
{
    using namespace ClockWidgetDetail;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cClockWidget"));
    resize(215, 63);
    setWindowTitle(QString());
    mLayout = new QHBoxLayout(this);
    mLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mLayout->setSpacing(5);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mFrame = new cStyledPanel(this);
    mFrame->QWidget::setObjectName(QStringLiteral("mFrame"));
    mLayout->addWidget(mFrame);

    mFrameLayout = new QHBoxLayout(mFrame);
    mFrameLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    mFrameLayout->setSpacing(5);
    mFrameLayout->setContentsMargins(5, 5, 5, 5);
    // This expanding spacer and its twin at the end share the spare width, which keeps the two
    // panels in the middle.
    mFrameLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mHoursMinutesPanel = BlackPanel("mHoursMinutesPanel", mFrame, QSize(128, 53));
    // The fields are placed by hand and abut: 9 + 44 = 53 starts the separator, 53 + 22 = 75
    // starts the minutes, and those end at 119, leaving 9 of the panel's 128 as on the left. A
    // change to one width has to be carried through the rest.
    mHoursField = Field("mHoursField", mHoursMinutesPanel, QRect(9, 2, 44, 49));
    mSeparator = Field("mSeparator", mHoursMinutesPanel, QRect(53, 2, 22, 49));
    mMinutesField = Field("mMinutesField", mHoursMinutesPanel, QRect(75, 2, 44, 49));
    mFrameLayout->addWidget(mHoursMinutesPanel);
    mSecondsPanel = BlackPanel("mSecondsPanel", mFrame, QSize(62, 53));
    mSecondsField = Field("mSecondsField", mSecondsPanel, QRect(9, 2, 44, 49));
    mFrameLayout->addWidget(mSecondsPanel);
    mFrameLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void cClockWidget::ShowField(cTextDisplay *field, int value, int &shown)
{
    if (value == shown)
        return;
    // The caller's member is updated through the reference, so the next call compares with what is
    // now on show.
    shown = value;
    // Pads to two digits with a zero: 7 becomes 07.
    field->SetText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
}

void cClockWidget::UpdateTime()
{
    cDateTimeNTPClient *client = cUIManagerHolder::Instance()->GetDateTimeNTPClient();
    // One reading serves all three fields, so they cannot come from either side of a change of
    // minute or hour.
    const QTime now = client != nullptr ? client->GetDateTime().time() : QTime::currentTime();
    ShowField(mHoursField, now.hour(), mHour);
    ShowField(mMinutesField, now.minute(), mMinute);
    ShowField(mSecondsField, now.second(), mSecond);
}
