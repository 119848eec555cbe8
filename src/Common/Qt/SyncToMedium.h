// Asks the file system to put a file's content, or a folder's entries, on
// the storage medium now rather than whenever it next writes back. A file
// replaced by a rename survives a power loss only once its folder has been
// synced after the rename.
#pragma once

class QString;

// Whether the file's content reached the medium (false when it cannot be
// opened or the sync fails). Any thread; blocks on the file system.
bool SyncFileToMedium(const QString &path);
// The same for a folder's entries: the names and renames made in it.
bool SyncFolderToMedium(const QString &folder);
