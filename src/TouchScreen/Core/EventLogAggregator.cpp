/*
 * Collects the event logs of this program and of the units connected to it, and passes on the
 * entries its clients report. SafeCopyLogFiles opens a gathering by clearing a progress flag for
 * each step it starts; the clients' answers arrive in the slots, which set the flags again and
 * call CompleteIfDone. Once all five are set, EndGathering reports the result through
 * AllEventLogsCopied. A lost connection or the overall timer can end the gathering early as
 * failed. The flags rest at true, so a step that was not started does not hold up the end.
 */
#include "TouchScreen/Core/EventLogAggregator.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "TouchScreen/Core/TaggedEventLogClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <string>

namespace
{
const char *const LOCAL_SERVER_NAME = EventLogProtocol::OBJECT_NAME;
const char STAGE_BOX_ARCHIVE_NAME[] = "StageBoxEventLogs.tar";
} // namespace

namespace EventLogAggregatorDetail
{
// Set and read on the GUI thread.
cEventLogAggregator::tRemoteSystemQuery &ProgramRemoteSystemQuery()
{
    // Built on first use, so it can be set from another static initialiser. The reference serves
    // both the setter and the reader.
    static cEventLogAggregator::tRemoteSystemQuery query;
    return query;
}
} // namespace EventLogAggregatorDetail

sEventLogGatherPaths sEventLogGatherPaths::FromServicePaths()
{
    const sServicePaths installed = GetServicePaths();
    sEventLogGatherPaths paths;
    paths.mExportParent = installed.mEventExportParentDirectory;
    paths.mStageBoxExport = installed.mStageBoxEventExportDirectory;
    paths.mExportBase = installed.mEventExportBaseDirectory;
    paths.mTarTemp = installed.mEventLogsTarTempFilePath;
    return paths;
}

cEventLogAggregator::cEventLogAggregator(const char *name, QObject *parent)
    : QObject(parent), mTouchScreenCopyTimer(new QTimer(this)), mGatheringTimer(new QTimer(this)),
      mPaths(sEventLogGatherPaths::FromServicePaths())
{
    mTouchScreenCopyTimer->setSingleShot(true);
    mTouchScreenCopyTimer->setInterval(TOUCH_SCREEN_COPY_TIMEOUT_MS);
    connect(mTouchScreenCopyTimer, &QTimer::timeout, this, &cEventLogAggregator::RemoteSettingsEventLogCopyTimeout);
    mGatheringTimer->setSingleShot(true);
    mGatheringTimer->setInterval(GATHERING_TIMEOUT_MS);
    connect(mGatheringTimer, &QTimer::timeout, this, &cEventLogAggregator::GatheringTimeout);

    // Four of the six sources get a client. The other two entries of mClients stay null, so
    // RemoveAllEvents tests each pointer.
    CreateClient(name, EL_SOURCE_REMOTE_VODAZUV, "VodAzuv");
    CreateClient(name, EL_SOURCE_REMOTE_SURFACE, "Surface");
    CreateClient(name, EL_SOURCE_REMOTE_TOUCHSCREEN, "TouchScreen");
    CreateClient(name, EL_SOURCE_SELF, "Vantor");

    if (cNetworkConnection *connections = cNetworkConnection::Existing())
    {
        connect(connections, &cNetworkConnection::LostComms, this, &cEventLogAggregator::ConnectionLost);
        connect(connections, &cNetworkConnection::ConnectionDisconnected, this, &cEventLogAggregator::ConnectionLost);
    }
}

cEventLogAggregator::~cEventLogAggregator()
{
    // The clients go while the aggregator's other members still exist. The destructor stands in
    // this file because unique_ptr needs the complete client type, which the header only forward
    // declares.
    for (std::unique_ptr<cTaggedEventLogClient> &client : mClients)
        client.reset();
}

