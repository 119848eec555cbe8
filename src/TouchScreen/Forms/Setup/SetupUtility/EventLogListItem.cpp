/*
 * Turns one trace event into a log row and paints it. The constructor does the costly work once,
 * formatting the date and time, composing the description and fetching the icon, so that painting
 * only places finished pieces. ResetText replaces the description later, while the other fields
 * keep their first values.
 */
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogListItem.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

namespace EventLogListItemDetail
{
constexpr int DATE_WIDTH = 80;
constexpr int TIME_WIDTH = 70;
constexpr int ICON_SIZE = 28;
const char SEPARATOR[] = " - ";
} // namespace EventLogListItemDetail

const char *const cEventLogListItem::INTERNAL_ERROR_TEXT = "Internal Error";

cEventLogListItem::cEventLogListItem(const sTraceEvent &event, int source, const QString &sourceName,
                                     bool historyView, QObject *parent)
    : cAbstractListItem(parent), mTime(event.mTime), mDateText(event.mTime.toString(QStringLiteral("ddd dd.MM.yy"))),
      mTimeText(event.mTime.time().toString(QStringLiteral("HH:mm:ss"))), mLevel(int(event.mLevel)),
      mSequenceNumber(int(event.mSequenceNumber)), mSource(source), mSourceName(sourceName)
{
    using namespace EventLogListItemDetail;
    // Explicit errors keep their own text even in history.
    const bool internalError = historyView && mLevel == EventLogger::EVENT_LOG_ERROR;
    mDescription = mSourceName + QLatin1String(SEPARATOR) +
                   (internalError ? QString::fromLatin1(INTERNAL_ERROR_TEXT) : event.GetText());
    // CustomPaint rounds the same way, so the icon is fetched at the size it is drawn: 28 at scale
    // 1.25 gives 35.
    const int side = qRound(ICON_SIZE * cScreenScaling::GetScalingFactor());
    if (mLevel == EventLogger::EVENT_LOG_NOTIFICATION)
        mIcon = GetIconImage(QSize(side, side), QStringLiteral("INFORMATION"));
    else if (IsError())
        mIcon = GetIconImage(QSize(side, side), QStringLiteral("CROSS"));
}

bool cEventLogListItem::IsError() const
{
    return mLevel == EventLogger::EVENT_LOG_ERROR || mLevel == EventLogger::EVENT_LOG_EXPLICIT_ERROR;
}

void cEventLogListItem::ResetText(const char *text)
{
    mDescription = mSourceName + QLatin1String(EventLogListItemDetail::SEPARATOR) + QString::fromUtf8(text);
    emit DescriptionChanged();
}

// The run is compared before the time, so a clock set back between runs cannot mix their rows.
// Within a run, 12:00 goes above 11:00.
bool cEventLogListItem::CompareLessThan(const cEventLogListItem *a, const cEventLogListItem *b)
{
    if (a->IsEarlierRun() != b->IsEarlierRun())
        return !a->IsEarlierRun();
    if (!a->mTime.isValid())
        return true;
    return b->mTime.isValid() && a->mTime > b->mTime;
}

void cEventLogListItem::CustomPaint(QPainter &painter, QRect &rect)
{
    using namespace EventLogListItemDetail;
    const double scale = cScreenScaling::GetScalingFactor();
    const int margin = int(2 * scale);
    const QRect inner = rect.adjusted(margin, margin, -margin, -margin);
    painter.save();
    painter.setPen(IsEarlierRun() ? QColor(Qt::gray) : QColor(Qt::white));
    const int dateWidth = int(DATE_WIDTH * scale);
    const int timeWidth = int(TIME_WIDTH * scale);
    const int iconSide = qRound(ICON_SIZE * scale);
    QRect column(inner.left(), inner.top(), dateWidth, inner.height());
    painter.drawText(column, Qt::AlignCenter, mDateText);
    column.translate(dateWidth, 0);
    column.setWidth(timeWidth);
    painter.drawText(column, Qt::AlignCenter, mTimeText);
    // QRect::right() is the last pixel inside the column, hence the + 1. With an inner height of
    // 40 and a side of 28, the icon starts 6 below the top.
    const QRect icon(column.right() + 1, inner.top() + (inner.height() - iconSide) / 2, iconSide, iconSide);
    if (!mIcon.isNull())
        painter.drawImage(icon, mIcon);
    // The icon's space is kept even when there is none, so descriptions line up across rows.
    QRect text = inner;
    text.setLeft(icon.right() + 1 + margin);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, mDescription);
    painter.restore();
}
