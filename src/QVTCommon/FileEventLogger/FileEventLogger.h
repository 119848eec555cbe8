// The program's event logger with files: every entry becomes one line of
// the main log file, written once a second; the files rotate past 25,000
// bytes, keeping ten older ones (".1" newest); the newest entries are read
// back at start. On request the logs are deleted, copied to the export
// folder, archived or listed for sending to a remote client.
//
// Constructed on the main thread; everything else runs on the logger
// thread, reached through the base's queued requests.
#pragma once

#include "JTNet/Core/RepeatedFailureTrace.h"
#include "QVTCommon/FileEventLogger/BaseEventLogger.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFileInfoList>
#include <QString>

#include <memory>

class QFile;

constexpr qint64 LOG_FILE_ROTATION_SIZE = 25000; // a larger file rotates
constexpr short LOG_FILE_ROTATION_DEPTH = 10;

class cFileEventLogger : public cBaseEventLogger
{
    Q_OBJECT
public:
    cFileEventLogger(QDir logDirectory, QString fileName, QDir exportDirectory);
    ~cFileEventLogger() override;

public slots:
    void InitOnThread() override;

protected slots:
    void PermanentlyRemoveAllLogsSlot() override;
    void CopyEventLogsSlot() override;
    void ArchiveEventLogsSlot(QString archivePath) override;
    void RequestTransferEventLogsSlot(UWORD connection, UWORD handle) override;

protected:
    void InsertEventToList(const sTraceEvent &event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    bool Rotate();
    QString RotateFile(short depth, short maximumDepth);
    void ReadLogFiles();
    QFileInfoList ListLogFiles() const;
    void Flush();
    // False (traced) when the main file cannot be opened for writing.
    bool ReopenMainLogFile();
    // What the repeated failure lines name: the main file's writing.
    QByteArray WriteFailureSubject() const;
    // The main file is open at its end: ends a last line a crash left torn,
    // before the first entry is appended to it.
    void EndTornLastLine();
    void CleanUpDumpFiles();

    bool mLastLineChecked = false; // since the main file was opened
    QDir mLogDirectory;
    QString mLogFileName;
    QDir mExportDirectory;
    QFileInfo mLogFileInfo;
    std::unique_ptr<QFile> mLogFile;
    int mWriteIndex = 0;
    bool mFilesReleased = false;
    bool mReadingLogFiles = false;
    // Tried again at every flush while it fails; each trace is itself an
    // entry to write, so a failure is traced once, then counted.
    cRepeatedFailureTrace mWriteFailures;
};

// Copies the files and sub-folders of `source` into `destination`, creating
// it. An existing file of the same name is not overwritten: the copy then
// fails, with `error` saying why. Any thread.
bool CopyLogDirectory(const QString &source, const QString &destination, QString &error);
