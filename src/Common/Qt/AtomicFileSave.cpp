#include "Common/Qt/AtomicFileSave.h"

#include "JTNet/Core/Trace.h"

#include <QSaveFile>
#include <QString>

// QSaveFile writes to a temporary file in the target's folder, and its
// commit() flushes the file, asks the file engine to sync it to disk
// (fdatasync on Linux) and only then renames it over the target; a write
// error or a missing commit discards the temporary file.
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
    return true;
}
