// Reads a firmware archive's table of contents without extracting anything,
// so that nothing is unpacked or sent that could write outside its folder.
#pragma once

#include <QString>

struct sArchiveCheck
{
    bool mPassed = false;
    QString mReason; // why it failed, for the trace
};

// Passes an xz-compressed tar whose every entry is a relative path without a
// ".." part, whose links (symbolic or hard) stay inside the tree, and, when
// `topFolder` is given, lies in that folder ("<topFolder>" or
// "<topFolder>/..."). Any thread; reads the whole archive.
sArchiveCheck CheckFirmwareArchive(const QString &archivePath, const QString &topFolder = QString());
