#include "Common/Qt/SyncToMedium.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace SyncToMediumDetail
{
bool SyncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
} // namespace SyncToMediumDetail

bool SyncFileToMedium(const QString &path) { return SyncToMediumDetail::SyncPath(path, O_RDONLY); }

bool SyncFolderToMedium(const QString &folder)
{
    return SyncToMediumDetail::SyncPath(folder, O_RDONLY | O_DIRECTORY);
}
