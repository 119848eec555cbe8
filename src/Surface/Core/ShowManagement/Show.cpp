/*
 * Ties a show's archive file to the key that identifies it. The key is built from the file's name,
 * size and time, and built again after a rename, so the two stay in step.
 */
#include "Surface/Core/ShowManagement/Show.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"

#include <QDateTime>
#include <QFile>

const QString cShow::TIME_FORMAT = QStringLiteral("dd.MM.yy  hh:mm:ssAP");

// Built on each call: the suffix texts are constants of another file, which
// need not exist yet while this one's are built.
QString cShow::ArchiveSuffix()
{
    return QLatin1Char('.') + cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_GZIP);
}

cShow::cShow(const QFileInfo &file, eShowLocation location)
    : mFile(file)
{
    CreateShowKey(location);
}

void cShow::CreateShowKey(eShowLocation location)
{
    // QFileInfo caches attributes; without the refresh the key could carry old ones.
    mFile.refresh();
    // Relies on the name ending with the suffix: "Gig.tar.gz" has 10 characters, less 7 leaves
    // "Gig". The size is in whole kilobytes, rounded down: 5000 bytes give 4.
    const QString fileName = mFile.fileName();
    mKey = sShowKey(fileName.left(fileName.size() - ArchiveSuffix().size()), location,
                    UWORD(quint64(mFile.size()) / 1024U), mFile.lastModified().toString(TIME_FORMAT));
}

bool cShow::ReNameShowFile(const QString &newName)
{
    const QString oldPath = mFile.absoluteFilePath();
    const QString newPath = mFile.absolutePath() + QLatin1Char('/') + newName + ArchiveSuffix();
    // QFile::rename fails if the new name exists. File and key are changed only after it succeeds.
    if (!QFile::rename(oldPath, newPath))
    {
        ERR_TRACE("Unable to rename file %s to %s", qPrintable(oldPath), qPrintable(newPath));
        return false;
    }
    SyncFS();
    mFile.setFile(newPath);
    CreateShowKey(mKey.mLocation);
    return true;
}