void cEventLogAggregator::CreateClient(const char *name, eEventLogSources source, const char *tag)
{
    mClients[source].reset(new cTaggedEventLogClient(name, source, tag));
    cTaggedEventLogClient *client = mClients[source].get();
    connect(client, &cTaggedEventLogClient::EventOccurredTagged, this,
            &cEventLogAggregator::EventOccurredFromAggregator);
    connect(client, &cTaggedEventLogClient::PriorEventsOccurredTagged, this,
            &cEventLogAggregator::PriorEventsOccurredFromAggregator);
    connect(client, &cTaggedEventLogClient::EventLogsCleared, this, &cEventLogAggregator::EventLogsCleared);
    connect(client, &cTaggedEventLogClient::EventLogsCopied, this, &cEventLogAggregator::EventLogsCopiedSlot);
    connect(client, &cTaggedEventLogClient::EventLogsReceived, this, &cEventLogAggregator::EventLogsReceivedSlot);
    connect(client, &cTaggedEventLogClient::EventTransferComplete, this,
            &cEventLogAggregator::EventLogTransferCompleteSlot);
}

cTaggedEventLogClient *cEventLogAggregator::GetClient(eEventLogSources source) const
{
    // The range is tested first, so a stray value cast to the enum cannot index outside mClients.
    return source >= 0 && source < NUMBER_OF_EVENT_LOG_SOURCES ? mClients[source].get() : nullptr;
}

void cEventLogAggregator::SetProgramRemoteSystemQuery(tRemoteSystemQuery query)
{
    EventLogAggregatorDetail::ProgramRemoteSystemQuery() = std::move(query);
}

void cEventLogAggregator::SetRemoteSystemQuery(tRemoteSystemQuery query)
{
    mRemoteSystemQuery = std::move(query);
}

void cEventLogAggregator::SetPaths(const sEventLogGatherPaths &paths)
{
    mPaths = paths;
}

void cEventLogAggregator::SetTimeLimits(int touchScreenMs, int gatheringMs)
{
    mTouchScreenCopyTimer->setInterval(touchScreenMs);
    mGatheringTimer->setInterval(gatheringMs);
}

void cEventLogAggregator::Link(bool includeEarlierRuns, bool copyControls)
{
    mClients[EL_SOURCE_SELF]->LinkToServer(LOCAL_SERVER_NAME, includeEarlierRuns, copyControls);
}

bool cEventLogAggregator::AreAllEventLogsCopied() const
{
    return mTouchScreenLogsCopied && mVodAzuvLogsDone && mSurfaceLogsCopied && mLocalLogsCopied &&
           mSurfaceLogsReceived;
}

void cEventLogAggregator::RemoveAllEvents()
{
    for (std::unique_ptr<cTaggedEventLogClient> &client : mClients)
        if (client)
            client->RemoveAllEvents();
}

void cEventLogAggregator::SafeCopyLogFiles()
{
    if (mCopyInProgress)
        return;
    // The old export goes first, so files of an earlier gathering cannot mix with the new ones. As
    // mCopyInProgress is not yet set, a folder that cannot be removed leaves no gathering open.
    if (QFileInfo::exists(mPaths.mExportParent) && !QDir(mPaths.mExportParent).removeRecursively())
    {
        ERR_TRACE("Unable to remove existing event log export directory");
        return;
    }
    mCopyInProgress = true;
    // Every gathering starts clean, whatever the last one left behind.
    mCopySucceeded = true;
    // Start with every step done, then reopen those whose requests go out below. With no unit
    // connected, only mLocalLogsCopied becomes false, and the local answer alone completes the
    // gathering.
    mVodAzuvLogsDone = mSurfaceLogsCopied = mTouchScreenLogsCopied = mSurfaceLogsReceived = mLocalLogsCopied = true;
    mGatheringTimer->start();

    const tRemoteSystemQuery &query =
        mRemoteSystemQuery ? mRemoteSystemQuery : EventLogAggregatorDetail::ProgramRemoteSystemQuery();
    const sEventLogRemoteSystem remote = query ? query() : sEventLogRemoteSystem();
    if (mClients[EL_SOURCE_REMOTE_VODAZUV] && remote.mHasRack)
    {
        mVodAzuvLogsDone = false;
        mClients[EL_SOURCE_REMOTE_VODAZUV]->SafeCopyEvents();
    }
    if (mClients[EL_SOURCE_REMOTE_SURFACE] && remote.mHasSurface)
    {
        if (mClients[EL_SOURCE_REMOTE_TOUCHSCREEN])
        {
            // The touch screen has its own shorter limit, 10 s against 120 s by default, so one
            // that does not answer delays the surface's archive only briefly.
            mTouchScreenLogsCopied = false;
            mClients[EL_SOURCE_REMOTE_TOUCHSCREEN]->SafeCopyEvents();
            mTouchScreenCopyTimer->start();
        }
        mSurfaceLogsCopied = false;
        mClients[EL_SOURCE_REMOTE_SURFACE]->SafeCopyEvents();
    }
    mLocalLogsCopied = false;
    mClients[EL_SOURCE_SELF]->SafeCopyEvents();
}

