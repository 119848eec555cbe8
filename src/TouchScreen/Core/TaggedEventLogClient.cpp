/*
 * Wraps one event log client and re-emits its signals with the source added, so that a receiver
 * listening to several such clients can tell them apart. Requests pass straight through to the
 * inner client, and its answers come back through the private slots. Event reports carry the tag
 * as well, while the cleared, copied, received and transfer reports carry only the source.
 */
#include "TouchScreen/Core/TaggedEventLogClient.h"

#include "JTNet/Core/Syscall.h"
#include "TouchScreen/Core/EventLogClient.h"

#include <string>

cTaggedEventLogClient::cTaggedEventLogClient(const char *prefix, eEventLogSources source, const char *tag,
                                             QObject *parent)
    : QObject(parent), mSource(source), mTag(QString::fromUtf8(tag))
{
    // Qt needs the enum registered by this name before it can carry it in a queued signal.
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    // Null prefix or tag counts as empty text, but the spaces stay: "Main" with a null tag gives
    // "Main  Event Log Client" with two spaces.
    const std::string name = std::string(prefix ? prefix : "") + " " + (tag ? tag : "") + " Event Log Client";
    {
        // The lock covers only the making of the net object; the connections below are made after
        // it is released.
        cSyscallPollLocker lock;
        mClient = MakeNetObject<cEventLogClient>(name.c_str());
    }
    connect(mClient.get(), &cEventLogClient::EventOccurred, this, &cTaggedEventLogClient::TagEventOccurred);
    connect(mClient.get(), &cEventLogClient::PriorEventsOccurred, this,
            &cTaggedEventLogClient::TagPriorEventsOccurred);
    connect(mClient.get(), &cEventLogClient::EventLogsCleared, this, &cTaggedEventLogClient::TagEventLogsCleared);
    connect(mClient.get(), &cEventLogClient::EventLogsCopied, this, &cTaggedEventLogClient::TagEventLogsCopied);
    connect(mClient.get(), &cEventLogClient::EventLogsReceived, this, &cTaggedEventLogClient::TagEventLogsReceived);
    connect(mClient.get(), &cEventLogClient::TransferEventLogsComplete, this,
            &cTaggedEventLogClient::TagEventTransferComplete);
}

// The client is released in the body because members go in reverse order: mTag would otherwise be
// destroyed while the client still existed.
cTaggedEventLogClient::~cTaggedEventLogClient()
{
    mClient.reset(); // unregisters under the dispatch lock, then deletes
}

void cTaggedEventLogClient::LinkToServer(const char *serverName, bool includeEarlierRuns, bool copyControls)
{
    mClient->LinkToServer(serverName, includeEarlierRuns, copyControls);
}

void cTaggedEventLogClient::StartEventTransfer(const QString &folder)
{
    mClient->StartEventsTransfer(folder);
}

void cTaggedEventLogClient::GetEventLogs(const QString &archivePath)
{
    mClient->GetEventLogs(archivePath);
}

void cTaggedEventLogClient::RemoveAllEvents()
{
    mClient->RemoveAllEvents();
}

void cTaggedEventLogClient::SafeCopyEvents()
{
    mClient->SafeCopyEvents();
}

void cTaggedEventLogClient::TagEventOccurred(sTraceEvent event)
{
    emit EventOccurredTagged(event, mSource, mTag);
}

void cTaggedEventLogClient::TagPriorEventsOccurred(QList<sTraceEvent> events, bool complete)
{
    emit PriorEventsOccurredTagged(events, complete, mSource, mTag);
}

void cTaggedEventLogClient::TagEventLogsCleared()
{
    emit EventLogsCleared(mSource);
}

void cTaggedEventLogClient::TagEventLogsCopied()
{
    emit EventLogsCopied(mSource);
}

void cTaggedEventLogClient::TagEventLogsReceived(bool received)
{
    emit EventLogsReceived(mSource, received);
}

void cTaggedEventLogClient::TagEventTransferComplete(bool complete)
{
    emit EventTransferComplete(mSource, complete);
}
