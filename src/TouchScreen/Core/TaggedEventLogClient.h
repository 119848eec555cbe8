// One event log client that stamps all it reports with the source it stands
// for and that source's tag. GUI thread; create and delete it holding the
// dispatch lock (it owns a net object).
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/FileEventLogger/TraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class cEventLogClient;

class cTaggedEventLogClient : public QObject
{
    Q_OBJECT
public:
    // The inner client is named prefix + " " + tag + " Event Log Client".
    cTaggedEventLogClient(const char *prefix, eEventLogSources source, const char *tag, QObject *parent = nullptr);
    ~cTaggedEventLogClient() override;

    void LinkToServer(const char *serverName, bool includeEarlierRuns, bool copyControls);
    void StartEventTransfer(const QString &folder);
    void GetEventLogs(const QString &archivePath);
    cEventLogClient *GetClient() const { return mClient.get(); }
    eEventLogSources GetSource() const { return mSource; }

public slots:
    void RemoveAllEvents();
    void SafeCopyEvents();

signals:
    void EventOccurredTagged(sTraceEvent event, eEventLogSources source, QString tag);
    void PriorEventsOccurredTagged(QList<sTraceEvent> events, bool complete, eEventLogSources source, QString tag);
    void EventLogsCleared(eEventLogSources source);
    void EventLogsCopied(eEventLogSources source);
    void EventLogsReceived(eEventLogSources source, bool received);
    void EventTransferComplete(eEventLogSources source, bool complete);

private slots:
    void TagEventOccurred(sTraceEvent event);
    void TagPriorEventsOccurred(QList<sTraceEvent> events, bool complete);
    void TagEventLogsCleared();
    void TagEventLogsCopied();
    void TagEventLogsReceived(bool received);
    void TagEventTransferComplete(bool complete);

private:
    tNetObjectPtr<cEventLogClient> mClient;
    eEventLogSources mSource;
    QString mTag;
};
