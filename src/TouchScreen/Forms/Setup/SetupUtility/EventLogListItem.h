// One row of the event log page: an entry's date, time, level icon and
// "<source> - <text>". Rows of earlier runs (negative sequence numbers)
// are drawn grey, this run's white.
#pragma once

#include "QVTCommon/FileEventLogger/TraceEvent.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QDateTime>
#include <QImage>
#include <QString>

class cEventLogListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    static const char *const INTERNAL_ERROR_TEXT; // what history shows for a level-2 entry

    // GUI thread. `historyView` makes a level-2 entry read INTERNAL_ERROR_TEXT.
    cEventLogListItem(const sTraceEvent &event, int source, const QString &sourceName, bool historyView,
                      QObject *parent = nullptr);

    QString GetDescription() const override { return mDescription; }
    void CustomPaint(QPainter &painter, QRect &rect) override;

    // The description becomes "<source name> - <text>".
    void ResetText(const char *text);

    const QDateTime &GetTime() const { return mTime; }
    QDateTime GetTimeStamp() const override { return mTime; }
    const QString &GetDateText() const { return mDateText; }
    const QString &GetTimeText() const { return mTimeText; }
    int GetLevel() const { return mLevel; }
    int GetSequenceNumber() const { return mSequenceNumber; }
    int GetSource() const { return mSource; }
    const QString &GetSourceName() const { return mSourceName; }
    const QImage &GetIcon() const { return mIcon; }
    // Logged before this program started.
    bool IsEarlierRun() const { return mSequenceNumber < 0; }
    // Levels 2 and 4.
    bool IsError() const;

    // True when `a` is shown above `b`: this run above earlier runs, then
    // newer above older, an invalid time first.
    static bool CompareLessThan(const cEventLogListItem *a, const cEventLogListItem *b);

private:
    QDateTime mTime;
    QString mDateText;
    QString mTimeText;
    QString mDescription;
    QImage mIcon;
    int mLevel;
    int mSequenceNumber;
    int mSource;
    QString mSourceName;
};
