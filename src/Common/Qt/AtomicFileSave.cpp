#include "Common/Qt/AtomicFileSave.h"

#include "Common/Qt/SyncToMedium.h"
#include "JTNet/Core/Trace.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <atomic>

namespace AtomicFileSaveDetail
{
std::atomic<tFolderSync> gFolderSync{nullptr};
} // namespace AtomicFileSaveDetail

void SetFolderSyncForTests(tFolderSync sync) { AtomicFileSaveDetail::gFolderSync = sync; }

// QSaveFile writes to a temporary file in the target's folder, and its
// commit() flushes the file, asks the file engine to sync it to disk
// (fdatasync on Linux) and only then renames it over the target; a write
// error or a missing commit discards the temporary file. The rename itself
// is an entry of the folder: the folder is synced after it, so that a power
// loss right after the save cannot bring the old file back. A folder that
// cannot be synced leaves the new file in place all the same: the save
// counts as done, so that callers keep what the file now holds, and the
// weaker durability is traced.
bool SaveFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return false;
    }
    if (!write(file))
    {
        file.cancelWriting();
        ERR_TRACE("Could not write file %s", qPrintable(path));
        return false;
    }
    if (!file.commit())
    {
        ERR_TRACE("Could not save file %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    const tFolderSync sync = AtomicFileSaveDetail::gFolderSync.load();
    if (!(sync != nullptr ? sync(folder) : SyncFolderToMedium(folder)))
        ERR_TRACE("Could not flush folder %s: %s is saved but may not survive a power loss", qPrintable(folder),
                  qPrintable(path));
    return true;
}
