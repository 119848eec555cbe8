// Replaces a file in one step: the new contents go to a temporary file in
// the target's folder, are flushed to the storage medium, and only then is
// the temporary file renamed over the old one. A crash or failed write at
// any point leaves the old file whole.
#pragma once

#include <functional>

class QIODevice;
class QString;

// `write` fills the open device and returns false on failure. The result is
// true when every byte reached the medium and the rename succeeded: the
// path now holds the new contents. A folder whose entries cannot be synced
// after the rename is traced but does not undo the save. Otherwise the old
// file is left as it was and the failure is traced.
// Any thread; blocks on the file system.
bool SaveFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write);

// Tests only: replaces the folder sync after the rename (null restores the
// real one), so that a failing sync can be shown.
using tFolderSync = bool (*)(const QString &folder);
void SetFolderSyncForTests(tFolderSync sync);
