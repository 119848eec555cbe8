// Replaces a file in one step: the new contents go to a temporary file in
// the target's folder, are flushed to the storage medium, and only then is
// the temporary file renamed over the old one. A crash or failed write at
// any point leaves the old file whole.
#pragma once

#include <functional>

class QIODevice;
class QString;

// `write` fills the open device and returns false on failure. The result is
// true only when every byte reached the medium, the rename succeeded and
// the folder's entries were synced after it;
// otherwise the old file is left as it was and the failure is traced.
// Any thread; blocks on the file system.
bool SaveFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write);