void cEventLogAggregator::RequestSurfaceArchive()
{
    // Clearing the flag keeps AreAllEventLogsCopied false until the archive arrives. Without this,
    // the CompleteIfDone that follows in the callers could end the gathering before the archive is
    // fetched.
    mSurfaceLogsReceived = false;
    mClients[EL_SOURCE_REMOTE_SURFACE]->GetEventLogs(mPaths.mTarTemp);
}

void cEventLogAggregator::EventLogsCopiedSlot(eEventLogSources source)
{
    if (!mCopyInProgress)
        return;
    switch (source)
    {
    case EL_SOURCE_REMOTE_VODAZUV:
        // Copying is only the rack's first half: its flag stays false until
        // EventLogTransferCompleteSlot has dealt with the transferred archive.
        if (!mVodAzuvLogsDone)
            mClients[EL_SOURCE_REMOTE_VODAZUV]->StartEventTransfer(mPaths.mStageBoxExport);
        break;
    case EL_SOURCE_REMOTE_SURFACE:
        if (mSurfaceLogsCopied)
            break; // a repeated notice must not ask twice
        mSurfaceLogsCopied = true;
        // Whichever of surface and touch screen finishes second asks for the archive. If the
        // surface answers after 2 s and the touch screen after 5 s, the request goes out at 5 s.
        if (mTouchScreenLogsCopied)
            RequestSurfaceArchive();
        break;
    case EL_SOURCE_REMOTE_TOUCHSCREEN:
        // A notice that comes after the touch screen timeout ends here, so the archive is not
        // requested a second time.
        if (mTouchScreenLogsCopied)
            break;
        mTouchScreenCopyTimer->stop();
        mTouchScreenLogsCopied = true;
        if (mSurfaceLogsCopied)
            RequestSurfaceArchive();
        break;
    case EL_SOURCE_SELF:
        mLocalLogsCopied = true;
        break;
    default:
        break;
    }
    CompleteIfDone();
}

void cEventLogAggregator::RemoteSettingsEventLogCopyTimeout()
{
    ERR_TRACE("Timeout while waiting for remote settings event logs to be copied");
    if (!mCopyInProgress || mTouchScreenLogsCopied)
        return;
    // Giving up counts as this step done and leaves mCopySucceeded alone, so a silent touch screen
    // does not by itself fail the gathering.
    mTouchScreenLogsCopied = true;
    if (mSurfaceLogsCopied)
        RequestSurfaceArchive();
    CompleteIfDone();
}

