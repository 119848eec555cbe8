/*
 * Entries held in mEvents are appended to a main log file, with mWriteIndex marking the first one
 * not yet written. The one-second timer flushes pending entries and rotates a main file that has
 * grown too large to ".1", ".2" and so on; start-up reads the newest two files back into the list.
 * The remaining slots delete the logs, copy them to the export folder, pack that folder's parent
 * into an archive and list the exported files for transfer. Copying has to come before archiving
 * or transfer, as it fills the folder both work from.
 */
#include "QVTCommon/FileEventLogger/FileEventLogger.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"

#include <QFile>
#include <QTextStream>
#include <QThread>
#include <QTimerEvent>

namespace
{
const char DUMP_FILE_PATTERN[] = "*.dmp";
}

// Opens nothing; file work waits for InitOnThread. mLogFileInfo is built from the two members, as
// the parameters have been moved from, so both must be declared before it.
cFileEventLogger::cFileEventLogger(QDir logDirectory, QString fileName, QDir exportDirectory)
    : mLogDirectory(std::move(logDirectory)), mLogFileName(std::move(fileName)),
      mExportDirectory(std::move(exportDirectory)), mLogFileInfo(mLogDirectory, mLogFileName)
{
}

cFileEventLogger::~cFileEventLogger()
{
    if (!mFilesReleased && mLogFile)
    {
        if (mTimerId != 0 && thread() == QThread::currentThread())
            killTimer(mTimerId);
        mTimerId = 0;
        if (mEventsPending)
        {
            Flush();
            Rotate();
        }
        mLogFile->close();
    }
    mFilesReleased = true;
}

void cFileEventLogger::InitOnThread()
{
    // The file object comes first because ReadLogFiles uses it unchecked. Rotating before reading
    // turns an oversized main file into ".1", which is still among the two files read.
    // CompleteStartUp comes last so that released callers find the old entries loaded, and it runs
    // even if the folder could not be created.
    mLogFile.reset(new QFile(mLogFileInfo.absoluteFilePath()));
    cBaseEventLogger::InitOnThread();
    if (!mLogDirectory.exists() && !QDir().mkpath(mLogDirectory.absolutePath()))
        ERR_TRACE("Could not create event log folder %s", QFile::encodeName(mLogDirectory.absolutePath()).constData());
    Rotate();
    ReadLogFiles();
    CompleteStartUp();
}

QFileInfoList cFileEventLogger::ListLogFiles() const
{
    // Reversed name order puts the oldest file first and the main file last: log.2, log.1, log.
    // ReadLogFiles relies on this to load entries in the order they were written.
    return mLogDirectory.entryInfoList(QStringList(mLogFileName + QLatin1Char('*')), QDir::NoFilter,
                                       QDir::Name | QDir::Reversed);
}

void cFileEventLogger::ReadLogFiles()
{
    if (mLogFile->isOpen())
        mLogFile->close();
    const QFileInfoList files = ListLogFiles();
    // While this is set, a full list drops its oldest entry without a flush; entries being read
    // are on disk already and must not be written again.
    mReadingLogFiles = true;
    mEvents.clear();

    // The list ends with ".1" and then the main file: the newest two.
    for (int index = qMax(0, files.size() - 2); index < files.size(); ++index)
    {
        QFile file(files.at(index).absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            ERR_TRACE("Could not open file %s", QFile::encodeName(files.at(index).fileName()).constData());
            continue;
        }
        QTextStream stream(&file);
        while (!stream.atEnd())
        {
            sTraceEvent event;
            stream >> event;
            InsertEventToList(event);
        }
    }

    const int count = mEvents.size();
    mWriteIndex = count;
    // Entries read back get negative numbers, so three of them become -3, -2, -1 and the first new
    // one is 0. At start-up the counter is 0 and stays so; after a clear that leaves no entries, a
    // counter of 57 exceeds the count of 0 and restarts at 0.
    if (unsigned(mNextSequenceNumber) > unsigned(count))
        mNextSequenceNumber = count;
    for (int index = 0; index < count; ++index)
        mEvents[index].mSequenceNumber = index - count;

    ReopenMainLogFile();
    mReadingLogFiles = false;
}

bool cFileEventLogger::ReopenMainLogFile()
{
    if (mLogFile->isOpen())
        mLogFile->close();
    if (!mLogFile->open(QIODevice::ReadWrite | QIODevice::Text))
    {
        // The timer tries again each second while entries are pending, so a trace at every failed
        // attempt would itself keep adding to the log; Failed decides whether this one is traced.
        if (mWriteFailures.Failed(WriteFailureSubject().constData()))
            ERR_TRACE("Failed to open log file: %s\n%s", mLogFile->errorString().toLocal8Bit().constData(),
                      QFile::encodeName(mLogFile->fileName()).constData());
        return false;
    }
    // Opening for read and write starts at the beginning, where new entries would overwrite old
    // ones. Read access is needed as well, for EndTornLastLine to look at the last byte.
    mLogFile->seek(mLogFile->size());
    mLastLineChecked = false;
    return true;
}

