// What the event log page's copy to a USB key writes besides the units'
// logs: the folder tree copy, the system-information report and the
// archive's name. GUI thread.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>


namespace EventLogExport
{
// The report file in the export folder.
inline constexpr char SYSTEM_INFO_FILE_NAME[] = "SystemInfo";
inline constexpr char ARCHIVE_TIME_FORMAT[] = "yyyy-MM-dd HH-mm-ss";

// Copies the folders below `source`, then its files, into `destination`,
// creating it. Symbolic links are skipped, so that a link to a parent
// cannot make the copy endless or reach outside the tree. Stops at the
// first failure with `error` telling it.
bool CopyFolderTree(const QString &source, const QString &destination, QString &error);

// `relativeFormat` holds "%1" for the time ("Norvik-Kalix/EventLogs/All
// Logs %1.tar.gz"); `driveFolder` ends in a separator.
QString ArchivePath(const QString &driveFolder, const QString &relativeFormat, const QDateTime &localTime);

// The report's lines, each ending in "\r\n" once written. Takes the
// dispatch lock to read the discovery objects: not under it.
QStringList SystemInfoLines();
// "0x" and two lower-case hex digits, space-padded: 5 reads "0x 5".
QString BoardId(unsigned value);
// False, writing nothing, when the file cannot be opened.
bool WriteSystemInfo(const QString &exportFolder);
} // namespace EventLogExport