bool cEventLogAggregator::ExtractFromUnit(const QString &archivePath)
{
    // The prefix is the last part of mExportParent. For /data/Export it is "Export/":
    // "Export/a.log" passes, "Other/a.log" and "Export/../b" are refused, and "Export/a..b" passes
    // because only a whole ".." component counts.
    const QString allowed = QFileInfo(mPaths.mExportParent).fileName() + QLatin1Char('/');
    const QStringList entries = cArchiveManager::GetFileList(archivePath);
    if (entries.isEmpty())
    {
        ERR_TRACE("Event log archive from a unit is empty or unreadable");
        return false;
    }
    // The whole list is checked before unpacking starts, so one refused entry means nothing is
    // extracted.
    for (const QString &entry : entries)
    {
        if (!entry.startsWith(allowed) || entry.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        {
            ERR_TRACE("Refusing event log archive entry outside %s: %s", allowed.toLocal8Bit().constData(),
                      entry.toLocal8Bit().constData());
            return false;
        }
    }
    return cArchiveManager::Extract(archivePath, mPaths.mExportBase);
}

void cEventLogAggregator::EventLogTransferCompleteSlot(eEventLogSources source, bool complete)
{
    if (source != EL_SOURCE_REMOTE_VODAZUV && source != EL_SOURCE_VODAZUV)
        return;
    // Drops a completion that is repeated or comes after the gathering has ended.
    if (!mCopyInProgress || mVodAzuvLogsDone)
        return;
    if (complete)
    {
        QDir().mkpath(mPaths.mStageBoxExport);
        const QString archive = QDir(mPaths.mStageBoxExport).filePath(QLatin1String(STAGE_BOX_ARCHIVE_NAME));
        // The unit's report of success is not enough; the archive must also exist under the
        // expected name.
        if (QFileInfo::exists(archive))
        {
            if (!ExtractFromUnit(archive))
                mCopySucceeded = false;
            // Removed whether or not it could be unpacked, so the archive does not stay among the
            // exported logs.
            QFile::remove(archive);
        }
        else
        {
            ERR_TRACE("Failed to open file to write retrieved logs");
            mCopySucceeded = false;
        }
    }
    else
    {
        ERR_TRACE("Failed to retrieve remote logs");
        mCopySucceeded = false;
    }
    // Set after a failure too: mCopySucceeded remembers the failure while the other units' logs
    // are still awaited.
    mVodAzuvLogsDone = true;
    CompleteIfDone();
}

void cEventLogAggregator::EventLogsReceivedSlot(eEventLogSources source, bool received)
{
    if (source != EL_SOURCE_REMOTE_SURFACE || mSurfaceLogsReceived)
    {
        ERR_TRACE("Not expecting event logs");
    }
    else if (received)
    {
        if (!ExtractFromUnit(mPaths.mTarTemp))
            mCopySucceeded = false;
    }
    else
    {
        ERR_TRACE("Failed to obtain remote surface event logs");
    }
    mSurfaceLogsReceived = true;
    if (QFileInfo::exists(mPaths.mTarTemp) && !QFile::remove(mPaths.mTarTemp))
        ERR_TRACE("Unable to remove event logs temp file");
    CompleteIfDone();
}

void cEventLogAggregator::ConnectionLost()
{
    // If only the local copy is still open, the lost link no longer matters and the gathering goes
    // on.
    if (!mCopyInProgress || (mVodAzuvLogsDone && mSurfaceLogsCopied && mTouchScreenLogsCopied &&
                             mSurfaceLogsReceived))
        return;
    ERR_TRACE("Connection lost while gathering event logs");
    EndGathering(false);
}

void cEventLogAggregator::GatheringTimeout()
{
    if (!mCopyInProgress)
        return;
    ERR_TRACE("Timeout while gathering event logs");
    EndGathering(false);
}

void cEventLogAggregator::EndGathering(bool succeeded)
{
    // All state is back at rest before the signal goes out, so a receiver may call
    // SafeCopyLogFiles straight away, and late copy notices find mCopyInProgress false.
    mTouchScreenCopyTimer->stop();
    mGatheringTimer->stop();
    mCopyInProgress = false;
    mVodAzuvLogsDone = mSurfaceLogsCopied = mTouchScreenLogsCopied = mSurfaceLogsReceived = mLocalLogsCopied = true;
    emit AllEventLogsCopied(succeeded);
}

void cEventLogAggregator::CompleteIfDone()
{
    // At rest all five flags are true, so without the mCopyInProgress test a late call would
    // report a finished gathering again.
    if (mCopyInProgress && AreAllEventLogsCopied())
        EndGathering(mCopySucceeded);
}