QByteArray cFileEventLogger::WriteFailureSubject() const
{
    return "Writing the log file " + QFile::encodeName(mLogFile->fileName());
}

void cFileEventLogger::EndTornLastLine()
{
    // A crash in the middle of a write leaves a last line without its end;
    // the next entry must start a line of its own, not be glued onto it.
    const qint64 size = mLogFile->size();
    if (size <= 0)
        return;
    char last = '\n';
    if (!mLogFile->seek(size - 1) || mLogFile->read(&last, 1) != 1)
    {
        mLogFile->seek(size);
        return;
    }
    mLogFile->seek(size);
    if (last != '\n')
        mLogFile->write("\n", 1);
}

// mWriteIndex advances entry by entry, so a flush that stops early resumes where it left off. An
// early return leaves mEventsPending set, and the next timer tick tries again.
void cFileEventLogger::Flush()
{
    if (mReadingLogFiles || !mLogFile)
        return;
    // A file that could not be opened before is tried again; until it opens
    // the entries stay pending rather than counting as written.
    if ((!mLogFile->isOpen() || !mLogFile->isWritable()) && !ReopenMainLogFile())
        return;

    bool rotated = false;
    if (!mLastLineChecked && mWriteIndex < mEvents.size())
    {
        EndTornLastLine();
        mLastLineChecked = true;
    }
    QTextStream stream(mLogFile.get());
    for (int index = mWriteIndex; index < mEvents.size(); ++index)
    {
        stream << mEvents.at(index);
        if (stream.status() != QTextStream::Ok)
        {
            if (mWriteFailures.Failed(WriteFailureSubject().constData()))
                ERR_TRACE("Failed to write log file %s", QFile::encodeName(mLogFile->fileName()).constData());
            mLogFile->close();
            return;
        }
        if (index % 10 == 0 && Rotate())
        {
            // Moved on before the reopening, since a failed reopen returns here and the entry just
            // written would otherwise be written a second time.
            mWriteIndex = index + 1;
            if (!ReopenMainLogFile())
                return;
            stream.setDevice(mLogFile.get());
            rotated = true;
        }
        mWriteIndex = index + 1;
    }
    if (mWriteFailures.IsFailing())
        mWriteFailures.Succeeded(WriteFailureSubject().constData());
    mEventsPending = false;
    if (rotated)
        ReopenMainLogFile();
    mLogFile->flush();
}

bool cFileEventLogger::Rotate()
{
    // The size on disk decides; the file is never left open read-only, so a
    // later write cannot fail unnoticed.
    if (mLogFile && mLogFile->isOpen())
        mLogFile->flush();
    // A new QFileInfo is made for each check because mLogFileInfo may answer with a cached size. A
    // file of exactly LOG_FILE_ROTATION_SIZE is not rotated yet.
    QFileInfo main(mLogFileInfo.absoluteFilePath());
    if (!main.exists() || main.size() <= LOG_FILE_ROTATION_SIZE)
        return false;
    if (mLogFile && mLogFile->isOpen())
        mLogFile->close();
    RotateFile(0, LOG_FILE_ROTATION_DEPTH);
    return true;
}

QString cFileEventLogger::RotateFile(short depth, short maximumDepth)
{
    QString path = mLogFileInfo.absoluteFilePath();
    if (depth > 0)
        path += QLatin1Char('.') + QString::number(depth);
    if (QFileInfo::exists(path))
    {
        if (depth < maximumDepth)
        {
            if (!QFile::rename(path, RotateFile(short(depth + 1), maximumDepth)))
                ERR_TRACE("Failed to move file while rotating event logs");
        }
        else if (!QFile::remove(path))
        {
            ERR_TRACE("Failed to move file while rotating event logs");
        }
    }
    return path;
}

void cFileEventLogger::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != mTimerId)
    {
        cBaseEventLogger::timerEvent(event);
        return;
    }
    if (!mEventsPending)
        return;
    Flush();
    if (Rotate())
        ReopenMainLogFile();
}

void cFileEventLogger::InsertEventToList(const sTraceEvent &event)
{
    if (mEvents.size() >= MAX_EVENT_LIST_LENGTH)
    {
        // The entry about to be dropped must reach the file first.
        if (mWriteIndex == 0 && !mReadingLogFiles)
            Flush();
        // Dropping the first entry shifts all positions down by one. With 1000 entries all
        // written, the index goes from 1000 to 999, exactly where the new entry lands. If the
        // flush wrote nothing, it stays at 0 rather than turning negative.
        if (mWriteIndex != 0)
            --mWriteIndex;
    }
    cBaseEventLogger::InsertEventToList(event);
}

