// Holds the tagged event log clients of this program and of the units it is
// connected to, passes their entries on as one stream, and gathers the logs
// of all of them into the export parent folder. GUI thread only; create and
// delete it holding the dispatch lock (it owns net objects).
#pragma once

#include "QVTCommon/FileEventLogger/TraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTimer;
class cTaggedEventLogClient;

// What the remote connection has: a rack, and a surface as its target.
struct sEventLogRemoteSystem
{
    bool mHasRack = false;
    bool mHasSurface = false;
};

// The folders and files a gathering uses.
struct sEventLogGatherPaths
{
    QString mExportParent;   // receives every unit's logs
    QString mStageBoxExport; // the rack's files arrive here
    QString mExportBase;     // archives from units are unpacked here
    QString mTarTemp;        // the surface's archive arrives here
    static sEventLogGatherPaths FromServicePaths();
};

class cEventLogAggregator : public QObject
{
    Q_OBJECT
public:
    static constexpr int TOUCH_SCREEN_COPY_TIMEOUT_MS = 10000;
    static constexpr int GATHERING_TIMEOUT_MS = 120000;
    using tRemoteSystemQuery = std::function<sEventLogRemoteSystem()>;

    // `name` is the prefix of the clients' names.
    explicit cEventLogAggregator(const char *name, QObject *parent = nullptr);
    ~cEventLogAggregator() override;

    // Links this program's own client to the local "Event Log Server".
    void Link(bool includeEarlierRuns, bool copyControls);
    // All five progress flags are set.
    bool AreAllEventLogsCopied() const;
    // A gathering started by SafeCopyLogFiles has not ended yet.
    bool IsCopyInProgress() const { return mCopyInProgress; }
    // Null for the sources this program does not create.
    cTaggedEventLogClient *GetClient(eEventLogSources source) const;

    // What the remote connection has when a gathering starts. The program
    // installs one answer for every aggregator it makes; an aggregator's own
    // query takes its place. With neither, no unit is connected.
    static void SetProgramRemoteSystemQuery(tRemoteSystemQuery query);
    void SetRemoteSystemQuery(tRemoteSystemQuery query);
    // The program's own folders and time limits unless set.
    void SetPaths(const sEventLogGatherPaths &paths);
    void SetTimeLimits(int touchScreenMs, int gatheringMs);

public slots:
    void RemoveAllEvents();
    void SafeCopyLogFiles();
    void EventLogsCopiedSlot(eEventLogSources source);
    void EventLogsReceivedSlot(eEventLogSources source, bool received);
    void EventLogTransferCompleteSlot(eEventLogSources source, bool complete);
    void RemoteSettingsEventLogCopyTimeout();
    // The link to a unit went: a running gathering ends as failed rather
    // than waiting for ever.
    void ConnectionLost();

signals:
    void EventOccurredFromAggregator(sTraceEvent event, eEventLogSources source, QString tag);
    void PriorEventsOccurredFromAggregator(QList<sTraceEvent> events, bool complete, eEventLogSources source,
                                           QString tag);
    void EventLogsCleared(eEventLogSources source);
    void AllEventLogsCopied(bool succeeded);

private slots:
    void GatheringTimeout();

private:
    void CreateClient(const char *name, eEventLogSources source, const char *tag);
    void RequestSurfaceArchive();
    // Unpacks an archive from a unit, accepting only entries below the
    // export parent folder.
    bool ExtractFromUnit(const QString &archivePath);
    void CompleteIfDone();
    void EndGathering(bool succeeded);

    std::unique_ptr<cTaggedEventLogClient> mClients[NUMBER_OF_EVENT_LOG_SOURCES];
    bool mCopyInProgress = false;
    bool mVodAzuvLogsDone = true;
    bool mSurfaceLogsCopied = true;
    bool mTouchScreenLogsCopied = true;
    bool mSurfaceLogsReceived = true;
    bool mLocalLogsCopied = true;
    bool mCopySucceeded = true;
    QTimer *mTouchScreenCopyTimer;
    QTimer *mGatheringTimer;
    tRemoteSystemQuery mRemoteSystemQuery;
    sEventLogGatherPaths mPaths;
};
