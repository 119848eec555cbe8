// Volume and folder-tree helpers used beside the archive manager.
#pragma once

#include <QtGlobal>

class QString;

// Bytes available to the current user on the volume holding `path`, or -1
// when the volume cannot be determined. Any thread.
qint64 DetermineFreeDiskSpace(const QString &path);

// Deletes a folder tree, then each parent folder this leaves empty. A
// symbolic link is removed as a link and never entered, so nothing outside
// the tree is touched. Goes on past entries it cannot delete, with a trace
// for each. Any thread; blocks.
void RecursivelyRemoveDirectory(const QString &folderPath);