void cFileEventLogger::PermanentlyRemoveAllLogsSlot()
{
    if (mLogFile->isOpen())
        mLogFile->close();
    for (const QFileInfo &file : ListLogFiles())
        if (!QFile::remove(file.absoluteFilePath()))
            ERR_TRACE("Unable to remove file: %s", QFile::encodeName(file.absoluteFilePath()).constData());
    CleanUpDumpFiles();
    mEvents.clear();
    mEventsPending = false;
    emit EventLogsCleared();
    // Brings mWriteIndex and the numbering back in line with the emptied list, reloads whatever
    // could not be deleted and creates the main file anew.
    ReadLogFiles();
}

void cFileEventLogger::CleanUpDumpFiles()
{
    const QFileInfoList dumps = mLogDirectory.entryInfoList(QStringList(QLatin1String(DUMP_FILE_PATTERN)),
                                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &dump : dumps)
        QFile::remove(dump.absoluteFilePath());
    if (!dumps.isEmpty())
        DIAGNOSTIC_TRACE("Removed %d dump files from %s", int(dumps.size()),
                         QFile::encodeName(mLogDirectory.absolutePath()).constData());
}

void cFileEventLogger::CopyEventLogsSlot()
{
    if (mEventsPending)
        Flush();
    // A copy from an earlier export would make every file's copy fail.
    const QString destination = mExportDirectory.absolutePath();
    if (QFileInfo::exists(destination) && !QDir(destination).removeRecursively())
        ERR_TRACE("Unable to clear event log export folder %s", QFile::encodeName(destination).constData());
    QString error;
    if (CopyLogDirectory(mLogDirectory.absolutePath(), destination, error))
        CleanUpDumpFiles(); // only once they are safely copied
    else
        ERR_TRACE("%s", error.toLocal8Bit().constData());
    emit EventLogsCopied();
}

void cFileEventLogger::ArchiveEventLogsSlot(QString archivePath)
{
    // The whole parent folder is packed and then deleted, so nothing worth keeping may sit beside
    // the export folder. The archive must lie outside it too: one written inside is deleted with
    // the folder and reported as false.
    const QString parent = QFileInfo(mExportDirectory.absolutePath()).absolutePath();
    const bool archived =
        cArchiveManager::ArchiveDirectory(parent, archivePath, cArchiveManager::COMPRESSION_GZIP, nullptr);
    if (!QDir(parent).removeRecursively())
        ERR_TRACE("Failed to remove export directory");
    // An archive left incomplete by a failure is not reported as made.
    emit EventLogsArchived(archived && QFileInfo::exists(archivePath));
}

void cFileEventLogger::RequestTransferEventLogsSlot(UWORD connection, UWORD handle)
{
    QStringList paths;
    // Without an export folder the request is still answered, with an empty list. Files in
    // subfolders are not listed.
    if (mExportDirectory.exists())
    {
        const QFileInfoList files = mExportDirectory.entryInfoList(
            QStringList(QStringLiteral("*")), QDir::Files | QDir::Readable | QDir::NoSymLinks, QDir::Unsorted);
        for (const QFileInfo &file : files)
            paths.append(mExportDirectory.absolutePath() + QLatin1Char('/') + file.fileName());
    }
    emit RequestFileTransfer(paths, connection, handle);
}

bool CopyLogDirectory(const QString &source, const QString &destination, QString &error)
{
    const QDir sourceDir(source);
    // Linked folders are skipped, so a link pointing back up the tree cannot recurse endlessly.
    // The first failure ends the whole copy with its text in error, and files copied before it
    // stay in the destination.
    const QFileInfoList folders = sourceDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders)
        if (!CopyLogDirectory(folder.absoluteFilePath(), destination + QLatin1Char('/') + folder.fileName(), error))
            return false;
    if (!QDir().mkpath(destination))
    {
        error = QStringLiteral("Failed to create directory '%1'").arg(destination);
        return false;
    }
    const QFileInfoList files = sourceDir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files)
    {
        const QString target = destination + QLatin1Char('/') + file.fileName();
        QFile copy(file.absoluteFilePath());
        // QFile::copy refuses to overwrite, so a file of the same name in the destination counts
        // as a failure.
        if (!copy.copy(target))
        {
            error = QStringLiteral("Failed to copy file '%1' to '%2' %3")
                        .arg(file.absoluteFilePath(), target, copy.errorString());
            return false;
        }
    }
    return true;
}
