#include "QVTCommon/ArchiveManager/DiskUtilities.h"

#include "JTNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

qint64 DetermineFreeDiskSpace(const QString &path)
{
    if (!QFileInfo::exists(path))
        return -1;
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

namespace
{
void RemoveTreeContent(const QString &folderPath)
{
    const QFileInfoList entries = QDir(folderPath).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::DirsFirst);
    for (const QFileInfo &info : entries)
    {
        if (!info.isSymLink() && info.isDir())
        {
            RecursivelyRemoveDirectory(info.absoluteFilePath());
            continue;
        }
        // A link goes as a link: QFile::remove unlinks it without following.
        if (!QFile::remove(info.absoluteFilePath()))
            ERR_TRACE("Unable to remove file: %s", QFile::encodeName(info.absoluteFilePath()).constData());
    }
}
} // namespace

void RecursivelyRemoveDirectory(const QString &folderPath)
{
    const QFileInfo folder(folderPath);
    if (folder.isSymLink())
    {
        // Entering it would empty whatever it points to.
        if (!QFile::remove(folder.absoluteFilePath()))
            ERR_TRACE("Unable to remove file: %s", QFile::encodeName(folder.absoluteFilePath()).constData());
        return;
    }
    RemoveTreeContent(folderPath);
    if (QFileInfo::exists(folderPath) && !QDir().rmpath(folderPath))
        ERR_TRACE("Unable to remove directory: %s", QFile::encodeName(folder.absoluteFilePath()).constData());
}
